/*
 * Walks the arena's three tabs, its shop and its record list in each open language, on a short and
 * a tall screen, and stops at each for a screenshot and a check that the text reads well. Every
 * pass starts a fresh stage on the same ladder squad and clears its windows at the end, so the
 * next one begins with none open.
 */
#include "screens/arena/fight_record/fight_record_list_window.h"
#include "services/language_utils.h"
#include "ui/windows/window_manager.h"

#include "arena_screen_test.h"

namespace morvask::test {
namespace {

using protocol::FightMailInfo;

class ArenaScreenshots : public ArenaScreenTest {
protected:
    void shoot(const std::string& language, const std::string& height, const std::string& view) {
        screenshot(fmt::format("arena/{}_{}_{}", view, language, height));
        expectReadsWell(view);
    }
};

TEST_F(ArenaScreenshots, EveryTabAndWindowInEachLanguageAndHeight) {
    givenOnLadder();
    std::vector<protocol::ArenaFightMailInfo> records;
    // The result value serves as the record's id too, and spaces the times 600 apart, so the three
    // rows stay distinct.
    for (const int result : {FightMailInfo::kAttackWon, FightMailInfo::kDefenceLost, FightMailInfo::kAttackLost}) {
        protocol::ArenaFightMailInfo record;
        record.id = result;
        record.time = 1'750'000'000 + result * 600;
        record.result = result;
        record.title = "SilverFalcon";
        record.attackOldRank = 121;
        record.defenceOldRank = 109;
        records.push_back(record);
    }
    for (const LanguageRow& language : openLanguages()) {
        for (const auto& [height, screen] : {std::pair{"short", kShortScreen}, std::pair{"tall", kTallScreen}}) {
            // The language is switched before the stage starts, so the windows opened on it take
            // their texts from the new files.
            LanguageUtils::get().init(language);
            LanguageUtils::get().loadFirstFiles();
            LanguageUtils::get().loadSecondFiles();
            startStage(screen);
            const std::string code = LanguageUtils::get().getCode();
            SCOPED_TRACE(code + " " + height);

            openArena(routes::Arena::kSquadTab);
            shoot(code, height, "squad");
            // Tabs are found by their translated label, which differs in each pass, while
            // "exchange" and "records" work unchanged in every language.
            choose(Language::get("ug1300"));
            shoot(code, height, "challenge");
            choose(Language::get("ug1302"));
            runFor(2.5);
            shoot(code, height, "ranking");
            choose(Language::get("ug1300"));
            choose("exchange");
            runFor(1.5);
            shoot(code, height, "shop");
            WindowManager::close(WindowManager::getCurrentWindow());
            settle();

            // The records go straight into the model, which gives the list its rows without any
            // fight being fought.
            arena().decodeFightRecordList(records);
            choose("records");
            shoot(code, height, "records");
            WindowManager::clear();
            settle();
        }
    }
}

}  // namespace
}  // namespace morvask::test
