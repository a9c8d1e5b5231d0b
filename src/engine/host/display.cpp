/*
 * Opens the SDL window with its OpenGL ES 2 context and keeps the system's text input in step with
 * the focused field. Hints are set before the video subsystem starts and context attributes before
 * the window is made, since SDL reads them at those moments. A constructor that throws gets no
 * destructor call, so `fail` itself releases what was made so far.
 */
#include "engine/host/display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace morvask {

namespace {

constexpr int kStencilBits = 8;

bool wasOffscreenRequested() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver && std::string_view{driver} == "offscreen";
}

}  // namespace

Display::Display(const std::string& title, PixelSize size, Mode mode) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
    // SDL_SetHint would not.
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL also makes mouse events out of touches, and one finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to show the game on");
    // Without a display SDL falls back on drawing into memory, where nobody could play.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen" && !wasOffscreenRequested()) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        fail("There is no display to show the game on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Null when either the window or the context failed, so one check covers both.
    if (!context_) fail("The game needs OpenGL ES 2, which this display does not offer");
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; this matches `textInputArea_`, which starts empty.
    SDL_StopTextInput();
}

Display::~Display() {
    close();
}

void Display::fail(const char* what) {
    // Composed before `close`, whose SDL calls could replace the error text.
    const std::string message = fmt::format("{} ({}).", what, SDL_GetError());
    close();
    throw std::runtime_error{message};
}

void Display::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Display::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelSize Display::surfaceSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Display::present() {
    SDL_GL_SwapWindow(window_);
}

void Display::setTextInputArea(std::optional<Rect> area) {
    // `EventPump::followFocus` calls this on each pump, so an unchanged area must end here, or
    // unfinished input would be dropped every frame.
    if (std::exchange(textInputArea_, area) == area) return;
    // Stopping also drops what the input method was composing for the field before.
    SDL_StopTextInput();
    if (!area) return;
    SDL_Rect place{static_cast<int>(area->x), static_cast<int>(area->y), static_cast<int>(area->width),
                   static_cast<int>(area->height)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace morvask
