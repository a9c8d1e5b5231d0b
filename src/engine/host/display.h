#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace morvask {

/// The system's window with its OpenGL ES 2 context, which is current while this lives.
class Display {
public:
    enum class Mode { Window, FullScreen, Offscreen };

    /// Throws, with a message meant for the player, when there is no display or no OpenGL.
    Display(const std::string& title, PixelSize size, Mode mode);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// The size in the units of mouse positions, and in pixels; they differ on a dense screen.
    PixelSize windowSize() const;
    PixelSize surfaceSize() const;

    /// Shows the drawn frame.
    void present();

    /// Switches text input on for a field at this place of the window (from its top left), or off.
    void setTextInputArea(std::optional<Rect> area);

private:
    [[noreturn]] void fail(const char* what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<Rect> textInputArea_;
};

}  // namespace morvask
