/*
 * Lists the resources of a collecting activity as rows that open to show their goals and claim
 * buttons. The window gives a tree node to each resource that has a record; the row drives that
 * node, and the node's listener builds the goals into its leaf. A claim is sent as an activity
 * command whose reply merely shows the award. Marks and counts change through
 * EVT_ACTIVTIY_TASK_FINISH_REFRESH, on which the row and the goals reread the shared
 * CollectResourceInfo for themselves.
 */
#include "screens/activities/collect/collect_resource_window.h"

#include "base/unit_conversion.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "screens/activities/activities_texts.h"
#include "screens/activities/secretary_panel.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/lists/mui_list_tree.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/sound_res.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kCollectSpeechSize{380, 170};
constexpr double kCollectSpeechLeft = 20;

constexpr Size kCollectLabelSize{480, 50};
constexpr double kCollectLabelLeft = 24;
constexpr double kCollectToggleRight = 24;

constexpr double kCollectTierLeft = 30;
constexpr Size kCollectTierTextSize{300, 40};
constexpr Size kCollectAmountSize{220, 30};
constexpr double kCollectClaimRight = 30;
constexpr double kCollectRuleInset = 10;

constexpr double kCollectSheetMargin = 24;
constexpr double kCollectSheetLine = 44;
constexpr double kCollectSheetRuleGap = 8;

/// The row text of each resource, by its id.
const char* rowText(ResourceId kind) {
    namespace t = texts::activities;
    // An id not named here falls to the titanium text, so a further resource needs a case of its
    // own to get its own label.
    switch (kind) {
        case ResourceId::Money: return t::kCollectGold;
        case ResourceId::Steel: return t::kCollectIron;
        case ResourceId::Oil: return t::kCollectOil;
        case ResourceId::Aluminium: return t::kCollectSilicon;
        default: return t::kCollectTitanium;
    }
}

std::string tierText(int tier) {
    return Language::get(texts::activities::kCollectGoal,
                         UnitConversion::unitTrans(CollectResourceInfo::getTaskConditon(tier)));
}

}  // namespace

// The goals of one resource

void CollectResoucreOpenItem::init() {
    setName("collectGoals");
    const CollectResourceInfo::Detail::Row* row = info_.rowOf(kind_);
    const int collected = row ? row->hasCollectRes : 0;
    for (int tier = 0; tier < CollectResourceInfo::Detail::kTiers; ++tier) {
        // The per-tier arrays hold four entries and are indexed without a check, so kTiers must
        // not go above 4.
        const auto place = static_cast<std::size_t>(tier);
        // Lines are stacked from the top down while y grows upwards: with a height of 480 and
        // lines of 120, tier 0 has its bottom at 360 and tier 3 at 0.
        const double bottom = getHeight() - (tier + 1) * kLineHeight;
        const auto rule = add<ImageView>("seqLine1.png", Stretch::H3);
        // The rule is stretched in width but keeps its picture's height. At a width of 622 it
        // becomes 612 and is centred, which leaves 5 at either end.
        rule->setContentSize({getWidth() - kCollectRuleInset, rule->getContentSize().height});
        rule->setPosition({getWidth() / 2, bottom + rule->getContentSize().height / 2});

        const auto goal = add<XMLLabel>(tierText(tier), CssStyles::default22, kCollectTierTextSize, H::Left, V::Middle);
        goal->setName("goal" + std::to_string(tier + 1));
        goal->setPosition({kCollectTierLeft, bottom + kLineHeight / 2});

        const auto amount =
            add<XMLLabel>(Language::get(texts::activities::kCollectAmount, UnitConversion::unitTrans(collected),
                                        UnitConversion::unitTrans(CollectResourceInfo::getTaskConditon(tier))),
                          CssStyles::default20, kCollectAmountSize, H::Left, V::Middle);
        amount->setName("amount" + std::to_string(tier + 1));
        // The goal's box starts at the middle of the line, so this one, 30 high, is moved down by
        // its own height to end where that begins.
        amount->setPosition({kCollectTierLeft, bottom + kLineHeight / 2 - kCollectAmountSize.height});
        amounts_[place] = amount;

        const auto button = add<Button>(Language::get(texts::activities::kClaim), "button_yellow_normal.png",
                                        "button_yellow_normal.png");
        button->setTextShadow();
        button->setName("claim" + std::to_string(tier + 1));
        button->setPosition({getWidth() - kCollectClaimRight - button->getWidth() / 2, bottom + kLineHeight / 2});
        // The lambda takes tier by value because the loop variable is gone by the time of a tap.
        onClickHeld(*button, {this, [this, tier] { claim(tier); }});
        buttons_[place] = button;

        const auto check = add<Sprite>("needEnoughIcon.png");
        check->setName("claimed" + std::to_string(tier + 1));
        check->setPosition(button->getPosition());
        checks_[place] = check;
    }
    listen(info_, CollectResourceInfo::EVT_ACTIVTIY_TASK_FINISH_REFRESH, &CollectResoucreOpenItem::refreshData);
    refreshData();
}

void CollectResoucreOpenItem::refreshData() {
    const CollectResourceInfo::Detail::Row* row = info_.rowOf(kind_);
    const int collected = row ? row->hasCollectRes : 0;
    for (int tier = 0; tier < CollectResourceInfo::Detail::kTiers; ++tier) {
        const auto place = static_cast<std::size_t>(tier);
        State& state = states_[place];
        // Claimed is tested first, since a goal already taken may still have its amount at or
        // above the condition and would otherwise turn Claimable again. An amount equal to the
        // condition is enough: with a condition of 500, 499 is Locked and 500 is Claimable.
        if (info_.judgeTaskIsGet(kind_, tier)) {
            state = State::Claimed;
        } else {
            state = collected >= CollectResourceInfo::getTaskConditon(tier) ? State::Claimable : State::Locked;
        }
        buttons_[place]->setVisible(state != State::Claimed);
        // A locked goal stays touchable: the tap says what it would give.
        buttons_[place]->setIsGray(state == State::Locked);
        amounts_[place]->setVisible(state != State::Claimed);
        checks_[place]->setVisible(state == State::Claimed);
    }
}

void CollectResoucreOpenItem::claim(int tier) {
    const CollectResourceInfo::Detail::Row* row = info_.rowOf(kind_);
    if (!row) return;
    // Taps on locked and on claimable goals both arrive here. The amount is compared afresh with
    // the condition refreshData uses, not read from states_.
    if (row->hasCollectRes < CollectResourceInfo::getTaskConditon(tier)) {
        // Awards are stored in tier order, and at() throws if the record has fewer than tier + 1
        // of them.
        showRewardInfoWindow(row->awards.at(static_cast<std::size_t>(tier)), tierText(tier));
        return;
    }
    // Unowned: the award shows even when the row has been closed meanwhile; the marks come by the record's event.
    Command::joinDynamicAct(info_, info_.choose(kind_, tier),
                            Callback<const protocol::TierClaim&>::unowned([](const protocol::TierClaim& reply) {
                                AwardDataDecoder::showSuccessWindow(reply.awardData);
                            }));
}

void CollectResoucreOpenItem::showRewardInfoWindow(const protocol::AwardData& award, const std::string& goal) const {
    const auto grid = AwardDataDecoder::awardGrid(award, popup::kWidth - 2 * kCollectSheetMargin);
    const double width = std::max(grid->getWidth() + 2 * kCollectSheetMargin, popup::kWidth);
    // Three text lines, two rules and the bottom margin come to 3 * 44 + 2 * 8 + 24 = 172 besides
    // the grid. A further line or rule has to be counted here too, or the grid sinks into the
    // margin.
    const double height = grid->getHeight() + 3 * kCollectSheetLine + 2 * kCollectSheetRuleGap + kCollectSheetMargin;
    const auto sheet = make<Layout>(Size{width, height});
    sheet->setName("collectReward");
    // top runs down the sheet: line and rule lower it before they draw, so the order of the calls
    // is the order on the sheet. After three lines and two rules it stands at height - 148, which
    // is the grid's height plus 24, and the grid's bottom falls exactly on the margin.
    double top = height;
    const auto line = [&](const std::string& text) {
        top -= kCollectSheetLine;
        popup::addText(*sheet, text, {kCollectSheetMargin, top, width - 2 * kCollectSheetMargin, kCollectSheetLine});
    };
    const auto rule = [&] {
        top -= kCollectSheetRuleGap;
        popup::addRule(*sheet, top);
    };
    line(goal);
    rule();
    line(Language::get(texts::activities::kNotDoneYet));
    rule();
    line(Language::get(texts::activities::kRewards));
    grid->setPosition({(width - grid->getWidth()) / 2, top - grid->getHeight()});
    sheet->addChild(grid);
    MUIPop::sheet(sheet);
}

// A resource's row

void CollectResoucreListItem::init() {
    setName("collect" + std::to_string(static_cast<int>(kind_)));
    node_->setContentSize(getContentSize());
    const auto back = add<Sprite>("showBottom.png");
    REL::toParent(H::Center, V::Middle, back);
    label_ = add<XMLLabel>("", CssStyles::default22, kCollectLabelSize, H::Left, V::Middle);
    label_->setName("collectCount");
    label_->setPosition({kCollectLabelLeft, (getHeight() - kCollectLabelSize.height) / 2});

    toggle_ = add<Button>("", "scaleOut_normal.png", "iconButton_general_down.png");
    toggle_->setName("collectToggle");
    toggle_->setPosition({getWidth() - kCollectToggleRight - toggle_->getWidth() / 2, getHeight() / 2});
    toggle_->onClick(this, &CollectResoucreListItem::tapped);

    // The row takes the node's taps, so that the toggle's picture and the goals always agree.
    node_->removeTouchEventListeners();
    node_->onClick(this, &CollectResoucreListItem::tapped);
    node_->addListener({this, [this](Layout& leaf) {
                            const auto goals = leaf.add<CollectResoucreOpenItem>(info_, kind_);
                            // The leaf is sized after the goals, whose fixed 622 by 480 it takes
                            // on.
                            leaf.setContentSize(goals->getContentSize());
                        }});

    listen(info_, CollectResourceInfo::EVT_ACTIVTIY_TASK_FINISH_REFRESH, &CollectResoucreListItem::refreshData);
    refreshData();
}

void CollectResoucreListItem::refreshData() {
    label_->setString(Language::get(rowText(kind_), info_.getTaskNum(kind_)));
}

// dispachEvent and OpenLogic have to run as a pair. openTag_ is the row's own tally and is not
// read from the node, so calling one without the other would leave the picture saying the opposite
// of what the goals do.
void CollectResoucreListItem::tapped() {
    AudioManager::get().playEffect(SoundRes::SND_LIST_SCALE_IN_OUT);
    node_->dispachEvent();
    OpenLogic();
}

void CollectResoucreListItem::OpenLogic() {
    // A closed row shows the scaleOut picture, an open one scaleIn; the tag starts at kClosedTag,
    // matching the picture set in init.
    if (openTag_ == kOpenTag) {
        toggle_->setTextures("scaleOut_normal.png", "iconButton_general_down.png");
        openTag_ = kClosedTag;
    } else {
        toggle_->setTextures("scaleIn_normal.png", "iconButton_general_down.png");
        openTag_ = kOpenTag;
    }
}

// The window

void CollectResouceWindow::init() {
    setWindowTitle(Language::get(texts::activities::kCollectTitle));
    const Size area = uiContainer()->getContentSize();
    const auto top = activities::addSecretaryPanel(*this);
    const auto speech = top->add<XMLLabel>(Language::get(texts::activities::kCollectSpeech), CssStyles::default20,
                                           kCollectSpeechSize, H::Left, V::Middle);
    speech->setPosition({kCollectSpeechLeft, (activities::kTopPanel.height - kCollectSpeechSize.height) / 2});

    const auto bottom = add<ImageView>("viewBack.png", Stretch::Nine);
    const double bottomHeight = area.height - activities::kTopPanel.height - 2 * activities::kTopGap;
    bottom->setContentSize({activities::kTopPanel.width, bottomHeight});
    REL::toParent(H::Center, V::Bottom, bottom);
    // The list is as wide as a row, and being centred with 12 less height it leaves 6 above and
    // below.
    list_ = bottom->add<MUIListTree>(Size{CollectResoucreListItem::kSize.width, bottomHeight - 12});
    list_->setName("collectList");
    list_->setBounceEnabled(true);
    REL::toParent(H::Center, V::Middle, list_);
    for (const ResourceId kind : kResourceIds) {
        // A resource the record has no row for is left out of the list altogether.
        if (!info_.rowOf(kind)) continue;
        const Handle<RootNode> node = list_->getRootNode();
        node->add<CollectResoucreListItem>(info_, kind, node);
    }

    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &CollectResouceWindow::closeSelf);
}

void CollectResouceWindow::closeSelf() {
    if (!info_.getOpenValue()) close();
}

}  // namespace morvask
