/*
 * Shows the marches held by ArmyTaskQueueManager as rows in a list, under a header that sets their
 * number beside a queue count from VipManager. The widgets are built before anything is subscribed
 * or drawn, because both redraw methods use their handles. A user-info reset rebuilds rows and
 * header together, while the over-time event rewrites the header alone and leaves the rows to look
 * after themselves.
 */
#include "screens/army/marches/army_task_view.h"

#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "game/player/user_info_mgr.h"
#include "game/player/vip_manager.h"
#include "screens/army/army_texts.h"
#include "screens/army/marches/army_task_item.h"
#include "screens/common/guide/army_guide.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr double kTaskMargin = 12;
constexpr double kTaskRowGap = 8;
constexpr Size kHeaderSize{592, 36};

}  // namespace

void ArmyTaskView::init() {
    header_ = popup::addText(*this, "", {{}, kHeaderSize});
    REL::toParent(H::Center, V::Top, header_);
    list_ = add<ListView>();
    list_->setItemsMargin(kTaskRowGap);
    // The top inset clears the header: 36 + 12 = 48.
    REL::relParent(list_, kTaskMargin, kTaskMargin, kHeaderSize.height + kTaskMargin, kTaskMargin);

    listen(ArmyTaskQueueManager::get(), ArmyTaskQueueManager::EVT_BACK_OVER_TIME, &ArmyTaskView::updateHeader);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ArmyTaskView::rebuild);
    rebuild();
}

void ArmyTaskView::onEnter() {
    guide::report(guide::EVT_OPEN_ARMY_TASK_WINDOW);
}

void ArmyTaskView::rebuild() {
    list_->removeAllItems();
    // The row copies the march into a field of its own, so it holds no reference into the
    // manager's map.
    for (const auto& [id, march] : ArmyTaskQueueManager::get().getTaskInfos()) list_->add<ArmyTaskItem>(march);
    updateHeader();
}

void ArmyTaskView::updateHeader() {
    header_->setString(Language::get(texts::army::kMarches, ArmyTaskQueueManager::get().getTaskInfos().size(),
                                     VipManager::getVipbattleQueueCount()));
}

}  // namespace morvask
