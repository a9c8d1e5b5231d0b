/*
 * Builds a small panel of three lines: a target that is fixed at construction, and a time and a
 * load that are rewritten on request. Until the first updates the time is blank and the load reads
 * 0. The panel listens to no model, so its owner must call the update methods when the city or the
 * squad changes.
 */
#include "screens/army/squad/march_facts.h"

#include <cmath>

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/player/player_instance.h"
#include "game/world/army_task_queue_manager.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/army/army_texts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

namespace facts {
constexpr Size kSize{236, 100};
// The lines are stacked without gaps, counted from the bottom: load 8 to 36, time 36 to 64, target
// 64 to 92, in a height of 100.
constexpr Rect kTargetBox{16, 64, 216, 28};
constexpr Rect kTimeBox{16, 36, 216, 28};
constexpr Rect kLoadBox{16, 8, 216, 28};
}  // namespace facts

void addBack(Node& panel) {
    REL::relParent(panel.add<ImageView>("panelBack.png", Stretch::Nine));
}

}  // namespace

MarchFacts::MarchFacts(MapCell target) : Layout{facts::kSize}, target_{target} {
    using namespace facts;
    addBack(*this);
    popup::addText(*this, Language::get(texts::army::kTarget, target.x, target.y), kTargetBox);
    uiMarchTime_ = popup::addText(*this, "", kTimeBox);
    uiBattleLoad_ = popup::addText(*this, Language::get(texts::army::kLoad, 0), kLoadBox);
}

void MarchFacts::updateMarchTime() {
    const auto [x, y] = PlayerInstance::get().getWorldPosition();
    const double seconds = ArmyTaskQueueManager::computeBattleTime(target_, {x, y});
    uiMarchTime_->setString(Language::get(texts::army::kMarchTime, UnitConversion::handleTime4(seconds)));
}

void MarchFacts::updateLoad(const protocol::AircraftSlotList& squad) {
    uiBattleLoad_->setString(
        Language::get(texts::army::kLoad, UnitConversion::unitTrans(static_cast<double>(squadLoad(squad)))));
}

}  // namespace morvask
