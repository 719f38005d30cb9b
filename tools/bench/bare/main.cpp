// The least that a window like the game's must do: three layers over the whole window and 200 small sprites,
// blended, at 30 frames a second, with the game's window, shader and pacing. The game's cost is measured
// against this one's.
//
//     bench_bare [width height]

#include <SDL2/SDL.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "desktop/FramePacer.h"
#include "desktop/video/GlWindow.h"
#include "desktop/video/MaterialProgram.h"
#include "desktop/video/PageTextures.h"

using namespace vellmora;

namespace {

constexpr int FramesPerSecond = 30;
constexpr int Layers = 3;
constexpr int Sprites = 200;
constexpr float SpriteSide = 48;

// Set by the signal handler and by SDL_QUIT, and read by the main loop before each frame, so a
// request to stop lets the current frame finish first.
std::atomic<bool> stopped = false;

/// Premultiplied RGBA: a soft ring, so that every pixel of a sprite or a layer blends.
std::vector<std::uint32_t> Ring(int side, float opacity) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The added half measures from the pixel's centre, and the division puts the offset
            // between -0.5 and 0.5, so the ring has the same shape at any texture size.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(side) - 0.5f;
            // Full opacity lies where the distance from the centre is within 0.125 of 0.3, that is
            // from 0.175 to 0.425. The very middle gets about 1.5 - 4 * 0.3 = 0.3 of it, and the
            // clamp holds the far corners at 0.2.
            const float alpha =
                opacity * std::clamp(1.5f - 4 * std::abs(std::hypot(dx, dy) - 0.3f), 0.2f, 1.0f);
            const auto channel = static_cast<std::uint32_t>(alpha * 255);
            // White multiplied by its alpha gives four equal channels, so their order in the word
            // does not matter. At opacity 0.5 the strongest pixel holds 127 in each.
            pixels.push_back(channel | channel << 8 | channel << 16 | channel << 24);
        }
    }
    return pixels;
}

GLuint Texture(const Gl& gl, int side, float opacity) {
    return PageTextures::Upload(gl, side, side, Ring(side, opacity).data());
}

void AddQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Rect& rect,
             std::uint8_t alpha) {
    // Indices count from the vertices already stored, so both index lists can point into one
    // shared vertex array. The second quad, for example, gets 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::array<std::uint8_t, 4> rgba{255, 255, 255, alpha};
    vertices.push_back({rect.Min, {0, 0}, rgba});
    vertices.push_back({{rect.Max.X, rect.Min.Y}, {1, 0}, rgba});
    vertices.push_back({rect.Max, {1, 1}, rgba});
    vertices.push_back({{rect.Min.X, rect.Max.Y}, {0, 1}, rgba});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

int main(int argc, char** argv) {
    const Vec2 size{argc == 3 ? std::strtof(argv[1], nullptr) : 540,
                    argc == 3 ? std::strtof(argv[2], nullptr) : 960};
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopped = true; });

    GlWindow window(GlWindow::Use::OnScreen);
    SDL_SetWindowTitle(window.Handle(), "Bare");
    SDL_SetWindowSize(window.Handle(), static_cast<int>(size.X), static_cast<int>(size.Y));
    SDL_ShowWindow(window.Handle());
    SDL_GL_SetSwapInterval(1);

    const Gl gl;
    const MaterialProgram program(gl, Material::Plain);
    GLuint buffer = 0;
    gl.GenBuffers(1, &buffer);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
    MaterialProgram::DescribeVertices(gl);
    gl.Enable(GL_BLEND);
    // Matches the premultiplied pixels of Ring: the colour already carries its alpha, and
    // GL_SRC_ALPHA here would apply it twice.
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GLuint layer = Texture(gl, 256, 0.5f);
    const GLuint sprite = Texture(gl, 64, 1);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> layerIndices;
    std::vector<std::uint32_t> spriteIndices;
    FramePacer pacer;
    for (double time = 0; !stopped;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) stopped = true;
        }
        time += pacer.WaitForFrame(FramesPerSecond);

        // Clearing keeps the capacity, so later frames refill the vectors without allocating
        // again.
        vertices.clear();
        layerIndices.clear();
        spriteIndices.clear();
        for (int i = 0; i < Layers; ++i) AddQuad(vertices, layerIndices, {{}, size}, 255);
        for (int i = 0; i < Sprites; ++i) {
            // Each sprite runs 0.37 ahead of the one before, which spreads them out. Sprite 10 at
            // time 0 in a 540 by 960 window has phase 3.7, so its centre is near x = 397 and y =
            // 530 + 148 = 678. It sways between 5% and 95% of the width, and y wraps at the
            // height.
            const auto phase = static_cast<float>(time) + static_cast<float>(i) * 0.37f;
            const Vec2 centre{(0.5f + 0.45f * std::sin(phase * 0.7f)) * size.X,
                              std::fmod(static_cast<float>(i) * 53 + phase * 40, size.Y)};
            AddQuad(vertices, spriteIndices,
                    {centre - Vec2{SpriteSide, SpriteSide} / 2, centre + Vec2{SpriteSide, SpriteSide} / 2},
                    255);
        }

        gl.Viewport(0, 0, static_cast<GLsizei>(size.X), static_cast<GLsizei>(size.Y));
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        program.Use(size);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                      vertices.data(), GL_STREAM_DRAW);
        // Layers are drawn first so that the sprites blend over them: two draws a frame, of 18 and
        // 1200 indices, over the same vertices.
        for (const auto& [texture, indices] :
             {std::pair{layer, &layerIndices}, std::pair{sprite, &spriteIndices}}) {
            gl.BindTexture(GL_TEXTURE_2D, texture);
            gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices->size()), GL_UNSIGNED_INT,
                            indices->data());
        }
        SDL_GL_SwapWindow(window.Handle());
    }
}
