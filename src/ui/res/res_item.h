#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace morvask {

class Json;

/// A frame animation to be cached under `name`: the frames `url` + index (two digits at least) + `extension`.
struct AnimationRes {
    std::string name;
    std::string url;
    int beginIndex = 0;
    int endIndex = 0;
    /// Seconds per frame.
    double delay = 0;
    std::string extension = ".png";
    /// The extra times that the frame of an index is shown.
    std::map<int, int> clone;

    static AnimationRes fromJson(const Json& json);

    bool operator==(const AnimationRes&) const = default;
};

/// One entry of a resource list: the path of a sheet, an image or a sound, or an animation.
using ResItem = std::variant<std::string, AnimationRes>;
using ResList = std::vector<ResItem>;

namespace CommonRes {

/// What the loading scene loads for the whole game: the lists of content/preload, in the order of their file names.
/// An animation listed there can be asked for at any time, loaded or not.
ResList preResList();

}  // namespace CommonRes
}  // namespace morvask
