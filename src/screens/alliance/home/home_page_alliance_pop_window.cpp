/*
 * Builds the offer pop-up and keeps its claim, join and create buttons in step with membership and
 * the joining award. show makes the content first and then hands it the handle of the pop-up
 * around it, through which hide closes the offer. claim sends a request and closes the offer on
 * success, while openAlliance checks the centre's level, closes the offer and opens the alliance
 * window at the chosen tab.
 */
#include "screens/alliance/home/home_page_alliance_pop_window.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/alliance/alliance_requests.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "rules/props/prop_table.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
#include "services/language.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr double kOfferInset = 24;
constexpr double kTitleHeight = 56;
constexpr double kTitleBarMiddle = 32;
constexpr Size kRewardFrame{582, 200};
constexpr double kRewardIcon = 100;
constexpr double kBenefitHeight = 100;
constexpr double kBenefitTextWidth = 480;
constexpr double kOfferButtonsBottom = 30;
constexpr double kOfferButtonsApart = 130;

struct Benefit {
    const char* name;
    const char* text;
};
constexpr Benefit kBenefits[]{{texts::alliance::kBenefitAllies, texts::alliance::kBenefitAlliesText},
                              {texts::alliance::kBenefitScience, texts::alliance::kBenefitScienceText},
                              {texts::alliance::kBenefitShop, texts::alliance::kBenefitShopText}};

}  // namespace

void HomePageAlliancePopWindow::show() {
    const auto content = make<HomePageAlliancePopWindow>();
    // The pop-up needs the content to be shown and the content needs the pop-up to close itself,
    // so the handle can only be stored once show has returned it.
    content->setMUIAlter2(MUIAlter_custom::show({.info = content}));
}

void HomePageAlliancePopWindow::init() {
    setName("joinAllianceOffer");
    setTouchEnabled(true);
    const auto back = add<Scale9Sprite>("alter_back.png");
    back->setContentSize(getContentSize());
    back->setPosition(getContentSize().centre());

    const auto close = add<Button>("", "alterCoseButton_normal.png");
    close->setName("offerClose");
    REL::toParent(H::Right, V::Top, close, 8, 8);
    close->onClick(this, &HomePageAlliancePopWindow::hide);

    // The title stands in the frame's title bar, level with the close button, above the bar's lower edge.
    alliance::addText(*this, Language::get(texts::alliance::kJoinTitle), {getWidth(), kTitleHeight},
                      {0, getHeight() - kTitleBarMiddle - kTitleHeight / 2}, H::Center, CssStyles::yellow24);
    // From here y is a running lower edge, counted from the bottom of the 790 high pop-up: 790 -
    // 24 - 56 = 710 now, 500 after the reward frame, then 400, 300 and 200 for the benefit rows.
    double y = getHeight() - kOfferInset - kTitleHeight;

    y -= kRewardFrame.height + 10;
    const auto reward = add<Scale9Sprite>("panelBack.png");
    reward->setContentSize(kRewardFrame);
    reward->setPosition({getWidth() / 2, y + kRewardFrame.height / 2});
    // The frame's left edge, (630 - 582) / 2 = 24, from which the benefit rows are measured too.
    const double left = (getWidth() - kRewardFrame.width) / 2;
    const PropRow* award = Prop_temp.find(propSid::kCommandBook);
    // If the table has no such prop, the icon gets an empty path and the rest of the layout stays
    // the same.
    const auto icon = add<ImageView>(award ? IconManager::pathOf(award->propIcon) : std::string{});
    icon->setContentSize({kRewardIcon, kRewardIcon});
    icon->setPosition({left + 20 + kRewardIcon / 2, y + kRewardFrame.height / 2 + 20});
    // The text starts at 24 + 40 + 100 = 164 and is 582 - 60 - 100 = 422 wide, so it ends at 586,
    // 20 short of the frame's right edge at 606.
    const double textLeft = left + 40 + kRewardIcon;
    const double textWidth = kRewardFrame.width - 60 - kRewardIcon;
    alliance::addText(*this, Language::get(texts::alliance::kRewardName), {textWidth, 40},
                      {textLeft, y + kRewardFrame.height - 60}, H::Left, CssStyles::yellow24);
    // Between the name and the claim button's face, which begins 98 above the frame's bottom.
    alliance::addText(*this, Language::get(texts::alliance::kRewardText), {textWidth, 40},
                      {textLeft, y + kRewardFrame.height - 100}, H::Left, CssStyles::default20);
    claim_ = add<Button>(Language::get(texts::alliance::kClaim), ButtonType::Green);
    claim_->setName("offerClaim");
    // A button is placed by its centre, so half its size is worked in to leave 20 to the frame's
    // right edge and 12 to its bottom.
    claim_->setPosition({left + kRewardFrame.width - 20 - claim_->getWidth() / 2, y + 12 + claim_->getHeight() / 2});
    onClickHeld(*claim_, {this, &HomePageAlliancePopWindow::claim});

    for (std::size_t index = 0; index < std::size(kBenefits); ++index) {
        // Lowered before anything is drawn, so that y is this row's own lower edge and y + 100 its
        // border with the row above. The first row has the reward frame over it and gets no rule.
        y -= kBenefitHeight;
        if (index > 0) {
            const auto rule = add<Sprite>("seqLine1.png");
            rule->setPosition({getWidth() / 2, y + kBenefitHeight});
        }
        const auto star = add<Sprite>("star_enabled.png");
        star->setPosition({left + 40, y + kBenefitHeight / 2});
        alliance::addText(*this, Language::get(kBenefits[index].name), {kBenefitTextWidth, 36},
                          {left + 80, y + kBenefitHeight - 44}, H::Left, CssStyles::yellow24);
        alliance::addText(*this, Language::get(kBenefits[index].text), {kBenefitTextWidth, 52}, {left + 80, y + 4},
                          H::Left, CssStyles::default20);
    }

    join_ = add<Button>(Language::get(texts::alliance::kJoin), ButtonType::LongBlue);
    join_->setName("offerJoin");
    // The two buttons' centres stand at 315 - 130 = 185 and 315 + 130 = 445.
    join_->setPosition({getWidth() / 2 - kOfferButtonsApart, kOfferButtonsBottom + join_->getHeight() / 2});
    join_->onClick(this, [this] { openAlliance(AllianceHasNotWindow::kListTab); });
    create_ = add<Button>(Language::get(texts::alliance::kCreate), ButtonType::LongBlue);
    create_->setName("offerCreate");
    create_->setPosition({getWidth() / 2 + kOfferButtonsApart, kOfferButtonsBottom + create_->getHeight() / 2});
    create_->onClick(this, [this] { openAlliance(AllianceHasNotWindow::kCreateTab); });
    // Has to come last, since it uses the claim, join and create buttons through their handles.
    refreshData();
}

// A member sees neither join nor create. The claim button stays in view for everyone, but is gray
// and disabled unless the player is a member whose award state is not yet set.
void HomePageAlliancePopWindow::refreshData() {
    const bool isMember = alliance::isMember();
    join_->setVisible(!isMember);
    create_->setVisible(!isMember);
    const bool canClaim = isMember && !SetStates::get().joinAllianceAward.getState();
    claim_->setIsGray(!canClaim);
    claim_->setEnabled(canClaim);
}

void HomePageAlliancePopWindow::claim() {
    exec(GetAllianceAwardCommand{}, {this, [this](ReturnCode state, const AwardData& award) {
                                         // A refusal returns before hide, so the offer stays open.
                                         if (state != ReturnCode::SUCCESS) return ErrorCode::popErrorCodeTip(state);
                                         AwardDataDecoder::showSuccessWindow(award);
                                         refreshData();
                                         hide();
                                     }});
}

// Level 5 itself is enough. Below it the offer stays open under the toast. The tab is passed by
// value, so opening the window after hide needs nothing from this object.
void HomePageAlliancePopWindow::openAlliance(int tab) {
    if (PlayerInstance::get().getCenterBuildingLvl() < kCentreLevel) {
        return MUIPop::toast(Language::get(texts::alliance::kCentreTooLow));
    }
    hide();
    WindowManager::open<AllianceHasNotWindow>(tab);
}

void HomePageAlliancePopWindow::hide() {
    // The handle is empty until show has stored it, and a call before then does nothing.
    if (alter_) alter_->hide();
}

}  // namespace morvask
