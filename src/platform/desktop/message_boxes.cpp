/*
 * Queues messages and questions and shows the front one as a panel with one or two buttons.
 * Drawing lays the box out and leaves the button rectangles and the scale behind; handle tests the
 * pointer against them, so a click is judged by the last layout drawn. Letting go of a button
 * removes the box, and only a question then yields an Answer, with the id that ask gave out. Both
 * handle and draw use the front of the queue, so call them only while showing() is true.
 */
#include "platform/desktop/message_boxes.hpp"

#include "engine/content/content.hpp"
#include "engine/graphics/canvas.hpp"

namespace quorvash {
namespace {

constexpr Vec2 least_screen{640, 480};
constexpr float panel_width = 440;
constexpr float padding = 18;
constexpr Vec2 button_size{96, 28};
constexpr float text_scale = 0.6f;
constexpr float pointer_size = 5;

constexpr Colour panel_colour{28, 28, 30};
constexpr Colour button_colour{70, 70, 74};
constexpr Colour accent{150, 24, 20};

bool let_go(const InputSnapshot& input, Key key, PadControl control) {
    // Any pad may answer. A pad's map may have no entry for the control, so it is looked up with
    // find, which adds none.
    return input.keys[static_cast<int>(key)].released || std::ranges::any_of(input.pads, [&](const PadState& pad) {
               const auto button = pad.buttons.find(standard_code(control));
               return button != pad.buttons.end() && button->second.released;
           });
}

/// The smallest face is the one made for running text.
Font text_font(const Content& content) {
    return static_cast<Font>(std::ranges::min_element(content.fonts, {}, &Typeface::line_height) -
                             content.fonts.begin());
}

/// The game's letters break a line at "#".
std::string in_the_games_lines(std::string text) {
    std::ranges::replace(text, '\n', '#');
    return text;
}

}  // namespace

void MessageBoxes::show_message(const std::string& text) { waiting.push_back({in_the_games_lines(text)}); }

QuestionId MessageBoxes::ask(const std::string& question) {
    const QuestionId id{questions_asked++};
    waiting.push_back({in_the_games_lines(question), id});
    return id;
}

std::optional<Answer> MessageBoxes::handle(const InputSnapshot& input) {
    // Brings window pixels into the units that the last draw laid the buttons out in.
    pointer = input.pointers[0].pixel * units_per_pixel;
    const auto clicked = [&](const Rect& button) {
        return input.pointers[0].left.released && button.contains(pointer);
    };
    const bool yes = let_go(input, Key::enter, PadControl::face1) || clicked(yes_button);
    // Yes wins if both are let go in the same frame. A message closes either way.
    if (!yes && !let_go(input, Key::escape, PadControl::face2) && !clicked(no_button)) return {};

    // Copied out, as pop_front destroys the box.
    const auto question = waiting.front().question;
    waiting.pop_front();
    if (!question) return {};
    return Answer{*question, yes};
}

void MessageBoxes::draw(Renderer& renderer, Pixels window) {
    const Box& box = waiting.front();
    // The larger ratio wins, so that at least 640 by 480 units fit. A window of 1280 by 720 gives
    // 0.5 and 0.667, hence a screen of about 853 by 480 units.
    units_per_pixel = std::max(least_screen.x / window.x, least_screen.y / window.y);
    const Rect screen = Rect::at({}, Vec2{window} * units_per_pixel);
    // Wrapping is measured before scaling, so the width is divided by the scale: (440 - 36) / 0.6
    // is about 673.
    const TextStyle style{.font = text_font(content),
                          .colour = white,
                          .align = Align::centre,
                          .anchor = Anchor::middle,
                          .scale = text_scale,
                          .wrap_width = (panel_width - 2 * padding) / text_scale};
    const Typeface& face = content[style.font];
    const float text_height = face.lines(box.text, style.wrap_width).size() * face.line_height() * text_scale;
    // The three paddings go above the text, between it and the buttons, and below them.
    const Rect panel = Rect::around(screen.centre(), {panel_width, text_height + button_size.y + 3 * padding});

    const Vec2 row{panel.centre().x, panel.bottom - padding - button_size.y / 2};
    // For a question each button moves 57 units from the middle, (96 + 18) / 2, which leaves a gap
    // of 18. For a message both rectangles coincide, so the undrawn No button catches no click
    // outside the OK button.
    const Vec2 apart{box.question ? (button_size.x + padding) / 2 : 0, 0};
    yes_button = Rect::around(row - apart, button_size);
    no_button = Rect::around(row + apart, button_size);

    Canvas canvas{renderer, content, 0};
    const auto draw_button = [&](const Rect& button, const char* label) {
        canvas.rectangle(button, button.contains(pointer) ? accent : button_colour);
        canvas.text(label, button.centre(), style);
    };
    canvas.begin_pass(0, Rect::at({}, window), screen.size());
    canvas.rectangle(screen, black.faded(0.6));
    // The panel drawn over this leaves only a thin rim of it showing.
    canvas.rectangle(panel.grown(1), accent);
    canvas.rectangle(panel, panel_colour);
    canvas.text(box.text, {row.x, panel.top + padding + text_height / 2}, style);
    // These labels read the same in English and in Spanish.
    draw_button(yes_button, "OK (Enter)");
    if (box.question) draw_button(no_button, "No (Esc)");
    // Drawn last, so that the pointer lies on top of the buttons.
    canvas.rectangle(Rect::around(pointer, Vec2{pointer_size}), white);
}

}  // namespace quorvash
