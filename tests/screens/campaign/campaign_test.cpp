/*
 * Plays the campaign screens against the test server: the chapter list, a chapter with its
 * battles, the star boxes and the buff tips. Progress is written into the server's player record
 * first, then a route opens the screen, taps drive it, and the assertions read the nodes on show.
 * Battles go through the chapter fight route, with the choice of an army replaced by a fixed
 * squad. Much of what is checked happens on the way back, when stars, sight, music and the chapter
 * list have to catch up with the win.
 */
#include "engine/audio/audio_engine.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/campaign/campaign_requests.h"
#include "game/error_code.h"
#include "screens/campaign/battle_item.h"
#include "screens/campaign/campaign_item.h"
#include "screens/campaign/campaign_routes.h"
#include "screens/campaign/campaign_star_award_item.h"
#include "screens/campaign/chapter_buff_item.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "support/battle_screen_test.h"
#include "support/mirror.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask::test {
namespace {

using testing::HasSubstr;

class CampaignScreens : public BattleScreenTest {
protected:
    CampaignScreens() { bindCampaignRoutes(routeTable); }

    void givenWins(int lastBattle, int stars) {
        given([&](const devserver::Player& player) {
            // Battles are finished from sid 1 upwards without gaps, as in real play; with a
            // lastBattle of 0 the record stays as it is.
            for (int sid = 1; sid <= lastBattle; ++sid) {
                campaign::setBattleFinished(player.record().battlesInfo, sid, stars);
            }
        });
    }

    template <class Route>
    void show(const Route& route) {
        // Clearing the stack keeps windows from an earlier call out of the searches by type, and
        // two seconds are enough for the list to fill.
        WindowManager::clear();
        open(route);
        runFor(2);
    }

    /// A tap on a battle fights it at once with this squad.
    void fightWith(const protocol::AircraftSlotList& squad) {
        // The squad is captured by value because the binding outlives this call.
        routeTable.bind<routes::ArmyForBattle>([squad](const routes::ArmyForBattle& to) {
            open(routes::ChapterFight{to.battleSid, squad});
        });
    }

    void winBattle(int place) {
        // The place counts from zero, so place 14 is the fifteenth battle of the chapter.
        tap(all<BattleItem>().at(place));
        waitForCoverToLift();
        skipToResult();
        leaveBy(kOutside);
    }

    // Looks at the frame name of the direct children, so a star that is still dark or is nested
    // deeper does not count.
    static int litStars(const Handle<BattleItem>& tile) {
        return static_cast<int>(std::ranges::count_if(tile->getChildren(), [](const NodePtr& part) {
            const auto* sprite = dynamic_cast<const Sprite*>(part.get());
            return sprite && sprite->getSpriteFrame()->name == "star_enabled.png";
        }));
    }
};

TEST_F(CampaignScreens, TheListEndsWithTheFirstUnfinishedChapter) {
    // A chapter holds 16 battles. After 15 wins the first is still unfinished; 70 is 4 * 16 + 6,
    // so the fifth is open; 208 is 13 * 16, where all thirteen are finished and no fourteenth is
    // added. The newest chapter stands first.
    for (const auto& [lastBattle, chapters] : {std::pair{0, 1}, {15, 1}, {70, 5}, {208, 13}}) {
        givenWins(lastBattle, 3);
        show(routes::Campaign{});
        ASSERT_EQ(all<CampaignItem>().size(), chapters);
        EXPECT_THAT(textOf(all<CampaignItem>().front()), HasSubstr(fmt::format("Chapter {}", chapters)));
        if (chapters == 5) screenshot("campaign/chapters");
    }
}

TEST_F(CampaignScreens, WinningRaisesTheNewStarsAndOpensTheNextBattleAndChapter) {
    givenWins(14, 1);
    fightWith(givenAVeteran());
    AudioManager::get().playMusic(SoundRes::MUSIC_GENERAL);
    show(routes::Campaign{});
    leaveBy(all<CampaignItem>().at(0));
    // The handles are taken once and used again after the battles, so the chapter has to update
    // its tiles in place rather than rebuild them.
    const auto tiles = all<BattleItem>();
    tap(tiles.at(15));
    EXPECT_TRUE(all<FightLoading>().empty()) << "it is locked";

    winBattle(0);
    // The new stars light up after the return: at first only the old one is lit, and a second
    // later all three are.
    EXPECT_EQ(litStars(tiles[0]), 1);
    EXPECT_EQ(AudioEngine::get().getLastEffect(), SoundRes::SOUND_STAR);
    EXPECT_EQ(AudioManager::get().getCurrentMusicUrl(), SoundRes::MUSIC_CHAPTER);
    runFor(1);
    EXPECT_EQ(litStars(tiles[0]), 3);
    // Fourteen battles with one star each make 14; raising the first to three adds 2, out of 16 *
    // 3.
    EXPECT_TRUE(shows("16/48"));
    EXPECT_TRUE(shows("Energy: 19/20"));
    // Replaying a finished battle opens nothing new, so the sight stays on the fifteenth, the
    // first unfinished one.
    EXPECT_EQ(find("sight")->getParent(), tiles[14].get());
    screenshot("campaign/chapter_after_a_win");

    // The order matters: the win at place 14 unlocks place 15, and that one completes the chapter
    // and brings the second into the list.
    winBattle(14);
    winBattle(15);
    leaveBy("closeButton");
    ASSERT_EQ(all<CampaignItem>().size(), 2);
    EXPECT_THAT(textOf(all<CampaignItem>().front()), HasSubstr("Chapter 2"));
    EXPECT_FALSE(all<ChapterBuffItem>().front()->getIsGray());

    leaveBy("closeButton");
    EXPECT_EQ(AudioManager::get().getCurrentMusicUrl(), SoundRes::MUSIC_GENERAL);
    EXPECT_FALSE(BattlesInfoMgr::get().getTeam());
}

TEST_F(CampaignScreens, AChapterOpenedWhileTheListFillsLeavesItCompleteOnReturn) {
    givenWins(208, 2);
    open(routes::Campaign{});
    // Opened without show(), whose two seconds would let the list finish; here the chapter has to
    // cover it halfway through.
    runFor(0.3);
    leaveBy(all<CampaignItem>().at(0));
    leaveBy("closeButton");
    runFor(2);
    EXPECT_EQ(all<CampaignItem>().size(), 13);
}

TEST_F(CampaignScreens, AStarBoxIsClaimedOnceWhenItsStarsAreReached) {
    // Six battles with three stars give 18, enough for the first box but not for the second, so
    // exactly one box glows.
    givenWins(6, 3);
    show(routes::CampaignInfo{1});
    screenshot("campaign/chapter");
    const auto boxes = all<CampaignStarAwardItem>();
    EXPECT_EQ(findAll("glow").size(), 1);

    leaveBy(boxes.at(1));
    screenshot("campaign/prize");
    leaveBy(kOutside);
    // A box whose stars are not reached shows its prize but sends no request.
    EXPECT_EQ(server.count<protocol::GetChapterAward>(), 0);

    server.next<protocol::GetChapterAward>({.refusal = ReturnCode::UNKNOW_ERROR});
    leaveBy(boxes[0]);
    EXPECT_TRUE(shows(ErrorCode::getErrInfo(ReturnCode::UNKNOW_ERROR)));
    // After a refusal the box still glows, so the claim can be tried again.
    EXPECT_EQ(findAll("glow").size(), 1);
    runFor(1);

    leaveBy(boxes[0]);
    screenshot("campaign/claimed");
    EXPECT_TRUE(shows("Received: Skill Chip x3"));
    EXPECT_TRUE(boxes[0]->getIsGray());
    EXPECT_TRUE(findAll("glow").empty());
    leaveBy(boxes[0]);
    // The refused claim and the accepted one make two; the tap on the claimed box adds none.
    EXPECT_EQ(server.count<protocol::GetChapterAward>(), 2);
    expectMirrorMatchesLogin(*this);
}

TEST_F(CampaignScreens, ABuffsTipMarksItsPresentLevel) {
    given([](const devserver::Player& player) { player.city().chapterBuffs.infos[2] = 2; });
    show(routes::Campaign{});
    const auto icons = all<ChapterBuffItem>();
    ASSERT_EQ(icons.size(), 7);
    // Only one buff was given, and it belongs to the first icon, so the second has no level and is
    // grey.
    EXPECT_TRUE(icons[1]->getIsGray());

    leaveBy(icons[0]);
    screenshot("campaign/buff_tip");
    EXPECT_TRUE(shows("Lv.2: Iron output +10% (active)"));
    leaveBy(all<ChapterBuffInfoTip>().at(0));

    leaveBy(icons[1]);
    EXPECT_TRUE(shows("Not active yet"));
    EXPECT_FALSE(shows("(active)"));
}

}  // namespace
}  // namespace morvask::test
