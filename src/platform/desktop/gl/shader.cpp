/*
 * Builds a GLSL program for a given set of features and keeps its uniforms up to date. `compile`
 * puts the features as macros before a shared source, `link` joins the two stages, and the
 * constructor looks up the uniforms. Each setter compares its value with `current` and skips the
 * driver when nothing changed. `glUniform` calls write to the program in use, so this one must be
 * in use before a setter is called.
 */
#include "platform/desktop/gl/shader.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace quorvash {
namespace {

// Both are also valid GLSL ES 3.00. Directional lights are "suns" and are summed for each vertex. Point lights are
// "lamps", and are finished for each pixel, since a floor can be one huge quad.
constexpr const char* vertex_source = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;

uniform mat4 view_projection;
uniform mat4 transform;
uniform mat3 normal_transform;
uniform vec3 ambient;
uniform vec3 sun_ways[2];
uniform vec3 sun_colours[2];

out vec2 texel;
out vec4 tint;
#if LAMPS > 0
uniform vec4 lamps[LAMPS];  // Position, and 1 / range.
out vec3 base_light;
out vec4 to_lamps[LAMPS];   // The way to the lamp in ranges, and how much of that runs along the normal.
#endif

void main() {
    vec4 place = transform * vec4(position, 1.0);
    gl_Position = view_projection * place;
    texel = uv;
    tint = vec4(colour.rgb * colour.a, colour.a);

    vec3 facing = normal_transform * normal;
    facing *= inversesqrt(max(dot(facing, facing), 1e-20));
    vec3 light = ambient + sun_colours[0] * max(0.0, -dot(facing, sun_ways[0]))
                         + sun_colours[1] * max(0.0, -dot(facing, sun_ways[1]));
#if LAMPS > 0
    base_light = light;
    for (int i = 0; i < LAMPS; ++i) {
        vec3 way = (lamps[i].xyz - place.xyz) * lamps[i].w;
        to_lamps[i] = vec4(way, dot(facing, way));
    }
#else
    tint.rgb *= min(light, 1.0);
#endif
}
)";

// A lamp gives its colour times the cosine of the angle times 1 - d * d, where d is the distance
// in ranges. Straight ahead at half the range that is 0.75, and at the full range it is 0. The
// 1e-12 keeps the inverse root finite for a pixel right at the lamp.
constexpr const char* fragment_source = R"(
precision highp float;

uniform sampler2D image;
uniform float least_alpha;

in vec2 texel;
in vec4 tint;
#if LAMPS > 0
uniform vec3 lamp_colours[LAMPS];
in vec3 base_light;
in vec4 to_lamps[LAMPS];
#endif
out vec4 pixel;

void main() {
    pixel = tint;
#if TEXTURED
    pixel *= texture(image, texel);
#endif
#if ALPHA_TEST
    if (pixel.a < least_alpha) discard;
#endif
#if LAMPS > 0
    vec3 light = base_light;
    for (int i = 0; i < LAMPS; ++i) {
        float squared = dot(to_lamps[i].xyz, to_lamps[i].xyz) + 1e-12;
        light += lamp_colours[i] * (max(0.0, to_lamps[i].w) * inversesqrt(squared) * max(0.0, 1.0 - squared));
    }
    pixel.rgb *= min(light, 1.0);
#endif
}
)";

GLuint compile(GLenum stage, const char* source, const ShaderFeatures& features) {
    // GLSL wants `#version` before all else, so the macros can only follow it. `{:d}` writes a
    // bool as 0 or 1, which `#if` can read.
    const std::string text =
        fmt::format("#version 330 core\n#define TEXTURED {:d}\n#define ALPHA_TEST {:d}\n#define LAMPS {}\n{}",
                    features.textured, features.alpha_test, features.point_lights, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    // The outcome is not asked for here, since a stage that failed to compile makes the link fail
    // too, and `link` throws.
    glCompileShader(shader);
    return shader;
}

GLuint link(const ShaderFeatures& features) {
    const GLuint program = glCreateProgram();
    const std::array stages{compile(GL_VERTEX_SHADER, vertex_source, features),
                            compile(GL_FRAGMENT_SHADER, fragment_source, features)};
    for (const GLuint stage : stages) glAttachShader(program, stage);
    glLinkProgram(program);
    for (const GLuint stage : stages) {
        glDetachShader(program, stage);  // Or the compiler's workings would live as long as the program.
        glDeleteShader(stage);
    }

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 1024> log{};
    // The log belongs to the program, so it is copied before the program is deleted. A longer log
    // is cut to fit.
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error{fmt::format("The graphics driver rejected a shader: {}", log.data())};
}

Vec3 strength(Colour colour) { return Vec3{colour.r, colour.g, colour.b} / 255.f; }

// A lamp without range or colour lights nothing, so it takes no place in the shader's loop. The
// range test also keeps 1 / range in `set_lights` finite.
bool is_lamp(const Light& light) {
    return light.kind == Light::Kind::point && light.range > 0 && strength(light.colour) != Vec3{};
}

// A zero vector has no direction and could not be normalised.
bool is_sun(const Light& light) { return light.kind == Light::Kind::directional && light.vector != Vec3{}; }

}  // namespace

// Uses the same test as `set_lights`, so a shader built for this count has room for just the lamps
// written there.
int count_point_lights(const Lights& lights) { return std::ranges::count_if(lights.sources, is_lamp); }

glm::mat3 normal_transform(const Mat4& transform) {
    // Cofactors in place of the inverse, which a model squashed flat does not have.
    const Vec3 x = transform[0], y = transform[1], z = transform[2];
    // These are the inverse transpose times the determinant, so lengths are off, and the vertex
    // shader normalises them. Stretching x by 2 turns the normal (1, 1, 0) into (1, 2, 0), which
    // still stands upright on the stretched surface.
    const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    // This product is the determinant. When it is negative, the cofactors turn the normals inside
    // out, and the change of sign turns them back.
    const bool mirrors = glm::dot(x, cofactors[0]) < 0;
    return mirrors ? -cofactors : cofactors;
}

Shader::Shader(const ShaderFeatures& features) : program{link(features)} {
    // A uniform that the macros leave out gets location -1. OpenGL ignores writes to it, so the
    // setters need not ask which features are on.
    const auto find = [&](const char* name) { return glGetUniformLocation(program, name); };
    uniforms = {.view_projection = find("view_projection"),
                .transform = find("transform"),
                .normal_transform = find("normal_transform"),
                .ambient = find("ambient"),
                .sun_ways = find("sun_ways"),
                .sun_colours = find("sun_colours"),
                .lamps = find("lamps"),
                .lamp_colours = find("lamp_colours"),
                .least_alpha = find("least_alpha")};
}

void Shader::set_view_projection(const Mat4& matrix) {
    // `exchange` stores the new matrix and hands back the old, so one line both compares and
    // remembers.
    if (std::exchange(current.view_projection, matrix) == matrix) return;
    glUniformMatrix4fv(uniforms.view_projection, 1, GL_FALSE, &matrix[0].x);
}

void Shader::set_lights(const Lights& lights) {
    if (std::exchange(current.lights, lights) == lights) return;
    // The shader sums both suns whatever their number, and one left at zero adds no light.
    std::array<Vec3, 2> sun_ways{}, sun_colours{}, lamp_colours{};
    std::array<glm::vec4, 2> lamps{};
    int sun_count = 0, lamp_count = 0;
    for (const Light& light : lights.sources) {
        if (is_sun(light)) {
            // The way runs from the sun towards the scene, so the shader negates the dot product.
            // At length 1 that product is a cosine.
            sun_ways[sun_count] = glm::normalize(light.vector);
            sun_colours[sun_count++] = strength(light.colour);
        } else if (is_lamp(light)) {
            // With 1 / range, the shader measures distances in ranges by a multiplication.
            lamps[lamp_count] = {light.vector, 1 / light.range};
            lamp_colours[lamp_count++] = strength(light.colour);
        }
    }
    const Vec3 ambient = strength(lights.ambient);
    glUniform3fv(uniforms.ambient, 1, &ambient.x);
    glUniform3fv(uniforms.sun_ways, sun_ways.size(), &sun_ways[0].x);
    glUniform3fv(uniforms.sun_colours, sun_colours.size(), &sun_colours[0].x);
    glUniform4fv(uniforms.lamps, lamp_count, &lamps[0].x);
    glUniform3fv(uniforms.lamp_colours, lamp_count, &lamp_colours[0].x);
}

void Shader::set_transform(const Mat4& matrix) {
    if (std::exchange(current.transform, matrix) == matrix) return;
    // Both matrices come from the same transform and are sent together, so one comparison covers
    // them.
    const glm::mat3 for_normals = normal_transform(matrix);
    glUniformMatrix4fv(uniforms.transform, 1, GL_FALSE, &matrix[0].x);
    glUniformMatrix3fv(uniforms.normal_transform, 1, GL_FALSE, &for_normals[0].x);
}

void Shader::set_alpha_test(int least_alpha) {
    if (std::exchange(current.least_alpha, least_alpha) == least_alpha) return;
    // Half a step lower keeps rounding from dropping the limit itself: 128 becomes 127.5 / 255,
    // which alpha 128 passes and 127 does not.
    glUniform1f(uniforms.least_alpha, (least_alpha - 0.5f) / 255);
}

}  // namespace quorvash
