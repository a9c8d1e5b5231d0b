#include "engine/engine.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "base/scheduler.h"

namespace morvask {

namespace {

constexpr Size kShortDesign{640, 960};
constexpr Size kTallDesign{640, 1136};

/// Pictures take megabytes each, decoded and in the context's copy: blocks from this size on are mapped apart, so that
/// what a screen lets go goes back to the system. Left to the C library, the size rises to that of the largest block
/// let go, after which pictures fill the heap, and the holes that they leave behind are too small for the next
/// screen's, which makes the heap grow.
constexpr int kMappedApartBytes = 1 << 20;

/// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr int kMostStepsPerFrame = 6;
/// A step is taken a little early rather than a whole frame late, which keeps step with a 60 Hz screen.
constexpr double kEarlyShare = 0.25;

std::unique_ptr<Display> open(const Engine::Options& options) {
    return std::make_unique<Display>(options.title, options.size, options.mode);
}

}  // namespace

Size designSizeFor(PixelSize screen) {
    const auto misfit = [screen](Size design) {
        return std::abs(static_cast<double>(screen.width) / screen.height - design.width / design.height);
    };
    return misfit(kShortDesign) <= misfit(kTallDesign) ? kShortDesign : kTallDesign;
}

Engine::Engine(Options options)
    : options_{std::move(options)},
      display_{options_.mode == Display::Mode::Offscreen ? nullptr : open(options_)},
      director_{designSizeFor(surfaceSize())} {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);
#endif
    if (display_) media_.audio.openDevice();
}

Engine::~Engine() = default;

Display& Engine::display() {
    if (!display_) display_ = open(options_);
    return *display_;
}

void Engine::run() {
    using Steady = std::chrono::steady_clock;
    constexpr auto kStep = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>{kFrameSeconds});
    constexpr auto kEarly = std::chrono::duration_cast<Steady::duration>(kStep * kEarlyShare);

    EventPump events{display(), callbacks_};
    auto due = Steady::now();
    for (quitting_ = false; !quitting_ && events.pump();) {
        const auto now = Steady::now();
        due = std::max(due, now - (kMostStepsPerFrame - 1) * kStep);
        for (; due <= now + kEarly && !quitting_; due += kStep) director_.step();
        if (!events.isInBackground()) {
            composeFrame().submit();
            display_->present();
        }
        std::this_thread::sleep_until(due - kEarly);
    }
}

Renderer& Engine::composeFrame() {
    renderer_.beginFrame(director_.getDesignSize(), surfaceSize());
    director_.draw(renderer_);
    return renderer_;
}

Image Engine::capture() {
    display();
    composeFrame().submit();
    return renderer_.readPixels();
}

Vec2 Engine::contentScale() const {
    const Size design = director_.getDesignSize();
    return {surfaceSize().width / design.width, surfaceSize().height / design.height};
}

void reductionScale(Node& node, double scaleX, double scaleY) {
    const Vec2 scale = Engine::get().contentScale();
    if (scale.x < scale.y) node.setScale(scale.y / scale.x * scaleX, scaleY);
    if (scale.x > scale.y) node.setScale(scaleX, scale.x / scale.y * scaleY);
}

}  // namespace morvask
