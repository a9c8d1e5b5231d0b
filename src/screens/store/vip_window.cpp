/*
 * Shows the player's VIP progress above a list of what the levels give. The window makes the frame
 * and the view; the view builds the header and the list, then refreshes the header now and on each
 * change of the VIP points. The rows are built from the VIP table, and a row decides while it is
 * being made whether it shows its privileges or a lock. A change of points refreshes the header
 * alone, so rows already made keep the form they were given.
 */
#include "screens/store/vip_window.h"

#include <array>

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "rules/player/vip_table.h"
#include "screens/common/staggered_fill.h"
#include "screens/store/store_texts.h"
#include "screens/store/vip_progress.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"
#include "ui/windows/common_cfg.h"

namespace morvask {
namespace {

constexpr double kViewTop = 20;
// The progress block has to fit in this height: its two hint lines start 78 and 78 + 34 = 112 from
// the top.
constexpr Size kHeaderSize{632, 148};
/// The lines stop short of the button.
constexpr VipProgress::Places kProgressPlaces{
    .emblem = {20, 10}, .bar = {210, 22}, .hint = {20, 78}, .hintSpacing = 34, .hintWidth = 390};
constexpr double kButtonMargin = 10;

constexpr double kListLeft = 6;
constexpr double kListRight = 6;
// Leaves 2 between the list's back and the header, which is 148 high.
constexpr double kListTop = 150;
constexpr double kListBottom = 5;

constexpr Size kLockedRowSize{624, 150};
constexpr double kTitleLeft = 20;
constexpr double kTextTop = 60;
constexpr double kTextLeft = 20;
/// Beside the text, both sides together.
constexpr double kTextInset = 50;
// The row's height without its text: 60 above the text and 40 below it. A text 130 high makes a
// row of 230.
constexpr double kRowBaseHeight = 100;

/// What the list shows of a level, in order.
struct Privilege {
    // Null stands for freeTime, which getHtml reads by name and converts to int.
    int VipRow::*column;
    const char* key;
};
// The order here is the order on screen. Each text must take exactly one number, the value of its
// column.
constexpr std::array kPrivileges{
    Privilege{&VipRow::buildQueueCount, texts::store::kBuildQueues},
    Privilege{&VipRow::techQueueCount, texts::store::kResearchQueues},
    Privilege{&VipRow::pointCount, texts::store::kEnergyPurchases},
    Privilege{&VipRow::battleQueueCount, texts::store::kMarchesAtOnce},
    Privilege{&VipRow::supplyLineBuyNum, texts::store::kSupplyLineResets},
    Privilege{&VipRow::arenaChallengePointBuyNum, texts::store::kArenaPurchases},
    Privilege{&VipRow::donateNum, texts::store::kAllianceDonations},
    Privilege{&VipRow::formationNum, texts::store::kFormationsSaved},
    Privilege{&VipRow::marchSpeed, texts::store::kMarchTime},
    Privilege{&VipRow::produceSpeed, texts::store::kProductionSpeed},
    Privilege{&VipRow::reconstructSpeed, texts::store::kRefitSpeed},
    Privilege{&VipRow::techSpeed, texts::store::kResearchSpeed},
    Privilege{&VipRow::checkPointExp, texts::store::kCampaignExperience},
    Privilege{&VipRow::steelAdd, texts::store::kIronOutput},
    Privilege{&VipRow::oilAdd, texts::store::kOilOutput},
    Privilege{&VipRow::siliconAdd, texts::store::kSiliconOutput},
    Privilege{nullptr, texts::store::kFreeSpeedUp},
    Privilege{&VipRow::needGems, texts::store::kDiamondsForLevel},
};

}  // namespace

void VIPWindow::init() {
    setWindowTitle(Language::get(texts::store::kVip));
    const auto frame = add<ImageView>("viewBack.png", Stretch::Nine);
    REL::relParent(frame);
    const Size area = uiContainer()->getContentSize();
    const auto view = add<VIPView>(Size{area.width, area.height - kViewTop - CommonCfg::BOTTOM_CONTAINER_HEIGTH});
    REL::toParent(H::Left, V::Top, view, 0, kViewTop);
}

void VIPView::init() {
    setName("vipView");
    initTop();
    initBottom();
    // The refresh reads progress_, which is empty until initTop has filled it, so both the
    // listener and the first call come after the two builders.
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::vipPoint, &VIPView::refreshVipData);
    refreshVipData();
}

void VIPView::initTop() {
    const auto header = add<ImageView>("vipBottomFrame.png", Stretch::Nine);
    header->setContentSize(kHeaderSize);
    REL::toParent(H::Center, V::Top, header);

    // Made here and not with the view, because it needs the header as its parent.
    progress_.emplace(*header, kProgressPlaces);

    const auto toStore = header->add<Button>(Language::get(texts::store::kBuyDiamonds), "bigButton_purple_normal.png",
                                             "bigButton_general_down.png");
    toStore->setName("toStore");
    REL::toParent(H::Right, V::Bottom, toStore, kButtonMargin, kButtonMargin);
    toStore->onClick(this, &VIPView::toStore);
}

void VIPView::initBottom() {
    const auto back = add<ImageView>("vipBack.png", Stretch::Nine);
    REL::relParent(back, kListLeft, kListRight, kListTop, kListBottom);
    // The list copies the size of its back, so the back has to be stretched to its margins first.
    listView_ = back->add<ListView>(back->getContentSize());
    listView_->setName("vipLevels");
    const double width = listView_->getContentSize().width;
    std::vector<int> levels;
    for (const VipRow& row : Vip) levels.push_back(row.level);
    // Rows below the view come at once with the first that reaches past it, so that the window opens quickly.
    fillStaggeredInSight(*listView_, levels,
                         [this, width](int level) { return listView_->add<VIPItem>(width, level); });
}

void VIPView::toStore() {
    VipManager::switchIapWindow();
}

void VIPView::refreshVipData() {
    progress_->refresh();
}

std::string VIPItem::getHtml(int level) {
    const VipRow& row = vipRow(level);
    std::string html;
    for (const auto& [column, key] : kPrivileges) {
        // The conversion drops any fraction before the test below, so a free time under 1 gives no
        // line.
        const auto value = column ? row.*column : static_cast<int>(row.freeTime);
        // A value of zero or less means that the level lacks the privilege, and its line is left
        // out.
        if (value <= 0) continue;
        // The break goes before a line and only when one is already there, so skipped privileges
        // leave no blank lines: three values above zero give two breaks.
        if (!html.empty()) html += "<br/>";
        html += Language::get(key, value);
    }
    return html;
}

void VIPItem::init() {
    setName("vipLevel" + std::to_string(level_));
    // Both conditions are needed. At VIP level 9, rows 11 and up are locked while row 10 shows its
    // text; from level 10 on no row is locked.
    if (level_ >= kFirstHiddenLevel && UserInfo::get().vipLevel < kTopLevelsShownFrom) return initVip();

    // The inset covers 20 on the left and 30 on the right: in a row 620 wide the text is 570 wide
    // and runs from 20 to 590.
    const auto text = add<XMLLabel>(getHtml(level_), CssStyles::default22, Size{width_ - kTextInset, 0});
    text->setAutoSizeLabel(AutoSize::Height);
    text->updateView();
    text->setName("privileges");
    // The text has been updated by now, so its height is final. The row takes its size before its
    // children are placed against its edges.
    setContentSize({width_, kRowBaseHeight + text->getContentSize().height});
    REL::toParent(H::Left, V::Top, text, kTextLeft, kTextTop);
    const auto band = add<ImageView>("vipTag.png");
    REL::toParent(H::Center, V::Top, band);
    const auto title =
        band->addChild(XMLLabel::fitted(Language::get(texts::store::kVipLevel, level_), CssStyles::itemTitle24));
    REL::toParent(H::Left, V::Middle, title, kTitleLeft);
}

void VIPItem::initVip() {
    // A fixed size, since there is no text to measure.
    setContentSize(kLockedRowSize);
    const auto band = add<ImageView>("vipTag.png");
    REL::toParent(H::Center, V::Top, band);
    const auto title =
        band->addChild(XMLLabel::fitted(Language::get(texts::store::kVipLevel, level_), CssStyles::itemTitle24));
    REL::toParent(H::Left, V::Middle, title, kTitleLeft);
    const auto lock = add<Sprite>("campaignItemLock.png");
    lock->setName("locked");
    REL::toParent(H::Center, V::Bottom, lock, 0, 8);
}

}  // namespace morvask
