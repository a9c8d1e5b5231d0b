/*
 * Fills three localised lines and stacks them on a sheet that MUIAlter shows. `show` passes the
 * result of `linesOf` to the constructor and picks the callback that decides which ways of closing
 * lead to the VIP window.
 */
#include "screens/common/popups/vip_tips_info.h"

#include "game/player/player_instance.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {

namespace {

constexpr Size kTipsSize{popup::kWidth, 210};
constexpr Rect kFirstLine{16, 138, 512, 60};

}  // namespace

std::vector<std::string> VipTipsInfo::linesOf(const Keys& keys, int limit) {
    std::vector<std::string> lines;
    // Each text gets the same two values, the VIP level first and the limit second.
    for (const auto key : keys) lines.push_back(Language::get(key, PlayerInstance::get().getVipLevel(), limit));
    return lines;
}

void VipTipsInfo::show(const Keys& keys, int limit, LeadsToVip leads) {
    // Unowned: it captures nothing.
    const auto toVip = Callback<>::unowned([] { open(routes::Vip{}); });
    // Without `OnConfirm` the callback ignores its flag, so the close button leads to the VIP
    // window too.
    MUIAlter::show({.info = make<VipTipsInfo>(linesOf(keys, limit)),
                    .confirmText = Language::get(texts::common::kViewVip),
                    .isShowCloseButton = true,
                    .triggerCloseMethod = CloseMethod::Buttons,
                    .callback = leads == LeadsToVip::OnConfirm
                                    ? MUIPop::whenConfirmed(toVip)
                                    : Callback<AlterFlag>::unowned([toVip](AlterFlag) { toVip(); })});
}

VipTipsInfo::VipTipsInfo(const std::vector<std::string>& lines) : Layout{kTipsSize} {
    Rect box = kFirstLine;
    for (const std::string& line : lines) {
        popup::addText(*this, line, box, H::Center);
        // The lines start at y 138, 78 and 18; a fourth would start at -42, below the sheet.
        box.y -= box.height;
    }
}

}  // namespace morvask
