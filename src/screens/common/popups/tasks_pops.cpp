/*
 * Shows one fixed, localised message; whether the task is done is for the caller to test.
 */
#include "screens/common/popups/tasks_pops.h"

#include "screens/common/texts/tasks_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

void CannotSubmitDailyTask() {
    message(Language::get(texts::tasks::kDailyTaskNotDone));
}

}  // namespace morvask::MUIPop
