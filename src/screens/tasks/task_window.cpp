/*
 * Sets up the two task pages as tabs and, twice a second, asks the daily task box whether the
 * daily tab should carry its mark.
 */
#include "screens/tasks/task_window.h"

#include "game/tasks/task_manager.h"
#include "screens/tasks/task_daily_node.h"
#include "screens/tasks/task_main_node.h"
#include "screens/tasks/tasks_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr double kTipSeconds = 0.5;
// Tabs are counted from 1 in the order given to initTabs(), so this has to change if the pages
// change places.
constexpr int kDailyTab = 2;

}  // namespace

void TaskWindow::init() {
    initTabs({{Language::get(texts::tasks::kMainTab), pageOf<TaskMainNode>()},
              {Language::get(texts::tasks::kDailyTab), pageOf<TaskDailyNode>()}},
             menuTag_);
    setWindowTitle(Language::get(texts::tasks::kTitle));
    // On the strip, so that it goes on while another window covers this one.
    switchButtonContainer()->interval({this, &TaskWindow::updateDailyTip}, kTipSeconds);
}

// Either list is enough to set the mark.
void TaskWindow::updateDailyTip() {
    const DailyTaskBox& daily = TaskManager::get().dailyTask;
    switchButtonContainer()->updateButtonTag(kDailyTab,
                                             daily.getTip(DailyList::Normal) || daily.getTip(DailyList::Alliance));
}

}  // namespace morvask
