#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/owner.h"
#include "engine/input/touch.h"

namespace morvask {

class Node;

/// Takes the raw finger and mouse events, in design pixels, to the nodes of the running scene.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();

    void press(int id, Vec2 point);
    /// Only noted: `flushMoves` delivers the last place of each finger once a frame.
    void move(int id, Vec2 point);
    void release(int id, Vec2 point);
    /// The system took the fingers away.
    void cancelAll();
    void turnWheel(Vec2 point, double notches);

    /// The node that took a finger that is down for itself alone; null when none did and gestures got it.
    Handle<Node> holderOf(int id) const;

    void flushMoves();

    /// The fingers let go since the start, a pinch's too; with `logsReleases` set, each release is logged before any
    /// node hears of it, so that a tool that plays the game can tell what each of its taps set off.
    static std::uint64_t releaseCount() { return releases_; }
    static inline bool logsReleases = false;

private:
    struct Finger;
    struct Moves;

    std::vector<Finger>::iterator find(int id);
    void finish(int id, bool cancelled);

    std::vector<Finger> fingers_;
    /// Kept from frame to frame, so that a steady stroke allocates nothing.
    std::unique_ptr<Moves> moves_;
    bool flushing_ = false;
    static inline std::uint64_t releases_ = 0;
};

}  // namespace morvask
