/*
 * Asks before accessories are broken down and shows what comes back. The batch pop-up keeps a set
 * of chosen qualities; its confirm asks the accessory box whether the set yields anything and, if
 * so, opens the preview with the fragments and coins that the box works out. The preview can also
 * stand for one accessory, and its confirm sends the matching command. The preview closes when the
 * award arrives, the batch pop-up on the box's decompose event.
 */
#include "screens/accessory/warehouse/decompose_show_window.h"

#include "base/unit_conversion.h"
#include "game/accessory/accessory_system_manager.h"
#include "rules/props/prop_table.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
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

constexpr double kWidth = 400;
constexpr double kOneEntryHeight = 400;
constexpr double kEntryGap = 80;
// Serves only to find the gold row's icon in Prop_temp; the row's name comes from the texts.
constexpr PropSid kRefundGold = 1;

// The index is the quality number that goes into the selection, so the order here decides which
// quality a check box stands for.
constexpr std::array<const char*, BatchdecomposeAccessoryPopWindow::kOfferedQualities> kQualityNames{
    texts::accessory::kBasic, texts::accessory::kFine, texts::accessory::kElite};

}  // namespace

// The preview

void DecomposeShowWindow::show(std::vector<SidCount> blueFrags, Kind kind, std::int64_t decomposeCoin) {
    MUIPop::panel(Language::get(texts::accessory::kDecomposePreview),
                  make<DecomposeShowWindow>(std::move(blueFrags), kind, decomposeCoin));
}

// Two or more kinds of fragments add one gap: 480 high instead of 400. With gold, the lowest row
// then stands at 200 either way: 280 and 200 for one kind, 360, 280 and 200 for two. The size is
// read before the vector is moved, as the base is initialised ahead of the members.
DecomposeShowWindow::DecomposeShowWindow(std::vector<SidCount> blueFrags, Kind kind, std::int64_t decomposeCoin)
    : Layout{{kWidth, kOneEntryHeight + (blueFrags.size() > 1 ? kEntryGap : 0)}},
      blueFrags_{std::move(blueFrags)},
      kind_{kind},
      decomposeCoin_{decomposeCoin} {}

void DecomposeShowWindow::init() {
    setName("decomposePreview");
    const double top = getHeight();
    popup::addText(*this, Language::get(texts::accessory::kDecomposeGives), {20, top - 70, kWidth - 40, 50}, H::Center);
    double y = top - 120;
    // Each call lowers y by one gap, so the order of the calls is the order of the rows from the
    // top.
    const auto addEntry = [&](PropSid sid, const std::string& name, const std::string& amount, const char* tag) {
        popup::addIcon(*this, IconManager::pathOf(Prop_temp.at(sid).propIcon), {80, y}, 100 * IconManager::baseScale);
        popup::addText(*this, name, {130, y, 250, 34});
        const auto label = popup::addText(*this, amount, {130, y - 34, 250, 34});
        label->setName(tag);
        y -= kEntryGap;
    };
    for (const SidCount& entry : blueFrags_) {
        const auto sid = static_cast<PropSid>(entry.sid);
        addEntry(sid, Language::get(Prop_temp.at(sid).prop), Language::get(texts::accessory::kTimesAmount, entry.count),
                 sid == propSid::kNormalFragment ? "normalFragments" : "highFragments");
    }
    // A refund of zero gets no row.
    if (decomposeCoin_ > 0)
        addEntry(kRefundGold, Language::get(texts::accessory::kGold),
                 Language::get(texts::accessory::kGoldAmount,
                               UnitConversion::unitTrans(static_cast<double>(decomposeCoin_))),
                 "refundGold");

    const auto cancel = add<Button>(Language::get(texts::accessory::kCancelDecompose), ButtonType::LongGray);
    cancel->setName("cancel");
    cancel->setPosition({98, 46});
    cancel->onClick(this, [this] { AbstractAlter::hideAround(*this); });
    const auto confirm = add<Button>(Language::get(texts::accessory::kConfirm), ButtonType::LongRed);
    confirm->setName("confirm");
    confirm->setPosition({302, 46});
    onClickHeld(*confirm, {this, &DecomposeShowWindow::confirm});
}

void DecomposeShowWindow::confirm() {
    // The answer may come after this window is gone; the handle then tests false, where a captured
    // this would dangle.
    const Handle<Node> self{this};
    // Unowned: the decomposition closes the pop-ups under this one, and the award is shown in any case.
    const auto done = Command::AwardCallback::unowned([self](const protocol::AwardData& award) {
        if (self) AbstractAlter::hideAround(*self);
        AwardDataDecoder::showSuccessWindow(award);
    });
    // A batch carries its qualities; a single accessory has none and goes by its id.
    if (kind_.qualities) {
        Command::batchDecomposeAccessory(*kind_.qualities, done);
    } else {
        Command::decomposeAccessory(kind_.id, done);
    }
}

// The batch

void BatchdecomposeAccessoryPopWindow::show() {
    MUIPop::panel(Language::get(texts::accessory::kBatchDecomposeTitle), make<BatchdecomposeAccessoryPopWindow>());
}

void BatchdecomposeAccessoryPopWindow::init() {
    setName("batchDecomposePop");
    popup::addText(*this, Language::get(texts::accessory::kChooseQualities), {20, 320, 360, 60}, H::Center);
    for (int quality = 0; quality < kOfferedQualities; ++quality) {
        // The rows stand at 280, 220 and 160; tap areas 56 high around them leave 4 free between
        // neighbours.
        const double y = 280 - quality * 60;
        marks_[quality] = popup::addCheckBox(*this, {110, y});
        popup::addText(*this, Language::get(kQualityNames.at(quality)), {150, y - 20, 200, 40});
        popup::addTapArea(*this, fmt::format("quality{}", quality), {80, y - 28, 260, 56},
                          {this, [this, quality] { toggle(quality); }});
    }
    const auto all = add<Button>(Language::get(texts::accessory::kSelectAll), ButtonType::LongBlue);
    all->setName("selectAll");
    all->setPosition({98, 46});
    all->onClick(this, &BatchdecomposeAccessoryPopWindow::selectAll);
    const auto confirm = add<Button>(Language::get(texts::accessory::kConfirm), ButtonType::LongRed);
    confirm->setName("confirm");
    confirm->setPosition({302, 46});
    confirm->onClick(this, &BatchdecomposeAccessoryPopWindow::confirm);
    // Cancelling the preview leaves this window and its marks as they were, ready for another
    // choice.
    listen(AccessorySystemManager::get().getAccessoryBox(), AccessoryBox::EVT_DECOMPOSE_ACCESSORY_REFRESH,
           [this] { AbstractAlter::hideAround(*this); });
}

void BatchdecomposeAccessoryPopWindow::toggle(int quality) {
    selection_.set(quality, !selection_.contains(quality));
    showMarks();
    // Read after the flip, so the log gets the new state.
    logChoice("CheckBox", fmt::format("quality{}", quality), selection_.contains(quality));
}

// Clears the set only if all three are chosen, otherwise fills it: with 0 and 2 chosen, the first
// tap adds 1 and the second empties the set. The state is worked out in full before the second
// loop overwrites it.
void BatchdecomposeAccessoryPopWindow::selectAll() {
    bool isAll = true;
    for (int quality = 0; quality < kOfferedQualities; ++quality) isAll = isAll && selection_.contains(quality);
    for (int quality = 0; quality < kOfferedQualities; ++quality) selection_.set(quality, !isAll);
    showMarks();
    logChoice("CheckBox", "selectAll", !isAll);
}

// The marks keep no choice of their own; whatever changes selection_ has to call this afterwards.
void BatchdecomposeAccessoryPopWindow::showMarks() {
    for (int quality = 0; quality < kOfferedQualities; ++quality)
        marks_[quality]->setVisible(selection_.contains(quality));
}

// A refused selection ends in a toast and leaves the window open. Otherwise the preview gets the
// same selection that its figures were worked out from, so the command matches what was shown.
void BatchdecomposeAccessoryPopWindow::confirm() {
    const AccessoryBox& box = AccessorySystemManager::get().getAccessoryBox();
    if (!box.judgeIsBatchDecomposeAccessory(selection_)) {
        MUIPop::toast(Language::get(texts::accessory::kNothingToDecompose));
        return;
    }
    DecomposeShowWindow::show(box.getBatchDecomposeAccessoryBlueFragNum(selection_),
                              DecomposeShowWindow::Kind::batch(selection_),
                              box.getBatchDecomposeAccessoryCoinsByQuality(selection_));
}

}  // namespace morvask
