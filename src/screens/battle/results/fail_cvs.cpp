/*
 * Builds the panel of a lost battle on top of the shared header: a caption, a line of
 * encouragement and a centred row of shortcut icons. The row is read from one table that pairs
 * each picture and text with a choice. A tap hands that choice to the base class, which reports it
 * and hides the pop-up.
 */
#include "screens/battle/results/fail_cvs.h"

#include "engine/scene/rel.h"
#include "game/aircraft/aircraft_manager.h"
#include "screens/battle/battle_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"

namespace morvask {
namespace {

constexpr double kExtraHeight = 100;
constexpr Size kHintSize{520, 36};
constexpr double kIconGap = 20;

struct Shortcut {
    const char* icon;
    const char* label;
    FightChoice choice;
};

/// Repair comes last, because it is left out when nothing needs it.
constexpr std::array<Shortcut, 6> UPGRADE_DATAS{{
    {"icon_parts.png", "ug425", FightChoice::toParts},
    {"icon_tech.png", "ug426", FightChoice::toUpgradeScence},
    {"icon_aircraft.png", "ug427", FightChoice::toProduceAircraft},
    {"icon_command.png", "ug428", FightChoice::toUpgradeCommand},
    {"icon_skill.png", "ug429", FightChoice::toUpgradeSkill},
    {"icon_aircraftFix.png", "ug430", FightChoice::toFixAircraft},
}};

class UpgradeIcon : public Layout {
public:
    static constexpr Size SIZE{74, 106};

    explicit UpgradeIcon(const Shortcut& shortcut) : Layout{SIZE} {
        const auto icon = add<ImageView>(shortcut.icon);
        icon->setName("uiIcon");
        REL::toParent(H::Center, V::Top, icon);
        const auto label =
            add<XMLLabel>(Language::get(shortcut.label), CssStyles::default18, Size{0, 30}, H::Center, V::Middle);
        label->setIsSingleLine(true);
        REL::relParent(label, -kIconGap, -kIconGap, SIZE_NIL, 0);
    }
};

}  // namespace

void FailCvs::init() {
    // Comes first, because it creates the strip that the caption needs and fixes the height from
    // which the rest is placed. The height is still that of the back here, so the panel becomes
    // 360 + 100 = 460 high.
    frame(getHeight() + kExtraHeight);
    captionStrip("ug_fightLost");
    const auto hint =
        add<XMLLabel>(Language::get(texts::battle::kDontGiveUpCommander), std::nullopt, kHintSize, H::Left, V::Middle);
    REL::toParent(H::Center, V::Top, hint, 0, kHeaderHeight + 4);
    addShortcuts();
}

void FailCvs::addShortcuts() {
    // Shortening the count drops the last entry, which works as long as repair stays at the end of
    // the table.
    const int count = static_cast<int>(UPGRADE_DATAS.size()) - (AircraftManager::get().judgeAirIsRepair() ? 0 : 1);
    for (int place = 0; place < count; ++place) {
        const auto icon = add<UpgradeIcon>(UPGRADE_DATAS[place]);
        // Centres the row for either count. Icons are 74 + 20 = 94 apart, so six of them run from
        // -2.5 * 94 = -235 to 235, and five from -188 to 188.
        REL::toParent(H::Center, V::Top, icon, (place - (count - 1) / 2.0) * (UpgradeIcon::SIZE.width + kIconGap),
                      kHeaderHeight + kHintSize.height + 10);
        BaseButton::extend(icon);
        // The place is captured by value, since the loop variable is gone when the tap comes.
        icon->onClick(this, [this, place] { choose(UPGRADE_DATAS[place].choice); });
    }
}

}  // namespace morvask
