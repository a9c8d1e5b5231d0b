/*
 * Lists the blueprints in the player's bag and lets each be made into an accessory or decomposed
 * in a chosen amount. The bag in PropsInfoMgr is the shared state: a row listens for its own prop
 * and leaves the list when none is left, while the view listens for gained props and adds the rows
 * that are missing. Making and decomposing just send commands and never edit the list themselves.
 * The amount in the decompose window passes through one clamp, which also sets the state of the
 * step buttons.
 */
#include "screens/accessory/warehouse/blue_print_view.h"

#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "rules/accessory/accessory_tables.h"
#include "rules/props/prop_table.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

// Both buttons hang from the lower right corner with the same side inset, so the make button
// stands 62 above the decompose button.
constexpr Vec2 kDecomposeInset{15, 8};
constexpr Vec2 kMakeInset{15, 70};

bool isBlueprint(int sid) {
    // A prop counts as a blueprint exactly when the tables give an accessory for it.
    return accessoryOfBluePrint(sid) != nullptr;
}

// The name doubles as the key of a row: the item takes it in init, and addRow searches for it to
// avoid a second row for the same sid. Both have to build it here.
std::string rowName(int sid) {
    return fmt::format("blueprint{}", sid);
}

}  // namespace

// A row

void BluePrintItem::init() {
    const PropRow& prop = Prop_temp.at(sid_);
    setName(rowName(sid_));
    icon->loadTexture(IconManager::pathOf(prop.propIcon));
    title->setString(Language::get(texts::accessory::kBlueprintTitle, Language::get(prop.prop)));
    describe->setCssStyle(CssStyles::default20);
    describe->setString(PlayerInstance::getPropDescripe2(sid_));

    btnUse->setName("decompose");
    btnUse->setType(ButtonType::Purple);
    btnUse->setString(Language::get(texts::accessory::kDecomposeBlueprint));
    REL::toParent(H::Right, V::Bottom, btnUse, kDecomposeInset.x, kDecomposeInset.y);
    btnUse->onClick(this, &BluePrintItem::decomposeLogic);
    const auto make = add<Button>(Language::get(texts::accessory::kMake), ButtonType::Blue);
    make->setName("make");
    REL::toParent(H::Right, V::Bottom, make, kMakeInset.x, kMakeInset.y);
    make->onClick(this, &BluePrintItem::makeLogic);

    // Narrowed to this sid, so changes of other props do not wake the row.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(sid_), &BluePrintItem::refreshData);
    refreshData();
}

void BluePrintItem::refreshData() {
    const int owned = PropsInfoMgr::get().getPlayerPropByID(sid_);
    // This also covers a row whose blueprint was used up between the collecting of the sids and
    // the row's own init, since init ends with this refresh.
    if (owned <= 0) {
        removeFromParent();
        if (listView_) listView_->refreshView();
        return;
    }
    hasUse->setString(Language::get(texts::accessory::kOwned, owned));
}

void BluePrintItem::makeLogic() {
    const AccessoryRow* made = accessoryOfBluePrint(sid_);
    // Without an accessory to make there is nothing to ask, so the click ends here.
    if (!made) return;
    const int sid = sid_;
    // Unowned: only the sid is captured; the row may be gone once the last blueprint is used.
    MUIPop::MUIImmediate(Language::get(texts::accessory::kMakeQuestion, Language::get(Prop_temp.at(sid).prop),
                                       Language::get(made->name)),
                         Callback<>::unowned([sid] {
                             // The toast waits for the command's callback; saying yes to the
                             // question does not announce anything by itself.
                             Command::makeAccessory(sid, Callback<>::unowned([] {
                                                        MUIPop::toast(Language::get(texts::accessory::kMade));
                                                    }));
                         }));
}

void BluePrintItem::decomposeLogic() {
    // The window gets the sid and not the row, so it does not depend on the row staying in the
    // list.
    DecomposePopWindow::show(sid_);
}

// The list

void BluePrintView::init() {
    setName("blueprints");
    list_ = add<ListView>(Size{getWidth() - 24, getHeight() - 8});
    list_->setName("blueprintList");
    list_->setItemsMargin(8);
    list_->setBounceEnabled(true);
    list_->setPosition({12, 4});
    fill();
    // A blueprint that was not held has no row to listen for it, so the view has to hear of it.
    // For one that has a row, addRow finds that row and the row updates its own count.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::propGained,
           [this](const PropInfo& info) { gained(info.sid); });
    // A silent login replaces the bag without the events of each item.
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &BluePrintView::fill);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &BluePrintView::fill);
}

void BluePrintView::fill() {
    std::vector<int> sids;
    // Entries with a count of 0 are left out, as their rows would remove themselves at their first
    // refresh.
    for (const PropInfo& info : PropsInfoMgr::get().getAllBluePrint())
        if (info.num > 0) sids.push_back(info.sid);
    // Rows are added without an index and so go to the end, which keeps the order that
    // getAllBluePrint gives. Rows that are already there are returned and not doubled.
    fillStaggeredInSight(*list_, sids, [this](int sid) { return addRow(sid); });
}

Handle<Node> BluePrintView::addRow(int sid, std::optional<int> index) {
    if (Node* existing = list_->findChild(rowName(sid))) return existing;
    const auto row = make<BluePrintItem>(sid, *list_);
    // An index equal to the count means the end: with 3 rows, 0 to 2 insert before a row, and 3 is
    // appended like a call without an index.
    if (index && *index < list_->getItemCount()) {
        list_->insertCustomItem(row, *index);
    } else {
        list_->pushBackCustomItem(row);
    }
    list_->refreshView();
    return row;
}

void BluePrintView::gained(int sid) {
    // The event comes for gained props of other kinds too; those get no row here.
    if (!isBlueprint(sid)) return;
    // Its place among the blueprints held, highest first, counting only the rows already there.
    int index = 0;
    for (const Handle<Node>& item : list_->getItems()) {
        const auto* row = dynamic_cast<const BluePrintItem*>(item.get());
        // With rows 9, 7 and 4, a gained 5 counts 9 and 7 and gets index 2, between 7 and 4. A
        // gained 3 counts all three and goes to the end. This relies on the rows standing in
        // falling order of sid.
        if (row && row->sid() > sid) ++index;
    }
    addRow(sid, index);
}

// Decompose

void DecomposePopWindow::show(int sid) {
    // With none held there is no amount to choose, so no window opens.
    if (PropsInfoMgr::get().getPlayerPropByID(sid) <= 0) return;
    MUIPop::panel(Language::get(texts::accessory::kDecomposeBlueprints), make<DecomposePopWindow>(sid));
}

// The most is read once, when the window is made. It is at least 1 so that it never falls below
// minValue_, which std::clamp requires.
DecomposePopWindow::DecomposePopWindow(int sid)
    : Layout{kSize}, sid_{sid}, maxValue_{std::max(1, PropsInfoMgr::get().getPlayerPropByID(sid))} {}

void DecomposePopWindow::init() {
    setName("decomposeBlueprint");
    const PropRow& prop = Prop_temp.at(sid_);
    popup::addIcon(*this, IconManager::pathOf(prop.propIcon), {90, 330}, 100 * IconManager::baseScale);
    popup::addText(*this, Language::get(prop.prop), {150, 330, 330, 34}, H::Left, CssStyles::itemTitle24);
    // A sid without an accessory is looked up with quality 0.
    const int quality = accessoryOfBluePrint(sid_) ? accessoryOfBluePrint(sid_)->quality : 0;
    // The yield depends on the quality and not on the amount picked, so this line is written once.
    const SidCount yield = bluePrintFragments(quality);
    const auto rate = popup::addText(*this,
                                     Language::get(texts::accessory::kFragmentsEach, yield.count,
                                                   Language::get(Prop_temp.at(static_cast<PropSid>(yield.sid)).prop)),
                                     {20, 262, 460, 34}, H::Center);
    rate->setName("fragmentsEach");

    // The steps stand over the ends they lead to, Min and Max, with room between the two rows.
    constexpr double kSelectorY = 216;
    constexpr double kEndsY = 132;
    constexpr double kLeastX = 140;
    constexpr double kMostX = 360;
    const auto minus = add<Button>("", "buttonRed_normal.png");
    minus->setName("minus");
    minus->setPosition({kLeastX, kSelectorY});
    // Steps may ask for a value beyond the limits, such as 0 from 1; pick brings it back into
    // range.
    minus->onClick(this, [this] { pick(value_ - 1); });
    minus_ = minus;
    const auto plus = add<Button>("", "buttonInc_normal.png");
    plus->setName("plus");
    plus->setPosition({kMostX, kSelectorY});
    plus->onClick(this, [this] { pick(value_ + 1); });
    plus_ = plus;
    constexpr double kAmountWidth = 140;
    amount_ = add<XMLLabel>("", CssStyles::default24, Size{kAmountWidth, 40}, H::Center, V::Middle);
    amount_->setName("amount");
    // The label starts at (140 + 360 - 140) / 2 = 180 and ends at 320, so its middle, 250, lies
    // halfway between the two steps.
    amount_->setPosition({(kLeastX + kMostX - kAmountWidth) / 2, kSelectorY - 20});
    const auto least = add<Button>(Language::get(texts::accessory::kMin), ButtonType::Gray);
    least->setName("min");
    least->setPosition({kLeastX, kEndsY});
    least->onClick(this, [this] { pick(minValue_); });
    const auto most = add<Button>(Language::get(texts::accessory::kMax), ButtonType::Gray);
    most->setName("max");
    most->setPosition({kMostX, kEndsY});
    most->onClick(this, [this] { pick(maxValue_); });

    const auto confirm = add<Button>(Language::get(texts::accessory::kDecomposeButton), ButtonType::LongRed);
    confirm->setName("confirm");
    confirm->setPosition({250, 50});
    // The award can arrive after the window has closed. The callback is unowned so that it still
    // runs then, and it tests this handle before hiding the window; the award is shown in either
    // case.
    const Handle<Node> self{this};
    onClickHeld(*confirm, {this, [this, self] {
                               Command::decomposeBluePrint(
                                   sid_, value_,
                                   Command::AwardCallback::unowned([self](const protocol::AwardData& award) {
                                       if (self) AbstractAlter::hideAround(*self);
                                       AwardDataDecoder::showSuccessWindow(award);
                                   }));
                           }});
    // This fills the label and sets the steps for the first time, so it must follow the creation
    // of all three. It bypasses pick, so that opening the window is not logged as a choice.
    refreshMinAndMax(1);
}

void DecomposePopWindow::pick(int value) {
    refreshMinAndMax(value);
    // The least and the most rightly change nothing at their limit; the log still tells what they chose.
    logCountPicked("DecomposePopWindow", value_);
}

void DecomposePopWindow::refreshMinAndMax(int value) {
    // The clamped value is what the confirm button later sends. With 5 held, asking for 6 gives 5.
    value_ = std::clamp(value, minValue_, maxValue_);
    amount_->setString(Language::get(texts::accessory::kAmountOfMax, value_, maxValue_));
    // With 5 held, value 1 can just rise, 3 can go both ways and 5 can just fall. With 1 held the
    // limits are equal and both steps are off.
    const bool canLower = minValue_ != maxValue_ && value_ != minValue_;
    const bool canRaise = minValue_ != maxValue_ && value_ != maxValue_;
    minus_->setEnabled(canLower);
    minus_->setIsGray(!canLower);
    plus_->setEnabled(canRaise);
    plus_->setIsGray(!canRaise);
}

}  // namespace morvask
