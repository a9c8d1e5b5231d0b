#pragma once

#include <optional>
#include <string>

namespace morvask {

/// The music of a window that has its own. The window calls `play` when it enters the scene and `restore` when it
/// leaves.
class WindowMusic {
public:
    /// Loops the track. When it is playing already, it stays with whoever started it.
    void play(const std::string& url);
    void restore();

private:
    std::optional<std::string> lastMusicUrl_;
};

}  // namespace morvask
