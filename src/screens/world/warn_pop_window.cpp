/*
 * Shows the incoming attacks held by warnBox() in a pop-up, one row to a warning. show opens it,
 * init ties updateRows to the queue's add and remove events and to a reset of the user info, and
 * updateRows matches rows_ to the warnings. In between, a row redraws itself on the time event of
 * its own key. A row keeps the key and not the warning, so each refresh reads the current data.
 */
#include "screens/world/warn_pop_window.h"

#include "base/unit_conversion.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/player/user_info_mgr.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/popup_parts.h"
#include "ui/text/xml_decoder.h"

namespace morvask {
namespace {

constexpr Size kWarnSize{630, 790};
constexpr Rect kFrameCentre{80, 216, 1, 1};
constexpr double kFrameInset = 16;
constexpr double kWarnListTop = 130;
constexpr double kWarnListBottom = 100;
constexpr double kWarnRowGap = 12;

constexpr Size kRowSize{550, 120};
constexpr double kIconLeft = 10;
// The first text line of a row. addLine steps down by the height of 36, so the three lines sit at
// y 78, 42 and 6.
constexpr Rect kWarnFirstLine{104, 78, 400, 36};

WarnBox& warnBox() {
    return WarnQueueManager::get().warnBox;
}

}  // namespace

/// Who attacks where, and when.
class WarnPopWindow::WarnItem : public Layout {
public:
    explicit WarnItem(WarnBox::Key key) : Layout{kRowSize}, key_{std::move(key)} {}

    void refresh() {
        // The lookup throws for a key that is gone, so updateRows must take such a row away before
        // it refreshes the rest.
        const WarnInfo& warning = warnBox().warnings().at(key_);
        // The label reads XML, so markup characters in a player's name have to be escaped.
        attacker_->setString(Language::get(texts::world::kAttacker, XMLDecoder::escape(warning.attackerName)));
        place_->setString(Language::get(texts::world::kLocation, warning.x, warning.y));
        time_->setString(
            Language::get(texts::world::kArrives, UnitConversion::handleTime4(std::max(warning.remainingSec, 0.0))));
    }

private:
    void init() override {
        REL::relParent(add<Scale9Sprite>("worldPopMiddleFrame.png"));
        REL::toParent(H::Left, V::Middle, add<Sprite>("barOfArmyAttack.png"), kIconLeft);
        attacker_ = addLine(0);
        place_ = addLine(1);
        time_ = addLine(2);
        listen(warnBox(), WarnBox::EVT_TIME_REFRESH.of(key_.first.number(), key_.second), &WarnItem::refresh);
    }

    Handle<XMLLabel> addLine(int index) {
        return popup::addText(
            *this, "", {kWarnFirstLine.origin() - Vec2{0, index * kWarnFirstLine.height}, kWarnFirstLine.size()});
    }

    WarnBox::Key key_;
    Handle<XMLLabel> attacker_;
    Handle<XMLLabel> place_;
    Handle<XMLLabel> time_;
};

void WarnPopWindow::show() {
    if (warnBox().warnings().empty()) return;
    MUIAlter_custom::show({.info = make<WarnPopWindow>()});
}

WarnPopWindow::WarnPopWindow() : Layout{kWarnSize} {}

void WarnPopWindow::init() {
    setTouchEnabled(true);
    addFrame();
    // 790 less 130 above and 100 below leaves the list 560 high.
    list_ = add<ListView>(Size{kRowSize.width, kWarnSize.height - kWarnListTop - kWarnListBottom});
    list_->setItemsMargin(kWarnRowGap);
    REL::toParent(H::Center, V::Top, list_, 0, kWarnListTop);

    listen(warnBox(), WarnBox::EVT_ADD_SINGLE_QUEUE_REFRESH, &WarnPopWindow::updateRows);
    listen(warnBox(), WarnBox::EVT_REMOVE_SINGLE_QUEUE_REFRESH, &WarnPopWindow::updateRows);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &WarnPopWindow::updateRows);
    updateRows();
}

void WarnPopWindow::addFrame() {
    REL::relParent(add<Scale9Sprite>("worldPopFrame.png", kFrameCentre));
    const auto plate = add<Sprite>("worldPopTopTag.png");
    REL::toParent(H::Center, V::Top, plate, 0, kFrameInset);
    popup::addText(*this, Language::get(texts::world::kIncomingAttacks), plate->getBoundingBox(), H::Center);

    const auto close = add<Button>("", "alterCoseButton_normal.png");
    close->setName("btnClose");
    close->onClick(this, [this] { AbstractAlter::hideAround(*this); });
    REL::toParent(H::Right, V::Top, close, kFrameInset, kFrameInset);
}

// Compares whole sets instead of relying on what an event reports, so a repeated call adds no
// second row. With rows A and B and warnings B and C, A goes, C is added, and B and C are
// refreshed.
void WarnPopWindow::updateRows() {
    const auto& warnings = warnBox().warnings();
    for (const auto& [key, row] : rows_) {
        if (!warnings.contains(key)) row->removeFromParent();
    }
    // Entries are dropped in a second pass, by their empty handles, because the loop above is
    // still walking rows_.
    std::erase_if(rows_, [](const auto& entry) { return !entry.second; });

    for (const auto& [key, warning] : warnings) {
        if (!rows_.contains(key)) rows_[key] = list_->add<WarnItem>(key);
        rows_.at(key)->refresh();
    }
    if (warnings.empty()) AbstractAlter::hideAround(*this);
}

}  // namespace morvask
