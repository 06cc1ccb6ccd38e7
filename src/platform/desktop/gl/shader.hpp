#pragma once

#include <optional>

#include <epoxy/gl.h>
#include <glm/ext/matrix_float3x3.hpp>

#include "engine/platform/renderer.hpp"

namespace quorvash {

/// What a shader does for each pixel. A software renderer pays for every instruction, so each does no more than it
/// must.
struct ShaderFeatures {
    bool textured = false;
    bool alpha_test = false;
    int point_lights = 0;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// The point lights that give any light.
int count_point_lights(const Lights& lights);

/// Turns normals the way `transform` turns a surface, though not to unit length.
glm::mat3 normal_transform(const Mat4& transform);

/// One variant of the game's only shader. Its setters need it in use, and skip what is set already.
class Shader {
public:
    enum Attribute : GLuint { position, normal, uv, colour };

    explicit Shader(const ShaderFeatures& features);
    Shader(const Shader&) = delete;
    ~Shader() { glDeleteProgram(program); }

    void use() const { glUseProgram(program); }
    void set_view_projection(const Mat4& matrix);
    void set_lights(const Lights& lights);
    void set_transform(const Mat4& matrix);
    void set_alpha_test(int least_alpha);

private:
    GLuint program;
    struct {
        GLint view_projection, transform, normal_transform, ambient, sun_ways, sun_colours, lamps, lamp_colours,
            least_alpha;
    } uniforms;
    struct {
        std::optional<Mat4> view_projection;
        std::optional<Lights> lights;
        std::optional<Mat4> transform;
        std::optional<int> least_alpha;
    } current;
};

}  // namespace quorvash
