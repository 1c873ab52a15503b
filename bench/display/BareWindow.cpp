// The least that a game could do: a window with a backdrop and 256 blended sprites, in two draw
// calls. It prints one line of JSON. Without SDL_VIDEODRIVER it runs off screen, as `drive` does.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int SPRITES = 256;
constexpr int SPRITE_SIDE = 64;
constexpr int FRAMES = 600;

constexpr auto VERTEX_SOURCE = R"(
attribute vec4 corner;
varying vec2 uv;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })";

constexpr auto FRAGMENT_SOURCE = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv); })";

struct Corner {
    float x, y, u, v;
};

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

SDL_Window* openWindow() {
    // A hint set this way yields to the environment variable of the same name, so SDL_VIDEODRIVER
    // can still choose a visible driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    // Gives null if either the window or its context fails; the caller then finds the reason in
    // SDL_GetError. The new context is current at once, which the GL calls after this rely on.
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, VERTEX_SOURCE), std::pair(GL_FRAGMENT_SHADER, FRAGMENT_SOURCE)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
}

// Fills all four channels with the same byte. 255 gives opaque white for the backdrop; 128 gives
// white at about half alpha with its colour already multiplied by it, which is the form that the
// blending in drawFrame expects.
GLuint makeTexture(int width, int height, GLubyte value) {
    const std::vector<GLubyte> pixels(static_cast<std::size_t>(width) * height * 4, value);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter reads mipmap levels, and this texture has only level 0, so
    // without this line it would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 allows sizes that are no powers of two, such as 540 by 960, only with clamping
    // on both axes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void addQuad(std::vector<Corner>& corners, double x, double y, double width, double height) {
    // Two triangles of three corners each, without an index buffer, so the shared diagonal is
    // given twice.
    for (const auto& [u, v] : {std::pair(0.F, 0.F), {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
        // Turns pixels counted from the top left into clip space, where y points up: x = 0 becomes
        // -1 and x = 540 becomes 1, while y = 0 becomes 1 and y = 960 becomes -1.
        corners.push_back({static_cast<float>((x + u * width) * 2 / WIDTH - 1),
                           static_cast<float>(1 - (y + v * height) * 2 / HEIGHT), u, v});
    }
}

void draw(GLuint texture, std::vector<Corner>& corners) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // No vertex buffer is bound, so the pointer is to main memory, which glDrawArrays reads during
    // its call. That is why the corners may be cleared straight afterwards.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    corners.clear();
}

void drawFrame(int frame, GLuint backdrop, GLuint sprite) {
    // Kept between frames, because clear leaves the capacity in place and later frames then need
    // no new memory.
    static std::vector<Corner> corners;
    glDisable(GL_BLEND);
    addQuad(corners, 0, 0, WIDTH, HEIGHT);
    draw(backdrop, corners);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < SPRITES; ++i) {
        // Spreads the sprites and lets them drift, wrapping at the far edges: in frame 0 sprite 15
        // has x = 559.5, which becomes 19.5.
        addQuad(corners, std::fmod(i * 37.3 + frame * 0.7, WIDTH), std::fmod(i * 91.7 + frame * 1.3, HEIGHT),
                SPRITE_SIDE, SPRITE_SIDE);
    }
    draw(sprite, corners);
    // Waits until the pixels are done. Without it the caller would time little more than the
    // handing over of the commands.
    glFinish();
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so one division makes MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

int main() {
    const auto start = Stopwatch::now();
    SDL_Window* window = openWindow();
    if (!window) {
        fmt::print(stderr, "Cannot open a window: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    useProgram();
    const GLuint backdrop = makeTexture(WIDTH, HEIGHT, 255);
    const GLuint sprite = makeTexture(SPRITE_SIDE, SPRITE_SIDE, 128);
    drawFrame(0, backdrop, sprite);
    SDL_GL_SwapWindow(window);
    const double firstPicture = millisecondsSince(start);

    std::vector<double> times;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        const auto frameStart = Stopwatch::now();
        drawFrame(frame, backdrop, sprite);
        // The time is taken before the swap, so presenting the picture is no part of it.
        times.push_back(millisecondsSince(frameStart));
        SDL_GL_SwapWindow(window);
    }
    // Sorting makes the indices below ranks: the median is times[300], and the 99th percentile is
    // times[593], the 594th of 600.
    std::ranges::sort(times);
    fmt::print(R"({{"firstPictureMs":{:.1f},"frameMsMedian":{:.2f},"frameMsP99":{:.2f},"peakMiB":{:.1f}}})"
               "\n",
               firstPicture, times[FRAMES / 2], times[FRAMES * 99 / 100 - 1], peakMebibytes());
    return EXIT_SUCCESS;
}
