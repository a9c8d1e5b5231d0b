/*
 * Keeps the one registered maker that the functions here share.
 */
#include "screens/common/player_info_pages.h"

#include "base/log.h"

namespace morvask::player_info_pages {
namespace {

// A static inside the function is made at its first use, so registering works even during static
// initialisation.
PageMaker& socialPage() {
    static PageMaker maker;
    return maker;
}

}  // namespace

void setSocialPage(PageMaker maker) {
    socialPage() = std::move(maker);
}

bool hasSocialPage() {
    return static_cast<bool>(socialPage());
}

NodePtr makeSocialPage(Size size) {
    if (socialPage()) return socialPage()(size);
    logError("UiErr", "no feature makes the social page of the commander's window");
    return nullptr;
}

}  // namespace morvask::player_info_pages
