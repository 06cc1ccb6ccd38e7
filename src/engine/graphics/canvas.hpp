#pragma once

#include <optional>
#include <string_view>

#include "engine/core/random.hpp"
#include "engine/graphics/model.hpp"

namespace quorvash {

struct Content;

/// One factor for both axes, or one for each.
struct Scale : Vec2 {
    constexpr Scale(float both = 1) : Vec2{both} {}
    constexpr Scale(float x, float y) : Vec2{x, y} {}
    constexpr Scale(Vec2 factors) : Vec2{factors} {}
};

struct SpriteStyle {
    int frame = 0;
    float height = 0;  ///< Above the floor, in a 3D view.
    Scale scale;
    float angle = 0;
    Colour colour = white;
};

enum class Align { left, centre, right };
enum class Anchor { top, middle, bottom };

struct TextStyle {
    Font font{};
    Colour colour = black;
    Align align = Align::left;
    Anchor anchor = Anchor::top;
    float scale = 0.5;
    float line_spacing = 0;  ///< In the font's own units; 0 is its line height.
    float wrap_width = 0;    ///< In the font's own units; 0 never wraps.
    float height = 0;        ///< Above the floor, in a 3D view.
};

struct Camera {
    Vec3 eye{};
    Vec3 forward{};  ///< Not a point to look at: far from the origin, that would make a steep camera tremble.
    Vec3 up{};
    float field_of_view = 45;  ///< Vertical, in degrees.
    float aspect = 1;
    float near_plane = 1;
    float far_plane = 1000;
};

/// What objects draw on. A pass starts flat: units of its own area, no lighting, no depth.
class Canvas {
    struct State {
        Material material;
        Mat4 transform{1};
    };

public:
    /// The parts of the drawing state to change; see Material.
    struct Changes {
        std::optional<bool> lighting;
        std::optional<int> alpha_test;
        std::optional<bool> repeat;
        std::optional<bool> filtered;
        std::optional<bool> depth_test;
        std::optional<bool> depth_write;
        std::optional<Mat4> transform;  ///< Moves sprites, rectangles and texts.
    };

    /// Puts the drawing state back when it goes out of scope.
    class [[nodiscard]] Restorer {
    public:
        Restorer(State& state, const State& before) : state{state}, before{before} {}
        Restorer(const Restorer&) = delete;
        ~Restorer() { state = before; }

    private:
        State& state;
        State before;
    };

    Canvas(Renderer& renderer, const Content& content, std::uint64_t seed)
        : renderer{renderer}, content{content}, flicker{seed}, step_flicker{seed} {}

    // Every picture of a step draws the same random numbers, so that flicker keeps the steps' pace at any picture
    // rate. The next step's pictures go on from where the first of this step's left the stream.
    void begin_picture() { flicker = step_flicker; }
    void end_picture() {
        if (!next_step_flicker) next_step_flicker = flicker;
    }
    void next_step() {
        if (next_step_flicker) step_flicker = *next_step_flicker;
        next_step_flicker.reset();
    }

    void begin_pass(int view, const Rect& port, Vec2 size);

    /// Makes the rest of this pass 3D: lit, depth-tested, and without pixels below half opacity.
    void look_through(const Camera& camera, const Lights& lights);

    Restorer with(const Changes& changes);

    int view() const { return current_view; }
    /// Drawing has a stream of its own, so that what is drawn never changes play.
    Random& random() { return flicker; }

    void model(const Model& model, Texture texture, const Mat4& transform = Mat4{1});
    void sprite(Image image, Vec2 at, const SpriteStyle& style = {});
    void stretched(Image image, const Rect& area, Colour colour = white, int frame = 0);
    void rectangle(const Rect& area, Colour colour, float height = 0);
    void text(std::string_view text, Vec2 at, const TextStyle& style);

private:
    Renderer& renderer;
    const Content& content;
    Random flicker;
    Random step_flicker;
    std::optional<Random> next_step_flicker;
    State state;
    int current_view = 0;
    Rect current_port;
    Mesh pending;

    void submit(Texture texture, Colour colour, const Mat4& transform);
};

}  // namespace quorvash
