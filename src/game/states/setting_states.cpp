#include "game/states/setting_states.h"

#include <array>
#include <utility>

#include "services/local_noti.h"

namespace morvask {

namespace {

/// The switches that also stand for a category of the device's notifications.
constexpr std::array kCategories{std::pair{SetNoticeState::CLOSE_BUILD_CONSTRUCE, NotiCategory::CATEGORY_BUILD},
                                 std::pair{SetNoticeState::CLOSE_POINT_RECOVERY, NotiCategory::PVE_POINT_TIP},
                                 std::pair{SetNoticeState::CLOSE_PROTECTION_COVER, NotiCategory::PROTECT_COVER}};

}  // namespace

void SetNoticeState::setClosedValue(bool isClosed, std::uint32_t bit) {
    SwitchWord::setClosedValue(isClosed, bit);
    // Only the categories of the bits written: the others stay as they are.
    applyCategories(bit);
}

void SetNoticeState::applyCategories(std::uint32_t bits) const {
    for (const auto& [bit, category] : kCategories) {
        if ((bits & bit) == 0) continue;
        if (getClosedValue(bit)) {
            LocalNoti::get().excludeCategory(category);
        } else {
            LocalNoti::get().includeCategory(category);
        }
    }
}

void SetCommonState::setClosedValue(bool isClosed, std::uint32_t bit) {
    SwitchWord::setClosedValue(isClosed, bit);
    if (bit == CLOSE_OPEN_NEW_RESOURCE) dispatchEvent(EVT_CLOSE_OPEN_NEW_RESOURCE);
    if (bit == CLOSE_BUILD_FAST) dispatchEvent(EVT_CLOSE_OPEN_BUILD_FAST);
    if (bit == CLOSE_BUILD_NAME) dispatchEvent(EVT_CLOSE_OPEN_BUILD_NAME);
}

}  // namespace morvask
