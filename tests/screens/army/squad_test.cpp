/*
 * Tests the squad board, the picker that fills it and the saved formations, for battles as well as
 * for the home defence. Aircraft placed on the board are only booked: the hangar's count stays as
 * it was, and the picker offers what the bookings leave over. A battle squad is never saved as the
 * defence, while a changed defence is sent when the window closes.
 */
#include "game/campaign/battles_info_mgr.h"
#include "game/formation/formation_requests.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/squad/aircraft_select_item.h"
#include "screens/common/squad_board.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

#include "army_screen_test.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/vip_routes.h"

namespace morvask::test {
namespace {

class ArmySquad : public ArmyScreenTest {
protected:
    Vec2 onBoard(Vec2 point) const { return all<ArmyFormSet>().at(0)->convertToWorldSpace(point); }
    // Positions count from 1 and the centres from 0. The centre is in the board's own coordinates,
    // so it is converted before the tap.
    void tapPosition(int position) { choose(onBoard(SquadBoard::kCentres.at(position - 1))); }

    std::vector<int> offeredKinds() const {
        std::vector<int> sids;
        for (const auto& card : all<AircraftSelectItem>()) sids.push_back(card->getSid());
        return sids;
    }

    void turnPage() {
        drag("formationPages", {-200, 0});
        settleWindows();
    }
};

TEST_F(ArmySquad, ThePickerOffersWhatIsFreeUpToWhatAPositionTakes) {
    givenAircraft({{1, 5}, {7, 1}, {20, 5000}});
    const int most = PlayerInstance::get().getMaxAircraftCount();
    show(routes::Army{});
    EXPECT_TRUE(shows("Power: 0"));

    tapPosition(2);
    // The first card comes chosen with as many as a position takes, and its own number already
    // shows the rest, 5000 less that amount. Choosing another card gives them back.
    EXPECT_EQ(offeredKinds(), (std::vector{20, 7, 1}));
    EXPECT_EQ(textOf("count"), std::to_string(most));
    EXPECT_THAT(textOf("aircraft20"), HasSubstr(std::to_string(5000 - most)));
    tap("aircraft1");
    EXPECT_THAT(textOf("aircraft20"), HasSubstr("5000"));
    // All 5 of kind 1 are taken at first, so two steps down leave 3 on the board and 2 for another
    // position.
    tap("minus");
    tap("minus");
    choose("OK");
    EXPECT_EQ(board(), squadWith({{}, {1, 3}}));
    EXPECT_TRUE(shows("9+0"));
    EXPECT_TRUE(shows("90+0"));

    tapPosition(6);
    tap("aircraft1");
    EXPECT_EQ(textOf("count"), "2");
    choose("OK");
    // The 3 and 2 booked on positions 2 and 6 use up kind 1, so its card is gone.
    tapPosition(1);
    EXPECT_EQ(offeredKinds(), (std::vector{20, 7}));
    choose("Cancel");
    EXPECT_EQ(board(), squadWith({{}, {1, 3}, {}, {}, {}, {1, 2}}));

    // The first tap empties the filled position, and the second opens the picker, where kind 1 is
    // back with the 3 just released. The hangar still counts 5, as booking never takes any out.
    tapPosition(2);
    tapPosition(2);
    EXPECT_EQ(offeredKinds(), (std::vector{20, 7, 1}));
    EXPECT_EQ(hangar().at(1).getFreeingNum(), 5);
}

TEST_F(ArmySquad, TheEndOfATouchDecidesAndAHiddenBoardTakesNone) {
    givenAircraft({{20, 50'000}});
    show(routes::ArmyForBattle{1});
    Squad expected = fullSquad(20, PlayerInstance::get().getMaxAircraftCount());
    EXPECT_EQ(board(), expected);

    const Vec2 second = onBoard(SquadBoard::kCentres[1]);
    // The touch starts on position 2 and ends on position 5, and it is position 5 that is emptied.
    drag(second, SquadBoard::kCentres[4] - SquadBoard::kCentres[1]);
    expected[4] = {};
    tap(onBoard({202, 530}));
    expected[0] = {};
    // The same path out and back: neither a touch that leaves position 2 nor one that starts
    // elsewhere and ends on it changes the squad.
    drag(second, {200, 150});
    drag(second + Vec2{200, 150}, {-200, -150});
    EXPECT_EQ(board(), expected);

    // On the other tab the board is hidden, and a tap where position 2 would be must not reach it.
    tap("Marches");
    tap(second);
    tap("Squad");
    EXPECT_EQ(board(), expected);
}

/// The models reach back over the corner of their own pad where its number stands, and over their neighbours' pads.
TEST_F(ArmySquad, EveryPositionsNumberStandsInFrontOfEveryAircraft) {
    givenAircraft({{20, 50'000}});
    show(routes::ArmyForBattle{1});
    ASSERT_EQ(board(), fullSquad(20, PlayerInstance::get().getMaxAircraftCount()));

    // The nodes' place in this list is taken as their drawing order, so a higher index means
    // further in front.
    const std::vector<Handle<Node>> shown = all<Node>();
    const auto drawnAt = [&](const Node* node) {
        return std::ranges::find(shown, node, &Handle<Node>::get) - shown.begin();
    };
    // Stays at -1 if no aircraft is found, which the assertion after the loop catches; otherwise
    // every number would pass against nothing.
    std::ptrdiff_t lastModel = -1;
    for (const Handle<AircraftModel>& model : all<AircraftModel>())
        lastModel = std::max(lastModel, drawnAt(model.get()));
    ASSERT_GE(lastModel, 0);
    for (int position = 1; position <= protocol::kSquadPositions; ++position) {
        const Handle<Node> number = find(fmt::format("formLocNumber{}", position));
        EXPECT_GT(drawnAt(number.get()), lastModel)
            << "the number of position " << position << " lies under an aircraft";
    }
}

TEST_F(ArmySquad, ARememberedSquadIsPlacedEvenWhenTheHangarIsShortAndTheDefenceIsNeverOffered) {
    givenAircraft({{3, 30}}, [](devserver::Player& player) { player.city().aircraftBox.defence[0] = {4, 10}; });
    // The remembered squad asks for 40 where the hangar has 30. It is placed whole, which leaves
    // none of kind 3 to offer, and the 10 of kind 4 in the defence do not appear either.
    BattlesInfoMgr::get().setTeam(squadWith({{3, 40}}));
    AudioManager::get().playMusic(SoundRes::MUSIC_GENERAL);
    show(routes::ArmyForBattle{1});
    EXPECT_EQ(AudioManager::get().getCurrentMusicUrl(), SoundRes::MUSIC_CHAPTER);
    EXPECT_EQ(board(), squadWith({{3, 40}}));

    tapPosition(2);
    EXPECT_THAT(offeredKinds(), testing::IsEmpty());
    choose("OK");
    EXPECT_EQ(board(), squadWith({{3, 40}}));

    // The hangar now has 45, of which 40 are booked, so position 2 can take just 5.
    hangar().at(3).addNum(15);
    tapPosition(2);
    choose("OK");
    EXPECT_EQ(board(), squadWith({{3, 40}, {3, 5}}));

    choose("closeButton");
    EXPECT_EQ(AudioManager::get().getCurrentMusicUrl(), SoundRes::MUSIC_GENERAL);
    EXPECT_EQ(server.count<protocol::SetDefence>(), 0);
}

TEST_F(ArmySquad, TheDefenceIsSavedOnClosingAndOnlyWhenItDiffers) {
    givenAircraft({{3, 5}}, [](devserver::Player& player) { player.city().aircraftBox.defence[1] = {3, 10}; });
    for (const int tab : {routes::Army::kSquadTab, routes::Army::kMarchesTab}) {
        show(routes::Army{tab});
        choose("closeButton");
    }
    EXPECT_EQ(server.count<protocol::SetDefence>(), 0);

    show(routes::Army{});
    // The login comes while the window is open with an unsaved change, and puts the saved defence
    // back on the board.
    tap("Clear");
    login();
    EXPECT_EQ(board(), squadWith({{}, {3, 10}}));
    // The 5 idle and the 10 already defending make 15, all of which fit on one position. The
    // window is closed from another tab, and the change must be saved all the same.
    tap("Max Power");
    tap("Repair");
    choose("closeButton");
    EXPECT_EQ(hangar().getDefend(), squadWith({{3, 15}}));

    // An empty defence is a change like any other and is saved too; its 15 aircraft go back to the
    // hangar.
    show(routes::Army{});
    tap("Clear");
    choose("closeButton");
    EXPECT_TRUE(hangar().getDefend().isEmpty());
    EXPECT_EQ(hangar().getNum(3), 15);
}

TEST_F(ArmySquad, FormationsOpenByVipLevelAndNeedTheirAircraft) {
    // The first formation needs 41 of kind 3, one more than there are. The others are left empty,
    // and VIP level 3 opens the second but not the third.
    givenAircraft({{3, 40}}, [](devserver::Player& player) {
        player.profile().vipLevel = 3;
        player.record().formations.formations.resize(protocol::kFormationCount);
        player.record().formations.formations[0] = squadWith({{3, 41}});
    });
    int vipVisits = 0;
    routeTable.bind<routes::Vip>([&] { ++vipVisits; });
    show(routes::ArmyForBattle{1});
    tap("uiDefaultFormation");
    EXPECT_TRUE(says("uc948"));
    runFor(2);

    choose("btnInfo");
    // Neither button may do anything with the short formation: no request goes out and the board
    // keeps its 40.
    choose("Set Default");
    choose("Use");
    EXPECT_TRUE(says("uc948"));
    EXPECT_EQ(server.count<protocol::SetDefaultFormation>(), 0);
    EXPECT_EQ(board(), squadWith({{3, 40}}));

    turnPage();
    // The second formation has the id 1, as ids count from 0. Setting it again changes nothing, so
    // no second request is sent.
    choose("Set Default");
    EXPECT_EQ(FormationManager::get().formationBox.getDefaultFormationId(), 1);
    choose("Set Default");
    EXPECT_EQ(server.count<protocol::SetDefaultFormation>(), 1);
    // Using an empty formation is allowed and clears the board.
    choose("Use");
    EXPECT_TRUE(board().isEmpty());
    runFor(2);

    choose("btnInfo");
    // The window opens on its first page again, so the third formation is two turns away.
    turnPage();
    turnPage();
    EXPECT_TRUE(shows("Formation 3 (needs VIP 5)"));
    EXPECT_FALSE(shows("Overwrite"));
    screenshot("army/formation_locked");
    choose("View VIP");
    EXPECT_EQ(vipVisits, 1);
    EXPECT_FALSE(shows("Formations"));
}

}  // namespace
}  // namespace morvask::test
