/*
 * Opens the battle window on a prepared record, hands it single attacks and checks the screen and
 * the sounds after set times. An attack has two halves that a test calls itself: attack for the
 * firing and flight, beAttack for the arrival at the targets. Because no simulation runs, the
 * targets, damage and remaining counts are exactly those written into the attack. Each show call
 * replaces the window and loads the pictures for its record first, so the cases of one test do not
 * affect each other.
 */
#include "screens/battle/fight_window.h"

#include <set>

#include "engine/audio/audio_engine.h"
#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/color_layer.h"
#include "rules/aircraft/aircraft_table.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/pixels.h"
#include "support/screen_test.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"

namespace morvask::test {
namespace {

using testing::Contains;

// The full strength of a squad. A miss reports it unchanged as the remaining count.
constexpr int kSquadSize = 120;

/// Both camps have the four classes at positions 0 to 3.
BattleRecord sixAgainstSix() {
    BattleRecord record;
    record.camp1 = {.id = PlayerId{7}, .level = 31, .name = "Kestrel"};
    record.camp2 = {.level = 17, .name = "oil_mine.17"};
    // Each pair holds the aircraft of one position, first for camp 1 and then for camp 2: position
    // 0 gets 9 against 17.
    const std::array<std::array<int, 2>, kBattlePositions> sids{
        {{9, 17}, {14, 6}, {19, 11}, {8, 16}, {1, 2}, {20, 15}}};
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        record.camp1.aircrafts[loc] = {.sid = sids[loc][0], .count = kSquadSize};
        record.camp2.aircrafts[loc] = {.sid = sids[loc][1], .count = kSquadSize};
    }
    return record;
}

/// Frames side by side at half size, four to a row, so that one picture shows how an effect unfolds.
class FrameStrip {
public:
    void add() { frames_.push_back(Engine::get().capture()); }

    // Needs at least one frame, and all frames must be as large as the first. An odd last row or
    // column of pixels is dropped by the halving.
    void save(const std::string& name) const {
        const PixelSize frame = frames_.at(0).size();
        const int width = frame.width / 2;
        const int height = frame.height / 2;
        // Rounds up, so a part-filled row still gets its space: 8 frames give (8 + 3) / 4 = 2
        // rows, and 9 give 3.
        const int rows = (static_cast<int>(frames_.size()) + kPerRow - 1) / kPerRow;
        Image strip{{width * kPerRow, height * rows}, {0, 0, 0, 255}};
        for (std::size_t index = 0; index < frames_.size(); ++index) {
            // Fills the rows from the left: with four to a row, index 5 lands in column 1 of row
            // 1.
            const int left = static_cast<int>(index) % kPerRow * width;
            const int top = static_cast<int>(index) / kPerRow * height;
            for (int y = 0; y < height; ++y) {
                // Takes every second pixel as it is, without blending, so thin lines may vanish
                // from the strip.
                for (int x = 0; x < width; ++x) strip.at(left + x, top + y) = frames_[index].at(2 * x, 2 * y);
            }
        }
        saveScreenshot(strip, name);
    }

private:
    static constexpr int kPerRow = 4;
    std::vector<Image> frames_;
};

// A remaining count of 0 makes the hit a kill. The damage is fixed, which is why the tests look
// for "-1250".
TargetRecord hit(Camp camp, int loc, int left) {
    return {.camp = camp, .loc = loc, .isHit = true, .damage = 1250, .count = left};
}

TargetRecord miss(Camp camp, int loc) {
    return {.camp = camp, .loc = loc, .count = kSquadSize};
}

/// Hands the window its actions directly, without a simulation.
class FightWindowTest : public ScreenTest {
protected:
    // Pictures are loaded synchronously before the window opens, those of the record's aircraft
    // included, so timings measured afterwards contain no loading.
    void show(const BattleRecord& record) {
        WindowManager::clear();
        ResLoader::get().syncLoad(FightWindow::preResList());
        ResLoader::get().syncLoad(AttackEffectList::getAircraftReses(record));
        window = openWindow<FightWindow>();
        window->initFightData(record);
        step();
    }

    /// The aircraft of class `loc + 1` stands at `loc`.
    static AttackRecord attackFrom(Camp camp, int loc, std::vector<TargetRecord> targets) {
        // The effect comes from table row loc + 1, not from the aircraft in the record: loc 2 uses
        // row 3 although camp 1 has aircraft 19 there. This holds for positions 0 to 3, where the
        // classes stand in order.
        return {{camp, loc, Aircraft_temp.at(loc + 1).attackEffName}, std::move(targets)};
    }

    // Camps count from 1 and the list of halves from 0. It relies on the half of camp 1 being
    // found first.
    Handle<CampPlayContainer> half(Camp camp) const { return all<CampPlayContainer>().at(static_cast<int>(camp) - 1); }
    Handle<battle::FormLoc> slot(Camp camp, int loc) const { return half(camp)->uiFormLocsLayer().getFormLoc(loc); }
    static int drawCalls() { return Engine::get().composeFrame().stats().drawCalls; }

    Handle<FightWindow> window;
};

TEST_F(FightWindowTest, EveryWeaponOfBothCampsHitsMissesAndKillsAndLeavesNothingBehind) {
    // For each weapon the positions that are wounded, killed and missed, in this order, as the
    // structured binding below takes them apart.
    const std::array<std::array<int, 3>, kAircraftClasses> targetsByWeapon{
        {{0, 1, 2}, {1, 4, 2}, {1, 4, 2}, {0, 4, 5}}};
    for (const Camp camp : {Camp::CAMP1, Camp::CAMP2}) {
        for (int loc = 0; loc < kAircraftClasses; ++loc) {
            const Camp enemy = opposite(camp);
            const auto [wounded, killed, missed] = targetsByWeapon[loc];
            const AttackRecord attack =
                attackFrom(camp, loc, {hit(enemy, wounded, 77), hit(enemy, killed, 0), miss(enemy, missed)});
            const std::string name = fmt::format("{}_{}", attack.src.attackEffName, static_cast<int>(camp));
            SCOPED_TRACE(name);
            show(sixAgainstSix());
            const std::size_t spritesBefore = all<Sprite>().size();
            // Keeps hold of the slot before the kill, since the lookup by position finds nothing
            // there afterwards.
            const Handle<battle::FormLoc> victim = slot(enemy, killed);
            // Counts the sprites two levels below the slot that will be destroyed. They are
            // subtracted at the end, because they are meant to be gone.
            const auto victimSprites = std::ranges::count_if(all<Sprite>(), [&](const Handle<Sprite>& sprite) {
                return sprite->getParent()->getParent() == victim.get();
            });

            // Fire, flight, then the arrival at the targets.
            FrameStrip strip;
            window->attack(attack);
            // Gives firing and flight 48 frames before the arrival is triggered by hand; in this
            // test nothing else links the two halves.
            for (int frame = 1; frame <= 48; ++frame) {
                step();
                if (frame == 6 || frame == 18 || frame == 36) strip.add();
            }
            window->beAttack(attack);
            int mostDrawCalls = 0;
            std::size_t mostMisses = 0;
            for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
                step();
                if (frame == 48) screenshot("battle/weapon_" + name);
                if (frame == 6 || frame == 18 || frame == 30 || frame == 48 || frame == 90) strip.add();
                // The peak over the whole arrival is kept, as the last frame would show a screen
                // that is already quiet.
                mostDrawCalls = std::max(mostDrawCalls, drawCalls());
                mostMisses = std::max(mostMisses, findAll("missWord").size());
            }

            strip.save("battle/strip_" + name);
            EXPECT_LT(mostDrawCalls, 40);
            // A peak of exactly one means the word did appear for the single missed target and
            // never twice at once.
            EXPECT_EQ(mostMisses, 1);
            EXPECT_THAT(textOf(slot(enemy, wounded)), testing::EndsWith(" 77"));
            EXPECT_FALSE(slot(enemy, killed));
            EXPECT_TRUE(victim->getChildren().empty());
            // The half is back at its origin, so no shake has left it displaced.
            EXPECT_EQ(half(enemy)->getPosition(), Vec2{});
            EXPECT_TRUE(all<BitmapLabel>().empty());
            // The sea shows a few tiles more or fewer as it scrolls.
            EXPECT_NEAR(all<Sprite>().size(), spritesBefore - victimSprites, 6);
        }
    }
}

TEST_F(FightWindowTest, EachWeaponsDamageShowsOnTimeAtTheTargetsPlace) {
    const std::array secondsByWeapon{0.55, 0.35, 0.15, 0.55};
    for (int loc = 0; loc < kAircraftClasses; ++loc) {
        SCOPED_TRACE(loc);
        show(sixAgainstSix());
        window->beAttack(attackFrom(Camp::CAMP1, loc, {hit(Camp::CAMP2, 1, 77)}));
        // Looks just before and just after the expected moment: for 0.55 seconds there is no
        // number at 0.51 and there must be one at 0.61.
        runFor(secondsByWeapon[loc] - 0.04);
        EXPECT_FALSE(shows("-1250"));
        runFor(0.1);
        EXPECT_EQ(find("-1250")->getPosition().x, 320 + 29);
    }
}

TEST_F(FightWindowTest, EachWeaponIsHeardFiringHittingAndKilling) {
    using namespace SoundRes;
    using Sounds = std::vector<std::string>;
    // The order in which each weapon is heard. The missile's hit sounds again after the kill, so
    // its list has a fourth entry.
    const std::array<Sounds, kAircraftClasses> soundsByWeapon{{
        {FSND_MACHINE_GUN_FIRE, FSND_MACHINE_GUN_HIT, FSND_COMM_AIRCRAFT_DEAD},
        {FSND_PARTICLE_GUN_FIRE, FSND_PARTICLE_GUN_HIT, FSND_COMM_AIRCRAFT_DEAD},
        {FSND_LASER_FIRE, FSND_LASER_HIT, FSND_COMM_AIRCRAFT_DEAD},
        {FSND_MISSILE_FIRE, FSND_MISSILE_HIT, FSND_COMM_AIRCRAFT_DEAD, FSND_MISSILE_HIT},
    }};
    for (int loc = 0; loc < kAircraftClasses; ++loc) {
        show(sixAgainstSix());
        window->start();
        // The starting sound serves as a first entry to compare with, so that back() is valid. The
        // check at the end skips it.
        Sounds heard{FSND_FIGHT_START};
        const auto listenForTwoSeconds = [&] {
            for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame, step()) {
                const std::string& sound = AudioEngine::get().getLastEffect();
                // Only the last sound can be read, so a sound repeated directly after itself
                // counts once.
                if (sound != heard.back()) heard.push_back(sound);
            }
        };
        const AttackRecord attack = attackFrom(Camp::CAMP1, loc, {hit(Camp::CAMP2, 1, 77), hit(Camp::CAMP2, 4, 0)});
        window->attack(attack);
        listenForTwoSeconds();
        window->beAttack(attack);
        listenForTwoSeconds();
        EXPECT_EQ(Sounds(heard.begin() + 1, heard.end()), soundsByWeapon[loc]);
    }
}

TEST_F(FightWindowTest, AMissIsWrittenInEachLanguage) {
    std::set<std::string> frames;
    for (const LanguageRow& language : openLanguages()) {
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        show(sixAgainstSix());
        window->beAttack(attackFrom(Camp::CAMP1, 2, {miss(Camp::CAMP2, 1)}));
        runFor(0.5);
        screenshot("battle/miss_" + LanguageUtils::get().getCode());
        frames.insert(find<Sprite>("missWord")->getSpriteFrame()->name);
    }
    // Equal picture names fall together in the set, so three means that each of three languages
    // has its own.
    EXPECT_EQ(frames.size(), 3);
}

TEST_F(FightWindowTest, ALongNumberAtTheEdgeStaysOnTheScreen) {
    show(sixAgainstSix());
    window->beAttack(attackFrom(Camp::CAMP1, 2, {{Camp::CAMP2, 5, true, true, 1'234'567, 3}}));
    runFor(0.5);
    // The screen is 640 wide; the hundredth on top allows for rounding in the position.
    EXPECT_LE(find("-1234567")->getWorldBox().right(), 640.01);
}

TEST_F(FightWindowTest, MissilesFallOnEmptyPositionsAndABeamStrikesTheEmptyFrontOfAColumn) {
    BattleRecord record = sixAgainstSix();
    record.camp2.aircrafts = {};
    // Position 4 is the only one left, so the position in front of it, 1, is empty.
    record.camp2.aircrafts[4] = {.sid = 2, .count = kSquadSize};
    show(record);

    window->beAttack(attackFrom(Camp::CAMP1, 2, {hit(Camp::CAMP2, 4, 90)}));
    EXPECT_EQ(find("jiguangfeixing")->getPosition(), (Vec2{320 + 29, 480 + 177}));
    // Lets the beam's number disappear, since the label count below is meant for the missiles
    // alone.
    runFor(2);

    window->beAttack(attackFrom(Camp::CAMP1, 3, {hit(Camp::CAMP2, 4, 60)}));
    runFor(1.2);
    // One explosion for each of the six positions although only one is occupied; the single number
    // belongs to that one.
    EXPECT_EQ(findAll("daodanshouji_dan").size(), 6);
    EXPECT_EQ(all<BitmapLabel>().size(), 1);
    EXPECT_TRUE(findAll("missWord").empty());
}

TEST_F(FightWindowTest, ASecondShakeProlongsTheFirstAndEndsWhereTheFirstBegan) {
    show(sixAgainstSix());
    const Handle<CampPlayContainer> shaken = half(Camp::CAMP1);
    shaken->shockScreen();
    runFor(0.5);
    shaken->shockScreen();
    // This is 1.4 seconds after the first shake and 0.9 after the second. Still shaking here and
    // still 0.2 seconds later, a shake lasts between 0.9 and 1.1 seconds from the last call.
    runFor(0.9);
    EXPECT_TRUE(shaken->isShocking());
    runFor(0.2);
    // Had the second shake taken the displaced position for its origin, the half would come to
    // rest beside its place.
    EXPECT_EQ(shaken->getPosition(), Vec2{});
}

TEST_F(FightWindowTest, TheHalvesMeetAtTheSeparatorAndCoverBothScreens) {
    constexpr Color kRed = Color::rgb(0xff0000);
    constexpr Color kGreen = Color::rgb(0x00ff00);
    for (const PixelSize screen : {kShortScreen, kTallScreen}) {
        startStage(screen);
        show(sixAgainstSix());
        runFor(1);
        screenshot(fmt::format("battle/six_against_six_{}", screen.height));
        // Both colours span the whole screen, so the colour at a point depends only on which half
        // is shown there.
        half(Camp::CAMP1)->uiTopEffectLayer().add<ColorLayer>(kRed, visibleSize());
        half(Camp::CAMP2)->uiTopEffectLayer().add<ColorLayer>(kGreen, visibleSize());
        const double middle = screen.height / 2.0;
        // The border slants: at the left edge it lies between 150 and 210 above the middle, at the
        // right edge between 210 and 150 below it. The points stand just on either side of it.
        for (const Vec2 point : {Vec2{1, 1}, {638, 1}, {5, middle + 150}, {635, middle - 210}}) {
            EXPECT_EQ(pixelAt(point), kRed);
        }
        for (const Vec2 point : {Vec2{638, 2 * middle - 80}, {5, middle + 210}, {635, middle - 150}}) {
            EXPECT_EQ(pixelAt(point), kGreen);
        }
    }
}

TEST_F(FightWindowTest, OnlyAComputerOpponentsNameIsTranslatedAndNoNameIsMarkup) {
    // Each case gives the player id, the name in the record and the text expected on the screen.
    // Id 0 is the computer opponent, the only one whose name is translated; a name of blanks
    // becomes "Unknown".
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {0, "oil_mineLv.17", Language::get("uc237") + " Lv.17"},
        {0, "enemy", "Enemy Forces"},
        {9, "oil_mine.17", "oil_mine.17"},
        {9, "<br/>Ace", "<br/>Ace"},
        {9, "  ", "Unknown"},
    };
    for (const auto& [id, name, shown] : cases) {
        BattleRecord record;
        record.camp1.name = "Kestrel";
        record.camp2 = {.id = PlayerId{id}, .name = name};
        show(record);
        EXPECT_THAT(texts(), Contains(shown));
    }
}

TEST_F(FightWindowTest, ItemBuffsStandFourToARowAndExplainThemselves) {
    BattleRecord record = sixAgainstSix();
    record.camp1.playerBuffCode = 0xff;
    record.camp2.playerBuffCode = 0b100100;
    show(record);
    const auto icons = findAll("buffIcon");
    // The two codes have ten bits set, yet eight icons are expected: not every set bit stands for
    // a buff with an icon.
    ASSERT_EQ(icons.size(), 8);
    // With four to a row, index 4 begins the second row and returns to the left edge, at x 2 and y
    // 780.
    EXPECT_EQ(icons[4]->getWorldBox(), (Rect{2, 960 - 180, 50, 50}));
    EXPECT_EQ(icons[7]->getWorldBox(), (Rect{640 - 102, 960 - 130, 50, 50}));
    screenshot("battle/item_buffs");
    tap(icons[0]);
    runFor(0.4);
    EXPECT_TRUE(shows("20%"));
}

TEST_F(FightWindowTest, AllFortyModelsHaveTheirPicturesAndGuns) {
    const std::array gunsByClass{2, 1, 1, 6};
    scene().add<ColorLayer>(Color::rgb(0x2a6f97), visibleSize());
    // Runs through all kinds for camp 1 and then for camp 2: with 20 kinds, place 23 is aircraft 4
    // of camp 2.
    for (int place = 0; place < 2 * protocol::kAircraftKinds; ++place) {
        const int sid = place % protocol::kAircraftKinds + 1;
        const auto model = scene().add<AircraftModel>(Camp{place / protocol::kAircraftKinds + 1}, sid);
        model->setScale(0.5);
        // Four columns of 160 fill the width of 640 and the rows go downwards: place 23 is column
        // 3 in row 5, at x 560 and y 432.
        model->setPosition({80 + place % 4 * 160, 912 - place / 4 * 96});
        EXPECT_EQ(model->getFireMountPoints().size(), gunsByClass[aircraftClassOf(sid) - 1]);
    }
    step();
    screenshot("battle/models");
}

}  // namespace
}  // namespace morvask::test
