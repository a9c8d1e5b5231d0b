/*
 * Raises one accessory in two ways, by level and by reform, with a tab for each. Both tabs put an
 * `AccessoryStatsBlock` on top, which shows the present values and what the next step adds, and
 * place a button and the cost below it. The accessory is known by its id and looked up again at
 * each redraw and press, as it can vanish while the window is open. A press checks level and cost
 * here and then sends a command; the figures change when the managers' events arrive, and the
 * reply itself only brings a toast.
 */
#include "screens/accessory/levelup/accessory_refrom_and_level_up_window.h"

#include "base/unit_conversion.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "rules/props/prop_table.h"
#include "screens/accessory/accessory_parts.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/held_button.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

/// What pays a level-up besides gold.
constexpr PropSid kLevelUpItem = 209;
// Serves for the icon of the gold row; the amount held is asked of `PlayerInstance`, not of the
// props.
constexpr PropSid kGoldSid = 1;

constexpr Vec2 kBlockIcon{308, 280};
constexpr double kBlockIconSide = 100;
constexpr Rect kBlockName{108, 200, 400, 34};
constexpr double kFirstLineY = 160;
// Lines are 32 high, so a step of 34 leaves 2 between them.
constexpr double kLineGap = 34;
constexpr double kLineLeft = 150;
constexpr double kLineWidth = 420;

constexpr double kButtonGap = 60;
constexpr double kCostRowHeight = 90;
/// From the level-up button's centre to the first cost row's: the row's name clears the button's key.
constexpr double kCostRowsBelowButton = 84;

// Null when the accessory is not held. The box owns what the pointer refers to, so it is used
// within a call and not kept in a member.
const AccessoryInfo* levelUpAccessoryOf(int id) {
    return AccessorySystemManager::get().getAccessoryBox().find(id);
}

// The two texts for a bonus: `plain` when no step is left, `withGain` with the amount the next
// step adds.
struct BonusKeys {
    AccessoryStat stat;
    const char* plain;
    const char* withGain;
};
constexpr std::array<BonusKeys, 4> kSecondBonuses{
    {{AccessoryStat::antiRestraint, texts::accessory::kCounterResistBonus, texts::accessory::kCounterResistGain},
     {AccessoryStat::restraint, texts::accessory::kCounterBonus, texts::accessory::kCounterGain},
     {AccessoryStat::violenceFree, texts::accessory::kCritResistBonus, texts::accessory::kCritResistGain},
     {AccessoryStat::violenceInjury, texts::accessory::kCritDamageBonus, texts::accessory::kCritDamageGain}}};

/// The first of the second bonuses that the kind has.
const BonusKeys* secondBonusOf(const AccessoryInfo& info) {
    // The table's order decides which bonus is shown: a kind with both `antiRestraint` and
    // `restraint` shows the first and leaves out the other.
    for (const BonusKeys& keys : kSecondBonuses)
        if (info.getAdd(keys.stat) > 0) return &keys;
    return nullptr;
}

// The caller compares the raw numbers and passes the outcome, so the wording does not depend on
// how `unitTrans` writes them.
std::string costLine(double owned, double cost, bool isShort) {
    return Language::get(isShort ? texts::accessory::kNeedShort : texts::accessory::kNeedMet,
                         UnitConversion::unitTrans(owned), UnitConversion::unitTrans(cost));
}

}  // namespace

// The window

void AccessoryRefromAndLevelUpWindow::init() {
    setWindowTitle(Language::get(texts::accessory::kAccessories));
    // No tabs are made in this case, since their `init` methods use the accessory unchecked. The
    // close waits on a timeout of 0 so that `init` can return first.
    if (!levelUpAccessoryOf(id_)) {
        // An accessory that is not held, or of a kind that no table knows: there is nothing to show.
        timeout({this, &AccessoryRefromAndLevelUpWindow::close}, 0);
        return;
    }
    initTabs({{Language::get(texts::accessory::kLevelUpTab), pageOf<LevelUpView>(id_)},
              {Language::get(texts::accessory::kReformTab), pageOf<ReformView>(id_)}},
             tag_);
    // After a silent login the accessory may be gone.
    listen(AccessorySystemManager::get().getAccessoryBox(), AccessoryBox::EVT_TYPE_RESET, [this] {
        if (!levelUpAccessoryOf(id_)) close();
    });
}

// The lines

void AccessoryStatsBlock::init() {
    // Relies on the window, which makes no tab for an accessory that is not held.
    const AccessoryInfo& info = *levelUpAccessoryOf(id_);
    popup::addIcon(*this, IconManager::pathOf(info.row().icon), kBlockIcon, kBlockIconSide);
    popup::addText(*this, Language::get(info.row().name), kBlockName, H::Center, CssStyles::itemTitle24);
    int line = 0;
    // Counts a line when it is added, so a kind without a second bonus gets no gap: the next line
    // moves up to its place.
    const auto addLine = [&](const char* name) {
        const auto label = popup::addText(*this, "", {kLineLeft, kFirstLineY - line++ * kLineGap, kLineWidth, 32});
        label->setName(name);
        return label;
    };
    reLevel_ = addLine("reformLevel");
    level_ = addLine("level");
    mainBonus_ = addLine("mainBonus");
    // The handle stays empty when the kind has no such bonus; `refreshData` tests it, and the
    // other optional lines, before writing.
    if (secondBonusOf(info)) secondBonus_ = addLine("secondBonus");
    if (step_ == Step::Level) rate_ = addLine("successRate");
    if (info.judgeHitOrDodge()) hitOrDodge_ = addLine("hitOrDodge");
    refreshData();
}

// Works for both tabs: `step_` chooses the limit, the gain and which of the two level lines shows
// a next value.
void AccessoryStatsBlock::refreshData() {
    const AccessoryInfo* found = levelUpAccessoryOf(id_);
    if (!found) return;
    const AccessoryInfo& info = *found;
    const bool isLevel = step_ == Step::Level;
    // The last step is reached at the highest level on one tab, and when `reformCondition` no
    // longer holds on the other. An accessory can thus be final for levels and still open to
    // reform.
    const bool isFinal = isLevel ? info.level >= AccessoryInfo::kMaxLevel : !info.reformCondition();
    const auto gain = [&](AccessoryStat stat) {
        return isLevel ? info.getLevelAddDiff(stat) : info.getReLevelAddDiff(stat);
    };

    // The reform tab alone announces the next reform level, and the level tab alone the next
    // level; the other line shows its plain value.
    reLevel_->setString(Language::get(
        !isLevel && !isFinal ? texts::accessory::kReformLevelNext : texts::accessory::kReformLevelFinal, info.reLevel));
    level_->setString(
        Language::get(isLevel && !isFinal ? texts::accessory::kLevelNext : texts::accessory::kLevelFinal, info.level));
    // A kind that adds life shows life as its main bonus; all others show attack, even if that is
    // 0.
    const bool isHp = info.getAdd(AccessoryStat::life) > 0;
    const AccessoryStat main = isHp ? AccessoryStat::life : AccessoryStat::attack;
    if (isFinal) {
        // Bonuses are divided by 100 before they are shown, so 1200 appears as 12. The hit or
        // dodge line further down passes its value undivided.
        mainBonus_->setString(Language::get(isHp ? texts::accessory::kHpFinal : texts::accessory::kAttackFinal,
                                            accessory::cutDecimal(info.getAdd(main) / 100)));
    } else {
        mainBonus_->setString(Language::get(isHp ? texts::accessory::kHpGain : texts::accessory::kAttackGain,
                                            accessory::cutDecimal(info.getAdd(main) / 100),
                                            accessory::cutDecimal(gain(main) / 100)));
    }
    if (secondBonus_) {
        // `init` made this line because a bonus was found, and the dereference counts on that
        // still being so after a level-up or a reform.
        const BonusKeys& keys = *secondBonusOf(info);
        secondBonus_->setString(isFinal
                                    ? Language::get(keys.plain, accessory::cutDecimal(info.getAdd(keys.stat) / 100))
                                    : Language::get(keys.withGain, accessory::cutDecimal(info.getAdd(keys.stat) / 100),
                                                    accessory::cutDecimal(gain(keys.stat) / 100)));
    }
    if (rate_) {
        // Without a next level there is no chance to name, so the line is hidden, though its text
        // is still set.
        rate_->setVisible(!isFinal);
        rate_->setString(Language::get(texts::accessory::kSuccessRate, info.getSuccessRate()));
    }
    if (hitOrDodge_) {
        // A kind adds either hit or dodge, never both.
        const auto kind = *info.judgeHitOrDodge();
        const double value = info.getAdd(kind.stat);
        if (!isLevel && !isFinal) {
            const double next = info.getReLevelAddDiff(kind.stat);
            // Before a reform the line depends on the gain: a value above 0 is hidden too if the
            // reform adds nothing to it. In the other cases the value itself decides.
            hitOrDodge_->setVisible(next > 0);
            hitOrDodge_->setString(
                Language::get(std::string{kind.uc2}, accessory::cutDecimal(value), accessory::cutDecimal(next)));
        } else {
            hitOrDodge_->setVisible(value > 0);
            hitOrDodge_->setString(Language::get(std::string{kind.uc1}, accessory::cutDecimal(value)));
        }
    }
}

// Level up

void LevelUpView::init() {
    stats_ = add<AccessoryStatsBlock>(id_, AccessoryStatsBlock::Step::Level);
    stats_->setPosition(
        {(getWidth() - AccessoryStatsBlock::kSize.width) / 2, getHeight() - AccessoryStatsBlock::kSize.height - 10});
    // The button is placed from the block's lower edge and the cost rows from the button, so a
    // change in the block's height moves them all.
    const double buttonY = stats_->getPosition().y - kButtonGap;
    const auto button = add<Button>(Language::get(texts::accessory::kLevelUpButton), ButtonType::BigGreen);
    button->setName("levelUpButton");
    button->setPosition({getWidth() / 2, buttonY});
    onClickHeld(*button, {this, &LevelUpView::levelUp});
    button_ = button;

    // Adds one way to pay and fills the three handles passed by reference. It returns the picture,
    // which the item row keeps in order to grey it.
    const auto addRow = [&](int row, const std::string& icon, const std::string& name, Handle<XMLLabel>& need,
                            Handle<Node>& box, Handle<Node>& tick, protocol::LevelUpType type) {
        // With the button at 400, the gold row lies at 316 and the item row at 226.
        const double y = buttonY - kCostRowsBelowButton - row * kCostRowHeight;
        const auto picture = popup::addIcon(*this, icon, {110, y}, 70);
        popup::addText(*this, name, {170, y + 2, 320, 34});
        need = popup::addText(*this, "", {170, y - 34, 320, 34});
        need->setName(row == 0 ? "goldNeed" : "itemNeed");
        // Box and tick share one layout 70 wide, which takes the tap. `box` refers to that layout,
        // so hiding it hides the tick as well. Its corner is set 35 off so that its centre falls
        // at 520.
        const auto area = make<Layout>(Size{70, 70});
        box = addChild(area);
        area->setPosition({520 - 35, y - 35});
        popup::addPicture(*area, "checkBottom.png", {35, 35});
        tick = popup::addPicture(*area, "needEnoughIcon.png", {35, 35});
        area->setName(row == 0 ? "goldBox" : "itemBox");
        BaseButton::extend(area);
        area->onClick(this, [this, type] { choose(type); });
        return picture;
    };
    addRow(0, IconManager::pathOf(Prop_temp.at(kGoldSid).propIcon), Language::get(texts::accessory::kPayGold),
           goldNeed_, goldBox_, goldTick_, protocol::LevelUpType::Gold);
    itemIcon_ = addRow(1, IconManager::pathOf(Prop_temp.at(kLevelUpItem).propIcon),
                       Language::get(texts::accessory::kPayItem, Language::get(Prop_temp.at(kLevelUpItem).prop)),
                       itemNeed_, itemBox_, itemTick_, protocol::LevelUpType::Items);
    // Gold is the way to pay at the start. The call must follow both rows, as it sets both ticks.
    choose(protocol::LevelUpType::Gold);

    AccessoryBox& box = AccessorySystemManager::get().getAccessoryBox();
    listen(box, AccessoryBox::EVT_LEVEL_UP_SUCCESS_REFRESH, &LevelUpView::refreshData);
    // A reform changes the reform level, which the block on this tab shows too.
    listen(box, AccessoryBox::EVT_REFORM_SUCCESS_REFRESH, &LevelUpView::refreshData);
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &LevelUpView::refreshData);
    // Follows the one item that pays for levels; changes in other props cannot alter this tab,
    // save for a full reset.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(kLevelUpItem), &LevelUpView::refreshData);
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &LevelUpView::refreshData);
    refreshData();
}

// Keeps the ticks in step with the type that `levelUp` will send, so exactly one is shown. Whether
// the player can afford it is asked at the press.
void LevelUpView::choose(protocol::LevelUpType type) {
    levelUpType_ = type;
    goldTick_->setVisible(type == protocol::LevelUpType::Gold);
    itemTick_->setVisible(type == protocol::LevelUpType::Items);
}

void LevelUpView::refreshData() {
    const AccessoryInfo* info = levelUpAccessoryOf(id_);
    if (!info) return;
    stats_->refreshData();
    const bool isFinal = info->level >= AccessoryInfo::kMaxLevel;
    // The loop needs one element type for the whole list, so the label handles are turned into
    // node handles.
    for (const Handle<Node>& part : {button_, Handle<Node>{goldNeed_}, Handle<Node>{itemNeed_}, goldBox_, itemBox_})
        part->setVisible(!isFinal);
    if (isFinal) return;
    const double gold = PlayerInstance::get().getGold();
    const auto goldCost = static_cast<double>(info->levelUpCost());
    // Having just enough counts as met: 500 gold against a cost of 500 is not short, and `levelUp`
    // draws the line at the same place.
    goldNeed_->setString(costLine(gold, goldCost, gold < goldCost));
    const int items = PropsInfoMgr::get().getPlayerPropByID(kLevelUpItem);
    const int itemCost = info->levelUpCostAccessoryPropNums();
    itemNeed_->setString(costLine(items, itemCost, items < itemCost));
    itemIcon_->setIsGray(items < itemCost);
}

// Checks the level cap before the cost, so a capped accessory says so even when the player is also
// short of gold. Only the chosen way to pay is checked.
void LevelUpView::levelUp() {
    const AccessoryInfo* info = levelUpAccessoryOf(id_);
    if (!info) return;
    if (!info->levelUpCondition(PlayerInstance::get().getPlayerLevel())) {
        MUIPop::toast(Language::get(texts::accessory::kLevelCapped));
        return;
    }
    if (levelUpType_ == protocol::LevelUpType::Gold && PlayerInstance::get().getGold() < info->levelUpCost()) {
        MUIPop::toast(Language::get(texts::accessory::kNotEnoughGold));
        return;
    }
    if (levelUpType_ == protocol::LevelUpType::Items &&
        PropsInfoMgr::get().getPlayerPropByID(kLevelUpItem) < info->levelUpCostAccessoryPropNums()) {
        MUIPop::toast(Language::get(texts::accessory::kNotEnoughParts));
        return;
    }
    // Unowned: a toast about a reply is shown also when the window has closed.
    Command::levelUpAccessory(levelUpType_, id_, Callback<bool>::unowned([](bool hasRisen) {
                                  // A paid level-up can still fail, and the reply says which it
                                  // was, so both outcomes need a text.
                                  MUIPop::toast(Language::get(hasRisen ? texts::accessory::kLevelUpSucceeded
                                                                       : texts::accessory::kLevelUpFailed));
                              }));
}

// Reform

void ReformView::init() {
    stats_ = add<AccessoryStatsBlock>(id_, AccessoryStatsBlock::Step::Reform);
    stats_->setPosition(
        {(getWidth() - AccessoryStatsBlock::kSize.width) / 2, getHeight() - AccessoryStatsBlock::kSize.height - 10});
    const double buttonY = stats_->getPosition().y - kButtonGap;
    const auto button = add<Button>(Language::get(texts::accessory::kReformButton), ButtonType::BigPurple);
    button->setName("reformButton");
    button->setPosition({getWidth() / 2, buttonY});
    onClickHeld(*button, {this, &ReformView::reform});
    button_ = button;

    // This reference is used during `init` only; later redraws look the accessory up again.
    const AccessoryInfo& info = *levelUpAccessoryOf(id_);
    const PropRow& blueprint = Prop_temp.at(info.row().bluePrintSid);
    // The single cost row lies 60 + 90 = 150 below the button's centre.
    const double y = buttonY - kButtonGap - kCostRowHeight;
    popup::addIcon(*this, IconManager::pathOf(blueprint.propIcon), {110, y}, 70);
    popup::addText(*this, Language::get(texts::accessory::kBlueprintRow, Language::get(blueprint.prop)),
                   {170, y + 2, 400, 34});
    need_ = popup::addText(*this, "", {170, y - 34, 400, 34});
    need_->setName("blueprintNeed");

    AccessoryBox& box = AccessorySystemManager::get().getAccessoryBox();
    listen(box, AccessoryBox::EVT_LEVEL_UP_SUCCESS_REFRESH, &ReformView::refreshData);
    listen(box, AccessoryBox::EVT_REFORM_SUCCESS_REFRESH, &ReformView::refreshData);
    // The count of blueprints is read at every redraw; a made or decomposed one changes it.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(info.row().bluePrintSid),
           &ReformView::refreshData);
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &ReformView::refreshData);
    refreshData();
}

// An empty `reformCost` means that no further reform is open: the button and the need are hidden,
// and the cost is not read.
void ReformView::refreshData() {
    const AccessoryInfo* info = levelUpAccessoryOf(id_);
    if (!info) return;
    stats_->refreshData();
    const std::optional<int> cost = info->reformCost();
    button_->setVisible(cost.has_value());
    need_->setVisible(cost.has_value());
    if (!cost) return;
    const int owned = PropsInfoMgr::get().getPlayerPropByID(info->row().bluePrintSid);
    need_->setString(costLine(owned, *cost, owned < *cost));
}

void ReformView::reform() {
    const AccessoryInfo* info = levelUpAccessoryOf(id_);
    // The cost is asked for again, as a press may follow the last reform before a redraw has
    // hidden the button. It also makes the dereference in the next check valid.
    if (!info || !info->reformCost()) return;
    if (PropsInfoMgr::get().getPlayerPropByID(info->row().bluePrintSid) < *info->reformCost()) {
        MUIPop::toast(Language::get(texts::accessory::kNotEnoughBlueprints));
        return;
    }
    // Unlike a level-up, the reply brings no success flag, so there is a single text.
    Command::reformAccessory(id_,
                             Callback<>::unowned([] { MUIPop::toast(Language::get(texts::accessory::kReformed)); }));
}

}  // namespace morvask
