#include "game/states/setting_states.h"

#include "services/local_noti.h"

namespace morvask {

void SetNoticeState::setClosedValue(bool isClosed, std::uint32_t bit) {
    SwitchWord::setClosedValue(isClosed, bit);
    applyCategories();
}

void SetNoticeState::applyCategories() const {
    for (const auto& [bit, category] : {std::pair{CLOSE_BUILD_CONSTRUCE, NotiCategory::CATEGORY_BUILD},
                                        std::pair{CLOSE_POINT_RECOVERY, NotiCategory::PVE_POINT_TIP},
                                        std::pair{CLOSE_PROTECTION_COVER, NotiCategory::PROTECT_COVER}}) {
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
