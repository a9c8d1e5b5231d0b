/*
 * Builds the member tab: three pages behind tab buttons, each made on first use and then hidden
 * and shown again. The two member pages draw sorted copies of the one member list in the
 * alliance's record. They fetch it when it is stale, and again when the manager reports a change
 * of posts or members. The applications page rebuilds its rows from the record after each
 * successful answer. Commands run through exec, and the handlers redraw from the record, so the
 * record must be up to date by the time a handler runs.
 */
#include "screens/alliance/member/alliance_member_view.h"

#include <algorithm>

#include "base/unit_conversion.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/alliance/alliance_requests.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/member/member_opt_cvs.h"
#include "screens/common/held_button.h"
#include "screens/common/staggered_fill.h"
#include "services/game_utils.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

using namespace alliance::layout;

using alliance::Column;

constexpr Size kCount{220, 36};

// Each column gives a caption, a centre and a width, measured inside a row 600 wide. The post
// column, centre 55 and width 100, covers 5 to 105, and the name column starts at 105. The
// last-login and week columns share one place because a row shows only one of them.
constexpr Column kPostColumn{texts::alliance::kPostColumn, 55, 100};
constexpr Column kMemberNameColumn{texts::alliance::kMemberNameColumn, 175, 140};
constexpr Column kMemberLevelColumn{texts::alliance::kMemberLevelColumn, 280, 70};
constexpr Column kMemberPowerColumn{texts::alliance::kMemberPowerColumn, 365, 100};
constexpr Column kLastLoginColumn{texts::alliance::kLastLoginColumn, 465, 110};
constexpr Column kWeekColumn{texts::alliance::kWeekColumn, 465, 110};
constexpr Column kOperationColumn{texts::alliance::kOperationColumn, 562, 76};

// The applicant columns end at 367 (312 plus half of 110), which leaves the right of the row to
// the two keys.
constexpr Column kApplicantColumn{texts::alliance::kMemberNameColumn, 95, 170};
constexpr Column kApplicantLevelColumn{texts::alliance::kMemberLevelColumn, 215, 70};
constexpr Column kApplicantPowerColumn{texts::alliance::kMemberPowerColumn, 312, 110};
// Centres of the two keys in a row. At a width of 100 they cover 382 to 482 and 492 to 592, inside
// the row's 600, so a wider key or column has to be checked against these edges.
constexpr double kAcceptX = 432;
constexpr double kRefuseX = 542;
/// Full-size keys, their captions as large as the columns' texts, level with the row's name.
constexpr Size kRowButton{100, 52};
constexpr Size kRefuseAllButton{160, 52};
/// The captions' row of the applications, as tall as the refuse-all key beside them with a margin.
constexpr double kApplyCaptionHeight = 64;
constexpr double kRowButtonScale = 0.7;

// Takes the columns by value, so the shared constants stay in row coordinates. A row 600 wide on a
// page 660 wide starts at 30, and the post caption's centre moves from 55 to 85.
std::vector<Column> shifted(std::vector<Column> columns, double left) {
    for (Column& column : columns) column.centreX += left;
    return columns;
}

/// The frame and a list of the kind given under a row of captions; gives the list.
template <class List = ListView>
Handle<List> addFramedList(Node& page, const std::vector<Column>& columns, double rowWidth, double top,
                           double captionHeight = kCaptionHeight) {
    // The row is centred on the page, and the captions move by the same offset to stay above their
    // cells.
    const Size size = page.getContentSize();
    const double left = (size.width - rowWidth) / 2;
    const double captionY = top - captionHeight;
    alliance::addCaptions(page, shifted(columns, left), captionY, captionHeight, CssStyles::yellow20);
    // The frame reaches from kMargin up to the captions, and the list sits one more margin inside
    // it. With top 500, captions 64 high and a margin of 10, the frame covers 10 to 436 and the
    // list 20 to 426.
    const Size frame{size.width - 2 * kMargin, captionY - kMargin};
    const auto back = page.add<Scale9Sprite>("canvasBack.png");
    back->setContentSize(frame);
    back->setPosition({size.width / 2, kMargin + frame.height / 2});
    const auto list = page.add<List>(Size{rowWidth, frame.height - 2 * kMargin});
    list->setItemsMargin(alliance::kRowGap);
    list->setBounceEnabled(true);
    list->setPosition({left, 2 * kMargin});
    return list;
}

void addRowBack(Node& row) {
    const auto back = row.add<Scale9Sprite>("itemBack.png");
    back->setContentSize(row.getContentSize());
    back->setPosition(row.getContentSize().centre());
}

/// A full-size key on the picture given, stretched to its size.
Handle<Button> addKey(Node& parent, const char* textKey, const char* image, Size size) {
    const auto key = parent.add<Button>(Language::get(textKey), image, "bigButton_general_down.png");
    key->setCapInsets(Stretch::Nine);
    key->setContentSize(size);
    key->uiText()->setCssStyle(CssStyles::default24);
    return key;
}

// Adds an empty one-line label as tall as the row. The column gives a centre and the label wants
// its left edge, hence the half width taken off: 175 with width 140 starts at 105.
Handle<XMLLabel> addCell(Node& row, const Column& column) {
    const auto label =
        alliance::addText(row, "", {column.width, row.getHeight()}, {column.centreX - column.width / 2, 0});
    label->setIsSingleLine(true);
    return label;
}

}  // namespace

// The tab

void AllianceMemberView::init() {
    tabs_ = add<SwitchButtonContainer>(0);
    REL::relParent(tabs_);
    // The order of the entries matters: updateView finds the applications button by
    // kApplicationsPage, which is 3, and that entry stands third here.
    tabs_->initButtons(
        {{Language::get(texts::alliance::kMemberListTab), {this, [this](int) { switch2MembverListView(); }}},
         {Language::get(texts::alliance::kContributionTab), {this, [this](int) { switchContributionListView(); }}},
         {Language::get(texts::alliance::kApplicationsTab), {this, [this](int) { switch2ApplyListView(); }}}});
    tabs_->setViewBack(0);
    // The count must exist before the first page is opened, because switchTo reads its height to
    // leave room for it at the bottom.
    count_ = add<XMLLabel>("", CssStyles::default22, kCount, H::Right, V::Middle);
    count_->setName("memberCount");
    count_->setLocalZOrder(1);
    count_->setPosition({getWidth() - 3 * kMargin - kCount.width, kMargin});
    switch2MembverListView();
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_POST_CHANGE, &AllianceMemberView::updateView);
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_CHANGE_MEMBER_LIST,
           &AllianceMemberView::updateMemberListCount);
    // Runs once by hand so that the count and the applications button are right before any event
    // arrives.
    updateView();
}

// Only a leader or a vice chairman sees the applications button. It runs again on a post change,
// so the button comes and goes with the player's own post.
void AllianceMemberView::updateView() {
    updateMemberListCount();
    const MyAllianceInfo& record = alliance::mine();
    const bool handlesApplications =
        record.hasPost(AlliancePost::LEADER) || record.hasPost(AlliancePost::VICE_CHAIRMAN);
    tabs_->getButton(kApplicationsPage)->setVisible(handlesApplications);
}

void AllianceMemberView::updateMemberListCount() {
    count_->setString(
        Language::get(texts::alliance::kMembersOfLimit, alliance::mine().memberCount, alliance::mine().memberLimit));
}

// A member page is hidden through setShown, which records when it was left; a plain setVisible
// would lose that time and the next showing would compare the copy with an old one. On the first
// switch there is no page yet and nothing happens.
void AllianceMemberView::hideCurrent() {
    if (!curView_) return;
    if (auto* page = dynamic_cast<MemberPage*>(&*curView_)) {
        page->setShown(false);
    } else {
        curView_->setVisible(false);
    }
}

// Page is the type to build and Held the type of the handle that keeps it, so both member lists
// can be held as MemberPage. The handle is filled on the first call, and later calls reuse the
// same page with its rows.
template <class Page, class Held>
void AllianceMemberView::switchTo(Held& page) {
    // Tapping the tab already open changes nothing; going on would hide and show the page, and run
    // its check again.
    if (page && curView_ == page) return;
    hideCurrent();
    if (!page) {
        const Handle<Node> area = tabs_->viewLayer();
        // The page gives up the tab bar's height at the top and the count's height plus a margin
        // at the bottom, and is raised by that same amount.
        const double bottom = count_->getHeight() + kMargin;
        page = area->addChild(
            make<Page>(Size{area->getWidth(), area->getHeight() - SwitchButtonContainer::kPageTop - bottom}));
        page->setPosition({0, count_->getHeight() + kMargin});
    } else if (auto* members = dynamic_cast<MemberPage*>(&*page)) {
        members->setShown(true);
    } else {
        page->setVisible(true);
    }
    curView_ = page;
}

void AllianceMemberView::switch2MembverListView() {
    switchTo<MemberList>(uiMemberListView_);
}

void AllianceMemberView::switchContributionListView() {
    switchTo<ContributionList>(uiContributionListView_);
}

void AllianceMemberView::switch2ApplyListView() {
    switchTo<ApplyList>(uiApplyListView_);
}

// The two member pages

void MemberPage::init() {
    // The list has to be in place before checkAndUpdate at the end, which may fill it at once.
    list_ = addFramedList<MemberRows>(*this, columns(), MemberItem::kSize.width, getHeight());
    list_->setName("memberRows");
    // A hundred members build only the rows on show.
    list_->setRowMaker([this] { return makeRow(); });
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_POST_CHANGE, &MemberPage::getMList);
    // Members who came or went are not in the held list: both pages fetch again, as on a post change.
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_MEMBERS_CHANGE, &MemberPage::getMList);
    // Forced, because leaveTimeMs_ starts at the moment the page is made. A copy fetched earlier,
    // say by the other member page, would count as already drawn and this page would stay empty.
    checkAndUpdate(true);
}

// A stale copy is fetched whatever the flag says, and the redraw then waits for the answer.
// Otherwise the page redraws if the copy changed since it was left: left at 5000, a copy of 7000
// or of exactly 5000 is drawn, one of 3000 is not.
void MemberPage::checkAndUpdate(bool isForceUpdate) {
    const MyAllianceInfo& record = alliance::mine();
    if (record.isMemberListStale()) return getMList();
    if (leaveTimeMs_ <= record.memberListLastUpdataTimeMs || isForceUpdate) updateMList();
}

// The early return keeps a repeated hide from moving the leave time forward, which could skip a
// redraw that is due.
void MemberPage::setShown(bool value) {
    if (value == isVisible()) return;
    if (value) {
        checkAndUpdate(false);
    } else {
        leaveTimeMs_ = TimeUtils::getSyncMillis();
    }
    setVisible(value);
}

// The reply only tells whether there is something to draw; the members themselves are read from
// the record by updateMList. A failure shows its message and leaves the old rows standing.
void MemberPage::getMList() {
    exec(GetAlliacneMemberListCommand{},
         {this, [this](ReturnCode state, const protocol::GetAllianceMemberList::Reply& reply) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              if (reply.value) updateMList();
          }});
}

// Sorts a copy, since the record's list is shared by both pages and each has its own order. A
// record without a list gives an empty page.
void MemberPage::updateMList() {
    std::vector<AllianceMemberInfo> members = alliance::mine().memberList.value_or(std::vector<AllianceMemberInfo>{});
    std::ranges::stable_sort(members, [this](const auto& a, const auto& b) { return comesBefore(a, b); });
    list_->replaceDataList(std::move(members));
}

std::vector<Column> MemberList::columns() const {
    return {kPostColumn, kMemberNameColumn, kMemberLevelColumn, kMemberPowerColumn, kLastLoginColumn, kOperationColumn};
}

// Tuples compare from left to right: the lower post value first, then the larger of each negated
// field. With equal posts, a fight of 900 goes before 400 because -900 is less than -400.
bool MemberList::comesBefore(const AllianceMemberInfo& a, const AllianceMemberInfo& b) const {
    return std::tuple{a.post, -a.fight, -a.level, -a.lastLoginSec} <
           std::tuple{b.post, -b.fight, -b.level, -b.lastLoginSec};
}

// The row starts with blank data and is filled later through setData. The callback redraws the
// page from the record without fetching, for when the member's panel reports a change.
std::shared_ptr<MemberItem> MemberList::makeRow() {
    return make<MemberItem>(AllianceMemberInfo{}, Callback<>{this, &MemberPage::updateMList});
}

std::vector<Column> ContributionList::columns() const {
    return {kPostColumn, kMemberNameColumn, kMemberLevelColumn, kMemberPowerColumn, kWeekColumn, kOperationColumn};
}

// Last login plays no part here, so members equal in all four fields keep the record's order,
// thanks to the stable sort.
bool ContributionList::comesBefore(const AllianceMemberInfo& a, const AllianceMemberInfo& b) const {
    return std::tuple{a.post, -a.weekContribution, -a.fight, -a.level} <
           std::tuple{b.post, -b.weekContribution, -b.fight, -b.level};
}

std::shared_ptr<MemberItem> ContributionList::makeRow() {
    return make<ContributionMemberItem>(AllianceMemberInfo{}, Callback<>{this, &MemberPage::updateMList});
}

// A member's row

void MemberItem::init() {
    addRowBack(*this);
    // Makes five cells in the order updateView indexes them, 0 to 4. Changing the order here means
    // changing it there, and updateView may run only once all five exist.
    for (const Column& column : {kPostColumn, kMemberNameColumn, kMemberLevelColumn, kMemberPowerColumn,
                                 showsWeek_ ? kWeekColumn : kLastLoginColumn}) {
        cells_.push_back(addCell(*this, column));
    }
    const auto info = add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    info->setName("memberInfo");
    info->setScale(kRowButtonScale);
    info->setPosition({kOperationColumn.centreX, getHeight() / 2});
    info->onClick(this, &MemberItem::openPanel);
    updateView();
}

// Called as the list puts another member into this row. The node's name is set even when the data
// is unchanged, because a new row's blank data does not go through here.
void MemberItem::setData(const AllianceMemberInfo& data) {
    setName("member" + std::to_string(alliance::idNumber(data.id)));
    // Skips rewriting the labels when nothing differs. The total contribution is compared although
    // the row does not draw it, since the panel opened from this row shows it. A field newly drawn
    // in either place belongs in this test.
    if (data.id == data_.id && data.post == data_.post && data.name == data_.name && data.fight == data_.fight &&
        data.level == data_.level && data.lastLoginSec == data_.lastLoginSec &&
        data.contribution == data_.contribution && data.weekContribution == data_.weekContribution)
        return;
    data_ = data;
    updateView();
}

void MemberItem::updateView() {
    cells_[0]->setString(alliance::postName(data_.post));
    alliance::showName(*cells_[1], data_.name);
    cells_[2]->setString(std::to_string(data_.level));
    cells_[3]->setString(UnitConversion::unitTrans(static_cast<double>(data_.fight)));
    cells_[4]->setString(showsWeek_ ? std::to_string(data_.weekContribution)
                                    : GameUtils::lastLoginSec2String(data_.lastLoginSec));
}

void MemberItem::openPanel() {
    const Callback<> changed = changeCallback_;
    alliance::showContent(make<MemberOptCvs>(data_, changed), Language::get(texts::alliance::kMemberTitle),
                          alliance::windowOf(*this));
}

// The applications

void ApplyList::init() {
    const std::vector<Column> columns{kApplicantColumn, kApplicantLevelColumn, kApplicantPowerColumn};
    list_ = addFramedList(*this, columns, ApplyItem::kSize.width, getHeight(), kApplyCaptionHeight);
    list_->setName("applyRows");
    refuseAll_ = addKey(*this, texts::alliance::kRefuseAll, "bigButton_red_normal.png", kRefuseAllButton);
    refuseAll_->setName("refuseAll");
    // Centred over the two keys of the rows: the middle of 432 and 542 is 487, plus the rows'
    // offset on the page.
    refuseAll_->setPosition(
        {(getWidth() - ApplyItem::kSize.width) / 2 + (kAcceptX + kRefuseX) / 2, getHeight() - kApplyCaptionHeight / 2});
    onClickHeld(*refuseAll_, {this, &ApplyList::refuseAll});
    // Grey marks an empty list; the button still explains itself.
    refuseAll_->setIsGray(true);
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_APPLY_LIST_CHANGE, &ApplyList::getApplyList);
    // Comes last, since the answer uses both the list and the refuse-all key.
    getApplyList();
}

void ApplyList::getApplyList() {
    exec(GetApplyListCommand{}, {this, [this](ReturnCode state) {
                                     if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
                                     updateApplyList();
                                 }});
}

// Throws all rows away and builds them again from the record, so it can be called after any
// change. An empty list ends early with the grey key and the tip.
void ApplyList::updateApplyList() {
    list_->removeAllItems();
    const std::vector<AllianceApplyInfo>& applicants = alliance::mine().applyList;
    refuseAll_->setIsGray(applicants.empty());
    if (applicants.empty()) return showNoApplyTip();
    hideNoApplyTip();
    for (const AllianceApplyInfo& applicant : applicants) {
        list_->add<ApplyItem>(applicant, ApplyItem::Change{this, [this](ApplyItem& item, bool isDelete) {
                                                               // When the flag is false the row stays and nothing
                                                               // is rebuilt.
                                                               if (isDelete) removeItemForList(item);
                                                           }});
    }
}

void ApplyList::showNoApplyTip() {
    if (uiNoApplyTip_) return;
    uiNoApplyTip_ = add<XMLLabel>(Language::get(texts::alliance::kNoApplications), CssStyles::default24,
                                  list_->getContentSize(), H::Center, V::Middle);
    uiNoApplyTip_->setName("noApplyTip");
    uiNoApplyTip_->setPosition(list_->getPosition());
}

// The handle is cleared as well, because showNoApplyTip takes a set handle to mean the tip is
// already up.
void ApplyList::hideNoApplyTip() {
    if (uiNoApplyTip_) uiNoApplyTip_->removeFromParent();
    uiNoApplyTip_ = nullptr;
}

// The rebuild reads the record, so the applicant stays away only once the record has dropped them.
void ApplyList::removeItemForList(Node& item) {
    item.removeFromParent();
    updateApplyList();
}

void ApplyList::refuseAll() {
    // The grey key can still be tapped; with no applicants it gives the message and sends nothing.
    if (alliance::mine().applyList.empty()) return MUIPop::message(Language::get(texts::alliance::kNoApplications));
    exec(RefuseAllApplyCommand{}, {this, [this](ReturnCode state) {
                                       if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
                                       updateApplyList();
                                   }});
}

void ApplyItem::init() {
    setName("applicant" + std::to_string(alliance::idNumber(data_.id)));
    addRowBack(*this);
    alliance::showName(*addCell(*this, kApplicantColumn), data_.name);
    addCell(*this, kApplicantLevelColumn)->setString(std::to_string(data_.level));
    addCell(*this, kApplicantPowerColumn)->setString(std::to_string(data_.fight));
    const auto accept = addKey(*this, texts::alliance::kAcceptApplicant, "bigButton_green_normal.png", kRowButton);
    accept->setName("applyAccept");
    accept->setPosition({kAcceptX, getHeight() / 2});
    onClickHeld(*accept, {this, &ApplyItem::accept});
    const auto refuse = addKey(*this, texts::alliance::kRefuseApplicant, "bigButton_red_normal.png", kRowButton);
    refuse->setName("applyRefuse");
    refuse->setPosition({kRefuseX, getHeight() / 2});
    onClickHeld(*refuse, {this, &ApplyItem::refuse});
}

// Every answer but ALLIANCE_FULL passes true, so another failure shows its message and also
// rebuilds the list from the record.
void ApplyItem::accept() {
    exec(AcceptApplyCommand{data_.id}, {this, [this](ReturnCode state) {
                                            if (state == ReturnCode::SUCCESS) {
                                                alliance::showSuccess(Language::get(texts::alliance::kApplicationDone));
                                            } else {
                                                alliance::showFailure(state);
                                            }
                                            // A full alliance keeps the row in view; the model has dropped the
                                            // applicant all the same.
                                            changeCallback_(*this, state != ReturnCode::ALLIANCE_FULL);
                                        }});
}

// Unlike accept, any failure keeps the row, and the message is the same whatever the code.
void ApplyItem::refuse() {
    exec(RefuseApplyCommand{data_.id}, {this, [this](ReturnCode state) {
                                            if (state != ReturnCode::SUCCESS)
                                                return MUIPop::message(Language::get(texts::alliance::kRefusalFailed));
                                            changeCallback_(*this, true);
                                            alliance::showSuccess(Language::get(texts::alliance::kApplicationDone));
                                        }});
}

}  // namespace morvask
