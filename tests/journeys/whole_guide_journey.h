#pragma once

// A new guest led by the beginners' guide from the first login to its end, beat by beat: each pointed control is
// found from the veil's opening and tapped there, and every pointer is checked where it stands, in whichever
// feature's window it points into.

#include "game/tasks/task_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "guide_journey.h"
#include "protocol/tasks/task_messages.h"
#include "screens/battle/fight_window.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/guide/campaign_guide.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/profile_guide.h"
#include "screens/common/guide/tasks_guide.h"
#include "screens/common/guide/world_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"
#include "screens/guide/create_player_window.h"
#include "screens/guide/guide_texts.h"
#include "screens/guide/steps/base_steps_texts.h"
#include "screens/guide/steps/world_map_steps.h"
#include "support/battles.h"

namespace morvask::test {

namespace whole_guide {

using namespace guide;
namespace tip = texts::guide;

/// One thing the guide shows on the way, in the order a new commander meets them.
struct Beat {
    enum Kind {
        /// The adviser's word, closed by a tap anywhere.
        Tip,
        /// The veil opens over one control; the journey checks the pointer and taps the opening.
        Pointer,
        /// A battle plays to its end, and its panel is closed where it has one.
        Battle,
        /// The reward of a claimed task, closed by a tap anywhere.
        Reward,
        /// The commander's window, which takes a name.
        Name,
        /// The connection drops, and the player logs in again.
        Relogin,
    };
    Kind kind;
    /// The tip's text key, or what the pointer points at, for the messages.
    const char* what;
    /// The pointed control; none for the world map's point, which is no registered control.
    std::optional<Trigger> trigger = std::nullopt;
    /// The window on top while the pointer stands; empty for none.
    const char* window = "";
    /// Where the next login would resume once the beat is done.
    int saved = 0;
};

inline constexpr const char* kHome = "";

inline Beat tipOf(const char* key, int saved) {
    return {Beat::Tip, key, std::nullopt, kHome, saved};
}
inline Beat pointer(Trigger trigger, const char* what, const char* window, int saved) {
    return {Beat::Pointer, what, trigger, window, saved};
}

/// Every beat from the first login to the guide's end. The relogin falls after the first task's claim, which saved
/// the next step: the guide resumes there, and the other two claims are not asked for again.
inline std::vector<Beat> theWholeGuide() {
    std::vector<Beat> beats = {
        // 1: the world map and back.
        tipOf(tip::kToTheWorld, 1),
        pointer(TGR_HOMEPAGE_SWITCH_BUTTON, "the switch to the world", kHome, 2),
        tipOf(tip::kBackToTheBase, 2),
        pointer(TGR_HOMEPAGE_SWITCH_BUTTON, "the switch to the base", kHome, 2),
        // 2: the first battle.
        tipOf(tip::kBeforeTheFirstFight, 2),
        {Beat::Battle, "the first battle", std::nullopt, kHome, 2},
        tipOf(tip::kAfterTheFirstFight, 3),
        // 3: the first battle of the first chapter.
        tipOf(tip::kToTheCampaign, 3),
        pointer(TGR_HOMEPAGE_CHATPER_BUTTON, "the campaign button", kHome, 3),
        pointer(TGR_CHAPTER_1_BATTLE_1, "the first battle's tile", "CampaignInfoWindow", 3),
        pointer(TGR_ARMY_SET_FIGHT_BUTTON, "the squad's fight button", "ArmyWindow", 4),
        {Beat::Battle, "the first chapter battle", std::nullopt, kHome, 4},
        // 4: aircraft from the first hangar.
        tipOf(tip::kTipHangarIntro, 4),
        pointer(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1, "the first hangar", kHome, 4),
        pointer(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON, "the first aircraft's row", "AircraftFactoryWindow", 4),
        pointer(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, "the produce button", "AircraftFactoryWindow", 4),
        tipOf(tip::kTipSpeedUpIntro, 4),
        pointer(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, "the speed-up button", "AircraftFactoryWindow", 4),
        pointer(TGR_MUI_ALTER_CONFIRM_BUTTON, "the price's confirm button", "AircraftFactoryWindow", 5),
        pointer(TGR_WINDOW_CLOSE_BUTTON, "the hangar's close button", "AircraftFactoryWindow", 5),
        // 5: the commander's level.
        tipOf(tip::kTipCommandIntro, 5),
        pointer(TGR_HOMEPAGE_PLAYER_PHOTO, "the photo", kHome, 5),
        pointer(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON, "the commander's level-up", "PlayerInfoWindow", 5),
        pointer(TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON, "the level-up's confirm", "PlayerInfoWindow", 6),
        pointer(TGR_WINDOW_CLOSE_BUTTON, "the profile's close button", "PlayerInfoWindow", 6),
        // 6: the second battle of the first chapter.
        tipOf(tip::kToTheCampaign, 6),
        pointer(TGR_HOMEPAGE_CHATPER_BUTTON, "the campaign button", kHome, 6),
        pointer(TGR_CHAPTER_1_BATTLE_2, "the second battle's tile", "CampaignInfoWindow", 6),
        pointer(TGR_ARMY_SET_FIGHT_BUTTON, "the squad's fight button", "ArmyWindow", 7),
        {Beat::Battle, "the second chapter battle", std::nullopt, kHome, 7},
        // 7: the command centre, four upgrades, each finished free.
        pointer(TGR_HOMEPAGE_COMMAND_CENTER, "the command centre", kHome, 7),
    };
    for (int upgrade = 0; upgrade < 4; ++upgrade) {
        beats.push_back(pointer(TGR_BUILDING_LV_UP_BUTTON, "the upgrade button", "BuildingWindow", 8));
        beats.push_back(pointer(TGR_BUILDING_LV_UP_BUTTON, "the free finish", "BuildingWindow", 8));
    }
    beats.push_back(pointer(TGR_WINDOW_CLOSE_BUTTON, "the building's close button", "BuildingWindow", 8));
    // 8 to 10: three plants outside.
    beats.push_back(tipOf(tip::kTipOutsideIntro, 8));
    beats.push_back(pointer(TGR_HOMEPAGE_OUTSIDE, "the way outside", kHome, 8));
    for (int plot = 0; plot < 3; ++plot) {
        beats.push_back(pointer(after(TGR_OUTSIDE_BUILD_LOC_1, plot), "a plot", kHome, 8 + plot));
        beats.push_back(
            pointer(after(TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON, plot), "a plant's row", "ResourceWindow", 8 + plot));
        beats.push_back(pointer(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON, "the build button", "ResourceWindow", 9 + plot));
    }
    beats.insert(beats.end(), {
                                  pointer(TGR_OUTSIDE_HOMEPAGE, "the way back to the base", kHome, 11),
                                  // 11: the tasks' rewards, cut short by a lost connection after the first.
                                  tipOf(tip::kTasksPayWell, 11),
                                  pointer(TGR_HOMEPAGE_TASK_BUTTON, "the task button", kHome, 11),
                                  pointer(TGR_TASK_WINDOW_FINISH_BUTTON, "the claim", "TaskWindow", 12),
                                  {Beat::Reward, "the first reward", std::nullopt, kHome, 12},
                                  {Beat::Relogin, "a lost connection", std::nullopt, kHome, 12},
                                  // 12: a march on a point of the guide's own.
                                  tipOf(tip::kCaptureResourcePoint, 12),
                                  pointer(TGR_HOMEPAGE_SWITCH_BUTTON, "the switch to the world", kHome, 12),
                                  {Beat::Pointer, "the guide's point", std::nullopt, kHome, 12},
                                  pointer(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON, "the attack button", kHome, 12),
                                  pointer(TGR_ARMY_SET_FIGHT_BUTTON, "the squad's march button", "ArmyWindow", 13),
                                  tipOf(tip::kSquadOnItsWay, 13),
                                  pointer(TGR_HOMEPAGE_SWITCH_BUTTON, "the switch to the base", kHome, 13),
                                  // 13: its recall.
                                  tipOf(tip::kSquadFullyLoaded, 13),
                                  pointer(TGR_HOMEPAGE_ARMY_TASK_BUTTON, "the march button", kHome, 13),
                                  pointer(TGR_ARMY_TASK_ITEM_1_BACK_BUTTON, "the recall", "ArmyWindow", 14),
                                  pointer(TGR_WINDOW_CLOSE_BUTTON, "the army's close button", "ArmyWindow", 14),
                                  // 14 and 15: the name, the last word and the way to the campaign.
                                  tipOf(tip::kAskTheName, 14),
                                  {Beat::Name, "the commander's name", std::nullopt, kHome, 16},
                                  tipOf(tip::kLastWord, 16),
                                  pointer(TGR_HOMEPAGE_CHATPER_BUTTON, "the campaign button", kHome, 0),
                              });
    return beats;
}

class WholeGuideJourney : public GuideJourney {
protected:
    bool isFighting() const { return !all<FightWindow>().empty(); }
    static std::string topWindow() {
        const auto window = WindowManager::getCurrentWindow();
        return window ? window->getClassName() : "";
    }
    static Handle<Node> guidePoint() {
        const std::optional<MapCell> cell = WorldMapMgr::get().getGuideNodePosition();
        auto* world = dynamic_cast<HomeWorldView*>(BGMgr::get().getRegedObj(TGR_WORLD_MAP_VIEW).get());
        return cell && world ? world->getMapNode(cell->x, cell->y) : nullptr;
    }

    void meet(const Beat& beat) {
        switch (beat.kind) {
            case Beat::Tip: return closeTip(beat.what);
            case Beat::Pointer: return followPointer(beat);
            case Beat::Battle:
                playUntilOver(*this, *this,
                              [this] { return !findAll("guideTipBox").empty() || !findAll("uiCloseButton").empty(); });
                if (findAll("guideTipBox").empty()) {
                    runFor(1);
                    tap("uiCloseButton");
                    runUntil("the battle's window to close", [this] { return !isFighting(); });
                }
                return;
            case Beat::Reward:
                runUntil("the reward", [this] { return !mask() && !all<MUIAlter_noTitle>().empty(); });
                runFor(0.5);
                tap(Vec2{320, 100});
                runFor(0.5);
                EXPECT_TRUE(all<MUIAlter_noTitle>().empty()) << "a tap anywhere closes the reward";
                return;
            case Beat::Name:
                runUntil("the commander's window", [this] { return !all<CreatePlayerWindow>().empty(); });
                runFor(1);
                fillIn("roleNameInput", "Quillwing");
                tap("roleOk");
                runUntil("the name's reply", [this] { return all<CreatePlayerWindow>().empty(); });
                return;
            case Beat::Relogin:
                loseConnectionAndLogInAgain();
                ASSERT_TRUE(isRunning());
                EXPECT_TRUE(std::dynamic_pointer_cast<GuideStep_attackResLoc>(BGMgr::get().runningStep()))
                    << "the guide resumes at the saved step";
                for (const auto& claim : server.heard<protocol::FinishTask>()) {
                    EXPECT_TRUE(TaskManager::get().isTaskFinished(claim.sid)) << "the claimed task stays claimed";
                }
                return;
        }
    }

    /// The pointer stands on the control in its window, the veil takes a tap beside it, and the opening lets the tap
    /// on the control through.
    void followPointer(const Beat& beat) {
        const auto control = [&beat] { return beat.trigger ? BGMgr::get().getRegedObj(*beat.trigger) : guidePoint(); };
        awaitPointer(control, beat.what);
        EXPECT_EQ(topWindow(), beat.window) << beat.what;
        expectFingerOn(control(), beat.what);
        expectVeilHolds(control(), beat.what);
        tapTheHole();
    }

    /// Meets every beat from the first login to the guide's end, checking after each where the next login would
    /// resume. Stops at the first beat that cannot be met, with a picture of where it stood.
    void meetTheWholeGuide() {
        const std::vector<Beat> beats = theWholeGuide();
        for (std::size_t at = 0; at < beats.size(); ++at) {
            const Beat& beat = beats[at];
            SCOPED_TRACE(fmt::format("beat {}: {}", at + 1, beat.what));
            try {
                meet(beat);
            } catch (const std::exception& error) {
                screenshot("guide/whole_stuck");
                FAIL() << error.what() << "; on top: " << topWindow() << "; shown: " << testing::PrintToString(texts());
            }
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(savedStep(), beat.saved);
        }
    }

    /// Asks to skip on the guide's first tip and confirms; skipping still leads through the commander's name.
    void skipFromTheFirstTip() {
        runUntil("the guide's first tip", [this] { return !findAll("guideSkip").empty(); });
        runFor(0.5);
        tap("guideSkip");
        runUntil("the question whether to skip", [this] { return !findAll("uiConfirmButton").empty(); });
        runFor(0.5);
        tap("uiConfirmButton");
        closeTip(tip::kAskTheName);
        meet({Beat::Name, "the commander's name"});
    }
};

}  // namespace whole_guide

}  // namespace morvask::test
