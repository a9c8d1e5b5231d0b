/*
 * Shows changes of the player's diamonds and fight power on the running scene, and draws the
 * stroke for old prices. Both effects read the last difference from PlayerInstance and treat a
 * missing one as no change. The diamond label removes itself after its fall, while a fight power
 * band is replaced by the next one.
 */
#include "screens/common/common_method.h"

#include "engine/nodes/draw_node.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "screens/common/fight_eff.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"
#include "ui/text/xml_label.h"
#include "ui/z_order.h"

namespace morvask::CommonMethod {

namespace {

constexpr Size kDiamondLabelSize{150, 36};
constexpr Vec2 kDiamondLabelInset{100, 40};
constexpr double kDiamondFall = 100;
constexpr double kDiamondFallSeconds = 1;

constexpr double kStrokeOverhang = 5;
constexpr double kStrokeThickness = 1.5;

}  // namespace

void diamondEff(H side) {
    const std::int64_t change = PlayerInstance::get().getDiffDiamond().value_or(0);
    if (change == 0) return;
    AudioManager::get().playEffect(SoundRes::SOUND_GEMS_CONSUMPTION);
    // The sound has already played, so any other side gives the sound without a label.
    if (side != H::Left && side != H::Right) return;

    const std::string text = Language::get(
        change > 0 ? texts::common::kGreen26Diamonds : texts::common::kYellow26Diamonds, std::abs(change));
    const auto label =
        runningScene().addChild(make<XMLLabel>(text, std::nullopt, kDiamondLabelSize, side), kTopmostOrder);
    REL::toScreen(side, V::Top, label, kDiamondLabelInset.x, kDiamondLabelInset.y);
    label->runAction(act::moveBy(kDiamondFallSeconds, {0, -kDiamondFall}).then(act::removeSelf()));
}

void fightRefresh() {
    const PlayerInstance& player = PlayerInstance::get();
    const std::int64_t change = player.getFightDiff().value_or(0);
    if (change == 0) return;
    // The value before the change: a power of 1200 after a change of 200 starts from 1000.
    std::int64_t from = player.getPlayerFight() - change;
    if (Node* running = runningScene().findChild(FightEff::kName)) {
        // A change that waited behind a pop-up was never seen: the new band shows both.
        if (const auto* band = dynamic_cast<const FightEff*>(running); band && band->isWaiting()) {
            // If a band from 1000 to 1200 still waits when the power reaches 1300, the new one
            // runs from 1000, not 1200. This has to be read before the old band is removed below.
            from = band->lastFight();
        }
        running->removeFromParent();
    }
    // Changes can cancel out: a waiting rise from 1000 to 1200 followed by a fall to 1000 leaves
    // nothing to show.
    if (from == player.getPlayerFight()) return;
    const auto effect = runningScene().add<FightEff>(from, player.getPlayerFight());
    REL::toScreen(H::Center, V::Bottom, effect, 0, visibleSize().height / 3);
}

NodePtr drawLine(double width, double height) {
    const auto line = make<DrawNode>();
    // The stroke runs from upper left to lower right through the origin. For a box of 60 by 20 it
    // goes from (-35, 10) to (35, -10), 5 beyond each side.
    const Vec2 end{width / 2 + kStrokeOverhang, -height / 2};
    line->drawSegment(-end, end, kStrokeThickness, Color::rgb(0xff0000));
    return line;
}

}  // namespace morvask::CommonMethod
