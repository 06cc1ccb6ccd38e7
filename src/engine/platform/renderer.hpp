#pragma once

#include <span>

#include "engine/content/ids.hpp"
#include "engine/graphics/lights.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/graphics/transform.hpp"

namespace quorvash {

enum class MeshId : std::uint32_t {};

/// One frame of an image, a font's sheet of letters, or plain white.
struct Texture {
    enum class Kind : std::uint8_t { plain, image, font };

    Kind kind = Kind::plain;
    std::uint16_t index = 0;
    int frame = 0;

    constexpr Texture() = default;
    constexpr Texture(Image image, int frame = 0) : kind{Kind::image}, index{std::uint16_t(image)}, frame{frame} {}
    constexpr Texture(Font font) : kind{Kind::font}, index{std::uint16_t(font)} {}

    bool operator==(const Texture&) const = default;
};

/// Whatever is drawn is blended by its alpha, in the order of the calls.
struct Material {
    bool lighting = false;
    int alpha_test = 1;    ///< Pixels with less alpha than this, out of 255, are dropped.
    bool repeat = false;   ///< Outside 0 to 1 the texture tiles; otherwise its edge runs on.
    bool filtered = true;  ///< Otherwise a pixel takes the nearest texel, which costs a third as much in software.
    bool depth_test = false;
    bool depth_write = true;  ///< Only while the depth test is on.

    bool operator==(const Material&) const = default;
};

struct Pass {
    Rect port;  ///< In window pixels, from the top left corner. The ports of a frame's 3D passes never overlap.
    Mat4 view_projection{1};
    Lights lights;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual MeshId create_mesh(std::span<const Vertex> triangles) = 0;
    virtual void destroy_mesh(MeshId mesh) = 0;

    // Any image can be drawn at any time. These two only help to keep the right ones at hand.
    /// The image is likely to be drawn soon.
    virtual void expect(Image /*image*/) {}
    /// The images in use are about to change.
    virtual void begin_scene() {}

    /// Starts from black, with nothing in the depth buffer.
    virtual void begin_frame() = 0;
    virtual void begin_pass(const Pass& pass) = 0;
    virtual void draw_mesh(MeshId mesh, const Mat4& transform, Texture texture, const Material& material) = 0;
    virtual void draw_triangles(std::span<const Vertex> triangles, Texture texture, const Material& material) = 0;
    /// Shows the frame.
    virtual void end_frame() = 0;

    // The drawing shader, as the systems that have one switch it. Ours draws only one way, which both leave as it is.
    /// The game's pass-through shader.
    virtual void set_passthrough_shader() {}
    /// The system's own shading.
    virtual void reset_shader() {}
};

}  // namespace quorvash
