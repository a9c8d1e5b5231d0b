/*
 * Lists the invitations held by the model and opens a details window for the one tapped. The list
 * request reports only a return code, so updateInviteList builds the rows from received() once it
 * succeeds. The view gives each row updateInviteList as its change callback, and the row passes it
 * on to the details window. A successful refusal runs it, which rebuilds the list from the model;
 * accepting does not.
 */
#include "screens/alliance/invite/alliance_invite_view.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/alliance/alliance_requests.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/common/held_button.h"
#include "services/game_utils.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

using namespace alliance::layout;

using alliance::Column;

// The action column keeps its key clear of the row frame's bevelled right end; the inviter, the time and the key keep
// blanks between them where the time fills its column, as in Chinese ("16小时前").
constexpr Column kInviteLevelColumn{texts::alliance::kLevelColumn, 45, 80};
// Caption, centre x and width, measured from the row's left edge. This column spans 85 to 245 and
// so begins where the level column ends.
constexpr Column kInviteNameColumn{texts::alliance::kInvitingColumn, 165, 160};
constexpr Column kInviteInviterColumn{texts::alliance::kInviterColumn, 312, 150};
constexpr Column kInviteTimeColumn{texts::alliance::kTimeColumn, 430, 90};
constexpr Column kInviteActionColumn{texts::alliance::kActionColumn, 532, 100};
/// A full-size key in the row, its caption as large as the columns' texts.
constexpr Size kInviteLookButton{84, 52};

// The distance of each key from the window's middle, so the two centres stand 240 apart.
constexpr double kInviteButtonsApart = 120;

// Returned by reference, so a rebuild reads the model's present list and not a copy kept by the
// view.
std::vector<AllianceInviteInfo>& received() {
    return AllianceManager::get().allianceBox.receiveInviteList;
}

}  // namespace

void AllianceInviteView::init() {
    const Size size = getContentSize();
    const double left = (size.width - AllianceInviteItem::kSize.width) / 2;
    const double captionY = size.height - kMargin - kCaptionHeight;
    std::vector<Column> columns{kInviteLevelColumn, kInviteNameColumn, kInviteInviterColumn, kInviteTimeColumn,
                                kInviteActionColumn};
    // The rows count x from their own left edge, the captions from the page's. On a page 640 wide,
    // left is 20 and the level caption's centre moves from 45 to 65.
    for (Column& column : columns) column.centreX += left;
    alliance::addCaptions(*this, columns, captionY, kCaptionHeight);

    const Size frame{size.width - 2 * kMargin, captionY - kMargin};
    const auto back = add<Scale9Sprite>("canvasBack.png");
    back->setContentSize(frame);
    back->setPosition({size.width / 2, kMargin + frame.height / 2});
    list_ = add<ListView>(Size{AllianceInviteItem::kSize.width, frame.height - 2 * kMargin});
    list_->setName("inviteList");
    list_->setItemsMargin(alliance::kRowGap);
    list_->setBounceEnabled(true);
    // One margin brings us to the back's lower edge and a second one inside it, which is why the
    // list is also two margins shorter than the back.
    list_->setPosition({left, 2 * kMargin});

    // A member's tab ends here: no request is sent, and neither rows nor the tip are put in.
    if (alliance::isMember()) return;
    exec(GetAllianceInviteListCommand{}, {this, [this](ReturnCode state) {
                                              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
                                              updateInviteList();
                                          }});
}

// Runs after the first load and again as the change callback. It starts from nothing each time, so
// it needs no record of which row went away.
void AllianceInviteView::updateInviteList() {
    list_->removeAllItems();
    if (received().empty()) return showNoInviteTip();
    // The tip lies beside the list and is not one of its items, so removeAllItems does not take it
    // away.
    hideNoInviteTip();
    for (const AllianceInviteInfo& invitation : received()) {
        list_->add<AllianceInviteItem>(invitation, Callback<>{this, &AllianceInviteView::updateInviteList});
    }
}

void AllianceInviteView::showNoInviteTip() {
    // A refresh that finds the list empty again keeps the tip already shown, without stacking a
    // second one.
    if (noInviteTip_) return;
    noInviteTip_ = add<XMLLabel>(Language::get(texts::alliance::kNoInvitations), CssStyles::default24,
                                 list_->getContentSize(), H::Center, V::Middle);
    noInviteTip_->setName("noInviteTip");
    // With the list's size and position the tip covers the same area, which centres its text
    // within the list.
    noInviteTip_->setPosition(list_->getPosition());
}

void AllianceInviteView::hideNoInviteTip() {
    if (noInviteTip_) noInviteTip_->removeFromParent();
    // Cleared along with the node, as showNoInviteTip takes a set handle to mean that the tip is
    // on screen.
    noInviteTip_ = nullptr;
}

// A row

void AllianceInviteItem::init() {
    setName("invite" + std::to_string(alliance::idNumber(data_.id)));
    const auto back = add<Scale9Sprite>("itemBack.png");
    back->setContentSize(getContentSize());
    back->setPosition(getContentSize().centre());
    // Makes an empty label for updateView to fill. Columns are given by their centre and labels by
    // their left edge: the inviter's 312 with a width of 150 starts at 237.
    const auto cell = [this](const Column& column) {
        const auto label =
            alliance::addText(*this, "", {column.width, getHeight()}, {column.centreX - column.width / 2, 0});
        label->setIsSingleLine(true);
        return label;
    };
    level_ = cell(kInviteLevelColumn);
    name_ = cell(kInviteNameColumn);
    inviter_ = cell(kInviteInviterColumn);
    time_ = cell(kInviteTimeColumn);
    const auto look =
        add<Button>(Language::get(texts::alliance::kView), "bigButton_blue_normal.png", "bigButton_general_down.png");
    look->setName("inviteLook");
    // Must go with the content size below: nine-part stretching fits the picture to the smaller
    // key without squeezing its corners.
    look->setCapInsets(Stretch::Nine);
    look->setContentSize(kInviteLookButton);
    look->uiText()->setCssStyle(CssStyles::default24);
    look->setPosition({kInviteActionColumn.centreX, getHeight() / 2});
    look->onClick(this, &AllianceInviteItem::look);
    updateView();
}

void AllianceInviteItem::setData(const AllianceInviteInfo& data) {
    if (data.id == data_.id && data.inviteSec == data_.inviteSec && data.name == data_.name) return;
    data_ = data;
    updateView();
}

void AllianceInviteItem::updateView() {
    level_->setString(std::to_string(data_.level));
    alliance::showName(*name_, data_.name);
    alliance::showName(*inviter_, data_.inviterName);
    time_->setString(GameUtils::lastLoginSec2String(data_.inviteSec));
}

void AllianceInviteItem::look() {
    // What an earlier opening fetched stands in the model's record.
    const AllianceInviteInfo* held = AllianceManager::get().allianceBox.findInvite(data_.id);
    // Null from findInvite means the model no longer has this invitation, and the row's own data
    // is shown instead. The window receives copies of the data and the callback, so it does not
    // depend on the row once it is open.
    alliance::showContent(make<invite::AllianceLookCvs>(held ? *held : data_, changeCallback_),
                          Language::get(texts::alliance::kDetailsTitle), alliance::windowOf(*this));
}

// The details

namespace invite {

void AllianceLookCvs::init() {
    setName("inviteLookCvs");
    setTouchEnabled(true);
    const double left = kCanvasInset;
    // y is the lower edge of the current line and steps down by one line height at a time, so the
    // order of the blocks below is their order on screen.
    double y = getHeight() - kCanvasInset - kLineHeight;
    const Size half{kHalfWidth, kLineHeight};
    alliance::addText(*this, Language::get(texts::alliance::kDetailName, alliance::typed(data_.name)), half, {left, y},
                      H::Left);
    alliance::addText(*this, Language::get(texts::alliance::kDetailLevel, data_.level), half, {left + kHalfWidth, y},
                      H::Left);
    y -= kLineHeight;
    // Members, rank and leader start empty because drawDetail writes them, first from the data at
    // hand and again after the reply.
    members_ = alliance::addText(*this, "", half, {left, y}, H::Left);
    members_->setName("inviteMembers");
    rank_ = alliance::addText(*this, "", half, {left + kHalfWidth, y}, H::Left);
    rank_->setName("inviteRank");
    y -= kLineHeight;
    leader_ = alliance::addText(*this, "", {2 * kHalfWidth, kLineHeight}, {left, y}, H::Left);
    leader_->setName("inviteLeader");
    y -= kLineHeight;
    alliance::addText(*this, Language::get(texts::alliance::kDetailDeclaration), half, {left, y}, H::Left);
    // Steps past the frame and a small gap under its caption, leaving y at the frame's lower edge;
    // the frame and the text area are both placed from it.
    y -= kDeclarationFrame.height + kTextInset;
    const auto frame = add<Scale9Sprite>("inputBoxBack.png");
    frame->setContentSize(kDeclarationFrame);
    frame->setPosition({getWidth() / 2, y + kDeclarationFrame.height / 2});
    dec_ = add<XMLTextArea>("", CssStyles::default22,
                            Size{kDeclarationFrame.width - 2 * kTextInset, kDeclarationFrame.height - 2 * kTextInset});
    dec_->setName("inviteDeclaration");
    dec_->setPosition({getWidth() / 2 - kDeclarationFrame.width / 2 + kTextInset, y + kTextInset});

    const auto accept = add<Button>(Language::get(texts::alliance::kAcceptInvitation), "bigButton_green_normal.png",
                                    "bigButton_general_down.png");
    accept->setName("inviteAccept");
    REL::toParent(H::Center, V::Bottom, accept, -kInviteButtonsApart, kCanvasInset);
    onClickHeld(*accept, {this, &AllianceLookCvs::accept});
    const auto refuse = add<Button>(Language::get(texts::alliance::kRefuseInvitation), "bigButton_green_normal.png",
                                    "bigButton_general_down.png");
    refuse->setName("inviteRefuse");
    REL::toParent(H::Center, V::Bottom, refuse, kInviteButtonsApart, kCanvasInset);
    onClickHeld(*refuse, {this, &AllianceLookCvs::refuse});
    // Shows what is already known while the request is under way. The declaration stays blank
    // until the reply.
    drawDetail();

    exec(GetAllianceMoreDetailCommand{data_.id},
         {this, [this](ReturnCode state, const protocol::AllianceMoreDetail& reply) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              // Overwrites only the base part of data_, so the invitation's own fields keep their
              // values. It has to come before drawDetail, which reads data_.
              static_cast<protocol::AllianceMoreDetail&>(data_) = reply;
              drawDetail();
              dec_->setString(alliance::typed(reply.dec));
          }});
}

void AllianceLookCvs::drawDetail() {
    members_->setString(Language::get(texts::alliance::kDetailMembers, data_.memberCount, data_.memberLimit));
    rank_->setString(Language::get(texts::alliance::kDetailRank, data_.rank));
    leader_->setString(Language::get(texts::alliance::kDetailLeader, alliance::typed(data_.leaderName)));
}

void AllianceLookCvs::accept() {
    // The window turns into the member window once the server announces the membership.
    exec(AcceptAllianceInviteCommand{data_.id},
         {this, [](ReturnCode state) {
              // On either outcome this handler leaves the window open and changeCallback_
              // uncalled.
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              alliance::showSuccess(Language::get(texts::alliance::kInvitationDone));
          }});
}

void AllianceLookCvs::refuse() {
    // The reply's handler carries its own copy. Calling it rebuilds the list and so removes the
    // very row that opened this window.
    const Callback<> changed = changeCallback_;
    exec(RefuseAllianceInviteCommand{data_.id},
         {this, [this, changed](ReturnCode state) {
              if (state == ReturnCode::SUCCESS) {
                  alliance::showSuccess(Language::get(texts::alliance::kInvitationDone));
                  changed();
              } else {
                  alliance::showFailure(state);
              }
              // Reached on both outcomes. A failed refusal closes the window too, but the row
              // stays in the list because changed() was not called. It comes last, as it takes
              // down the window this object stands in.
              AbstractAlter::hideAround(*this);
          }});
}

}  // namespace invite
}  // namespace morvask
