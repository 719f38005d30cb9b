#pragma once

#include "desktop/video/Gl.h"
#include "platform/device/DrawList.h"

namespace vellmora {

/// The shaders of one material. They give premultiplied colour.
class MaterialProgram {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    MaterialProgram(const Gl& gl, Material material);

    /// Tells every program that the bound array buffer holds `Vertex`es.
    static void DescribeVertices(const Gl& gl);

    void Use(Vec2 viewportSize) const;

private:
    const Gl& _gl;
    GLuint _program;
    GLint _viewportSize;
};

}  // namespace vellmora
