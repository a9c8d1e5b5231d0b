#pragma once

#include <memory>
#include <string>

#include "engine/host/display.h"
#include "engine/host/event_pump.h"
#include "engine/media.h"
#include "engine/scene/director.h"

namespace morvask {

/// The design size whose shape is nearest to the screen's: 640 by 960, or 640 by 1136.
Size designSizeFor(PixelSize screen);

/// The engine as a whole: the window, the caches, the Director and the frame loop. Needs `Runtime` and `Files`.
class Engine : public Singleton<Engine> {
public:
    struct Options {
        std::string title;
        PixelSize size;
        /// Offscreen there is no sound, and no OpenGL until a frame is drawn.
        Display::Mode mode = Display::Mode::Window;
    };

    /// Throws, with a message meant for the player, when the window cannot be opened.
    explicit Engine(Options options);
    ~Engine();

    void setSystemCallbacks(SystemCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    const SystemCallbacks& getSystemCallbacks() const { return callbacks_; }

    /// Takes input, steps sixty times a second and draws, until the window is closed or `quit` is called.
    void run();
    void quit() { quitting_ = true; }

    /// Does all of a frame's drawing but the part that OpenGL does.
    Renderer& composeFrame();
    /// Draws the running scene and reads it back.
    Image capture();

    /// Screen pixels per design pixel; the axes differ where the screen's shape is not the design's.
    Vec2 contentScale() const;

private:
    Display& display();
    PixelSize surfaceSize() const { return display_ ? display_->surfaceSize() : options_.size; }

    Options options_;
    SystemCallbacks callbacks_;
    std::unique_ptr<Display> display_;
    Renderer renderer_;
    Media media_;
    Director director_;
    bool quitting_ = false;
};

/// Scales a node so that it keeps its proportions on a stretched screen; on any other it is left as it is.
void reductionScale(Node& node, double scaleX = 1, double scaleY = 1);

}  // namespace morvask
