#pragma once

#include <deque>
#include <optional>

#include "engine/platform/input_snapshot.hpp"

namespace quorvash {

class Renderer;
struct Content;

/// Messages and questions, shown one at a time over the game's picture. The system's own boxes would stop the frame
/// loop, hide behind a fullscreen window, and ignore a pad.
class MessageBoxes {
public:
    explicit MessageBoxes(const Content& content) : content{content} {}

    /// A line end in the text breaks its line.
    void show_message(const std::string& text);
    QuestionId ask(const std::string& question);

    bool showing() const { return !waiting.empty(); }
    /// While one is showing. It closes when a button is let go, so that the game never sees half of that press.
    std::optional<Answer> handle(const InputSnapshot& input);
    /// While one is showing, in a pass of its own.
    void draw(Renderer& renderer, Pixels window);

private:
    struct Box {
        std::string text;
        std::optional<QuestionId> question;
    };

    const Content& content;
    std::deque<Box> waiting;
    int questions_asked = 0;
    Vec2 pointer{};
    float units_per_pixel = 1;
    Rect yes_button;
    Rect no_button;
};

}  // namespace quorvash
