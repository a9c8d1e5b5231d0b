/*
 * Turns JSON into resource list entries: a string becomes a path, and anything else is read as an
 * animation.
 */
#include "ui/res/res_item.h"

#include "base/log.h"
#include "engine/resource_file.h"

namespace morvask {
namespace {

constexpr const char* kPreloadPath = "res/data/preload.json";

}  // namespace

AnimationRes AnimationRes::fromJson(const Json& json) {
    AnimationRes animation{json.get<std::string>("name"), json.get<std::string>("url"), json.get<int>("beginIndex"),
                           json.get<int>("endIndex"), json.get<double>("delay")};
    // Without an "extension" key the member keeps its default, .png.
    animation.extension = json.get("extension", animation.extension);
    if (const Json* clone = json.find("clone")) {
        // JSON keys are text, so "3": 2 becomes clone[3] = 2; std::stoi throws on a key that does
        // not start with a number.
        for (const auto& [index, copies] : clone->members()) animation.clone[std::stoi(index)] = copies.as<int>();
    }
    return animation;
}

ResList CommonRes::preResList() {
    ResList list;
    // Entries appended before a failure stay in the list.
    guarded("ResErr", [&] {
        const Json file = readJsonResource(kPreloadPath);
        for (const Json& item : file.items()) {
            list.push_back(item.isString() ? ResItem{item.as<std::string>()} : ResItem{item.as<AnimationRes>()});
        }
    });
    return list;
}

}  // namespace morvask
