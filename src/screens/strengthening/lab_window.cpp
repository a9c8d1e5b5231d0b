/*
 * Runs the lab's two tabs: strengthening aircraft by tier with data cores, and the transport
 * lines. In the first, tabs, arrows and page turns all go through selectTier, and the managers'
 * events refresh the levels, costs and core count. A press on a button goes through strengthen,
 * which checks the levels, then spends cores or offers to pay diamonds for the missing ones. The
 * second tab starts as an empty page; the window fetches the lines on a visit and adds the list
 * when the reply arrives. That page having no children is what marks it as not yet fetched.
 */
#include "screens/strengthening/lab_window.h"

#include <cmath>

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/battle/fight_events.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/strengthening/transport_line_manager.h"
#include "net/ending_watch.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/prices.h"
#include "rules/props/prop_table.h"
#include "rules/strengthening/aircraft_streng_info.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/popups/strengthening_pops.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/staggered_fill.h"
#include "screens/strengthening/strengthening_texts.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/res/sound_res.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

// Indexed by tier - 1. Raising kTiers without adding names here would leave null entries at the
// end.
constexpr std::array<const char*, LabAircraftView::kTiers> kTierNames{
    texts::strengthening::kTier1, texts::strengthening::kTier2, texts::strengthening::kTier3,
    texts::strengthening::kTier4, texts::strengthening::kTier5};

constexpr double kTabRowHeight = 64;
// Shared by the pages, which start above it, and the panel, which lies within it. In a view 800
// high the pages get 800 - 64 - 212 = 524.
constexpr double kLabBottomHeight = 212;
/// The bottom panel stands this high and this far in, clear of the window's bottom corners.
constexpr double kPanelLift = 12;
constexpr double kPanelInset = 20;
constexpr double kModelScale = 0.6;

std::string coreIcon() {
    return IconManager::pathOf(Prop_temp.at(propSid::kDataCore).propIcon);
}

std::string attributeIcon(int row) {
    return IconManager::pathOf("aircraft/aircraftBaseAttributeIcon/" + AircraftBaseAttribute_temp.at(row).icon);
}

int coresHeld() {
    return PropsInfoMgr::get().getPlayerPropByID(propSid::kDataCore);
}

// Returns a copy, so the levels are those of the moment of the call and have to be asked for again
// after a change.
AircraftStrengInfo infoOf(int tier) {
    return AircraftStrengManager::get().getStrengInfo(tier);
}

/// A price that may have a fraction, as the question shows it.
std::string priceText(double price) {
    return fmt::format("{}", price);
}

}  // namespace

// A card

void LabAircraftItem::init() {
    setName(fmt::format("labAircraft{}", sid_));
    const AircraftRow* row = Aircraft_temp.find(sid_);
    // A sid without a table row gets a card with no model; the texts and bonuses are still set up.
    if (row) {
        const auto model = add<AircraftModel>(Camp::CAMP2, sid_);
        model->setScale(kModelScale);
        model->setPosition({kSize.width / 2, 150});
    }
    popup::addText(*this, Language::get(texts::strengthening::kAircraftName, AircraftUtils::getRichName(row)),
                   {0, 70, kSize.width, 34}, H::Center);
    const auto addBonus = [&](int iconRow, double x) {
        popup::addIcon(*this, attributeIcon(iconRow), {x, 40}, 32);
        return popup::addText(*this, "", {x + 20, 24, 110, 32});
    };
    attack_ = addBonus(2, 30);
    attack_->setName("attackBonus");
    hp_ = addBonus(5, 160);
    hp_->setName("hpBonus");
    AircraftStrengManager& manager = AircraftStrengManager::get();
    // Each card listens for itself, so LabAircraftView keeps no handles to the cards and refreshes
    // only its own controls.
    listen(manager, AircraftStrengManager::EVT_ATTACK_STRENGTH, &LabAircraftItem::refresh);
    listen(manager, AircraftStrengManager::EVT_HP_STRENGTH, &LabAircraftItem::refresh);
    listen(manager, AircraftStrengManager::EVT_TYPE_RESET, &LabAircraftItem::refresh);
    refresh();
}

void LabAircraftItem::refresh() {
    const AircraftStrengManager& manager = AircraftStrengManager::get();
    // Two decimals whatever the value, so a bonus of 7.5 reads 7.50.
    attack_->setString(
        Language::get(texts::strengthening::kBonus, fmt::format("{:.2f}", manager.getAddAttackFormSid(sid_))));
    hp_->setString(Language::get(texts::strengthening::kBonus, fmt::format("{:.2f}", manager.getAddHpFormSid(sid_))));
}

// Strengthening

void LabAircraftView::init() {
    setName("labStrengthen");
    // The three builders come before the first selectTier, which reaches the tabs, the pages, the
    // arrows, both halves and the core count.
    addTabs();
    addPages();
    addBottom();
    AircraftStrengManager& manager = AircraftStrengManager::get();
    listen(manager, AircraftStrengManager::EVT_ATTACK_STRENGTH, &LabAircraftView::refreshAttack);
    listen(manager, AircraftStrengManager::EVT_HP_STRENGTH, &LabAircraftView::refreshHp);
    // A reset can change both levels of the tier in view, so the whole selection is run again.
    listen(manager, AircraftStrengManager::EVT_TYPE_RESET, [this] { selectTier(tier_); });
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kDataCore),
           &LabAircraftView::refreshCount);
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &LabAircraftView::refreshCount);
    // The pages are laid out by the next frame.
    timeout({this, [this] { selectTier(tier_); }}, 0);
    // Sets the tier and fills the texts at once, without waiting for the timer above. The timer
    // then repeats the selection for whichever tier is current when it fires.
    selectTier(1);
}

void LabAircraftView::addTabs() {
    // The margins take 12 on each side. With five tiers in a view 640 wide a slot is 616 / 5 =
    // 123.2 wide, and the first tab sits at 12 + 61.6 = 73.6, the middle of its slot.
    const double width = (getWidth() - 24) / kTiers;
    for (int tier = 1; tier <= kTiers; ++tier) {
        const auto tab = add<Button>(Language::get(kTierNames.at(tier - 1)), "panelSwitchButton_normal.png",
                                     "panelSwitchButton_down.png");
        tab->setName(fmt::format("tier{}", tier));
        tab->setContentSize({width - 4, kTabRowHeight - 8});
        tab->setPosition({12 + width * (tier - 0.5), getHeight() - kTabRowHeight / 2});
        tab->onClick(this, [this, tier] { selectTier(tier); });
        tabs_[tier - 1] = tab;
    }
}

void LabAircraftView::addPages() {
    const Size size{getWidth(), getHeight() - kTabRowHeight - kLabBottomHeight};
    pages_ = add<PageView>(size);
    pages_->setName("tierPages");
    pages_->setPosition({0, kLabBottomHeight});
    for (int tier = 1; tier <= kTiers; ++tier) {
        const auto page = pages_->add<Layout>(size);
        page->setName(fmt::format("tierPage{}", tier));
        const auto sids = AircraftStrengManager::getSids(tier);
        for (std::size_t index = 0; index < sids.size(); ++index) {
            const auto card = page->add<LabAircraftItem>(tier, sids[index]);
            // There are four places, two by two, 12 apart across and 8 apart down: indexes 0 and 1
            // fill the upper row, 2 and 3 the lower. A fifth sid would land on the place of index
            // 2.
            const double x = index % 2 == 0 ? size.width / 2 - LabAircraftItem::kSize.width - 6 : size.width / 2 + 6;
            const double y = index < 2 ? size.height / 2 + 4 : size.height / 2 - LabAircraftItem::kSize.height - 4;
            card->setPosition({x, y});
        }
    }
    // Pages count from 0 and tiers from 1. Turning a page by hand thus moves the tabs, arrows and
    // costs along with it.
    pages_->addPageListener({this, [this](int page) { selectTier(page + 1); }});
    const double y = kLabBottomHeight + size.height / 2;
    const auto left = add<Button>("", "arrowLeft.png");
    left->setName("tierLeft");
    left->setPosition({24, y});
    // No bounds are checked here: selectTier ignores a tier out of range, and the arrow is hidden
    // at its end.
    left->onClick(this, [this] { selectTier(tier_ - 1); });
    left_ = left;
    const auto right = add<Button>("", "arrowRight.png");
    right->setName("tierRight");
    right->setPosition({getWidth() - 24, y});
    right->onClick(this, [this] { selectTier(tier_ + 1); });
    right_ = right;
}

void LabAircraftView::addBottom() {
    const auto back = add<ImageView>("taskMainFrame.png");
    // With these constants 212 - 12 - 8 = 192, so the panel runs from 12 to 204 and ends 8 below
    // the pages.
    const double panelHeight = kLabBottomHeight - kPanelLift - 8;
    back->setContentSize({getWidth() - 2 * kPanelInset, panelHeight});
    back->setPosition({getWidth() / 2, kPanelLift + panelHeight / 2});
    const auto info = add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    info->setName("labRules");
    info->setPosition({kPanelInset + 40, kLabBottomHeight - 40});
    info->onClick(this, [] {
        const auto layout = make<Layout>(Size{544, 226});
        popup::addText(*layout, Language::get(texts::strengthening::kLabRules), {0, 0, 544, 226});
        MUIPop::sheet(layout);
    });
    popup::addIcon(*this, coreIcon(), {getWidth() / 2 - 40, kLabBottomHeight - 40}, 44);
    count_ = popup::addText(*this, "", {getWidth() / 2 - 10, kLabBottomHeight - 58, 200, 36});
    count_->setName("coresHeld");

    // Builds one side of the panel around the centre line x. The parts it stores in the half are
    // those that refreshAttack and refreshHp change later; the rest stays fixed.
    const auto addHalf = [&](Half& half, double x, const char* button, protocol::FighterAttr attribute,
                             const char* name) {
        half.level = popup::addText(*this, "", {x - 140, kPanelLift + 112, 280, 34}, H::Center);
        half.level->setName(fmt::format("{}Level", name));
        half.button = add<Button>(Language::get(button), ButtonType::LongYellow);
        half.button->setName(fmt::format("{}Button", name));
        half.button->setPosition({x, kPanelLift + 72});
        // The attribute is captured by value, because the button outlives this call.
        half.button->onClick(this, [this, attribute] { strengthen(attribute); });
        const auto cost = add<Layout>(Size{280, 30});
        cost->setPosition({x - 140, kPanelLift + 8});
        popup::addText(*cost, Language::get(texts::strengthening::kCost), {40, 0, 90, 30});
        popup::addIcon(*cost, coreIcon(), {145, 15}, 28);
        half.costText = popup::addText(*cost, "", {162, 0, 120, 30});
        half.costText->setName(fmt::format("{}Cost", name));
        half.cost = cost;
    };
    // In a view 640 wide the halves centre on 166 and 474, so their boxes, 280 wide, run from 26
    // to 306 and from 334 to 614 without touching.
    addHalf(attack_, getWidth() / 4 + 6, texts::strengthening::kStrengthenAttack, protocol::FighterAttr::Attack,
            "attack");
    addHalf(hp_, getWidth() * 3 / 4 - 6, texts::strengthening::kStrengthenHp, protocol::FighterAttr::Hp, "hp");
}

void LabAircraftView::selectTier(int tier) {
    // Lets callers step by one without checking: tier 0 and kTiers + 1 change nothing.
    if (tier < 1 || tier > kTiers) return;
    tier_ = tier;
    // The jump waits until the page view counts all its pages; until then the rest of the
    // selection is still carried out.
    if (pages_->getPageCount() == kTiers) pages_->jumpToPage(tier - 1);
    for (int index = 0; index < kTiers; ++index) {
        tabs_[index]->loadTexture(index + 1 == tier ? "panelSwitchButton_down.png" : "panelSwitchButton_normal.png");
        // The chosen tab takes no touches, so pressing it again does not repeat the selection.
        tabs_[index]->setTouchEnabled(index + 1 != tier);
    }
    left_->setVisible(tier > 1);
    right_->setVisible(tier < kTiers);
    refreshAttack();
    refreshHp();
}

void LabAircraftView::refreshCount() {
    count_->setString(Language::get(texts::strengthening::kCoreCount, coresHeld()));
}

void LabAircraftView::refreshAttack() {
    const AircraftStrengInfo info = infoOf(tier_);
    // At the highest level the button is grey and dead and the cost is hidden, as there is no next
    // level to pay for.
    const bool isFull = info.atkLevel >= info.getMAXLevel();
    attack_.level->setString(Language::get(texts::strengthening::kLevelOfMax, info.atkLevel, info.getMAXLevel()));
    attack_.button->setIsGray(isFull);
    attack_.button->setEnabled(!isFull);
    attack_.cost->setVisible(!isFull);
    attack_.costText->setString(Language::get(texts::strengthening::kCoreCount, info.getAttackNeedPropNum()));
    // This is also how the core count gets its first text, since init does not call refreshCount
    // itself.
    refreshCount();
}

// Mirrors refreshAttack for the other half; a change to one usually belongs in both.
void LabAircraftView::refreshHp() {
    const AircraftStrengInfo info = infoOf(tier_);
    const bool isFull = info.hpLevel >= info.getMAXLevel();
    hp_.level->setString(Language::get(texts::strengthening::kLevelOfMax, info.hpLevel, info.getMAXLevel()));
    hp_.button->setIsGray(isFull);
    hp_.button->setEnabled(!isFull);
    hp_.cost->setVisible(!isFull);
    hp_.costText->setString(Language::get(texts::strengthening::kCoreCount, info.getHpNeedPropNum()));
    refreshCount();
}

void LabAircraftView::strengthen(protocol::FighterAttr attribute) {
    if (*busy_) return;
    // Copied, because the player can turn to another tier while the question below is open, and
    // the request must still be for the tier that was pressed.
    const int tier = tier_;
    const bool isAttack = attribute == protocol::FighterAttr::Attack;
    const auto levelOf = [isAttack](const AircraftStrengInfo& info) { return isAttack ? info.atkLevel : info.hpLevel; };
    const AircraftStrengInfo info = infoOf(tier);
    // The button is disabled at the highest level too, but that follows the last refresh, while
    // this reads the level now.
    if (levelOf(info) >= info.getMAXLevel()) return;
    if (tier > 1) {
        const AircraftStrengInfo previous = infoOf(tier - 1);
        // A tier may not catch up with the one before it unless that one is full. With tier 1 at
        // level 3, tier 2 can go from 2 to 3 but not from 3 to 4; once tier 1 is at its highest
        // level, tier 2 is free to rise.
        if (levelOf(previous) < previous.getMAXLevel() && levelOf(previous) <= levelOf(info)) {
            MUIPop::lastLevelNotFull();
            return;
        }
    }
    const int need = isAttack ? info.getAttackNeedPropNum() : info.getHpNeedPropNum();
    const int held = coresHeld();
    const char* done = isAttack ? texts::strengthening::kAttackStrengthened : texts::strengthening::kHpStrengthened;
    // Unowned: a toast about a reply shows also when the window has closed.
    const auto toast = Callback<>::unowned([done] { MUIPop::toast(Language::get(done)); });
    // A shared copy of the flag, so that the ending can still clear it after the page has been
    // destroyed.
    const std::shared_ptr<bool> busy = busy_;
    // Unowned: it holds only values; the request may end after the page has gone.
    const auto hold = [busy](const std::function<void()>& send) {
        // Checked again here, since the question can be answered long after the check at the top.
        // If another request is under way by then, the answer sends nothing.
        if (*busy) return;
        *busy = true;
        // The flag is set before the request goes out: an ending that came at once would otherwise
        // clear it too early and leave it set. It is cleared on any ending, so a failed request
        // does not block the buttons.
        whenEnded(Callback<Ending>::unowned([busy](Ending) { *busy = false; }), send);
    };
    if (need <= held) {
        // Captures by reference, so it has to run before hold returns.
        hold([&] { Command::UpgradeAttrNoGmesCommand(tier, attribute, need, toast); });
        return;
    }
    // Only the shortfall is paid for: with 30 cores needed and 22 held, the question prices 8.
    const int missing = need - held;
    const double price = missingCoresPrice(missing);
    // Whole diamonds are paid, as the server counts them.
    const std::int64_t wholePrice = prices::getRealCost(price);
    // Unowned: the answer pays, and holds only values.
    MUIPop::MUIImmediate(Language::get(texts::strengthening::kBuyMissingCores, missing, priceText(price)),
                         Callback<>::unowned([hold, tier, attribute, wholePrice, toast] {
                             // The tier, attribute and price were fixed at the press, so the
                             // player pays what the question said even if the number of cores held
                             // has changed since.
                             hold([&] { Command::UpgradeAttrNeedGmesCommand(tier, attribute, wholePrice, toast); });
                         }));
}

// A transport line

void LabTransportationLineItem::init() {
    setName(fmt::format("line{}", id_));
    add<Sprite>("frameBack_middle.png")->setPosition(getContentSize().centre());
    const LabelRow* row = TransportLine_temp.find(id_);
    const auto picture = add<ImageView>(row ? IconManager::pathOf(row->icon) : std::string{});
    picture->setPosition({80, kSize.height / 2});
    picture_ = picture;
    popup::addText(*this, row ? Language::get(row->name) : std::string{}, {160, 70, 440, 36}, H::Left,
                   CssStyles::itemTitle24);
    status_ = popup::addText(*this, "", {160, 24, 440, 36});
    status_->setName("status");
    // The whole row acts as the button; refresh turns its touch on and off.
    BaseButton::extend(this);
    onClick({this, &LabTransportationLineItem::tapped});
    // A finished fight can use up a challenge, so the row reads its count again.
    listen(CommonBroadcast::get(), EVENT_FIGHT_COMPLETE, [this](FightType) { refresh(); });
    refresh();
}

// A line without a record is closed, whatever the player's level. With a limit of 30, level 29 is
// closed and level 30 is open.
bool LabTransportationLineItem::isOpen() const {
    return record_ && PlayerInstance::get().getPlayerLevel() >= record_->limitLevel;
}

void LabTransportationLineItem::refresh() {
    // The manager's count replaces the one the record came with, so the limit in tapped is tested
    // against the same number that is shown.
    if (record_) record_->hasChallengeCount = TransportLineManager::get().getHasChallengeCount(id_);
    setTouchEnabled(isOpen());
    picture_->setIsGray(!isOpen());
    // Three cases: no record gives an empty status, an open line shows challenges used of the
    // maximum, and a line closed by level shows the level that opens it.
    if (!record_) {
        status_->setString("");
    } else if (isOpen()) {
        status_->setString(
            Language::get(texts::strengthening::kChallengesUsed, record_->hasChallengeCount, record_->maxNum));
    } else {
        status_->setString(Language::get(texts::strengthening::kLineUnlocksAt, record_->limitLevel));
    }
}

void LabTransportationLineItem::tapped() {
    // Also guards the lines below, which read record_ without testing it.
    if (!isOpen()) return;
    if (record_->hasChallengeCount >= record_->maxNum) {
        MUIPop::toast(Language::get(texts::strengthening::kNoChallengesLeft));
        return;
    }
    open(routes::ArmyForTransportLine{id_});
}

void LabTransportationLineView::init() {
    setName("transportLines");
    const auto list = add<ListView>(Size{getWidth() - 24, getHeight() - 12});
    list->setName("lineList");
    list->setItemsMargin(8);
    list->setPosition({12, 6});
    std::vector<std::pair<int, std::optional<protocol::TransportLineState>>> rows;
    for (const LabelRow& row : TransportLine_temp.rows()) {
        // The table decides which lines appear and in what order, and the reply only adds their
        // state. A line that the reply leaves out still gets a row, closed and without a status.
        const auto record = std::ranges::find(lines_, row.id, &protocol::TransportLineState::id);
        rows.emplace_back(row.id, record == lines_.end() ? std::nullopt : std::optional{*record});
    }
    // The lambda holds its own handle by value, so it does not depend on this function's locals
    // when rows are added later.
    const Handle<ListView> target = list;
    fillStaggered(*list, rows,
                  [target](const auto& row) { return target->add<LabTransportationLineItem>(row.first, row.second); });
}

void LabTransportationLineView::cleanUp() {
    TransportLineManager& lines = TransportLineManager::get();
    lines.setSelCampaign(std::nullopt);
    // Clears the counts for every line in the table, not just those that had a record, along with
    // the selection above.
    for (const LabelRow& row : TransportLine_temp.rows()) lines.setHasChallengeCount(row.id, 0);
}

// The window

void LabWindow::init() {
    Tab lines{Language::get(texts::strengthening::kTransportTab), [this](Size size) {
                  // Only an empty page is made here; its handle is kept so that fetchLines can
                  // fill it when the reply comes.
                  const auto page = make<Layout>(size);
                  page->setName("linesPage");
                  linesPage_ = page;
                  return NodePtr{page};
              }};
    lines.admits = [this] {
        // The page is made after this, on the first visit.
        if (!linesPage_ || linesPage_->getChildren().empty()) timeout({this, &LabWindow::fetchLines}, 0);
        return true;
    };
    // The tab is moved in, so its admits has to be set before this line.
    initTabs({{Language::get(texts::strengthening::kStrengthenTab), pageOf<LabAircraftView>()}, std::move(lines)});
    setWindowTitle(Language::get(texts::strengthening::kLab));
}

void LabWindow::onEnter() {
    TabbedWindow::onEnter();
    AudioManager::get().playEffect(SoundRes::OPEN_AIRCRAFT_LAB);
}

void LabWindow::fetchLines() {
    // Leaving and coming back while a request is under way asks for the fetch again, and the flag
    // stops a second request.
    if (isFetching_ || !linesPage_ || !linesPage_->getChildren().empty()) return;
    isFetching_ = true;
    // Cleared however the request ends. After a failure the page is still empty, so the next visit
    // to the tab tries again.
    whenEnded({this, [this](Ending) { isFetching_ = false; }}, [this] {
        Command::getTransportInfo({this, [this](const std::vector<protocol::TransportLineState>& lines) {
                                       // Tested again when the reply arrives, so that the page
                                       // never gets a second list on top of the first.
                                       if (!linesPage_ || !linesPage_->getChildren().empty()) return;
                                       // Added even when the reply holds no lines: the view then
                                       // lists the table's lines as closed, and the page counts as
                                       // fetched.
                                       linesPage_->add<LabTransportationLineView>(linesPage_->getContentSize(), lines);
                                   }});
    });
}

}  // namespace morvask
