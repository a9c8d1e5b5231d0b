/*
 * Fills the information tab from the player's own alliance record and leads on to science, shop,
 * mail and settings. init lays the fields out once, from the top down; later only the leader's
 * name and the notice are written again. A change of post runs updateView, which decides whether
 * the mail and settings buttons show. Science, shop and settings each send a request and open only
 * when it succeeds, while mail is held back only by the day's count.
 */
#include "screens/alliance/info/alliance_info_view.h"

#include "base/unit_conversion.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/alliance/alliance_requests.h"
#include "game/states/daily_states.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/info/alliance_set_cvs.h"
#include "screens/alliance/science/alliance_science_window.h"
#include "screens/alliance/shop/alliance_shop_window.h"
#include "screens/common/routes/social_routes.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

using namespace alliance::layout;

constexpr double kInfoMargin = 16;
constexpr double kRowHeight = 56;
constexpr Size kCaption{110, 48};
constexpr Size kValueBox{180, 44};
constexpr double kNoticeHeight = 230;
constexpr double kSlotWidth = 150;
constexpr double kSlotsBottom = 40;
constexpr Size kButtonCaption{150, 32};

}  // namespace

void AllianceInfoView::init() {
    const MyAllianceInfo& record = alliance::mine();
    const Size size = getContentSize();
    // A field takes 110 + 10 + 180 = 300, so the view must be at least 632 wide for the two
    // columns not to run into each other.
    const double columnWidth = (size.width - 2 * kInfoMargin) / 2;
    double y = size.height - kInfoMargin - kRowHeight;
    // Draws a caption and a boxed value on the current row. It captures y by reference, so
    // lowering y between calls moves the next fields down. The label is returned for a caller that
    // has to change its text later.
    const auto field = [&](int column, const char* caption, const std::string& value, const std::string& name) {
        const double left = kInfoMargin + column * columnWidth;
        alliance::addText(*this, Language::get(caption), kCaption, {left, y}, H::Right, CssStyles::yellow24);
        const auto box = add<Scale9Sprite>("inputBoxBack.png");
        box->setContentSize(kValueBox);
        box->setPosition({left + kCaption.width + 10 + kValueBox.width / 2, y + kCaption.height / 2});
        // The value box is 44 high and the caption 48, so the label is raised by 2 to share the
        // caption's middle, where the box is centred.
        const auto label =
            alliance::addText(*this, value, kValueBox, {left + kCaption.width + 10, y + (kCaption.height - 44) / 2});
        label->setIsSingleLine(true);
        label->setName(name);
        return label;
    };
    field(0, texts::alliance::kInfoName, alliance::typed(record.name), "infoName");
    // A rank of 0 or less leaves the box empty rather than showing the number.
    field(1, texts::alliance::kInfoRank, record.rank > 0 ? std::to_string(record.rank) : std::string{}, "infoRank");
    y -= kRowHeight;
    // Left empty here and kept, because updateView writes the name, both at the end of init and
    // whenever a post changes.
    leaderName_ = field(0, texts::alliance::kInfoLeader, "", "infoLeader");
    field(1, texts::alliance::kInfoLevel, std::to_string(record.level), "infoLevel");
    y -= kRowHeight;
    field(0, texts::alliance::kInfoPower, UnitConversion::unitTrans(static_cast<double>(record.fight)), "infoPower");
    field(1, texts::alliance::kInfoMembers,
          Language::get(texts::alliance::kMemberCount, record.memberCount, record.memberLimit), "infoMembers");
    y -= kRowHeight;
    alliance::addText(*this, Language::get(texts::alliance::kInfoNotice),
                      {size.width - 2 * kInfoMargin, kCaption.height}, {kInfoMargin, y}, H::Left, CssStyles::yellow24);
    const Size frame{size.width - 2 * kInfoMargin, kNoticeHeight};
    y -= frame.height;
    const auto back = add<Scale9Sprite>("inputBoxBack.png");
    back->setContentSize(frame);
    back->setPosition({size.width / 2, y + frame.height / 2});
    notice_ = add<XMLTextArea>(alliance::typed(record.notice), CssStyles::default22,
                               Size{frame.width - 2 * kTextInset, frame.height - 2 * kTextInset});
    notice_->setName("infoNotice");
    // The back is placed by its centre but the text area by its lower left corner. With its size
    // cut by twice the inset, the text keeps 8 from the frame on each side.
    notice_->setPosition({kInfoMargin + kTextInset, y + kTextInset});

    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_POST_CHANGE, &AllianceInfoView::updateView);
    // Must follow the fields, since it writes into leaderName_ at once. It also makes the mail and
    // settings buttons if the post calls for them.
    updateView();
    addSlotButton(1, texts::alliance::kScienceButton, "iconButton_allianceTech_normal.png", "allianceScienceButton")
        ->onClick(this, &AllianceInfoView::openAllianceScienceWindow);
    addSlotButton(2, texts::alliance::kShopTitle, "iconButton_allianceShop_noraml.png", "allianceShopButton")
        ->onClick(this, &AllianceInfoView::openAllianceShopWindow);
}

// Slots count from 1 and share a strip of four, 600 wide, centred in the view. In a view 640 wide
// the strip starts at 20 and the centres are 95, 245, 395 and 545. Because the place depends on
// the number alone, a hidden button leaves a gap and its neighbours do not move.
Handle<Button> AllianceInfoView::addSlotButton(int slot, const char* caption, const std::string& icon,
                                               const std::string& name) {
    const double left = (getWidth() - 4 * kSlotWidth) / 2;
    const double centreX = left + (slot - 0.5) * kSlotWidth;
    const auto button = add<Button>("", icon, "iconButton_general_down.png");
    button->setName(name);
    button->setPosition({centreX, kSlotsBottom + kButtonCaption.height + button->getHeight() / 2});
    const auto label =
        button->add<XMLLabel>(Language::get(caption), CssStyles::default20, kButtonCaption, H::Center, V::Middle);
    // The caption is the button's child and hangs below its lower edge, so it moves and hides with
    // the button. The button's own height was raised by the caption's 32 to leave this room, which
    // puts the caption's foot at 40.
    label->setPosition({(button->getWidth() - kButtonCaption.width) / 2, -kButtonCaption.height});
    return button;
}

void AllianceInfoView::updateView() {
    const MyAllianceInfo& record = alliance::mine();
    leaderName_->setString(alliance::typed(record.leaderName));
    // The leader gets mail and settings, a vice chairman settings only, and any other post
    // neither. Each branch sets both buttons, so a player who loses a post also loses the buttons
    // shown for it.
    if (record.hasPost(AlliancePost::LEADER)) {
        showMailButton();
        showEditButton();
    } else if (record.hasPost(AlliancePost::VICE_CHAIRMAN)) {
        hideMailButton();
        showEditButton();
    } else {
        hideMailButton();
        hideEditButton();
    }
}

void AllianceInfoView::showMailButton() {
    // Made on first need and afterwards only shown or hidden, so repeated post changes neither
    // stack a second button in the slot nor attach the click twice.
    if (!mailButton_) {
        mailButton_ = addSlotButton(3, texts::alliance::kAllianceMailButton, "iconButton_allianceMail_normal.png",
                                    "allianceMailButton");
        mailButton_->onClick(this, &AllianceInfoView::openAllianceMailWindow);
    }
    mailButton_->setVisible(true);
}

void AllianceInfoView::hideMailButton() {
    // An empty handle means that the button was never needed, so there is nothing to hide.
    if (mailButton_) mailButton_->setVisible(false);
}

void AllianceInfoView::showEditButton() {
    if (!editButton_) {
        editButton_ = addSlotButton(4, texts::alliance::kSettingsButton, "iconButton_allianceSet_normal.png",
                                    "allianceSettingsButton");
        editButton_->onClick(this, &AllianceInfoView::popAllianceSetBox);
    }
    editButton_->setVisible(true);
}

void AllianceInfoView::hideEditButton() {
    if (editButton_) editButton_->setVisible(false);
}

void AllianceInfoView::openAllianceMailWindow() {
    // Reaching the limit is already enough to refuse: the last mail allowed is the one sent at a
    // count of one below it.
    if (DailyStates::get().getAllianceMailCount() >= GameCfg::ALLIANCE_MAIL_LIMIT) {
        return MUIPop::message(Language::get(texts::alliance::kMailLimit, GameCfg::ALLIANCE_MAIL_LIMIT));
    }
    open(routes::AllianceMail{});
}

void AllianceInfoView::openAllianceScienceWindow() {
    // The window is opened from the reply, not from the click, so a refusal shows its text and
    // leaves this tab in front.
    exec(GetAllianceScienceInfoCommand{}, {this, [](ReturnCode state) {
                                               if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
                                               WindowManager::open<AllianceScienceWindow>();
                                           }});
}

void AllianceInfoView::openAllianceShopWindow() {
    exec(GetAllianceShopInfoCommand{}, {this, [](ReturnCode state) {
                                            if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
                                            WindowManager::open<AllianceShopWindow>();
                                        }});
}

// The settings are shown on this tab's window, so they go when it closes. When they close, the
// notice is set again from the record whether or not anything was saved; without a save this
// writes the same text. It passes through typed again because a player wrote it.
void AllianceInfoView::popAllianceSetBox() {
    exec(GetAllianceDetailCommand{alliance::mine().id},
         {this, [this](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              // The record changes only when a save succeeds.
              alliance::showContent(make<AllianceSetCvs>(), Language::get(texts::alliance::kDetailsTitle),
                                    alliance::windowOf(*this), true,
                                    {this, [this] { notice_->setString(alliance::typed(alliance::mine().notice)); }});
          }});
}

}  // namespace morvask
