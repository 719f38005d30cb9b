#pragma once

#define GL_GLEXT_PROTOTYPES
#include <SDL2/SDL_opengl.h>

// clang-format off
#define VELLMORA_GL_FUNCTIONS(X)                                                                        \
    X(BindTexture) X(BlendFunc) X(Clear) X(ClearColor) X(DeleteTextures) X(Disable) X(DrawElements)     \
    X(Enable) X(GenTextures) X(ReadPixels) X(Scissor) X(TexImage2D) X(TexParameteri) X(Viewport)        \
    X(AttachShader) X(BindAttribLocation) X(BindBuffer) X(BufferData) X(CompileShader) X(CreateProgram) \
    X(CreateShader) X(EnableVertexAttribArray) X(GenBuffers) X(GetProgramInfoLog) X(GetProgramiv)       \
    X(GetUniformLocation) X(LinkProgram) X(ShaderSource) X(Uniform2f) X(UseProgram)                     \
    X(VertexAttribPointer) X(BindFramebuffer) X(CheckFramebufferStatus) X(FramebufferTexture2D)         \
    X(GenFramebuffers)
// clang-format on

namespace vellmora {

/// The OpenGL functions in use, looked up at run time so that the game links against no driver.
struct Gl {
    /// Needs a current context. Throws std::runtime_error when the driver lacks a function.
    Gl();

// A name pasted into identifiers cannot be parenthesised.
#define VELLMORA_GL_MEMBER(name) decltype(&gl##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
    VELLMORA_GL_FUNCTIONS(VELLMORA_GL_MEMBER)
#undef VELLMORA_GL_MEMBER
};

}  // namespace vellmora
