/*
 * Builds the windows of activities that reward reaching a goal, one row for each tier, with a
 * shared layout and a TierWindowLook for the texts that differ. The two factories at the end turn
 * an activity's detail into tiers, a claim mask and a progress count; the window lists them and
 * hands each row its own copy of mask and progress. A row derives its state from those two in
 * refreshData and claims through Command. The reply brings a new mask, from which the same
 * refreshData redraws the row.
 */
#include "screens/activities/tiers/tier_reward_window.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "screens/activities/activities_texts.h"
#include "screens/activities/secretary_panel.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/popups/award_views.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kLineSize{400, 60};
constexpr double kLineLeft = 20;
constexpr double kTileLeft = 30;
constexpr double kTierTileGap = 20;
constexpr double kTierTileTop = 52;
// The whole width added around the heading: the plate grows by 20 and the label starts at 10,
// which leaves 10 on either side.
constexpr double kHeadingPadding = 20;
constexpr Size kHeadingSize{400, 38};
constexpr double kButtonRight = 20;
constexpr Size kProgressSize{200, 30};

}  // namespace

// A row

void TierRewardItem::init() {
    setName("tier" + std::to_string(tier_.sid + 1));
    const auto back = add<Sprite>("showBottom.png");
    REL::toParent(H::Center, V::Middle, back);

    // The two kinds of heading number their arguments differently. With progress 3 and need 5 one
    // text gets 3 and 5, the other only 5, so the flag and the text behind the key must agree.
    const std::string heading = look_.headingShowsProgress ? Language::get(look_.heading, progress_, tier_.need)
                                                           : Language::get(look_.heading, tier_.need);
    const auto label = add<XMLLabel>(heading, CssStyles::default22, kHeadingSize, H::Left, V::Middle);
    label->setName("tierHeading");
    label->setAutoSizeLabel(AutoSize::Width);
    // Lays the text out now, because the plate below takes its width from the label. A text 150
    // wide gives a plate of 170 by 38.
    label->updateView();
    const auto plate = addChild(make<ImageView>("daysBottom.png", Stretch::Nine), -1);
    plate->setContentSize({label->getContentSize().width + kHeadingPadding, kHeadingSize.height});
    REL::toParent(H::Left, V::Top, plate);
    label->setPosition({kHeadingPadding / 2, getHeight() - kHeadingSize.height});

    // Each entry of the award becomes one tile; an award without entries leaves the row without
    // tiles.
    const auto entries = AwardDataDecoder::awardResolve2(tier_.award);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto tile =
            add<AwardItem>(AwardItem::Options{.awardData = entries[index], .sizeScale = IconManager::baseScale});
        const Size size = tile->getContentSize();
        // Tiles run rightwards from 30 with gaps of 20: tiles 80 wide would start at 30, 130 and
        // 230. Subtracting the tile's height keeps their top edges 52 below the row's top whatever
        // their size.
        tile->setPosition({kTileLeft + static_cast<double>(index) * (size.width + kTierTileGap),
                           getHeight() - kTierTileTop - size.height});
    }

    button_ =
        add<Button>(Language::get(texts::activities::kClaim), "button_yellow_normal.png", "button_yellow_normal.png");
    button_->setTextShadow();
    button_->setName("claim");
    REL::toParent(H::Right, V::Bottom, button_, kButtonRight, 0);
    onClickHeld(*button_, {this, &TierRewardItem::claim});
    if (look_.progress) {
        const auto progress = add<XMLLabel>(Language::get(look_.progress, progress_, tier_.need), CssStyles::default20,
                                            kProgressSize, H::Right, V::Middle);
        progress->setName("tierProgress");
        // Sits just above the button and ends at the same right margin, so the button has to be
        // placed first.
        progress->setPosition({getWidth() - kButtonRight - kProgressSize.width, button_->getBoundingBox().top() + 2});
    }
    check_ = add<Sprite>("needEnoughIcon.png");
    // The mark can share the button's place because refreshData shows just one of the two.
    check_->setPosition(button_->getPosition());
    // Has to come last, as it uses both the button and the check mark.
    refreshData();
}

void TierRewardItem::refreshData() {
    // Reaching the need exactly is enough: 100 of 100 counts, 99 does not. A tier that is not
    // reached is Locked whatever its mask bit says.
    const bool reached = progress_ >= tier_.need;
    state_ = !reached ? State::Locked : (mask_ & claimBit(tier_.sid)) != 0 ? State::Claimed : State::Claimable;
    button_->setVisible(state_ != State::Claimed);
    // A locked tier keeps its button, grey and disabled; only a claimed one hides it.
    button_->setEnabled(state_ == State::Claimable);
    button_->setIsGray(state_ != State::Claimable);
    check_->setVisible(state_ == State::Claimed);
    if (state_ == State::Claimable) {
        addEff();
    } else {
        removeEff();
    }
}

// The kept handle stops a second effect from being laid over the first when refreshData runs again
// on a claimable row.
void TierRewardItem::addEff() {
    if (!shine_) shine_ = Effects::addEffect(button_, Effects::Kind::ButtonPolishing);
}

void TierRewardItem::removeEff() {
    if (shine_) shine_->removeFromParent();
    // Clearing the handle lets a later addEff make a new effect and makes shining() false.
    shine_ = {};
}

// Changes nothing in the row itself; its state moves on only when the reply reaches claimed.
void TierRewardItem::claim() {
    Command::joinDynamicAct(info_, info_.choose(tier_.sid), {this, &TierRewardItem::claimed});
}

void TierRewardItem::claimed(const protocol::TierClaim& reply) {
    // The reply's mask replaces the old one and must be stored before refreshData, which reads the
    // tier's bit from it. Only this row's copy changes.
    mask_ = reply.mark;
    AwardDataDecoder::showSuccessWindow(reply.awardData);
    refreshData();
}

// The window

void TierRewardWindow::init() {
    setWindowTitle(Language::get(look_.title));
    const Size area = uiContainer()->getContentSize();
    const auto top = activities::addSecretaryPanel(*this);
    double lineTop = 30;
    for (std::size_t index = 0; index < look_.lines.size(); ++index) {
        const auto line = top->add<XMLLabel>(Language::get(look_.lines[index]), CssStyles::default20,
                                             Size{kLineSize.width, 0}, H::Left, V::Top);
        line->setAutoSizeLabel(AutoSize::Height);
        // The label starts with height 0 and grows with its text, so it must be laid out before
        // its height is read for its own place and the next line's.
        line->updateView();
        const double indent = index == 0 ? 0 : 24;
        line->setPosition({kLineLeft + indent, activities::kTopPanel.height - lineTop - line->getContentSize().height});
        lineTop += line->getContentSize().height + 10;
    }

    const auto bottom = add<ImageView>("viewBack.png", Stretch::Nine);
    const double bottomHeight = area.height - activities::kTopPanel.height - 2 * activities::kTopGap;
    bottom->setContentSize({activities::kTopPanel.width, bottomHeight});
    REL::toParent(H::Center, V::Bottom, bottom);
    // Centred and 12 shorter than its background, which leaves 6 free above and below.
    list_ = bottom->add<ListView>(Size{TierRewardItem::kSize.width, bottomHeight - 12});
    list_->setName("tierList");
    list_->setBounceEnabled(true);
    REL::toParent(H::Center, V::Middle, list_);
    // Rows keep references to the info and to the window's look_, so both must outlive them; tier,
    // mask and progress are the row's own copies.
    for (const RewardTier& tier : tiers_) list_->add<TierRewardItem>(info_, look_, tier, mask_, progress_);

    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &TierRewardWindow::closeSelf);
}

// Runs at each refresh of the open value and closes the window only once that value is false or
// zero.
void TierRewardWindow::closeSelf() {
    if (!info_.getOpenValue()) close();
}

std::shared_ptr<TierRewardWindow> makeRechargeWindow(RechargeInfo& info, const RechargeInfo::Detail& detail,
                                                     bool daily) {
    namespace t = texts::activities;
    TierWindowLook look{.className = daily ? "DailyRechargeWindow" : "CumulativeRechargeWindow",
                        .title = daily ? t::kDailyRechargeTitle : t::kCumulativeRechargeTitle,
                        .lines = daily ? std::vector{t::kDailyRechargeLine1, t::kDailyRechargeLine2}
                                       : std::vector{t::kCumulativeRechargeLine1, t::kCumulativeRechargeLine2},
                        .heading = t::kRechargeHeading,
                        .progress = t::kRechargeProgress};
    std::vector<RewardTier> tiers;
    // The index becomes the sid that picks the claim bit and the claim's choice, so entries must
    // not be sorted or left out here.
    for (std::size_t index = 0; index < detail.award.size(); ++index)
        tiers.push_back({static_cast<int>(index), detail.award[index].needDiamond, detail.award[index].showAward});
    return make<TierRewardWindow>(info, std::move(look), std::move(tiers), detail.mark, detail.hasRechargeDiamond);
}

std::shared_ptr<TierRewardWindow> makeGameOfWarWindow(GameOfWarInfo& info, const GameOfWarInfo::Detail& detail) {
    namespace t = texts::activities;
    // Progress is part of the heading here, and with no progress key the rows make no separate
    // progress label.
    TierWindowLook look{.className = "GameOfWarWindow",
                        .title = t::kGameOfWarTitle,
                        .lines = {t::kGameOfWarLine},
                        .heading = t::kGameOfWarHeading,
                        .headingShowsProgress = true};
    std::vector<RewardTier> tiers;
    for (std::size_t index = 0; index < detail.award.size(); ++index)
        tiers.push_back({static_cast<int>(index), detail.award[index].needNum, detail.award[index].showAward});
    return make<TierRewardWindow>(info, std::move(look), std::move(tiers), detail.awardMark, detail.num);
}

}  // namespace morvask
