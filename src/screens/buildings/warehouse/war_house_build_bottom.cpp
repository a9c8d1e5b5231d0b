/*
 * Draws the strip of queue lamps with a summary and a button below it. addLamps creates the
 * pictures once, and refreshData chooses their textures from three counts: queues from the VIP
 * level, queues bought and orders running. The same refresh decides whether the button is shown
 * and whether it offers a purchase or the VIP view. A tap on the strip explains the ordinary or
 * the extra VIP queues.
 */
#include "screens/buildings/warehouse/war_house_build_bottom.h"

#include "game/buildings/buildings_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/player/vip_manager.h"
#include "game/states/set_states.h"
#include "rules/buildings/building_tables.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/common/actions/building_command.h"
#include "screens/common/actions/checks.h"
#include "screens/common/texts/buildings_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace morvask {
namespace {

constexpr Size kBottomSize{kRowWidth, 170};
constexpr double kStripTop = 10;
constexpr double kLampY = 32;
constexpr Vec2 kStripIcon{40, kLampY};
constexpr double kStripIconSide = 56;
// This area spans x 80 to 365 and covers the five lamps from 112 to 332. The next one spans 370 to
// 574 and covers the three from 417 to 527.
constexpr Rect kOrdinaryArea{80, 0, 285, 64};
constexpr Rect kVipArea{370, 0, 204, 64};
constexpr Rect kSummaryBox{28, 12, 350, 72};
constexpr Vec2 kBottomButtonInset{20, 12};
/// Those that every VIP level has.
constexpr int kFreeQueues = 2;

// isBought tells which count the number is compared with: the queues bought, or those from the VIP
// level.
struct Lamp {
    double x;
    bool isBought;
    /// It is unlocked from so many queues of its kind on.
    int number;
};
// The order here is the order from left to right, in which refreshData hands out the running
// orders. The VIP numbers go on from 2 to 3 across the bought lamps between them.
constexpr std::array<Lamp, 8> kLamps{{{112, false, 1},
                                      {167, false, 2},
                                      {222, true, 1},
                                      {277, true, 2},
                                      {332, true, 3},
                                      {417, false, 3},
                                      {472, false, 4},
                                      {527, false, 5}}};

BuildQueueNumState& boughtQueues() {
    return SetStates::get().buildQueueNumState;
}

// VIP queues beyond the free ones are left out, as explainVipQueues counts them. With 4 from the
// VIP level and 1 bought, this tells of min(4, 2) + 1 = 3, and the other of 4 - 2 = 2.
void explainOrdinaryQueues() {
    const int bought = boughtQueues().getBuildQueueNum();
    // Summed in 64 bits: the queues bought are the server's count, which may lie near the largest int.
    const std::int64_t ordinary = std::int64_t{std::min(VipManager::getVipBuildQueueCount(), kFreeQueues)} + bought;
    MUIPop::toast(Language::get(texts::buildings::kStandardBuildQueuesStill,
                                static_cast<int>(std::min<std::int64_t>(ordinary, std::numeric_limits<int>::max())),
                                std::ssize(kBuildQueuePrices) - bought));
}

void explainVipQueues() {
    // The lower bound keeps a count below the free two from showing as negative: 1 gives 0 and not
    // -1.
    MUIPop::toast(Language::get(texts::buildings::kExtraVipBuildQueues,
                                std::max(VipManager::getVipBuildQueueCount() - kFreeQueues, 0)));
}

void buyQueue() {
    // Unowned: it captures nothing; the purchase is told after the window has closed too.
    BuildingCommand::BuyBuildQueue(
        Callback<>::unowned([] { MUIPop::toast(Language::get(texts::buildings::kNewBuildQueue)); }));
}

}  // namespace

void WarHouseBuildBottom::init() {
    setContentSize(kBottomSize);
    REL::relParent(add<ImageView>("generalItemBack.png", Stretch::CentrePixel));
    // Lamps, summary and button must exist before refreshData runs at the end, as it writes to
    // them without a check.
    addLamps();
    summary_ = popup::addText(*this, "", kSummaryBox);
    button_ = add<Button>("", ButtonType::BigPurple);
    button_->setName("moreQueues");
    button_->onClick(this, &WarHouseBuildBottom::onButton);
    REL::toParent(H::Right, V::Bottom, button_, kBottomButtonInset.x, kBottomButtonInset.y);

    const auto refresh = &WarHouseBuildBottom::refreshData;
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP, refresh);
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE, refresh);
    listen(boughtQueues(), BuildQueueNumState::EVT_BUY_BUILD_QUEUE_REFRESH, refresh);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::vipPoint, refresh);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, refresh);
    refreshData();
}

void WarHouseBuildBottom::addLamps() {
    const auto strip = add<ImageView>("lightBack.png");
    REL::toParent(H::Center, V::Top, strip, 0, kStripTop);
    popup::addIcon(*strip, "barOfBldList.png", kStripIcon, kStripIconSide);
    for (const Lamp& lamp : kLamps) {
        // Pushed in the order of kLamps, because refreshData finds a lamp's picture by the same
        // index. The picture stays empty until then.
        lamps_.push_back(popup::addPicture(*strip, "", {lamp.x, kLampY}));
        lamps_.back()->setName("lamp");
    }
    popup::addTapArea(*strip, "ordinaryQueues", kOrdinaryArea, Callback<>{this, &explainOrdinaryQueues});
    popup::addTapArea(*strip, "vipQueues", kVipArea, Callback<>{this, &explainVipQueues});
}

void WarHouseBuildBottom::refreshData() {
    const int vip = VipManager::getVipBuildQueueCount();
    const int bought = boughtQueues().getBuildQueueNum();
    const auto inUse = std::ssize(BuildingsInfoMgr::get().getBuildQueue());

    // Lamps are not tied to particular orders: the first unlocked ones from the left stand for
    // those running. With 3 VIP queues, 1 bought and 2 orders, the lamps at 112, 167, 222 and 417
    // are unlocked, the first two of them are lit, and the summary gets 2 and 4.
    int unlocked = 0;
    for (std::size_t index = 0; index < kLamps.size(); ++index) {
        if (kLamps[index].number > (kLamps[index].isBought ? bought : vip)) {
            lamps_[index]->loadTexture("lightLock.png");
        } else {
            // The picture named "free" is the lit one.
            lamps_[index]->loadTexture(++unlocked <= inUse ? "lightFree.png" : "lightBusy.png");
        }
    }
    summary_->setString(Language::get(texts::buildings::kBuildQueuesUse, inUse, unlocked));

    const bool canBuy = boughtQueues().judgeIsBuy();
    // Once the eight lamps are unlocked there is nothing more to offer, so the button goes.
    button_->setVisible(unlocked < std::ssize(kLamps));
    button_->setType(canBuy ? ButtonType::BigPurple : ButtonType::BigYellow);
    button_->setString(Language::get(canBuy ? texts::buildings::kBuyQueue : texts::buildings::kViewVip));
}

void WarHouseBuildBottom::onButton() {
    // Asked again at the press, so the action follows the present state and not the label drawn at
    // the last refresh.
    if (!boughtQueues().judgeIsBuy()) return showBuildQueueLimit();
    // Unowned: an answered question buys, whatever became of the panel.
    MUIPop::MUIImmediate(Language::get(texts::buildings::kSpendAnotherBuildQueue, boughtQueues().getCost()),
                         Callback<>::unowned(&buyQueue));
}

}  // namespace morvask
