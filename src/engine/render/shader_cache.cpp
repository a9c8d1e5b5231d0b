/*
 * Builds the OpenGL programs that do the drawing and makes the one asked for current. `use` looks
 * a program up by its number of samplers and whether it tests alpha, and has `build` compile and
 * link it on first demand. The surface and threshold last sent are kept beside each program, so
 * repeated values are not uploaded again. All of it, the destructor included, needs the context
 * that the programs were built in to be current.
 */
#include "engine/render/shader_cache.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace morvask {
namespace {

// Positions count in surface pixels from the lower left corner: on a surface 800 wide, x = 600
// becomes 600 / 800 * 2 - 1 = 0.5.
constexpr const char* kVertexSource = R"(
uniform vec2 surface;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
attribute vec2 kind;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vKind;
void main() {
    vUv = uv;
    vColor = color;
    vKind = kind;
    gl_Position = vec4(position / surface * 2.0 - 1.0, 0.0, 1.0);
})";

// Medium precision cannot address single texels of a large sheet, and software rasterisers only emulate it.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform float threshold;
{samplers}
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vKind;
void main() {{
    vec4 pixel;
    {choices} pixel = vec4(1.0);
    pixel *= vColor;
    {alphaTest}
    float luminance = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vKind.y > 0.5 ? vec4(vec3(luminance), pixel.a) : pixel;
}})";

// GLSL ES 2 cannot index samplers freely, so the choice is an if-else chain on `vKind.x`. With two
// samplers, values below 0.5 read unit0, those below 1.5 read unit1, and the trailing else leaves
// a white pixel, which shows the plain vertex colour.
std::string fragmentSource(int samplers, bool testsAlpha) {
    std::string declarations;
    std::string choices;
    for (int unit = 0; unit < samplers; ++unit) {
        declarations += fmt::format("uniform sampler2D unit{};", unit);
        choices += fmt::format("if (vKind.x < {0}.5) pixel = texture2D(unit{0}, vUv); else ", unit);
    }
    return fmt::format(fmt::runtime(kFragmentSource), fmt::arg("samplers", declarations), fmt::arg("choices", choices),
                       fmt::arg("alphaTest", testsAlpha ? "if (pixel.a <= threshold) discard;" : ""));
}

// A source that does not compile makes the later link fail, and `link` reports it. Deleting the
// shader only marks it: it lives until its program is deleted.
void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    glDeleteProgram(program);
    throw std::runtime_error{fmt::format("OpenGL ES 2 cannot build the game's shader: {}", reason.data())};
}

}  // namespace

ShaderCache::~ShaderCache() {
    for (const auto& [variant, program] : programs_) glDeleteProgram(program.id);
}

void ShaderCache::use(int samplers, std::optional<double> alphaThreshold, PixelSize surface) {
    // A new entry has id 0, which OpenGL never gives to a program. When `build` throws, the entry
    // keeps that 0 and the next call tries again.
    Program& program = programs_[{samplers, alphaThreshold.has_value()}];
    if (program.id == 0) program = build(samplers, alphaThreshold.has_value());
    // Must precede the uniforms, which go to the program in use.
    if (std::exchange(current_, program.id) != program.id) glUseProgram(program.id);
    // Uniforms stay with their program, so each is set only when it changes.
    if (std::exchange(program.surface, surface) != surface) {
        glUniform2f(program.surfaceUniform, static_cast<float>(surface.width), static_cast<float>(surface.height));
    }
    if (!alphaThreshold) return;
    const auto threshold = static_cast<float>(*alphaThreshold);
    if (std::exchange(program.threshold, threshold) != threshold) glUniform1f(program.thresholdUniform, threshold);
}

ShaderCache::Program ShaderCache::build(int samplers, bool testsAlpha) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, kVertexSource);
    attachShader(id, GL_FRAGMENT_SHADER, fragmentSource(samplers, testsAlpha).c_str());
    // Locations bound by hand take effect at the link, so these calls come before it.
    glBindAttribLocation(id, kPositionAttribute, "position");
    glBindAttribLocation(id, kUvAttribute, "uv");
    glBindAttribLocation(id, kColorAttribute, "color");
    glBindAttribLocation(id, kKindAttribute, "kind");
    link(id);

    glUseProgram(id);
    for (int unit = 0; unit < samplers; ++unit) {
        glUniform1i(glGetUniformLocation(id, fmt::format("unit{}", unit).c_str()), unit);
    }
    return {id, glGetUniformLocation(id, "surface"), glGetUniformLocation(id, "threshold"), {}};
}

}  // namespace morvask
