/*
 * Builds the shader program of one material from a shared preamble, a shared vertex shader and a
 * fragment shader chosen by the material. Every program gives its attributes the same locations,
 * their places in the Attributes table, so one call of DescribeVertices serves them all and Use
 * has only to switch programs and set the viewport size.
 */
#include "desktop/video/MaterialProgram.h"

#include <cstddef>
#include <stdexcept>

namespace vellmora {
namespace {

struct Attribute {
    const char* Name;
    GLint Count;
    GLenum Type;
    std::size_t Offset;
};

// The index here is the attribute's location. Names must match those in VertexShader, and counts
// and types the fields of Vertex.
constexpr std::array<Attribute, 5> Attributes{{
    {"position", 2, GL_FLOAT, offsetof(Vertex, Position)},
    {"pageUv", 2, GL_FLOAT, offsetof(Vertex, Uv)},
    {"rgba", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Rgba)},
    {"edge", 1, GL_FLOAT, offsetof(Vertex, Edge)},
    {"sharpness", 1, GL_FLOAT, offsetof(Vertex, Sharpness)},
}};

// The game often runs on a software rasteriser, so all that can be is worked out per vertex.
constexpr const char* Preamble = R"(#version 120
varying vec2 uv;
varying vec4 tint;
varying vec2 ramp;
)";

// Positions run from 0 to the viewport's size: x = 600 of 800 becomes 600 / 800 * 2 - 1 = 0.5. The
// ramp holds the slope and offset of a line that the glyph shader applies to each pixel.
constexpr const char* VertexShader = R"(
uniform vec2 viewportSize;
attribute vec2 position, pageUv;
attribute vec4 rgba;
attribute float edge, sharpness;
void main() {
    uv = pageUv;
    tint = vec4(rgba.rgb * rgba.a, rgba.a);
    ramp = vec2(sharpness, 0.5 - edge * sharpness);
    gl_Position = vec4(position / viewportSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* PlainShader = R"(
uniform sampler2D page;
void main() { gl_FragColor = texture2D(page, uv) * tint; })";

// In premultiplied colour white equals alpha, so mixing towards alpha makes the grey paler: opaque
// black becomes 0.2 and opaque white stays 1.
constexpr const char* GreyShader = R"(
uniform sampler2D page;
const vec3 Luminance = vec3(0.299, 0.587, 0.114);
const float Paleness = 0.2;
void main() {
    vec4 colour = texture2D(page, uv) * tint;
    gl_FragColor = vec4(vec3(mix(dot(colour.rgb, Luminance), colour.a, Paleness)), colour.a);
})";

// The ramp amounts to (alpha - edge) * sharpness + 0.5. With edge 0.5 and sharpness 8, a page
// alpha of 0.4375 gives 0, 0.5 gives half cover and 0.5625 gives 1.
constexpr const char* GlyphShader = R"(
uniform sampler2D page;
void main() { gl_FragColor = tint * clamp(texture2D(page, uv).a * ramp.x + ramp.y, 0.0, 1.0); })";

const char* FragmentShader(Material material) {
    switch (material) {
        case Material::Grey: return GreyShader;
        case Material::Glyph: return GlyphShader;
        case Material::Plain: break;
    }
    return PlainShader;
}

void Attach(const Gl& gl, GLuint program, GLenum stage, const char* body) {
    const GLuint shader = gl.CreateShader(stage);
    // OpenGL joins the strings in order, which puts the #version line first, where GLSL needs it.
    const std::array sources{Preamble, body};
    gl.ShaderSource(shader, sources.size(), sources.data(), nullptr);
    // A failed compilation is not asked about here: it makes the link fail, which the constructor
    // reports.
    gl.CompileShader(shader);
    gl.AttachShader(program, shader);
}

}  // namespace

MaterialProgram::MaterialProgram(const Gl& gl, Material material) : _gl(gl), _program(gl.CreateProgram()) {
    Attach(gl, _program, GL_VERTEX_SHADER, VertexShader);
    Attach(gl, _program, GL_FRAGMENT_SHADER, FragmentShader(material));
    // Locations take effect at the next link, so they are bound before it.
    for (GLuint i = 0; i < Attributes.size(); ++i) gl.BindAttribLocation(_program, i, Attributes[i].Name);
    gl.LinkProgram(_program);

    GLint linked = GL_FALSE;
    gl.GetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        gl.GetProgramInfoLog(_program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The OpenGL driver refuses the game's shaders: ") +
                                 reason.data());
    }
    _viewportSize = gl.GetUniformLocation(_program, "viewportSize");
}

void MaterialProgram::DescribeVertices(const Gl& gl) {
    // Only the byte colours are normalised, so 255 reaches the shader as 1.0; floats pass
    // unchanged.
    for (GLuint i = 0; i < Attributes.size(); ++i) {
        const Attribute& attribute = Attributes[i];
        gl.EnableVertexAttribArray(i);
        // With a bound buffer, OpenGL takes the offset into it in the place of a pointer.
        gl.VertexAttribPointer(
            i, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, sizeof(Vertex),
            reinterpret_cast<const void*>(attribute.Offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

void MaterialProgram::Use(Vec2 viewportSize) const {
    // Uniform2f writes to the program in use, so the switch comes first.
    _gl.UseProgram(_program);
    _gl.Uniform2f(_viewportSize, viewportSize.X, viewportSize.Y);
}

}  // namespace vellmora
