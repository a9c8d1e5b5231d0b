/*
 * Leads the player from the campaign button through a battle's tile and the squad view into the
 * fight, and on to the next step when the fight is over. A stage registers its handlers before it
 * points at a button, and a handler takes itself off before it starts the next stage, which may
 * listen for the same event: the other way round, it would remove the new handler. A remembered
 * squad shortens the way, as the tile then starts the fight directly.
 */
#include "screens/guide/steps/chapter_battle_steps.h"

#include "base/math_util.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/player/player_instance.h"
#include "screens/common/guide/battle_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/campaign_guide.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/guide/guide_texts.h"
#include "services/language.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr char kCampaignWindow[] = "CampaignInfoWindow";
constexpr double kTileRadius = 80;
constexpr int kTileDegrees = 10;

/// The squad view's buttons: their own box, with a circle of full size.
GuidePointer onSquadButton(const char* tipKey) {
    return {.floatTipText = Language::get(tipKey), .circleInfo = {{{0, 0}, 1}}};
}

}  // namespace

// The first battle is the default, so GuideStep_chapterBattle1 overrides nothing and
// GuideStep_chapterBattle2 differs from it by its tile alone.
guide::Trigger AbstractGuideStep_chapterBattle::_getBattleButton() const {
    return guide::TGR_CHAPTER_1_BATTLE_1;
}

guide::Trigger GuideStep_chapterBattle2::_getBattleButton() const {
    return guide::TGR_CHAPTER_1_BATTLE_2;
}

void AbstractGuideStep_chapterBattle::start() {
    // An earlier attempt may have left the chapter open.
    const auto window = WindowManager::getCurrentWindow();
    if (window && window->getClassName() == kCampaignWindow) return guide2BattleSetView();
    closeAllWindows();
    guide2Campaign1InfoWindow();
}

void AbstractGuideStep_chapterBattle::guide2Campaign1InfoWindow() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        // A tap on anything else gets an empty answer and leaves the handler waiting.
        if (tap.trigger != guide::TGR_HOMEPAGE_CHATPER_BUTTON) return guide::Answer{};
        off(guide::EVT_TGR_UI);
        BGMgr::get().showHollowMask();
        // Disabled from the tap until the chapter has been entered, so that a second tap cannot
        // ask for the window again.
        setUITouchState(guide::TGR_HOMEPAGE_CHATPER_BUTTON, false);
        // Straight into the chapter, past the list of chapters.
        switchCampaignInfoWindow(1);
        // The chapter has been opened by the step itself, and the answer tells the sender so.
        return guide::Answer{.takesOver = true};
    });
    on(guide::EVT_ENTER_CAMPAIGN_INFO_WINDOW, [this] {
        off(guide::EVT_ENTER_CAMPAIGN_INFO_WINDOW);
        setUITouchState(guide::TGR_HOMEPAGE_CHATPER_BUTTON, true);
        setBottomBarMoveEable(true);
        guide2BattleSetView();
    });
    showTip(texts::guide::kToTheCampaign, {this, [] {
                                               // The campaign button stays under its opening.
                                               setBottomBarMoveEable(false);
                                               hollowHomepageChapterButton();
                                           }});
}

// Waits for two events at once. The tap either starts the fight with the remembered squad or gives
// an empty answer; in the second case the squad view's opening carries the step on.
void AbstractGuideStep_chapterBattle::guide2BattleSetView() {
    const guide::Trigger tile = _getBattleButton();
    on(guide::EVT_TGR_UI, [this, tile](const guide::Tap& tap) {
        if (tap.trigger != tile) return guide::Answer{};
        off(guide::EVT_TGR_UI);
        BGMgr::get().showHollowMask();
        setUITouchState(tile, false);
        const auto& team = BattlesInfoMgr::get().getTeam();
        // A remembered squad with aircraft and an energy of 1 fights at once. With no squad, an
        // empty one or an energy of 0, the tap takes its usual way, and the handler for the squad
        // view stays registered for it.
        if (!team || team->isEmpty() || PlayerInstance::get().getPlayerEnergy() <= 0) return guide::Answer{};
        // The direct fight passes the squad view by; a handler left here would start a second
        // chain of pointers if that view opened later.
        off(guide::EVT_ENTER_ARMY_TEAM_SET_VIEW);
        guide2Fight(tap.battleSid, *team);
        return guide::Answer{.takesOver = true};
    });
    on(guide::EVT_ENTER_ARMY_TEAM_SET_VIEW, [this, tile](const protocol::AircraftSlotList& squad) {
        off(guide::EVT_ENTER_ARMY_TEAM_SET_VIEW);
        setUITouchState(tile, true);
        // An empty squad is filled first. Otherwise guide2Fight() runs without a battle, which
        // makes it point at the fight button.
        squad.isEmpty() ? guideSetTeam() : guide2Fight();
    });
    BGMgr::get().hollowTrigger(tile, {.offsetPts = MathUtil::getPointsOfCycle({0, 0}, kTileRadius, kTileDegrees),
                                      .floatTipText = Language::get(texts::guide::kChooseTheBattle),
                                      .circleInfo = {{{0, 0}, 1}}});
}

// Points at the button for the strongest squad and moves on at its tap. The handler gives no
// answer, so the choosing of the squad is left to the button.
void AbstractGuideStep_chapterBattle::guideSetTeam() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_ARMY_SET_MAX_FIGHT_BUTTON) return;
        off(guide::EVT_TGR_UI);
        guide2Fight();
    });
    BGMgr::get().hollowTrigger(guide::TGR_ARMY_SET_MAX_FIGHT_BUTTON, onSquadButton(texts::guide::kPickStrongestSquad));
}

// Both ways into the fight share the two handlers for the battle's record, and these are
// registered before anything is requested, so that a quick reply is not missed. The battle's id
// decides the rest: with it the fight is opened here, without it the player has to tap the fight
// button.
void AbstractGuideStep_chapterBattle::guide2Fight(std::optional<int> battleSid, protocol::AircraftSlotList squad,
                                                  guide::Trigger fightButton) {
    const guide::Trigger tile = _getBattleButton();
    on(guide::EVT_GET_CHAPTER_FIGHT_DATA_COMPLETE, [this, fightButton] {
        // Either outcome removes both handlers, since a retry registers the pair anew.
        off(guide::EVT_GET_CHAPTER_FIGHT_DATA_COMPLETE);
        off(guide::EVT_GET_CHAPTER_FIGHT_DATA_FAIL);
        setUITouchState(fightButton, true);
        // Saved before the battle is played: a player who leaves during the fight does not have to
        // repeat the step.
        BGMgr::get().complete();
        BGMgr::get().hideHollowMask();
        guideFight();
    });
    on(guide::EVT_GET_CHAPTER_FIGHT_DATA_FAIL, [this, battleSid, fightButton, tile] {
        off(guide::EVT_GET_CHAPTER_FIGHT_DATA_COMPLETE);
        off(guide::EVT_GET_CHAPTER_FIGHT_DATA_FAIL);
        setUITouchState(fightButton, true);
        // The tile was disabled at the tap and has to be tapped again. With the squad forgotten,
        // guide2BattleSetView() finds no team at that tap and lets the squad view open.
        if (battleSid) {
            setUITouchState(tile, true);
            // A remembered squad that the server refused, its aircraft lost meanwhile, is set up anew in the squad
            // view: the tile fought with it again at every tap.
            BattlesInfoMgr::get().setTeam(std::nullopt);
        }
        // The retry runs through the timer, with a delay of 0, so that skip() can still stop it.
        nextStepDelay_.timeOut({this,
                                [this, battleSid] {
                                    if (battleSid) return guide2BattleSetView();
                                    guide2Fight();
                                }},
                               0);
    });
    // No button is left to tap on this way, so the mask goes and no tap handler is registered.
    if (battleSid) {
        open(routes::ChapterFight{*battleSid, squad});
        BGMgr::get().hideHollowMask();
        return;
    }
    on(guide::EVT_TGR_UI, [this, fightButton](const guide::Tap& tap) {
        if (tap.trigger != fightButton) return;
        off(guide::EVT_TGR_UI);
        BGMgr::get().showHollowMask();
        // The squad view starts the fight itself.
        setUITouchState(fightButton, false);
    });
    BGMgr::get().hollowTrigger(fightButton, onSquadButton(texts::guide::kAttack));
}

void AbstractGuideStep_chapterBattle::guideFight() {
    on(guide::EVT_CHAPTER_FIGHT_COMPLETE, [this](const Callback<>& leave) {
        off(guide::EVT_CHAPTER_FIGHT_COMPLETE);
        // The callback may be empty. It runs before next(), so that the battle is left before the
        // following step starts.
        if (leave) leave();
        BGMgr::get().next();
    });
}

// A skip can come at any stage, so the bottom bar and the campaign button are given back whether
// or not this run had locked them. Stopping the timer keeps a waiting retry from pointing at a
// button after the step has ended.
void AbstractGuideStep_chapterBattle::skip() {
    setBottomBarMoveEable(true);
    setUITouchState(guide::TGR_HOMEPAGE_CHATPER_BUTTON, true);
    closeAllWindows();
    nextStepDelay_.stop();
    AbstractGuideStep::skip();
}

}  // namespace morvask
