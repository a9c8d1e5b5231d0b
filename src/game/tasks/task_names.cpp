/*
 * Turns a task's sid into what the task window shows: its name, grade numeral, present progress
 * and icon. Names are found by sid range, with two ranges handled in code and the others through a
 * table, and are filled with numbers from the row's `nameTable`. Progress is read from the player
 * at the time of the call, so the text must be fetched again when the values change.
 */
#include <array>

#include <fmt/format.h>

#include "game/player/player_instance.h"
#include "game/tasks/task_manager.h"
#include "game/tasks/tasks_texts.h"
#include "rules/buildings/locations.h"
#include "services/language.h"

namespace morvask {
namespace {

/// A range of main tasks named by one key, with or without the first entry of their `nameTable`.
struct NameRule {
    // Both ends belong to the range: {250, 250} covers the single sid 250.
    TaskRange sids;
    const char* key;
    bool takesArgument = true;
};

// The first task of some categories has a name of its own.
constexpr std::array kNameRules{
    NameRule{{101, 125}, "uc887"},        NameRule{{150, 208}, "uc888"},        NameRule{{250, 250}, "uc889", false},
    NameRule{{251, 283}, "uc890"},        NameRule{{300, 300}, "uc891", false}, NameRule{{301, 334}, "uc892"},
    NameRule{{350, 384}, "uc893"},        NameRule{{400, 433}, "uc894"},        NameRule{{450, 450}, "uc895", false},
    NameRule{{451, 482}, "uc896"},        NameRule{{500, 500}, "uc897", false}, NameRule{{501, 533}, "uc898"},
    NameRule{{550, 550}, "uc899", false}, NameRule{{551, 581}, "uc900"},        NameRule{{600, 600}, "uc901", false},
    NameRule{{601, 615}, "uc902"},        NameRule{{750, 769}, "uc919"},        NameRule{{770, 789}, "uc920"},
    NameRule{{790, 809}, "uc921"},
};
// Kept out of `kNameRules` because its text takes two arguments, while a rule passes one at most.
constexpr TaskRange kChapterBattles{1, 99};
constexpr char kChapterBattleName[] = "uc886";
/// One key for each four sids, from the first.
constexpr TaskRange kAircraftCounts{650, 713};
// The 64 sids from 650 to 713 use the keys uc903 to uc918. The table goes on with uc919 for
// another range, so a longer range here would run into its keys.
constexpr int kFirstAircraftCountKey = 903;

/// By the sid's place in its block of five, the fifth first.
constexpr std::array kRomes{"uc877", "uc873", "uc874", "uc875", "uc876"};

struct DailyKind {
    TaskRange sids;
    const char* key;
};
constexpr std::array kDailyKinds{
    DailyKind{{1, 5}, "uc878"},       DailyKind{{101, 105}, "uc879"},   DailyKind{{201, 205}, "uc880"},
    DailyKind{{301, 305}, "uc881"},   DailyKind{{401, 405}, "uc882"},   DailyKind{{1001, 1005}, "uc883"},
    DailyKind{{1101, 1105}, "uc884"}, DailyKind{{1201, 1205}, "uc885"},
};

// 0.78125, which brings a width of 128 down to 100.
constexpr double kBuildingIconScale = 100.0 / 128;

// An entry that the row lacks becomes empty text, so the name still appears, without its number.
std::string argument(const TaskRow& row, std::size_t index) {
    return index < row.nameTable.size() ? std::to_string(row.nameTable[index]) : std::string{};
}

std::string levelText(int level) {
    return Language::get(texts::tasks::kLevelNow, level);
}

}  // namespace

std::string TaskManager::getTaskNameBySid(int sid) {
    const TaskRow* row = TaskData.find(sid);
    if (!row) return {};
    if (kChapterBattles.contains(sid)) return Language::get(kChapterBattleName, argument(*row, 0), argument(*row, 1));
    if (kAircraftCounts.contains(sid)) {
        // Integer division groups the sids in fours: 650 to 653 give 903, and 657 gives 903 + 7 /
        // 4 = 904.
        const int key = kFirstAircraftCountKey + (sid - kAircraftCounts.first) / 4;
        return Language::get(fmt::format("uc{}", key), argument(*row, 0));
    }
    for (const NameRule& rule : kNameRules) {
        // The ranges do not overlap, so the order of the rules does not matter. A sid between
        // them, such as 126, ends with an empty name even if it has a row.
        if (!rule.sids.contains(sid)) continue;
        return rule.takesArgument ? Language::get(rule.key, argument(*row, 0)) : Language::get(rule.key);
    }
    return {};
}

const char* TaskManager::getRome(int sid) {
    // Sids 1 to 5 give the indexes 1, 2, 3, 4 and 0. Adding 5 keeps a negative remainder in range:
    // -1 becomes 4, so `at` finds an entry for any sid.
    return kRomes.at(((sid % 5) + 5) % 5);
}

std::string TaskManager::getDailyNameBySid(int sid) {
    // The first kind stands in for a sid outside all the ranges, so there is always a key to look
    // up.
    const char* kind = kDailyKinds.front().key;
    for (const DailyKind& daily : kDailyKinds) {
        if (daily.sids.contains(sid)) kind = daily.key;
    }
    // The kind's text is itself the argument of the numeral's text: 203 puts uc880 into uc875.
    return Language::get(getRome(sid), Language::get(kind));
}

std::string TaskManager::getCurrentTaskInfo(int sid, bool finish) {
    // Answered before the row is looked up, so a finished task gets this text even when its sid is
    // unknown.
    if (finish) return Language::get(texts::tasks::kDone);
    const TaskRow* row = TaskData.find(sid);
    if (!row) return {};
    const PlayerInstance& player = PlayerInstance::get();
    const int p1 = row->initCondition.p1;
    using namespace taskRange;
    if (POINT.contains(sid) || MAXNPC.contains(sid)) return Language::get(texts::tasks::kNotDoneYet);
    if (CENTER.contains(sid)) return levelText(player.getBuildingLvl(fixedBldLocation::center));
    if (GOLD.contains(sid)) return levelText(player.getBuildingLvl(fixedBldLocation::gold));
    if (STEEL.contains(sid) || OIL.contains(sid) || SILICON.contains(sid) || TATI.contains(sid)) {
        // For these ranges the row's `p1` says which building to measure, so they can share one
        // line.
        return levelText(player.getBldLevelBySid(static_cast<BuildingKind>(p1)));
    }
    if (STUDY.contains(sid)) return levelText(player.getBuildingLvl(fixedBldLocation::study));
    if (STORE.contains(sid)) return levelText(player.getBldLevelBySid(BuildingKind::Warehouse));
    if (PLANEFACTORY.contains(sid)) return levelText(player.getBldLevelBySid(BuildingKind::Hangar));
    if (PLANENUM.contains(sid)) return Language::get(texts::tasks::kIdleNow, player.getAircraftNumBySid(p1));
    // `p1` is checked before the cast to a resource. Any other value falls through to the empty
    // text.
    if (RESOURCENUM.contains(sid) && p1 >= 1 && p1 <= 4) {
        // The output is multiplied by 60 for display: 2.5 is shown as 150.
        return Language::get(texts::tasks::kOutputNow, player.getAllTrueOutput(static_cast<ResourceId>(p1)) * 60);
    }
    return {};
}

TaskManager::HeadRes TaskManager::getTaskHeadRes(int sid) {
    const TaskRow* row = TaskData.find(sid);
    if (!row) return {{}, {1, 1}};
    using namespace taskRange;
    // Relies on the building ranges forming one run from CENTER to PLANEFACTORY. A building range
    // added outside it would be drawn at full scale.
    const bool isBuilding = sid >= CENTER.first && sid <= PLANEFACTORY.last;
    const double scale = isBuilding ? kBuildingIconScale : 1.0;
    return {"res/images/" + row->res, {scale, scale}};
}

}  // namespace morvask
