/*
 * Shows the aircraft classes as an endless carousel, with a ring of accessory slots and the summed
 * bonuses on a class's page. A drag or an arrow ends in `sroll`, which rotates the order of the
 * classes, lays the pages out again and jumps back to page 1, so that a neighbour waits on both
 * sides. A page stays empty until `buildPagesInSight` finds it inside the view and calls `build`.
 * From then on its slots and totals redraw on the managers' events. A slot works out its state in
 * `refreshData`, and `tapped` acts on the state the last redraw left.
 */
#include "screens/accessory/info/accessory_info_view.h"

#include <algorithm>
#include <utility>
#include "engine/nodes/sprite.h"

#include "base/unit_conversion.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "platform/deployment.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/accessory/accessory_parts.h"
#include "screens/accessory/details/accessory_make_and_install_window.h"
#include "screens/accessory/details/accessory_pop_window.h"
#include "screens/accessory/info/install_accessory_choose_pop_window.h"
#include "screens/common/aircraft_model.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

constexpr int kPages = 4;

// Classes count from 1, so class 1 shows aircraft 13 and class 4 shows aircraft 16.
constexpr int modelSidOf(int airType) {
    return 12 + airType;
}

// Indexed by slot type minus one, as `kRing` is. The two must keep the same order, or a slot would
// stand above another slot's name.
constexpr std::array<const char*, kAccessorySlotTypes> kSlotNames{
    texts::accessory::kPlating, texts::accessory::kGun,    texts::accessory::kJammer,
    texts::accessory::kRadar,   texts::accessory::kEngine, texts::accessory::kWarhead};

// A page, from its bottom: the totals, the dots (which the view draws), the aircraft in a ring of slots, the name.
// The totals' panel stands clear of the window's bottom corners, and its lower row clear of the panel's frame.
constexpr Size kTotalsSize{600, 176};
// The panel reaches from 20 up to 196, which leaves 26 below the centre of the dots at 222. A
// taller panel needs `kSwitchY` raised with it.
constexpr double kTotalsY = 20;
constexpr double kTotalsLowerRow = 28;
constexpr double kSwitchY = 222;
// Puts the aircraft's centre at 222 + 200 = 422. The frame, the slots and the arrows are placed
// from the same sum, so they move together.
constexpr double kModelAboveSwitch = 200;
constexpr double kModelScale = 1.5;
constexpr double kFortModelShift = 30;
constexpr double kNameFromTop = 30;
constexpr double kTallNameRaise = 30;
constexpr double kDotGap = 30;
constexpr double kArrowInset = 34;
constexpr double kSlotNameGap = 16;

/// Slot centres against the aircraft's centre, from the lower left over the top to the lower right.
constexpr std::array<Vec2, kAccessorySlotTypes> kRing{
    {{-228, -70}, {-228, 110}, {-92, 210}, {92, 210}, {228, 110}, {228, -70}}};

// Ties a stat that `refreshBottomData` asks the manager for to the icon and name that `initBottom`
// draws once.
struct StatEntry {
    AccessoryStat stat;
    int iconRow;  ///< Of `AircraftBaseAttribute_temp`.
    const char* name;
};
/// Three columns of two: upper row first.
constexpr std::array<StatEntry, 6> kStats{{{AccessoryStat::attack, 2, texts::accessory::kAttack},
                                           {AccessoryStat::life, 5, texts::accessory::kHp},
                                           {AccessoryStat::restraint, 8, texts::accessory::kCounter},
                                           {AccessoryStat::antiRestraint, 7, texts::accessory::kCounterResist},
                                           {AccessoryStat::violenceInjury, 10, texts::accessory::kCritDamage},
                                           {AccessoryStat::violenceFree, 9, texts::accessory::kCritResist}}};
// Three columns take 582 of the panel's 600. A wider column would push the outer ones over its
// frame.
constexpr double kColumnWidth = 194;
// A name of 24 stands over a value of 22, and this step leaves 2 between the upper row's value and
// the lower row's name.
constexpr double kStatRowHeight = 48;

std::string statIcon(int row) {
    return IconManager::pathOf("aircraft/aircraftBaseAttributeIcon/" + AircraftBaseAttribute_temp.at(row).icon);
}

int playerLevel() {
    return PlayerInstance::get().getPlayerLevel();
}

}  // namespace

// A slot

namespace slot {

// Makes the parts for all states at once; `refreshData` later shows, hides and fills them and
// never adds or removes one.
void AccessoryItem::init() {
    setName(fmt::format("slot{}_{}", airType_, slotType_));
    const Vec2 centre = getContentSize().centre();
    back_ = add<ImageView>("accessoryLockBottom.png");
    back_->setName("uiBack");
    back_->setPosition(centre);
    lock_ = add<Sprite>("lockIcon.png");
    lock_->setPosition(centre + Vec2{0, 8});
    unlockLevel_ = add<XMLLabel>("", CssStyles::default20, Size{kSize.width, 28}, H::Center, V::Middle);
    unlockLevel_->setName("unlockLevel");
    unlockLevel_->setPosition({0, 4});
    redTip_ = add<Sprite>("redTip.png");
    redTip_->setName("redTip");
    redTip_->setPosition({kSize.width - 6, kSize.height - 6});
    reformBadge_ = add<Sprite>("levelBottom2.png");
    reformBadge_->setPosition({24, kSize.height - 14});
    reformText_ = add<XMLLabel>("", CssStyles::default18, Size{44, 26}, H::Center, V::Middle);
    reformText_->setName("reformLevel");
    reformText_->setPosition({2, kSize.height - 27});
    levelBadge_ = add<Sprite>("levelBottom1.png");
    levelBadge_->setPosition({kSize.width - 24, 14});
    levelText_ = add<XMLLabel>("", CssStyles::default18, Size{52, 26}, H::Center, V::Middle);
    levelText_->setName("level");
    levelText_->setPosition({kSize.width - 50, 1});

    // Must come after the parts above, as it writes to them through their handles without a check.
    refreshData();

    BaseButton::extend(this);
    onClick({this, &AccessoryItem::tapped});

    AccessorySystemManager& accessories = AccessorySystemManager::get();
    SlotBox& slots = accessories.getSlotBox();
    AccessoryBox& box = accessories.getAccessoryBox();
    // The state rests on the slots, the warehouse, the props held and the player's data, so a
    // change in one of them calls for a full redraw.
    for (const auto* event :
         {&SlotBox::EVT_INSTALL_ACCESSORY_REFRESH, &SlotBox::EVT_UNLOAD_ACCESSORY_REFRESH, &SlotBox::EVT_TYPE_RESET})
        listen(slots, *event, &AccessoryItem::refreshData);
    for (const auto* event : {&AccessoryBox::EVT_LEVEL_UP_SUCCESS_REFRESH, &AccessoryBox::EVT_REFORM_SUCCESS_REFRESH,
                              &AccessoryBox::EVT_DECOMPOSE_ACCESSORY_REFRESH, &AccessoryBox::EVT_PORT_ACCESSORY_REFRESH,
                              &AccessoryBox::EVT_TYPE_RESET})
        listen(box, *event, &AccessoryItem::refreshData);
    // Takes changes of props of all kinds, since a slot may be filled from several blueprints and
    // not from one fixed kind.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop, &AccessoryItem::refreshData);
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &AccessoryItem::refreshData);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AccessoryItem::refreshData);
}

// Takes the first state that fits, in the order locked, installed, free accessory, blueprint,
// empty. The order matters: a slot above the player's level stays locked whatever else holds, and
// blueprints are looked at when the warehouse has nothing to offer.
void AccessoryItem::refreshData() {
    const SlotInfo info = AccessorySystemManager::get().getSlotBox().getSlotInfo(airType_, slotType_);
    const AccessoryBox& box = AccessorySystemManager::get().getAccessoryBox();
    // Id 0 means that nothing is installed. An id the warehouse does not know also gives null, and
    // the slot then counts as unfilled.
    const AccessoryInfo* installed = info.id != 0 ? box.find(info.id) : nullptr;
    // Cleared at each redraw, so that a blueprint spent since the last one is not offered again.
    blueSid_ = 0;
    if (playerLevel() < info.getLockLevel()) {
        tag_ = State::Locked;
    } else if (installed) {
        tag_ = State::Installed;
    } else if (box.getStrongestAccessory(slotType_)) {
        tag_ = State::FreeFits;
    } else {
        // The highest sid held wins: with blueprints 3 and 7 in hand, `blueSid_` ends as 7. It
        // stays 0 when none is held, which makes the slot `Empty`.
        for (const int sid : info.blueSids())
            if (PropsInfoMgr::get().getPlayerPropByID(sid) > 0) blueSid_ = std::max(blueSid_, sid);
        tag_ = blueSid_ != 0 ? State::BlueprintFits : State::Empty;
    }

    const bool isInstalled = tag_ == State::Installed;
    // `installed` may be null, but not in the `Installed` state, so its row is read in that branch
    // alone. The same holds for the badge texts below.
    back_->showInPlace(isInstalled ? IconManager::pathOf(installed->row().icon) : "accessoryLockBottom.png");
    lock_->setVisible(tag_ == State::Locked);
    unlockLevel_->setVisible(tag_ == State::Locked);
    unlockLevel_->setString(Language::get(texts::accessory::kSlotUnlockLevel, info.getLockLevel()));
    redTip_->setVisible(tag_ == State::FreeFits || tag_ == State::BlueprintFits);
    for (const Handle<Node>& badge :
         std::initializer_list<Handle<Node>>{reformBadge_, reformText_, levelBadge_, levelText_})
        badge->setVisible(isInstalled);
    if (isInstalled) {
        reformText_->setString(Language::get(texts::accessory::kReformBadge, installed->reLevel));
        levelText_->setString(Language::get(texts::accessory::kLevelBadge, installed->level));
    }
}

// Opens what the state calls for. The state is not worked out again here, so the cases look up the
// accessory they need at the moment of the tap.
void AccessoryItem::tapped() {
    switch (tag_) {
        case State::Locked:
            MUIPop::toast(Language::get(texts::accessory::kSlotUnlocksAt, slotLevelLock(slotType_)));
            return;
        case State::Empty: InstallAccessoryChoosePopWindow::show(window_); return;
        case State::FreeFits:
            // The accessory may have gone since the last redraw; the tap then does nothing.
            if (const auto free = AccessorySystemManager::get().getAccessoryBox().getStrongestAccessory(slotType_))
                AccessoryPopWindow::show(AccessoryPopWindow::Opener::Slot, free->id, AccessoryPopWindow::Mode::Install,
                                         airType_, slotType_);
            return;
        case State::Installed:
            AccessoryPopWindow::show(AccessoryPopWindow::Opener::Slot,
                                     AccessorySystemManager::get().getSlotBox().getSlotInfo(airType_, slotType_).id,
                                     AccessoryPopWindow::Mode::Unload, airType_, slotType_);
            return;
        case State::BlueprintFits: AccessoryMakeAndInstallWindow::show(blueSid_, airType_, slotType_); return;
    }
}

}  // namespace slot

// A page

void PageItem::init() {
    // Gives the page its name and nothing more, so that a page out of sight costs no sprites;
    // `build` does the rest.
    setName(fmt::format("class{}", airType_));
}

// Runs its body once, though scrolling calls it again and again. The listeners are added here and
// not in `init`, because `refreshBottomData` writes to labels that do not exist before
// `initBottom`.
void PageItem::build() {
    if (std::exchange(isBuilt_, true)) return;
    initWidget();
    addSlotItem();
    initBottom();

    SlotBox& slots = AccessorySystemManager::get().getSlotBox();
    AccessoryBox& box = AccessorySystemManager::get().getAccessoryBox();
    for (const auto* event :
         {&SlotBox::EVT_INSTALL_ACCESSORY_REFRESH, &SlotBox::EVT_UNLOAD_ACCESSORY_REFRESH, &SlotBox::EVT_TYPE_RESET})
        listen(slots, *event, &PageItem::refreshBottomData);
    for (const auto* event : {&AccessoryBox::EVT_LEVEL_UP_SUCCESS_REFRESH, &AccessoryBox::EVT_REFORM_SUCCESS_REFRESH,
                              &AccessoryBox::EVT_TYPE_RESET})
        listen(box, *event, &PageItem::refreshBottomData);
}

void PageItem::initWidget() {
    // The name's centre stands 30 below the page's top, or 60 on a screen higher than 960. The 20
    // taken off below is half the label's height.
    const double raise = visibleSize().height > 960 ? kTallNameRaise : 0;
    const auto name = add<XMLLabel>(Language::get(accessory::kClassNames.at(airType_ - 1)), CssStyles::itemTitle24,
                                    Size{300, 40}, H::Center, V::Middle);
    name->setName("className");
    name->setPosition({(getWidth() - 300) / 2, getHeight() - kNameFromTop - 20 - raise});
    const auto frame = add<Sprite>("accesoryBack.png");
    frame->setPosition({getWidth() / 2, kSwitchY + kModelAboveSwitch});
    // Lifts the frame over the aircraft, which gets no order of its own; the slots and their names
    // go one higher. Without this, a model that `updateAircraft` adds later would cover them.
    frame->setLocalZOrder(1);
    updateAircraft();
}

// Replaces the model with a fresh one. The handle is emptied before the table is asked, so a class
// whose aircraft has no row is left without a model and without a stale handle.
void PageItem::updateAircraft() {
    if (airIcon_) airIcon_->removeFromParent();
    airIcon_ = {};
    const int sid = modelSidOf(airType_);
    if (!Aircraft_temp.find(sid)) return;
    const auto model = add<AircraftModel>(Camp::CAMP2, sid);
    model->setScale(kModelScale);
    // Class 4 stands 30 to the right of the ring's centre; the slots do not move with it.
    model->setPosition({getWidth() / 2 + (airType_ == 4 ? kFortModelShift : 0), kSwitchY + kModelAboveSwitch});
    airIcon_ = model;
}

void PageItem::addSlotItem() {
    const Vec2 centre{getWidth() / 2, kSwitchY + kModelAboveSwitch};
    for (int slotType = 1; slotType <= kAccessorySlotTypes; ++slotType) {
        const auto cell = add<slot::AccessoryItem>(airType_, slotType, window_);
        // `kRing` gives centres while a cell is placed by its lower left corner. On a page 640
        // wide, slot 1 has its centre at (320 - 228, 422 - 70) = (92, 352) and its corner at (42,
        // 302).
        const Vec2 place = centre + kRing.at(slotType - 1);
        cell->setPosition(place - Vec2{slot::AccessoryItem::kSize.width / 2, slot::AccessoryItem::kSize.height / 2});
        cell->setLocalZOrder(2);
        const auto name = add<XMLLabel>(Language::get(kSlotNames.at(slotType - 1)), CssStyles::default22, Size{160, 30},
                                        H::Center, V::Middle);
        // Centres the 160 wide name under the cell. For slot 1 on that page this is (12, 264), so
        // the label's top at 294 stays 8 below the cell.
        name->setPosition({place.x - 80, place.y - slot::AccessoryItem::kSize.height / 2 - kSlotNameGap - 22});
        name->setLocalZOrder(2);
    }
}

void PageItem::initBottom() {
    const auto panel = add<Scale9Sprite>("taskMainFrame.png");
    panel->setContentSize(kTotalsSize);
    panel->setPosition({getWidth() / 2, kTotalsY + kTotalsSize.height / 2});
    const auto title = add<XMLLabel>(Language::get(texts::accessory::kAccessoryBonuses), CssStyles::itemTitle24,
                                     Size{400, 34}, H::Center, V::Middle);
    title->setPosition({(getWidth() - 400) / 2, kTotalsY + kTotalsSize.height - 44});
    const double left = (getWidth() - 3 * kColumnWidth) / 2;
    for (std::size_t entry = 0; entry < kStats.size(); ++entry) {
        // Entries run down a column before they go right. On a page 640 wide, entry 3 falls in
        // column 1 at x = 29 + 194 = 223, and as an odd entry in the lower row at y = 48.
        const double x = left + static_cast<double>(entry / 2) * kColumnWidth;
        const double y = kTotalsY + kTotalsLowerRow + (entry % 2 == 0 ? kStatRowHeight : 0);
        const auto icon = add<Sprite>(statIcon(kStats[entry].iconRow));
        icon->setScale(0.4);
        icon->setPosition({x + 24, y + 20});
        const auto name =
            add<XMLLabel>(Language::get(kStats[entry].name), CssStyles::default20, Size{150, 24}, H::Left, V::Middle);
        name->setPosition({x + 46, y + 20});
        values_[entry] = add<XMLLabel>("", CssStyles::default20, Size{150, 22}, H::Left, V::Middle);
        values_[entry]->setName(fmt::format("total{}", static_cast<int>(kStats[entry].stat)));
        values_[entry]->setPosition({x + 46, y - 2});
    }
    // Fills the labels for the first time, once all six handles are set.
    refreshBottomData();
}

// May be called on a built page only, as it uses the labels unchecked. The sums are asked of the
// manager anew, so nothing here can fall out of step with the slots.
void PageItem::refreshBottomData() {
    const AccessorySystemManager& manager = AccessorySystemManager::get();
    for (std::size_t entry = 0; entry < kStats.size(); ++entry)
        values_[entry]->setString(
            Language::get(texts::accessory::kBonusPercent,
                          accessory::cutDecimal(manager.getAllAddByAirType(kStats[entry].stat, airType_))));
}

// The carousel

void AccessoryInfoView::init() {
    addSwitch();
    addPageView();
    // The pages are laid out by the next frame; the carousel then stands on class 1.
    timeout({this,
             [this] {
                 pageView_->jumpToPage(1);
                 // Index 1 rotates nothing; the call jumps to page 1 again and builds what stands
                 // there now that the layout is known.
                 sroll(1);
                 refreshSwitch();
             }},
            0);
    addPageBtn();
    refreshSwitch();
}

void AccessoryInfoView::addSwitch() {
    const auto back = add<Sprite>("dark.png");
    back->setScale(2);
    back->setPosition({getWidth() / 2, kSwitchY});
    switchBottom_ = add<Sprite>("switchBottom.png");
    switchBottom_->setPosition({getWidth() / 2, kSwitchY});
    // The dots are added before the carousel, so they need an order of their own to stay above its
    // pages.
    switchBottom_->setLocalZOrder(1);
    for (int dot = 0; dot < kPages; ++dot) {
        swithItems_[dot] = add<Sprite>("switchNotHight.png");
        swithItems_[dot]->setName(fmt::format("dot{}", dot + 1));
        // Four dots 30 apart stand at -45, -15, 15 and 45 from the middle; 1.5 is the mean of the
        // indices 0 to 3.
        swithItems_[dot]->setPosition({getWidth() / 2 + (dot - 1.5) * kDotGap, kSwitchY});
        swithItems_[dot]->setLocalZOrder(2);
    }
}

void AccessoryInfoView::addPageView() {
    pageView_ = add<PageView>(getContentSize());
    pageView_->setName("accessoryPages");
    // The pages live as long as the view and are only put in another order later, so a page once
    // built keeps its content and listeners.
    for (int airType = 1; airType <= kPages; ++airType)
        pageItem_[airType - 1] = make<PageItem>(getContentSize(), airType, window_);
    placePages();
    // Goes to the middle page before the first build, so that the class in sight is built and not
    // the one on page 0.
    pageView_->jumpToPage(1);
    buildPagesInSight();
    pageView_->addScrollListener({this, &AccessoryInfoView::buildPagesInSight});
    pageView_->addPageListener({this, [this](int page) {
                                    sroll(page);
                                    refreshSwitch();
                                }});
}

void AccessoryInfoView::buildPagesInSight() {
    const double shift = pageView_->getInnerContainerPosition().x;
    for (const auto& page : pageItem_) {
        // Left edge of the page as seen in the view. With a width of 640 and a shift of -640, the
        // pages start at -640, 0, 640 and 1280, and the second alone passes: a page that merely
        // touches an edge is not in sight.
        const double left = shift + page->getPosition().x;
        if (page->getParent() && left < pageView_->getWidth() && left + page->getWidth() > 0) page->build();
    }
}

void AccessoryInfoView::placePages() {
    // Takes out all pages before adding one, since the order in which they are added sets their
    // page numbers. On the first run no page has a parent yet.
    for (const auto& page : pageItem_)
        if (page->getParent()) page->detach();
    for (const int airType : order_) pageView_->addChild(pageItem_[airType - 1]);
    pageView_->refreshView();
}

void AccessoryInfoView::addPageBtn() {
    const double y = kSwitchY + kModelAboveSwitch;
    const auto left = add<Button>("", "arrowLeft.png");
    left->setName("arrowLeft");
    left->setPosition({kArrowInset, y});
    left->onClick(this, [this] { turn(-1); });
    const auto right = add<Button>("", "arrowRight.png");
    right->setName("arrowRight");
    right->setPosition({getWidth() - kArrowInset, y});
    right->onClick(this, [this] { turn(1); });
}

// `step` must be 1 or -1: from the resting index 1 that gives 2 or 0, the two values on which
// `sroll` rotates.
void AccessoryInfoView::turn(int step) {
    index_ += step;
    sroll(index_);
    refreshSwitch();
}

void AccessoryInfoView::sroll(int index) {
    if (index == 2) {
        // One class on: {4, 1, 2, 3} becomes {1, 2, 3, 4}, and class 2 stands on page 1.
        std::rotate(order_.begin(), order_.begin() + 1, order_.end());
    } else if (index == 0) {
        // Rotating left by three is one place to the right: {4, 1, 2, 3} becomes {3, 4, 1, 2}, so
        // class 4 comes up before class 1.
        std::rotate(order_.begin(), order_.begin() + 3, order_.end());
    }
    if (index == 0 || index == 2) placePages();
    // The class that was turned to now stands on page 1, so the jump keeps it in view while the
    // page number changes.
    pageView_->jumpToPage(1);
    index_ = 1;
    // The pages moved under a view that may have stood still.
    buildPagesInSight();
}

void AccessoryInfoView::refreshSwitch() {
    for (int dot = 0; dot < kPages; ++dot)
        swithItems_[dot]->setSpriteFrame(dot + 1 == order_[1] ? "switchLight.png" : "switchNotHight.png");
    // Android keeps the models drawn at the start.
    if (curPlatform() == TargetPlatform::Android) return;
    // `pageTag_` starts at 1 and grows by one a call, so the first two calls leave the model as
    // `build` made it. The check for a built page keeps a model from being added to an empty one.
    if (const auto& shown = pageItem_[order_[1] - 1]; pageTag_ > 2 && shown->isBuilt()) shown->updateAircraft();
    ++pageTag_;
}

}  // namespace morvask
