/*
 * Lists the alliance's sciences, each row opening to a table of resources from which the player
 * donates to that science. The window fills its list from the science table; an opened row builds
 * one line per resource, and that line's button opens the pop-up that sends the donation. The
 * views share the record behind alliance::mine() and redraw on events from the managers, so they
 * hold no counts of their own. Button greying is kept apart from refusal: the tap handlers repeat
 * the checks and tell the player the reason. A leader can also edit the donation call shown at the
 * top of the window.
 */
#include "screens/alliance/science/alliance_science_window.h"

#include "base/unit_conversion.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/alliance/alliance_requests.h"
#include "game/award/award_data_decoder.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/player/vip_manager.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/vip_tips_info.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/res/sound_res.h"
#include "ui/windows/need_back.h"

namespace morvask {
namespace {

using namespace alliance::layout;

constexpr double kScienceHeadHeight = 110;
constexpr double kNodeGap = 4;
constexpr Size kEditButtonRoom{160, 0};
constexpr double kScienceIcon = 80;
constexpr Size kBarSize{300, 24};
// Compared with the player's own level, not the alliance's: at 11 a tap is refused, at 12 it
// passes this check.
constexpr int kDonationLevel = 12;
/// Gold, iron, oil, silicon and titanium.
constexpr int kDonatedResources = 5;
constexpr double kLevelToastSeconds = 1;

constexpr Size kExpandSize{600, 520};
constexpr double kCaptionBarHeight = 40;
/// Resource, cost, owned, science points, contribution, action: they add up to a donation row's width.
constexpr double kColumnWidths[]{96, 86, 110, 84, 88, 96};
/// The donate button: a key without a reflection, narrowed to its column and lowered to its row, so that its caption
/// keeps its size and two buttons stay apart.
constexpr Size kDonateButton{92, 48};

MyAllianceInfo& record() {
    return alliance::mine();
}

// A science without an entry, or with an entry whose points are unset, counts as 0, so its bar is
// drawn empty.
int pointsOf(int sid) {
    const auto found = record().scienceList.find(sid);
    return found == record().scienceList.end() ? 0 : found->second.sciencePoint.value_or(0);
}

// The alliance level is stored as a science like the others but counts as at least 1. With an
// empty scienceList this gives 1 for kLevel and 0 for any other id.
int levelOf(int sid) {
    const auto found = record().scienceList.find(sid);
    const int level = found == record().scienceList.end() ? 0 : found->second.level;
    return sid == allianceScience::kLevel ? std::max(level, 1) : level;
}

// Negative counts are read as none, which keeps stepAfter() from going below step 1: a count of -1
// would otherwise ask for step 0.
int countOf(ResourceId resource) {
    return std::max(record().donateCountOf(resource), 0);
}

/// The step that the next donation of a resource takes; the last one once the day's are done.
const AllianceDonateRow& stepAfter(int donated) {
    // Steps are numbered from 1. With 3 donations made this is step 4; at the limit the index
    // stays at the limit instead of going one past it.
    return AllianceDonateConsume_temp.at(std::min(donated + 1, GameCfg::ALLIANCE_DONATE_LIMIT));
}

std::vector<const ResourceRow*> donatedResources() {
    std::vector<const ResourceRow*> rows;
    for (int id = 1; id <= kDonatedResources; ++id) {
        // An id that the resource table lacks is left out, so the result may hold fewer than five
        // rows. The pointers lead into the table itself and are not owned.
        if (const ResourceRow* row = Resource_temp.find(static_cast<ResourceId>(id))) rows.push_back(row);
    }
    return rows;
}

}  // namespace

// At least 1, thanks to levelOf(), so a science with an unlockLevel of 1 is open even before the
// record lists any science.
int scienceAllianceLevel() {
    return levelOf(allianceScience::kLevel);
}

// Shared by the row's button and the pop-up, so that the day's total being used up reads the same
// in both.
void showDonationsUsed() {
    VipTipsInfo::show(
        {texts::alliance::kDonationsUsed, texts::alliance::kDonationsAllowed, texts::alliance::kMoreWithVip},
        VipManager::getVipDonateNum());
}

// The window

void AllianceScienceWindow::init() {
    setWindowTitle(Language::get(texts::alliance::kScienceTitle));
    const Size area = uiContainer()->getContentSize();
    const auto head = add<Scale9Sprite>("panelBack.png");
    head->setContentSize({area.width - 2 * kMargin, kScienceHeadHeight});
    head->setPosition({area.width / 2, area.height - kMargin - kScienceHeadHeight / 2});
    const bool leads = record().hasPost(AlliancePost::LEADER);
    // For the leader the text gives up 160 of its width, so that the notice and the day's
    // contribution do not run under the edit button.
    const double textWidth = head->getWidth() - 2 * kMargin - (leads ? kEditButtonRoom.width : 0);
    notice_ = head->add<XMLLabel>("", CssStyles::default22, Size{textWidth, kScienceHeadHeight - 50}, H::Left, V::Top);
    notice_->setName("donationCall");
    notice_->setPosition({kMargin, 46});
    today_ = head->add<XMLLabel>("", CssStyles::yellow24, Size{textWidth, 36}, H::Left, V::Middle);
    today_->setName("contributedToday");
    today_->setPosition({kMargin, 6});
    if (leads) {
        const auto edit = head->add<Button>(Language::get(texts::alliance::kEdit), ButtonType::Blue);
        edit->setName("editDonationCall");
        REL::toParent(H::Right, V::Middle, edit, kMargin, 0);
        edit->onClick(this, &AllianceScienceWindow::editNotice);
    }

    // The three margins lie above the head, between head and list, and below the list. The list
    // starts one margin from the bottom and so ends one margin under the head.
    list_ = add<MUIListTree>(Size{AllianceScienceItem::kSize.width, area.height - 3 * kMargin - kScienceHeadHeight});
    list_->setName("scienceList");
    list_->setItemsMargin(kNodeGap);
    list_->setBounceEnabled(true);
    list_->setPosition({(area.width - AllianceScienceItem::kSize.width) / 2, kMargin});
    drawNotice();
    drawToday();
    std::vector<const AllianceScienceRow*> rows;
    for (const AllianceScienceRow& row : AllianceScience_temp) rows.push_back(&row);
    // The item is a child of its root node and also receives that node, because its taps open and
    // close it. The list handle is captured by copy, so the filler does not go through the window.
    fillStaggeredInSight(*list_, rows, [list = list_](const AllianceScienceRow* row) {
        const Handle<RootNode> node = list->getRootNode();
        node->add<AllianceScienceItem>(node, *row);
        return Handle<Node>{node};
    });

    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_TODAY_CONTRIBUTION_POINT_CHANGE,
           &AllianceScienceWindow::drawToday);
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_DONATE_NOTICE, &AllianceScienceWindow::drawNotice);
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_BY_KICK_OUT, &AllianceScienceWindow::close);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AllianceScienceWindow::reset);
}

void AllianceScienceWindow::drawNotice() {
    // The notice is a player's own text and goes into an XMLLabel, so it passes through
    // alliance::typed() instead of being set as it is.
    notice_->setString(alliance::typed(record().donateNotice));
}

void AllianceScienceWindow::drawToday() {
    today_->setString(Language::get(texts::alliance::kContributedToday, record().todayContributionPoint));
}

void AllianceScienceWindow::editNotice() {
    // However the editor closes, the call shows what the record holds.
    alliance::showContent(make<DonateNotiSetCvs>(), Language::get(texts::alliance::kDonationCallTitle), this, false,
                          {this, [this] { drawNotice(); }});
}

// A reset of the user data need not end the membership, so the window closes only when the player
// is no longer in an alliance. Being expelled has its own event, which closes it without this
// question.
void AllianceScienceWindow::reset() {
    if (!alliance::isMember()) close();
}

// A science's row

bool AllianceScienceItem::isLocked() const {
    // The alliance level is exempt because it is the measure the other sciences are held to. A
    // science with an unlockLevel of 5 is locked at alliance level 4 and open at 5.
    return dataTemplate_.id != allianceScience::kLevel && scienceAllianceLevel() < dataTemplate_.unlockLevel;
}

void AllianceScienceItem::init() {
    setName("science" + std::to_string(dataTemplate_.id));
    node_->setContentSize(getContentSize());
    const auto back = add<Scale9Sprite>("itemBack.png");
    back->setContentSize(getContentSize());
    back->setPosition(getContentSize().centre());
    const auto icon = add<ImageView>(IconManager::pathOf(dataTemplate_.iconUrl));
    icon->setContentSize({kScienceIcon, kScienceIcon});
    icon->setPosition({kMargin + kScienceIcon / 2, getHeight() / 2});
    title_ = alliance::addText(*this, "", {360, 40}, {2 * kMargin + kScienceIcon, getHeight() - 46}, H::Left,
                               CssStyles::yellow24);
    title_->setName("scienceTitle");
    barBack_ = add<Sprite>("productProgressBack.png");
    barBack_->setPosition({2 * kMargin + kScienceIcon + kBarSize.width / 2, 28});
    bar_ = add<ProgressTimer>("productProgressFore.png");
    bar_->setName("scienceBar");
    bar_->setPosition(barBack_->getPosition());
    // Text is placed by its lower edge, the bar by its middle. The label is 30 high, so starting
    // 15 below the bar's middle at 28 centres the text on the bar.
    progress_ = alliance::addText(*this, "", {kBarSize.width, 30}, {2 * kMargin + kScienceIcon, 28 - 15}, H::Center,
                                  CssStyles::default20);
    progress_->setName("scienceProgress");
    toggle_ = add<Button>("", "scaleOut_normal.png", "iconButton_general_down.png");
    toggle_->setName("scienceToggle");
    toggle_->setPosition({getWidth() - kMargin - toggle_->getWidth() / 2, getHeight() / 2});
    toggle_->onClick(this, &AllianceScienceItem::toggle);

    // The row takes the node's taps, so that the toggle's look and the panel always agree.
    node_->removeTouchEventListeners();
    node_->onClick(this, &AllianceScienceItem::toggle);
    // The lambda captures the row behind this local reference, not the local itself, so it still
    // works after init() has returned, for as long as that row exists. It runs when the node needs
    // its content; the leaf then takes the size of the panel put into it.
    const AllianceScienceRow& science = dataTemplate_;
    node_->addListener({this, [&science](Layout& leaf) {
                            const auto panel = leaf.add<AllianceScienceExpand>(science);
                            leaf.setContentSize(panel->getContentSize());
                        }});

    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_CHANGE_TECH_INFO,
           &AllianceScienceItem::techInfoChangeHandler);
    // Any row's lock can depend on the alliance level, so this event redraws without comparing
    // ids, unlike the one above.
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_CHANGE_LEVEL, &AllianceScienceItem::updateView);
    updateView();
}

void AllianceScienceItem::toggle() {
    // The state must be read before dispachEvent() changes it. A closed or closing node is about
    // to open and gets the scale-in picture; the same test made afterwards could pick the wrong
    // one.
    const bool opens = node_->getState() == RootNode::State::Closed || node_->getState() == RootNode::State::Closing;
    toggle_->setTextures(opens ? "scaleIn_normal.png" : "scaleOut_normal.png", "iconButton_general_down.png");
    AudioManager::get().playEffect(SoundRes::SND_LIST_SCALE_IN_OUT);
    node_->dispachEvent();
}

void AllianceScienceItem::techInfoChangeHandler(int sid) {
    if (sid == dataTemplate_.id) updateView();
}

// Built at the first locked draw and later hidden rather than removed. It takes its badge height
// from barBack_, so init() has to create the bar before it calls updateView(). The raised order
// puts the cover above the row's other parts.
void AllianceScienceItem::createLockIcon() {
    lock_ = add<alliance::LockCover>(getContentSize());
    lock_->setLocalZOrder(1);
    // Where the progress bar would be, under the science's name.
    lock_->setBadgeMiddle(barBack_->getPosition().y);
}

void AllianceScienceItem::updateView() {
    const int level = levelOf(dataTemplate_.id);
    const int points = pointsOf(dataTemplate_.id);
    title_->setString(Language::get(texts::alliance::kScienceLevel, Language::get(dataTemplate_.name), level));
    const bool locked = isLocked();
    barBack_->setVisible(!locked);
    bar_->setVisible(!locked);
    progress_->setVisible(!locked);
    // The title is already set, as it shows in both cases. The bar and its text are hidden for a
    // locked science, so filling them is skipped.
    if (locked) {
        if (!lock_) createLockIcon();
        lock_->setVisible(true);
        lock_->setText(Language::get(texts::alliance::kOpensAtLevel, dataTemplate_.unlockLevel));
        return;
    }
    if (lock_) lock_->setVisible(false);
    // No value from pointsToLeave() means there is no further level, and the bar is drawn full.
    // The test for more than 0 also keeps the division from a zero divisor. With 30 points of 120
    // the bar stands at 25; the factor 100.0 makes this a floating-point division, where whole
    // numbers would give 30 / 120 = 0.
    if (const auto need = dataTemplate_.pointsToLeave(level); need && *need > 0) {
        bar_->setPercentage(100.0 * points / *need);
        progress_->setString(Language::get(texts::alliance::kOfLimit, points, *need));
    } else {
        bar_->setPercentage(100);
        progress_->setString(Language::get(texts::alliance::kMaxLevel));
    }
}

// The opened science

AllianceScienceExpand::AllianceScienceExpand(const AllianceScienceRow& dataTemplate)
    : Layout{kExpandSize}, dataTemplate_{dataTemplate} {}

void AllianceScienceExpand::init() {
    setName("scienceExpand");
    const double width = getWidth() - 2 * kMargin;
    alliance::addText(*this, Language::get(texts::alliance::kEffect), {100, 60}, {kMargin, getHeight() - 70}, H::Left,
                      CssStyles::yellow24);
    const auto description =
        alliance::addText(*this, Language::get(dataTemplate_.des, Language::get(dataTemplate_.name)), {width - 110, 70},
                          {kMargin + 110, getHeight() - 76}, H::Left, CssStyles::default20);
    description->setName("scienceDescription");

    // The parts below hang on this height. In a panel 520 high it is 430: the captions then span
    // 386 to 426, and the rows end one margin below 390. Moving it shifts captions, backing and
    // rows together.
    const double listTop = getHeight() - 90;
    const auto back = add<NeedBack>();
    back->setContentSize({width, listTop - kMargin});
    back->setPosition({getWidth() / 2, kMargin + (listTop - kMargin) / 2});
    std::array<Handle<Node>, 6> captions;
    const char* keys[]{texts::alliance::kResourceColumn,     texts::alliance::kCostColumn,
                       texts::alliance::kOwnedColumn,        texts::alliance::kSciencePointsColumn,
                       texts::alliance::kContributionColumn, texts::alliance::kDonateColumn};
    // Captions and row list share this left edge, so the six columns, 560 wide in all, lie exactly
    // over the rows. The list's position further down repeats the sum and has to change with it.
    double x = kMargin + (width - NeedItem::kSize.width) / 2;
    for (std::size_t column = 0; column < captions.size(); ++column) {
        captions[column] =
            alliance::addText(*this, Language::get(keys[column]), {kColumnWidths[column], kCaptionBarHeight},
                              {x, listTop - kCaptionBarHeight - 4}, H::Center, CssStyles::yellow20);
        // With six captions this holds for columns 0 to 3, so a line follows each of the first
        // four; none stands before the action column or after it.
        if (column + 1 < captions.size() - 1) {
            const auto line = add<Sprite>("seqLineVertical.png");
            // Stretches the picture to the caption bar's height. The lower bound of 1 avoids
            // dividing by zero if the picture has no height.
            line->setScale(1, kCaptionBarHeight / std::max(line->getHeight(), 1.0));
            line->setPosition({x + kColumnWidths[column], listTop - kCaptionBarHeight / 2 - 4});
        }
        x += kColumnWidths[column];
    }
    const double rowsHeight = listTop - kCaptionBarHeight - 3 * kMargin;
    const auto rows = add<ListView>(Size{NeedItem::kSize.width, rowsHeight});
    rows->setName("needRows");
    rows->setItemsMargin(alliance::kRowGap);
    // With scrolling and bouncing off, the list serves to stack the rows, so all of them have to
    // fit into rowsHeight.
    rows->setIsScrollEnabled(false);
    rows->setBounceEnabled(false);
    rows->setPosition({kMargin + (width - NeedItem::kSize.width) / 2, 2 * kMargin});
    for (const ResourceRow* resource : donatedResources()) {
        // updateLayout() comes after add() because it converts caption positions into the row's
        // own space, which needs the row to be in the scene tree already.
        rows->add<NeedItem>(*resource, dataTemplate_, captions)->updateLayout();
    }
}

// A donation row

void NeedItem::init() {
    setName("need" + std::to_string(static_cast<int>(resDt_->id)));
    icon_ = add<Sprite>(IconManager::pathOf(resDt_->iconUrl));
    icon_->setScale(0.5);
    cost_ = add<XMLLabel>("", CssStyles::default20, Size{86, 40}, H::Center, V::Middle);
    cost_->setName("needCost");
    enough_ = add<Sprite>("needEnoughIcon.png");
    owned_ = add<XMLLabel>("", CssStyles::default20, Size{90, 40}, H::Center, V::Middle);
    owned_->setName("needOwned");
    points_ = add<XMLLabel>("", CssStyles::default20, Size{80, 40}, H::Center, V::Middle);
    points_->setName("needPoints");
    contribution_ = add<XMLLabel>("", CssStyles::default20, Size{88, 40}, H::Center, V::Middle);
    contribution_->setName("needContribution");
    donate_ = add<Button>(Language::get(texts::alliance::kDonate), "bigButton_yellow_normal.png",
                          "bigButton_general_down.png");
    donate_->setName("needDonate");
    donate_->setCapInsets(Stretch::Nine);
    donate_->setContentSize(kDonateButton);
    donate_->uiText()->setCssStyle(CssStyles::default22);
    donate_->onClick(this, &NeedItem::tapped);
    // The event carries the id of the changed science. Every opened panel has such rows, so those
    // of other sciences ignore it.
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_CHANGE_TECH_INFO, [this](int sid) {
        if (sid == scienceDataTemplate_->id) updateView();
    });
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &NeedItem::updateView);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::diamond, &NeedItem::updateView);
    updateView();
}

// Takes each cell's x from the caption above it, by way of world coordinates, since captions and
// rows have different parents. Only x is used; the height comes from the row itself. The column
// widths thus need to be kept in one place.
void NeedItem::updateLayout() {
    const auto centreUnder = [this](const Handle<Node>& caption) {
        const Rect box = caption->getBoundingBox();
        return convertToNodeSpace(caption->getParent()->convertToWorldSpace(box.centre())).x;
    };
    // Icon, sign and button are placed by their middle, labels by their lower left corner. Hence
    // labels step back by half their width and by 20, half of their height of 40.
    const double middle = getHeight() / 2;
    icon_->setPosition({centreUnder(captions_[0]), middle});
    cost_->setPosition({centreUnder(captions_[1]) - cost_->getWidth() / 2, middle - 20});
    // The sign and the owned amount share the third column: the sign stands 40 left of its centre,
    // and the amount moves 12 to the right to make room.
    enough_->setPosition({centreUnder(captions_[2]) - 40, middle});
    owned_->setPosition({centreUnder(captions_[2]) - owned_->getWidth() / 2 + 12, middle - 20});
    points_->setPosition({centreUnder(captions_[3]) - points_->getWidth() / 2, middle - 20});
    contribution_->setPosition({centreUnder(captions_[4]) - contribution_->getWidth() / 2, middle - 20});
    donate_->setPosition({centreUnder(captions_[5]), middle});
}

void NeedItem::setData(const ResourceRow& resDt, const AllianceScienceRow& scienceDataTemplate) {
    scienceDataTemplate_ = &scienceDataTemplate;
    if (&resDt == resDt_) return;
    resDt_ = &resDt;
    updateView();
}

int NeedItem::getDonateCount() const {
    return countOf(resDt_->id);
}

bool NeedItem::isEnoughOfMainLv() const {
    return scienceAllianceLevel() >= scienceDataTemplate_->unlockLevel;
}

// A science without an entry has not been raised yet and is not full. One with an entry is full
// when its level has no points left to leave it.
bool NeedItem::isFullLv() const {
    const auto found = record().scienceList.find(scienceDataTemplate_->id);
    return found != record().scienceList.end() && !scienceDataTemplate_->pointsToLeave(found->second.level);
}

void NeedItem::updateView() {
    // The row shows the price and gains of the next donation, not of those made. With none made
    // today this is step 1.
    const AllianceDonateRow& next = stepAfter(getDonateCount());
    const double owned = PlayerInstance::get().getResource(resDt_->id);
    cost_->setString(UnitConversion::unitTrans(static_cast<double>(next.resConsume)));
    owned_->setString(UnitConversion::unitTrans(owned));
    // An exact match is enough: with a cost of 500 and 500 owned, the sign shows enough, and 499
    // turns it.
    enough_->setSpriteFrame(static_cast<double>(next.resConsume) > owned ? "needNotEnoughIcon.png"
                                                                         : "needEnoughIcon.png");
    points_->setString("+" + std::to_string(next.scienceLevelAdd));
    contribution_->setString("+" + std::to_string(next.contributionAdd));
    updateDonateButton();
}

// These are the same five conditions that tapped() goes through, so a new one belongs in both. A
// lack of the resource is not among them, because the pop-up also offers to pay with diamonds.
void NeedItem::updateDonateButton() {
    // Grey is a look: the tap still says why not.
    const bool isUsable = PlayerInstance::get().getPlayerLevel() >= kDonationLevel &&
                          !record().judgeDonateCountIsFinish() && isEnoughOfMainLv() && !isFullLv() &&
                          getDonateCount() < GameCfg::ALLIANCE_DONATE_LIMIT;
    donate_->setIsGray(!isUsable);
}

// The first reason that applies is the one told. The day's total is asked before this resource's
// own limit, so when both are used up the player hears of the total, which stops the other
// resources too.
void NeedItem::tapped() {
    if (PlayerInstance::get().getPlayerLevel() < kDonationLevel) {
        MUIAlter_singleLine::show(
            {.info = Language::get(texts::alliance::kDonationLevel), .showSecond = kLevelToastSeconds});
        return;
    }
    if (!isEnoughOfMainLv()) {
        return MUIPop::message(Language::get(texts::alliance::kScienceClosed, scienceDataTemplate_->unlockLevel));
    }
    if (record().judgeDonateCountIsFinish()) return showDonationsUsed();
    if (getDonateCount() >= GameCfg::ALLIANCE_DONATE_LIMIT) {
        return MUIPop::message(Language::get(texts::alliance::kResourceDonationsUsed, Language::get(resDt_->name)));
    }
    if (isFullLv()) return MUIPop::message(Language::get(texts::alliance::kMaxLevel));
    // The last argument runs when the pop-up closes, so the row then moves on to the step that
    // follows the donations made there.
    alliance::showContent(make<DonateCvs>(*resDt_, *scienceDataTemplate_), Language::get(texts::alliance::kDonateTitle),
                          alliance::windowOf(*this), true, {this, [this] { updateView(); }});
}

// The donation

int DonateCvs::getDonateCount() const {
    return countOf(data_.id);
}

// With 2 donations of this resource made, this is step 3. Once the day's total is used up, the
// last step is shown whatever this resource's own count, by passing the limit to stepAfter().
const AllianceDonateRow& DonateCvs::step() const {
    return stepAfter(record().judgeDonateCountIsFinish() ? GameCfg::ALLIANCE_DONATE_LIMIT : getDonateCount());
}

void DonateCvs::init() {
    setName("donateCvs");
    setTouchEnabled(true);
    head_ = alliance::addText(*this, "", {getWidth() - 100, 44}, {20, getHeight() - 54}, H::Left, CssStyles::yellow24);
    head_->setName("donateHead");
    const auto info = add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    info->setName("donateInfo");
    info->setScale(0.6);
    info->setPosition({getWidth() - 40, getHeight() - 32});
    info->onClick(this, [] {
        MUIAlter_noTitle::show({.info = Language::get(texts::alliance::kDonationRules, GameCfg::ALLIANCE_DONATE_LIMIT,
                                                      GameCfg::ALLIANCE_DIAMOND_DONATE_TIME),
                                .triggerCloseMethod = CloseMethod::Any});
    });
    resource_ = addBlock(0, IconManager::pathOf(data_.iconUrl), false);
    diamond_ = addBlock(getWidth() / 2, "diamond.png", true);
    // Both stocks are watched, because each decides the price text and the greying of one of the
    // two blocks.
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &DonateCvs::updateView);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::diamond, &DonateCvs::updateView);
    updateView();
}

// Builds one half of the pop-up and leaves its labels empty; updateView() fills them through the
// returned handles, so both blocks must exist before it first runs.
DonateCvs::Block DonateCvs::addBlock(double left, const std::string& icon, bool isDiamond) {
    Block block;
    const double width = getWidth() / 2 - 20;
    const auto picture = add<ImageView>(icon);
    picture->setContentSize({60, 60});
    picture->setPosition({left + width / 2 + 10, getHeight() - 100});
    double y = getHeight() - 170;
    // Each call moves y down by 34, so the order of the calls is the order on screen: cost, owned,
    // heading, then the four gains. The heading's handle is not kept, as its text does not change.
    const auto line = [&](const CssStyle& style) {
        const auto label = alliance::addText(*this, "", {width, 34}, {left + 10, y}, H::Center, style);
        y -= 34;
        return label;
    };
    block.cost = line(CssStyles::default22);
    block.owned = line(CssStyles::default22);
    line(CssStyles::yellow24)->setString(Language::get(texts::alliance::kRewards));
    block.points = line(CssStyles::default20);
    block.contribution = line(CssStyles::default20);
    block.prestige = line(CssStyles::default20);
    block.chips = line(CssStyles::default20);
    block.donate =
        add<Button>(Language::get(texts::alliance::kDonate),
                    isDiamond ? "button_purple_normal.png" : "button_yellow_normal.png", "button_general_down.png");
    block.donate->setName(isDiamond ? "donateDiamonds" : "donateResource");
    block.donate->setPosition({left + width / 2 + 10, 10 + block.donate->getHeight() / 2});
    if (isDiamond) block.donate->behaviour().touchBeganSound = SoundRes::NONE;
    onClickHeld(*block.donate, {this, [this, isDiamond] { donate(isDiamond); }});
    return block;
}

void DonateCvs::updateView() {
    const int donated = getDonateCount();
    const AllianceDonateRow& next = step();
    const std::string name = Language::get(data_.name);
    head_->setString(Language::get(texts::alliance::kDonatedToday, name, donated, GameCfg::ALLIANCE_DONATE_LIMIT));
    const double owned = PlayerInstance::get().getResource(data_.id);
    const auto gems = static_cast<double>(PlayerInstance::get().getDiamond());
    // Either limit ends both ways of paying: a donation in diamonds is held to the same counts as
    // one in the resource.
    const bool isOver = donated >= GameCfg::ALLIANCE_DONATE_LIMIT || record().judgeDonateCountIsFinish();
    const bool resourceShort = static_cast<double>(next.resConsume) > owned;
    const bool diamondsShort = next.diamondConsume > gems;

    const std::string cost = UnitConversion::unitTrans(static_cast<double>(next.resConsume));
    resource_.cost->setString(
        Language::get(resourceShort ? texts::alliance::kCostShort : texts::alliance::kCost, cost));
    resource_.owned->setString(Language::get(texts::alliance::kOwned, UnitConversion::unitTrans(owned)));
    resource_.points->setString(Language::get(texts::alliance::kSciencePoints, next.scienceLevelAdd));
    resource_.contribution->setString(Language::get(texts::alliance::kContribution, next.contributionAdd));
    resource_.prestige->setString(Language::get(texts::alliance::kPrestige, next.prestigeAdd));
    resource_.chips->setString(Language::get(texts::alliance::kSkillChips, next.medalAdd));

    const std::string price = UnitConversion::unitTrans(next.diamondConsume);
    diamond_.cost->setString(
        Language::get(diamondsShort ? texts::alliance::kDiamondCostShort : texts::alliance::kDiamondCost, price));
    diamond_.owned->setString(Language::get(texts::alliance::kOwned, PlayerInstance::get().getDiamond()));
    // The diamond factor applies to science points and contribution; prestige and chips stay as
    // they are for resources. With a factor of 5, for example, a step worth 10 points would show
    // 50 here and 10 in the other block.
    diamond_.points->setString(
        Language::get(texts::alliance::kSciencePoints, next.scienceLevelAdd * GameCfg::ALLIANCE_DIAMOND_DONATE_TIME));
    diamond_.contribution->setString(
        Language::get(texts::alliance::kContribution, next.contributionAdd * GameCfg::ALLIANCE_DIAMOND_DONATE_TIME));
    diamond_.prestige->setString(Language::get(texts::alliance::kPrestige, next.prestigeAdd));
    diamond_.chips->setString(Language::get(texts::alliance::kSkillChips, next.medalAdd));

    // Grey is a look: a tap on a grey button still says why not.
    resource_.donate->setIsGray(isOver || resourceShort);
    const bool diamondGrey = isOver || diamondsShort;
    diamond_.donate->setIsGray(diamondGrey);
    // The pictures are set again at each redraw, so the purple one comes back as soon as the
    // diamonds suffice and no limit is reached.
    diamond_.donate->setTextures(diamondGrey ? "button_yellow_normal.png" : "button_purple_normal.png",
                                 "button_general_down.png");
}

// The checks run again at the tap, since a grey button still takes it. Limits come before stock,
// and only the stock of the chosen way of paying is looked at, so a player short of the resource
// can still pay in diamonds.
void DonateCvs::donate(bool isDiamond) {
    const std::string name = Language::get(data_.name);
    if (record().judgeDonateCountIsFinish()) return showDonationsUsed();
    if (getDonateCount() >= GameCfg::ALLIANCE_DONATE_LIMIT) {
        return MUIPop::message(Language::get(texts::alliance::kResourceDonationsUsed, name));
    }
    // Read after the limit checks on purpose: at a limit, step() would give the last step again
    // instead of one still to be taken.
    const AllianceDonateRow& next = step();
    if (!isDiamond && static_cast<double>(next.resConsume) > PlayerInstance::get().getResource(data_.id)) {
        return MUIPop::message(Language::get(texts::alliance::kResourceShort, name));
    }
    if (isDiamond && next.diamondConsume > PlayerInstance::get().getDiamond()) {
        return MUIPop::message(Language::get(texts::alliance::kDiamondsShort, name));
    }
    // No price question: the pop-up shows the price.
    exec(ScienceDonateCommand{{.scienceSid = scienceItem_.id,
                               .resourceType = static_cast<int>(data_.id),
                               .donateType =
                                   isDiamond ? protocol::DonateType::Diamonds : protocol::DonateType::Resources}},
         {this, [this](ReturnCode state, const protocol::ScienceDonate::Reply& reply) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              AudioManager::get().playEffect(SoundRes::SND_SND_GET_AWARD);
              alliance::showSuccess(AwardDataDecoder::award2HTML(reply.award));
              // The pop-up stays open for a further donation. Count and stock are read anew from
              // the record and the player, not adjusted here.
              updateView();
          }});
}

// The donation call

void DonateNotiSetCvs::init() {
    setName("donateNotiSetCvs");
    setTouchEnabled(true);
    const Size frame{getWidth() - 40, 190};
    const auto area = add<ImageView>("inputBoxBack.png", Stretch::Nine);
    area->setName("donationCallArea");
    area->setContentSize(frame);
    area->setPosition({getWidth() / 2, getHeight() - 20 - frame.height / 2});
    // A plain Label shows the text just as it was typed, which matters because edit() and save()
    // read it back from here.
    notice_ = area->add<Label>(record().donateNotice, 22.0);
    notice_->setName("donationCallText");
    notice_->setDimensions({frame.width - 20, frame.height - 20});
    notice_->setAlignment(H::Left, V::Top);
    notice_->setAnchorPoint({0, 0});
    notice_->setPosition({10, 10});
    area->onClick(this, &DonateNotiSetCvs::edit);

    const auto save = add<Button>(Language::get(texts::alliance::kSave), ButtonType::Blue);
    save->setName("donationCallSave");
    REL::toParent(H::Center, V::Bottom, save, 0, 20);
    onClickHeld(*save, {this, &DonateNotiSetCvs::save});

    field_ = addOwn<InputBox>(Size{600, 50});
    field_->setName("donationCallField");
    field_->setIsShowMask(true);
    field_->setLocalZOrder(1);
    // The field waits far off screen until edit() brings it in. Outside editing, the player sees
    // the label in its frame, and that label holds the text.
    field_->setPosition({-10000, -10000});
}

void DonateNotiSetCvs::edit() {
    const Rect area = notice_->getParent()->getWorldBox();
    // The target is a point in world coordinates just below the text area, while setPosition()
    // expects this node's own space, hence the conversion.
    field_->setPosition(convertToNodeSpace({320, area.y - 25}));
    field_->setMaxLength(GameCfg::ALLIANCE_DONATE_NOTI_LIMIT);
    // Set before the listeners are added, so that this first text cannot come back as a change by
    // the player.
    field_->setText(notice_->getString());
    listen(*field_, EditBox::CHANGED, [this] { notice_->setString(field_->getText()); });
    listen(*field_, EditBox::ENDED, &DonateNotiSetCvs::endEditing);
    field_->beginEditing();
}

// edit() adds both listeners each time, so they are removed here; otherwise they could pile up
// with every round of editing. No text is copied, as the label has followed each change.
void DonateNotiSetCvs::endEditing() {
    field_->removeEventListener(EditBox::CHANGED, this);
    field_->removeEventListener(EditBox::ENDED, this);
    field_->setPosition({-10000, -10000});
}

void DonateNotiSetCvs::save() {
    // The label is sent rather than the field, so saving works even if the field was never opened.
    exec(SetAllianceDonateNotiCommand{{.notice = notice_->getString()}},
         {this, [this](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              alliance::showSuccess(Language::get(texts::alliance::kSaved));
              // Reached on success only: after a failure the pop-up stays, with the typed text
              // ready for another try.
              AbstractAlter::hideAround(*this);
          }});
}

}  // namespace morvask
