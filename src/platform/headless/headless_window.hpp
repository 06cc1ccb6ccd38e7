/*
 * Keeps a window's state in fields and shows nothing. Messages and questions are appended to lists
 * for a test to read, while answers and pointer moves are written into the scripted input's next
 * snapshot, the same way as scripted keys.
 */
#pragma once

#include "platform/headless/scripted_input.hpp"

namespace quorvash {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(ScriptedInput& input) : input{input} {}

    Pixels pixels{1280, 720};
    bool is_fullscreen = true;
    std::vector<std::string> messages;
    std::vector<std::string> questions;  ///< A question's id is its index.

    void answer(int question, bool yes) { input.next.answers.push_back({QuestionId{question}, yes}); }

    Pixels size() const override { return pixels; }
    bool fullscreen() const override { return is_fullscreen; }
    void set_fullscreen(bool fullscreen) override { is_fullscreen = fullscreen; }
    void move_pointer(Vec2 pixel) override { input.next.pointers[0].pixel = pixel; }
    void show_message(const std::string& text) override { messages.push_back(text); }

    QuestionId ask(const std::string& question) override {
        questions.push_back(question);
        // The first question gets id 0, so `answer(0, true)` says yes to it.
        return static_cast<QuestionId>(questions.size() - 1);
    }

private:
    ScriptedInput& input;
};

}  // namespace quorvash
