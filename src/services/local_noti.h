#pragma once

#include <string>
#include <string_view>

#include "base/singleton.h"

namespace morvask {

enum class NotiCategory {
    CATEGORY_BUILD,  ///< An upgrade or a production run has finished.
    PVE_POINT_TIP,   ///< Energy is full again.
    PROTECT_COVER,   ///< The shield ends.
};

std::string_view categoryText(NotiCategory category);

/// Tells the player, while the client is not in front, that something timed has finished. Only categories that have
/// been included are shown. A notification is known by a text id, which its caller makes unique per player and item.
class LocalNoti : public Singleton<LocalNoti> {
public:
    virtual ~LocalNoti() = default;

    /// Replaces an earlier notification of the same id.
    virtual void push(std::string content, double delaySec, NotiCategory category, const std::string& id) = 0;
    /// An id that is not known is ignored.
    virtual void cancel(const std::string& id) = 0;

    virtual void includeCategory(NotiCategory category) = 0;
    virtual void excludeCategory(NotiCategory category) = 0;

    virtual void app2background() {}
    virtual void app2foreground() {}

protected:
    /// The seconds from `nowSec` to `endSec`, exact to the millisecond.
    static double secondsBetween(double nowSec, double endSec);
};

}  // namespace morvask
