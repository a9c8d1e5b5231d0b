/*
 * Builds the reward sheet of a task and leads from a main task's sid to the place where it is
 * worked on. The sheet is laid out from the top down by two small helpers that share one running
 * height. The way to a place is found by testing the sid against ranges, one after another, and
 * ends in a route, a building or a view of the home page.
 */
#include "screens/tasks/task_navigation.h"

#include "game/player/player_instance.h"
#include "game/tasks/task_manager.h"
#include "game/tasks/tasks_texts.h"
#include "rules/buildings/locations.h"
#include "rules/tasks/task_tables.h"
#include "screens/common/home_open_window_manager.h"
#include "screens/common/home_page_link.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/tasks/tasks_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/windows/abstract_full_screen_window.h"

namespace morvask::tasks {
namespace {

constexpr double kLineHeight = 44;
constexpr double kMargin = 24;
constexpr double kRuleGap = 8;

// Takes the member function to call, and does nothing when no home page is found.
void switchHome(void (HomePageLink::*to)()) {
    if (HomePageLink* home = HomePageLink::find()) (home->*to)();
}

// On equal levels the first location wins: levels 3 and 5 give the second, 4 and 4 the first.
int higherOf(int first, int second) {
    const PlayerInstance& player = PlayerInstance::get();
    return player.getBuildingLvl(first) >= player.getBuildingLvl(second) ? first : second;
}

}  // namespace

// A daily task's progress is one of two fixed texts chosen by `finish`, while a main task's comes
// from the manager.
void showRewardInfoWindow(int sid, bool finish, const protocol::AwardData& award, TaskKind kind) {
    const bool isDaily = kind == TaskKind::Daily;
    const std::string name = isDaily ? TaskManager::getDailyNameBySid(sid) : TaskManager::getTaskNameBySid(sid);
    std::string progress;
    if (isDaily) {
        progress = Language::get(finish ? texts::tasks::kDone : texts::tasks::kNotDoneYet);
    } else {
        progress = TaskManager::getCurrentTaskInfo(sid, finish);
    }

    const auto grid = AwardDataDecoder::awardGrid(award, popup::kWidth - 2 * kMargin);
    // A grid wider than the popup widens the sheet, so that the margins on both sides remain.
    const double width = std::max(grid->getWidth() + 2 * kMargin, popup::kWidth);
    // Three lines, two rules and the foot margin come to 3 * 44 + 2 * 8 + 24 = 172 besides the
    // grid. For a grid of 100 the sheet is 272 high; the lines and rules use 148 of it, which
    // leaves the grid's bottom at 24, the margin. Another line or rule has to be counted here too.
    const double height = grid->getHeight() + 3 * kLineHeight + 2 * kRuleGap + kMargin;
    const auto sheet = make<Layout>(Size{width, height});
    double top = height;
    // Each call moves `top` down before it draws, so the order of the calls is the order on the
    // sheet.
    const auto line = [&](const std::string& text, const char* name, const CssStyle& style = CssStyles::default24) {
        top -= kLineHeight;
        popup::addText(*sheet, text, {kMargin, top, width - 2 * kMargin, kLineHeight}, H::Left, style)->setName(name);
    };
    const auto rule = [&] {
        top -= kRuleGap;
        popup::addRule(*sheet, top);
    };
    // A daily task's name carries its own look; a main task's is plain text.
    line(name, "rewardTaskName", CssStyles::itemTitle24);
    rule();
    line(progress, "rewardTaskProgress");
    rule();
    line(Language::get(texts::tasks::kRewards), "rewardCaption");
    grid->setPosition({(width - grid->getWidth()) / 2, top - grid->getHeight()});
    sheet->addChild(grid);
    MUIPop::sheet(sheet);
}

void openWindowBySid(int sid, TaskKind kind, Node& from) {
    if (kind != TaskKind::Main) return;
    // Climbs from the row through its parents and closes the nearest full-screen window only. The
    // steps after the loop read nothing but the sid, so they don't depend on the row whose window
    // was closed.
    for (Node* node = &from; node; node = node->getParent()) {
        if (auto* const window = dynamic_cast<AbstractFullScreenWindow*>(node)) {
            window->close();
            break;
        }
    }
    using namespace taskRange;
    namespace Home = HomeOpenWindowManager;
    // The first range that holds the sid decides, so the order matters wherever ranges overlap.
    if (POINT.contains(sid)) return open(routes::Campaign{});
    if (MAXNPC.contains(sid)) return switchHome(&HomePageLink::switchViewToWorld);
    if (CENTER.contains(sid)) return Home::openBuilding(fixedBldLocation::center, {});
    if (GOLD.contains(sid)) return Home::openBuilding(fixedBldLocation::gold, {});
    if (STEEL.contains(sid) || OIL.contains(sid) || SILICON.contains(sid) || TATI.contains(sid) ||
        RESOURCENUM.contains(sid)) {
        return switchHome(&HomePageLink::switchViewToOutSide);
    }
    if (STUDY.contains(sid)) return Home::openBuilding(fixedBldLocation::study, {});
    if (STORE.contains(sid)) {
        return Home::openBuilding(higherOf(fixedBldLocation::storeOne, fixedBldLocation::storeTwo), {});
    }
    if (PLANEFACTORY.contains(sid) || PLANENUM.contains(sid)) {
        const int hangar = higherOf(fixedBldLocation::planeOne, fixedBldLocation::planeTwo);
        // A sid in PLANENUM gets the production tab, even if PLANEFACTORY holds it as well.
        const int tab = PLANENUM.contains(sid) ? routes::AircraftFactory::kProductionTab
                                               : routes::AircraftFactory::kConstructionTab;
        open(routes::AircraftFactory{.location = hangar, .tab = tab});
    }
}

}  // namespace morvask::tasks
