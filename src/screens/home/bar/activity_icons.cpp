/*
 * Keeps the activity panel's icons in line with the award states. The constructor subscribes
 * update() to every source that can open or close an offer and then runs it once. update() reads
 * all states afresh and adds or removes icons through keepWhile(), so repeated calls create no
 * duplicates. closeUp() runs last, because the layout depends on which slots hold an icon.
 */
#include "screens/home/bar/activity_icons.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/states/set_states.h"
#include "platform/deployment.h"
#include "screens/common/popups/face_book_share_pop_window.h"
#include "screens/common/popups/medal_award_pop_window.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/home/home_page_reinforce_window.h"
#include "ui/effect_sprites.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

/// The commander level from which there are daily medals.
constexpr int kMedalLevel = 15;
constexpr double kMedalScale = 0.68;

// A plain Button, since its picture is a prop icon that has to be scaled down to 0.68; it
// therefore has no pressed overlay and no caption.
std::shared_ptr<Button> makeMedalButton() {
    auto button = make<Button>("", IconManager::pathOf("propIcon/honor.png"));
    button->setName("rewardMedal");
    button->setScale(kMedalScale);
    return button;
}

}  // namespace

ActivityIcons::ActivityIcons(Handle<Node> panel) : panel_{std::move(panel)} {
    // Generic because the sources use different event types; whatever the event, the answer is the
    // same full update.
    const auto updateOn = [this](EventDispatcher& source, const auto& event) {
        source.addEventListener(event, this, &ActivityIcons::update);
    };
    SetStates& states = SetStates::get();
    updateOn(states.reinforceState, AwardCountdown::REMAIN_TIME);
    updateOn(states.joinAllianceAward, JoinAllianceAward::RECEIVE);
    updateOn(states.faceBookShareAward, FaceBookShareAward::EVT_FACK_BOOK_SHARE_REFRESH);
    updateOn(states.getMedalAward, GetMedalAward::EVT_GET_MEDAL_AWARD_REFRESH);
    updateOn(HonorManager::get(), HonorManager::EVT_TYPE_MILITARYRANK_REFRESH);
    updateOn(PlayerInstance::get(), PlayerInstance::noticeMessage::playerLvl);
    updateOn(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET);
    // The events report changes only, so offers that are already open need this first pass.
    update();
}

void ActivityIcons::update() {
    const SetStates& states = SetStates::get();
    keepWhile(!states.reinforceState.isReceive(), reinforce_, [this] {
        // Set up by hand instead of through addOffer(), as it sits at the slot's top left and
        // carries no glow.
        const auto button = panel_->child("panelReinforce")->add<BarButton>("reinforce", "reinforceActivity.png");
        REL::toParent(H::Left, V::Top, button);
        button->onClick(this, &HomePageReinforceWindow::show);
        return button;
    });
    // The icon may be absent at this point, hence the test. Each REMAIN_TIME event comes through
    // here and rewrites the countdown.
    if (reinforce_) reinforce_->setCaption(countdownText(states.reinforceState.getTime()));

    keepWhile(!states.joinAllianceAward.getState(), joinAlliance_, [this] {
        return addOffer("panelAllianceReward", make<BarButton>("joinAlliance", "homeJoinAlliance.png"),
                        &follow<routes::JoinAllianceOffer>, kIconGlowScale);
    });
    // Depends on two things, the SDK in use and an open award; either one missing takes the icon
    // away.
    keepWhile(CUR_SDK() == SDKType::PLATFORM_TAVRIX && states.faceBookShareAward.judgeIsShare(), fackBookShare_,
              [this] {
                  return addOffer("panelShare", make<BarButton>("share", "barOfShare.png"),
                                  &FaceBookSharePopWindow::show, kIconGlowScale);
              });
    // At level 14 the icon stays away even if medals are waiting; the level event that brings 15
    // runs update() and adds it. The glow keeps its full size here, as this is not a BarButton.
    keepWhile(PlayerInstance::get().getPlayerLevel() >= kMedalLevel && states.getMedalAward.judgeIsGet(), rewardMedal_,
              [this] { return addOffer("panelRewardMedal", makeMedalButton(), &MedalAwardPopWindow::show, 1); });
    closeUp();
}

// Fills one slot with a centred, glowing icon. The tap handler is a plain function pointer, so it
// can be a static show() or follow<Route>, but not a lambda that captures something.
Handle<Button> ActivityIcons::addOffer(const char* slot, std::shared_ptr<Button> icon, void (*onTap)(),
                                       double glowScale) {
    const auto button = panel_->child(slot)->addChild(std::move(icon));
    REL::toParent(H::Center, V::Middle, button);
    button->onClick(this, onTap);
    addGlow(button, Effects::getEffWithOutRandom("iconEff_purple"), glowScale);
    return button;
}

void ActivityIcons::closeUp() {
    double taken = 0;
    for (const NodePtr& slot : panel_->getChildren()) {
        // Slots are placed from the right in child order, and only filled ones move the next
        // along. With widths of 80 and the middle one of three empty, the insets are 0, 80 and 80,
        // so the third closes the gap.
        REL::toParent(H::Right, V::Top, slot, taken);
        if (!slot->getChildren().empty()) taken += slot->getWidth();
    }
}

}  // namespace morvask
