/*
 * Opens the shared pop-ups on a running stage, taps them as a player would and checks the texts,
 * nodes and server requests that follow. A test usually sets the player's state with given(),
 * opens a pop-up, and calls rest() or choose() so that replies and animations are done before it
 * looks at the screen. Pop-ups stay on the stage until something closes them, so loops that open
 * several must clear one before they judge the next. The last test runs the pop-ups through the
 * open languages and takes a picture of each.
 */
#include <gmock/gmock.h>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "game/alliance/alliance_manager.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "platform/phone/stand_in_store.h"
#include "popup_test.h"
#include "protocol/alliance/alliance_messages.h"
#include "protocol/share/share_messages.h"
#include "screens/common/actions/building_command.h"
#include "screens/common/actions/checks.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/popups/aircraft_pop_info.h"
#include "screens/common/popups/alliance_pop_social.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/popups/build_queue_pop_window.h"
#include "screens/common/popups/buildings_pops.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/popups/face_book_share_pop_window.h"
#include "screens/common/popups/high_fly_pop.h"
#include "screens/common/popups/item_pop_info.h"
#include "screens/common/popups/medal_award_pop_window.h"
#include "screens/common/popups/player_lvl_up_pop_window.h"
#include "screens/common/popups/res_view.h"
#include "screens/common/popups/sd_level_pop_window.h"
#include "screens/common/popups/social_pops.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/popups/world_pops.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "services/language_utils.h"
#include "ui/popups/mui_pop.h"

namespace morvask::test {
namespace {

using devserver::Player;
using testing::ElementsAre;
using SharedPopupsTest = PopupTest;

// The amounts tell the two number formats apart: 1500 gems are written in full, 2500 steel as
// 2.50K. Tests also rely on the order of the decoded entries, gems at 0 and steel at 1.
const AwardData kAward{.gems = 1500, .steel = 2500, .props = {{propSid::kCommandBook, 2}}, .aircrafts = {{19, 12}}};

TEST_F(SharedPopupsTest, AQuestionRunsItsAnswerOnlyOnAYesAndAToastGoesAfterASecond) {
    const Target outside = Vec2{320, 20};
    for (const Target& answer : {Target{"uiCancelButton"}, outside, Target{"uiConfirmButton"}}) {
        MUIPop::MUIImmediate("Sure?", finish());
        rest();
        choose(answer);
        EXPECT_FALSE(hasPopup());
    }
    // The callback is counted over all three rounds, so 1 means that cancelling and tapping
    // outside closed the question without running it.
    EXPECT_EQ(finished, 1);

    MUIPop::SendNextChatTime(2);
    rest();
    EXPECT_TRUE(shows(Language::get("uc156", 2)));
    // With the 0.45 seconds that rest() has already run, the toast has had about 1.95 seconds by
    // the next check.
    runFor(1.5);
    EXPECT_FALSE(hasPopup());
}

TEST_F(SharedPopupsTest, ARewardTileShortensOnlyResourcesAndExplainsItself) {
    const auto entries = AwardDataDecoder::awardResolve2(kAward);
    const auto gems = scene().add<AwardItem>(AwardItem::Options{.awardData = entries[0], .vipLevel = 4, .vipTimes = 3});
    const auto steel = scene().add<AwardItem>(AwardItem::Options{.awardData = entries[1], .effType = 2});
    steel->setPosition({200, 0});
    step();
    EXPECT_EQ(textOf(gems), "V4 x3 x1500");
    EXPECT_EQ(textOf(steel), "x2.50K");

    // The steel tile was made with an effect, so this count includes its glow. Adding again must
    // not stack a second one: if it did, a single removal would bring the count back to withGlow
    // instead of withGlow - 1.
    const auto withGlow = steel->getChildren().size();
    steel->addAnimation();
    steel->removeAnimation();
    EXPECT_EQ(steel->getChildren().size(), withGlow - 1);
    steel->addAnimation();
    EXPECT_EQ(steel->getChildren().size(), withGlow);

    choose(steel);
    EXPECT_TRUE(shows("Amount: 2500"));
    // The explanation of the steel must be gone before the gems are tapped, because the last check
    // wants no "Amount" on the screen.
    choose({320, 480});
    // A special tile still explains itself with its description but leaves the amount out.
    gems->setSpecial();
    choose(gems);
    EXPECT_TRUE(shows(entries[0].des));
    EXPECT_FALSE(shows("Amount"));
}

TEST_F(SharedPopupsTest, TheAwardGridIsCentredInAsManyColumnsAsFit) {
    // Both heights agree with 10 plus 90 for each row. The four awards stand in two columns and
    // two rows at width 560 (190), and in one column and four rows at 520 (370). The last tile is
    // in the bottom row, hence y 10 both times.
    for (const auto& [width, height, lastTile] : {std::tuple{560, 190, Vec2{285, 10}}, {520, 370, Vec2{136, 10}}}) {
        const auto tiles = AwardDataDecoder::award2LayoutList(kAward);
        EXPECT_EQ(AwardDataDecoder::arrangeInLayout(tiles, *scene().add<Layout>(Size{width, 0})),
                  (Size{width, height}));
        EXPECT_EQ(tiles.back()->getPosition(), lastTile);
    }
}

TEST_F(SharedPopupsTest, AnAwardIsFollowedByTheLevelUpOnlyOnce) {
    // Adds exactly the experience that the level asks for, which is enough to make a level-up due.
    PlayerInstance::get().addPlayerExp(PlayerInstance::get().getPlayerMaxExp());
    for (const bool isFollowed : {true, false}) {
        AwardDataDecoder::showSuccessWindow(kAward);
        rest();
        EXPECT_TRUE(shows("1500"));
        EXPECT_TRUE(shows("2.50K"));
        // The tap closes the award window, so a pop-up that is there afterwards is the level-up.
        // The first round uses it up and the second finds none.
        choose("You Received");
        EXPECT_EQ(hasPopup(), isFollowed);
        closePopups();
    }
}

// Its start does nothing, so the guide stays on this step until the test stops it.
class LevelUpQuietStep : public AbstractGuideStep {
public:
    void start() override {}
};

TEST_F(SharedPopupsTest, TheLevelUpWaitsForTheEndOfTheGuide) {
    // Under the veil it would cover the control that the guide points at.
    guideMgr.emplace(std::vector<BGMgr::Step>{{[] { return std::make_shared<LevelUpQuietStep>(); }}});
    guideMgr->init(1);
    // If the guide were not running, the checks below would say nothing about waiting, so the test
    // ends here.
    ASSERT_TRUE(guide::isRunning());
    PlayerInstance::get().setPlayerLvlDiff(true);
    PlayerLvlUpPopWindow::showIfDue();
    rest();
    EXPECT_FALSE(hasPopup());
    // The mark has to outlive the refused call, since the later showIfDue() relies on it. It is
    // cleared once the pop-up is really shown.
    EXPECT_TRUE(PlayerInstance::get().getPlayerLvlDiff());

    guideMgr->stop();
    PlayerLvlUpPopWindow::showIfDue();
    rest();
    EXPECT_TRUE(hasPopup());
    EXPECT_FALSE(PlayerInstance::get().getPlayerLvlDiff());
}

TEST_F(SharedPopupsTest, TheLevelUpOffersWhatIsOpenNow) {
    // Keeps its value from one case to the next. The targets in the table all differ, so a
    // shortcut that opened nothing would leave the previous name here and fail.
    std::string opened;
    routeTable.bind<routes::Building>([&](const auto& route) { opened = fmt::format("building {}", route.location); });
    routeTable.bind<routes::Lab>([&] { opened = "lab"; });
    routeTable.bind<routes::AccessorySystem>([&] { opened = "accessories"; });
    routeTable.bind<routes::Arena>([&](const auto& route) { opened = fmt::format("arena {}", route.tab); });
    // Without an arena squad the server refuses, and the shortcut leads to the second tab.
    const struct {
        int level, centreLevel;
        std::string target;
    } cases[]{{8, 5, "building 4"}, {7, 4, "lab"}, {10, 4, "accessories"}, {15, 4, "arena 2"}, {12, 4, ""}};
    for (const auto& test : cases) {
        given([&](const Player& player) {
            player.profile().level = test.level;
            player.buildings()[fixedBldLocation::center].level = test.centreLevel;
        });
        // Showing the level-up clears this mark, so each case has to set it again.
        PlayerInstance::get().setPlayerLvlDiff(true);
        PlayerLvlUpPopWindow::showIfDue();
        rest();
        ASSERT_EQ(findAll("Go").size(), test.target.empty() ? 0U : 1U) << test.level;
        // The case without a shortcut leaves its pop-up open. That is harmless in the last row,
        // but a row added after it would begin with that pop-up still on the screen.
        if (test.target.empty()) continue;
        choose("Go");
        EXPECT_EQ(opened, test.target);
        EXPECT_FALSE(hasPopup());
    }
}

TEST_F(SharedPopupsTest, TheRequirementTableTicksWhatIsMetExactly) {
    given([](const Player& player) { player.grant({.aircrafts = {{2, 1500}}}); });
    // The level asks for 2 and has 1, the aircraft ask for 100 and have 1500, and the steel is
    // left to the caller to try both sides of the limit.
    const auto rows = [](int steel) {
        return std::vector{Requirement::level("", "Centre", 2, 1), Requirement::resource({ResourceId::Steel, steel}),
                           Requirement::aircraft({2, 100})};
    };
    const auto marks = [this] {
        // Reads the marks by their picture, one entry for each row of the table in order; a mark
        // with any other picture counts as not ticked.
        std::vector<bool> ticked;
        for (const auto& mark : findAll("requirementMark"))
            ticked.push_back(dynamic_cast<ImageView&>(*mark).getSource() == "needEnoughIcon.png");
        return ticked;
    };
    const auto table = scene().add<ResView>(rows(20'000));
    step();
    EXPECT_THAT(textOf(table), testing::ContainsRegex("Centre Lv.2 Lv.1 Iron 20.0K 20.0K .* 100 1500$"));
    EXPECT_THAT(marks(), ElementsAre(false, true, true));
    // The player owns 20,000 steel, so asking for one more must turn the middle mark alone. The
    // same table is refreshed, which shows that old marks are replaced and not added to.
    table->refresh(rows(20'001));
    EXPECT_THAT(marks(), ElementsAre(false, false, true));
}

TEST_F(SharedPopupsTest, TheRequirementTablesSparklesStayByItsCornersOffItsLines) {
    const auto table = scene().add<ResView>(Requirement::resources({{ResourceId::Steel, 10}, {ResourceId::Oil, 10}}));
    table->setPosition({45, 300});
    const Node& back = *table->needListBack;
    int sparkles = 0;
    // The first sparkle comes half a second after the table, and each runs for about a second.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
        step();
        for (const NodePtr& part : back.getChildren()) {
            // Among the children of the back, the sprites are taken to be the sparkles; other
            // nodes are skipped.
            if (!dynamic_cast<const Sprite*>(part.get())) continue;
            ++sparkles;
            const Rect glint = part->getWorldBox();
            for (const auto& line : all<Label>()) {
                const Rect box = line->getWorldBox();
                // Two boxes overlap when, on both axes, the smaller far edge lies beyond the
                // larger near edge. The comparison is strict, so boxes that only touch pass: a
                // sparkle ending at 20 beside a line starting at 20 is fine.
                EXPECT_FALSE(std::min(glint.right(), box.right()) > std::max(glint.x, box.x) &&
                             std::min(glint.top(), box.top()) > std::max(glint.y, box.y))
                    << "a sparkle (" << glint.x << " to " << glint.right() << ") lies on " << line->getString();
            }
        }
    }
    // Without this the test would pass when no sparkle ever appeared. The count goes up per
    // sparkle and frame, so one that lives for 10 frames adds 10.
    EXPECT_GT(sparkles, 0);
}

TEST_F(SharedPopupsTest, TheAircraftSheetShowsBonusesBesideBaseValues) {
    given([](const Player& player) { player.city().technologiesInfo.infos.levels[101] = 2; });
    const AircraftRow& base = Aircraft_temp.at(1);
    // Worked out from the tables and not written as a number, so the test holds when the balance
    // of the game changes.
    const double bonus = PlayerInstance::get().getAircraftAttributes(1).attack - base.attack;
    // A bonus of zero would make the attack line look like the hp line, which expects +0.00
    // because this technology leaves hp alone.
    ASSERT_GT(bonus, 0);
    AircraftPopInfo::show(1);
    rest();
    EXPECT_TRUE(shows("Owned: 20"));
    EXPECT_TRUE(shows(fmt::format("{}+{:.2f}", base.attack, bonus)));
    EXPECT_TRUE(shows(fmt::format("{}+0.00", base.hp)));
    choose("Owned: 20");
    EXPECT_FALSE(hasPopup());
}

TEST_F(SharedPopupsTest, RelocationCoordinatesStayOnTheMap) {
    // The test keeps its own handle, because the chosen position is read after the confirmation as
    // well.
    const auto layout = make<HighFlyPop>();
    MUIPop::HighFly(layout, finish());
    rest();
    // Values are held between 1 and 600: 601 becomes 600 and 0 becomes 1. An empty box gives 600,
    // not the 1 taken just before, and a leading zero is dropped, so the box is rewritten as 42.
    for (const auto& [typed, taken] : {std::pair{"601", 600}, {"0", 1}, {"", 600}, {"042", 42}}) {
        fillIn("boxX", typed);
        pressKey(EditKey::Return);
        EXPECT_EQ(layout->posX, taken) << typed;
        EXPECT_EQ(textOf("boxX"), std::to_string(taken));
    }
    choose("uiConfirmButton");
    EXPECT_EQ(finished, 1);
    // The other box was never filled in, so its coordinate stays unset and does not fall back to a
    // number.
    EXPECT_EQ(layout->posY, std::nullopt);
}

TEST_F(SharedPopupsTest, ARelationIsSentOnlyWhenItChangesAndItsListHasRoom) {
    constexpr AllianceId kEnemy{1}, kStranger{99};
    // The values serve as indexes into the options found on the screen, so their order must match
    // the order shown there.
    enum Option { Hostile, Neutral, Friendly };
    // Fills the list of enemies to its limit. Alliance 1 is thereby an enemy, while 99 stays a
    // stranger only as long as the limit is below 99.
    for (int id = 1; id <= AllianceSocial::MAX_COUTN; ++id)
        AllianceManager::get().allianceSocial.addEnemy(AllianceId{id});
    int requests = 0;
    server.otherwise = [&](ChannelIds) {
        ++requests;
        return devserver::Fault{.refusal = ReturnCode::NOT_FOUND};
    };
    const auto answer = [this](AllianceId allianceId, std::optional<Option> option) {
        AlliancePopSocial::choose(allianceId);
        rest();
        if (option) tap(findAll("relationOption").at(*option));
        // Exactly one option is ticked, whether the current relation was kept or another one was
        // tapped.
        EXPECT_EQ(findAll("tick").size(), 1U);
        choose("uiConfirmButton");
        sync();
    };

    // None of these three may reach the server: the enemy is left as it is, the stranger is
    // already neutral, and the list of enemies has no room for one more, which is answered with a
    // text.
    answer(kEnemy, {});
    answer(kStranger, Neutral);
    answer(kStranger, Hostile);
    EXPECT_TRUE(shows(Language::get("uc468")));
    EXPECT_EQ(requests, 0);
    closePopups();

    // Now each answer is a real change and sends one request: an enemy made neutral is deleted
    // from its list, and a stranger made friendly is added to the other, which still has room.
    answer(kEnemy, Neutral);
    answer(kStranger, Friendly);
    EXPECT_EQ(server.count<protocol::DeleteEnemyAlliance>(), 1);
    EXPECT_EQ(server.count<protocol::AddFriendAlliance>(), 1);
    EXPECT_EQ(server.count<protocol::DeleteFriendAlliance>(), 0);
}

TEST_F(SharedPopupsTest, AShareEarnsItsAwardOnceADay) {
    // The platform and store are set before the restart, so that the application starts up with
    // them.
    settings.platform = TargetPlatform::Android;
    settings.store = SDKType::PLATFORM_TAVRIX;
    stopStage();
    restart();
    startStage();
    login();
    const std::int64_t before = PlayerInstance::get().getDiamond();
    const auto share = [this](StandInStore::Outcome outcome) {
        StandInStore::get().setOutcome(outcome);
        choose("shareButton");
    };

    FaceBookSharePopWindow::show();
    rest();
    share(StandInStore::Outcome::Fail);
    EXPECT_TRUE(shows("Share failed"));
    share(StandInStore::Outcome::NoAnswer);
    // Until the store answers, the waiting mask covers the screen; the minute that follows is long
    // enough for the wait to be given up.
    EXPECT_FALSE(all<CommunicationWaitingMask>().empty());
    runFor(60);
    EXPECT_TRUE(shows("Share failed")) << "a share that is never answered does not hold the screen";
    EXPECT_TRUE(all<CommunicationWaitingMask>().empty());
    // Neither the failed share nor the unanswered one is reported to the server.
    EXPECT_EQ(server.count<protocol::FaceBookShare>(), 0);
    share(StandInStore::Outcome::Succeed);
    EXPECT_TRUE(shows("You Received"));
    EXPECT_TRUE(findAll("shareButton").empty());
    EXPECT_FALSE(SetStates::get().faceBookShareAward.judgeIsShare());
    closePopups();

    FaceBookSharePopWindow::show();
    rest();
    // The store accepts this second share too, but it ends in an alert, and the button stays
    // because no award was given.
    share(StandInStore::Outcome::Succeed);
    EXPECT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(findAll("shareButton").size(), 1U);
    // A fresh login loads the player again before the balance is compared. Two shares succeeded in
    // the store, yet the gain is 50, a single award.
    login();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before + 50);
}

TEST_F(SharedPopupsTest, TheDaysMedalsAreShownFirstAndGrantedOnTheClaim) {
    given([](const Player& player) { player.profile().level = 15; });
    MedalAwardPopWindow::show();
    rest();
    // Opening the window must not grant anything yet; the count changes with the claim below.
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal), 0);
    choose("Claim");
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal), 1);
    EXPECT_TRUE(shows("You Received"));
    EXPECT_FALSE(shows("Claim"));
}

TEST_F(SharedPopupsTest, TheSeniorCommandLevelNamesTheFirstThingMissing) {
    const struct {
        int seniorLevel, medals, revenge;
        // The first two rows differ only in the senior level, 30 against 29, so reaching the
        // player's own level of 30 is reported ahead of anything that is lacking.
        const char* toastKey;
    } cases[]{{30, 0, 0, "uc992"}, {29, 0, 0, "uc990"}, {29, 30'000, 0, "uc1038"}, {29, 0, 30'000, "uc991"}};
    for (const auto& test : cases) {
        // Closing at the start of a round, not at its end, leaves the last pop-up open for the
        // checks after the loop.
        closePopups();
        given([&](const Player& player) {
            player.profile().level = 30;
            player.city().seniorDLevel = test.seniorLevel;
            player.city().revenge = test.revenge;
            player.addProps(propSid::kMedal, test.medals);
        });
        SDlevelPopWindow::show();
        rest();
        choose("Increase");
        EXPECT_TRUE(shows(Language::get(test.toastKey)));
    }
    EXPECT_TRUE(shows("Current Level:LV.30"));
    EXPECT_TRUE(shows(fmt::format("You have:{}   cost:", PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal))));
    // The grey is set on the parent of the node that find() returns. The button still answers taps
    // while grey, as the toasts above show.
    EXPECT_TRUE(find("Increase")->getParent()->getIsGray());
}

// Puts a requirement table, an award container and a row of single tiles on one sheet, so that one
// picture shows them together.
void showTiles() {
    const auto board = make<Layout>(Size{ResView::kWidth, 660});
    auto rows = Requirement::ofNextLevel(*BuildingsInfoMgr::get().getBuilding(fixedBldLocation::planeOne));
    // Adds an aircraft row and a prop row to what the building itself requires, so that these
    // kinds are in the picture too.
    rows.insert(rows.end(), {Requirement::aircraft({16, 3}), Requirement::prop({propSid::kCommandBook, 1})});
    board->add<ResView>(rows)->setPositionY(240);
    const auto entries = AwardDataDecoder::awardResolve2(kAward);
    board->addChild(AwardDataDecoder::award2LayoutContainer(entries))->setPosition({40, 125});
    for (int index = 0; index < std::ssize(entries); ++index) {
        // Varies the tiles by index: the first two use 0.68 and the others 1, index + 9 runs from
        // 9 to 12 and so covers one and two digits, and index % 3 gives 0, 1, 2, 0.
        const AwardItem::Options tile{entries[index], index < 2 ? 0.68 : 1, index + 9, 2, index % 3};
        board->add<AwardItem>(tile)->setPosition({40 + 120 * index, 0});
    }
    MUIPop::sheet(board);
}

TEST_F(SharedPopupsTest, Pictures) {
    given([](const Player& player) {
        player.profile().level = 15;
        player.city().militaryRank = 3;
        player.buildings()[fixedBldLocation::center].level = 14;
        player.buildings()[fixedBldLocation::planeOne].level = 8;
    });
    BuildingCommand::UpGradeHasDiamond(*BuildingsInfoMgr::get().getBuilding(fixedBldLocation::planeOne), 1);
    // The reply to the upgrade has to arrive before the pop-ups open, so that they show the state
    // after it.
    sync();
    // Each entry is a function, so its texts are looked up when it is called. Building the pop-ups
    // or their texts here would fix them in the language loaded at this point. The names become
    // part of the picture files.
    const std::pair<const char*, std::function<void()>> popups[]{
        {"price", [] { askPrice(SetPayState::CLOSE_BUILD_SPEED, Language::get("uc561", 59), {}); }},
        {"recharge", [] { MUIPop::MUIToReCharge(); }},
        {"message", MUIPop::buildQueueFull},
        {"question", [] { MUIPop::AttackAlliance({}); }},
        {"toast", [] { MUIPop::SendNextChatTime(2); }},
        {"vip", showBuildQueueLimit},
        {"queue", [] { BuildQueuePopWindow::show({}); }},
        {"item",
         [] {
             ItemPopInfo::show({Prop_temp.at(105).propIcon, Language::get(Prop_temp.at(105).prop), 3,
                                PlayerInstance::getPropDescripe(105)});
         }},
        {"aircraft", [] { AircraftPopInfo::show(20); }},
        {"award", [] { AwardDataDecoder::showSuccessWindow(kAward); }},
        {"level_up", [] { MUIPop::panel(Language::get("uc930"), make<PlayerLvlUpPopWindow>()); }},
        {"tiles", showTiles},
        {"relocate", [] { MUIPop::HighFly(make<HighFlyPop>(), {}); }},
        {"relation", [] { AlliancePopSocial::choose(AllianceId{1}); }},
        {"share", FaceBookSharePopWindow::show},
        {"medals", MedalAwardPopWindow::show},
        {"senior", SDlevelPopWindow::show},
    };
    for (const LanguageRow& language : openLanguages()) {
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        // The stage starts after the texts are loaded. One language takes the tall screen and the
        // others the short one, so both heights are seen without doubling the pictures.
        startStage(language.id == kTraditionalChinese ? kTallScreen : kShortScreen);
        for (const auto& [name, show] : popups) {
            show();
            // Long enough for a pop-up to finish opening and short enough that the toast is still
            // in the picture.
            rest();
            screenshot(fmt::format("popups/{}_{}", LanguageUtils::get().getCode(), name));
            expectReadsWell(name);
            closePopups();
        }
    }
}

}  // namespace
}  // namespace morvask::test
