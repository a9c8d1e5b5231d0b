/*
 * Shows one research and turns its buttons into commands. Every listener leads to refresh, which
 * asks TechnologiesInfoMgr for a running order and draws either that order or the idle look. The
 * idle look depends on the level cap, the research centre, the reputation and the resources, in
 * that order. The button handlers look up the state again when tapped, since it may have changed
 * after the last drawing. Commands that follow a question capture ids and prices rather than the
 * row.
 */
#include "screens/buildings/research/science_research_item.h"

#include "game/city/building_diamond_calculation.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/research/research_requests.h"
#include "game/states/setting_states.h"
#include "rules/buildings/building_tables.h"
#include "rules/game_cfg.h"
#include "rules/player/player_tables.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/effects.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/common/actions/checks.h"
#include "screens/common/actions/research_command.h"
#include "screens/common/popups/buildings_pops.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

using namespace BuildingDiamondCalculation;

constexpr double kLevelUpScale = 0.8;
constexpr double kEffectHeight = 100;
constexpr Vec2 kEffectIcon{52, 50};
constexpr double kEffectIconSide = IconManager::iconSize.width * IconManager::resScale;
constexpr Rect kEffectText{96, 8, 440, 84};

int centreLevel() {
    return PlayerInstance::get().getBuildingLvl(fixedBldLocation::study);
}

int reputationLevel() {
    return PlayerInstance::get().getReputationLvl();
}

std::vector<Requirement> requirementsOf(const ResearchRow& research, int level) {
    const PlayerAttributeRow& reputation = PlayerAddAttributeIcon_temp.at(PlayerAttribute::Reputation);
    // Until the centre reaches the level that unlocks the research, that level is the one to show;
    // after that the centre must be at least one above the research's present level. With an
    // unlock level of 5, a centre at 3 shows 5; with the centre at 6 and the research at 6 it
    // shows 7.
    const int centreNeeded = centreLevel() >= research.hostLevelNeed ? level + 1 : research.hostLevelNeed;
    std::vector<Requirement> rows{
        Requirement::level(IconManager::pathOf(Build_temp.at(BuildingKind::ResearchCentre).icon),
                           Language::get(texts::buildings::kResearchCenter), centreNeeded, centreLevel()),
        Requirement::level(IconManager::pathOf(reputation.icon), Language::get(reputation.name), level + 1,
                           reputationLevel())};
    for (const ResourceCost& cost : research.costsFrom(level)) rows.push_back(Requirement::resource(cost));
    return rows;
}

/// What the next level needs, above what the research does.
NodePtr makeInformation(const ResearchRow& research, int level) {
    const auto panel = make<Layout>();
    const auto table = panel->add<ResView>(requirementsOf(research, level));
    table->needListBack->setVisible(false);
    // Positions count from the bottom, so this lifts the table above the 100 units kept for the
    // icon and the description.
    table->setPosition({0, kEffectHeight});
    panel->setContentSize({table->getWidth(), table->getHeight() + kEffectHeight});
    popup::addRule(*panel, kEffectHeight);
    popup::addIcon(*panel, IconManager::pathOf(research.iconUrl), kEffectIcon, kEffectIconSide);
    popup::addText(*panel, Language::get(texts::buildings::kDefault22Value, Language::get(research.infoDescribe)),
                   kEffectText);
    return panel;
}

}  // namespace

void ScienceResearchItem::init() {
    const int sid = research_.id;
    setName(fmt::format("research{}", sid));
    leftHead->loadTexture(IconManager::pathOf(research_.iconUrl));
    TechnologiesInfoMgr& technologies = TechnologiesInfoMgr::get();
    // These events are narrowed to this research's id. The centre's level, the resources and the
    // activity are followed as well, because they change the idle look or the times.
    listen(technologies, TechnologiesInfoMgr::EVT_TYPE_START_STUDY.of(sid), &ScienceResearchItem::refresh);
    listen(technologies, TechnologiesInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME.of(sid), &ScienceResearchItem::refresh);
    listen(technologies, TechnologiesInfoMgr::EVT_TYPE_CANCEL_STUDY.of(sid), &ScienceResearchItem::refresh);
    listen(technologies, TechnologiesInfoMgr::EVT_TYPE_STUDY_COMPLETE.of(sid), [this] {
        // Redraws first, so that the animation plays over a row already showing the new level.
        refresh();
        playLevelUp(*leftHead, kLevelUpScale);
    });
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl.of(fixedBldLocation::study),
           &ScienceResearchItem::refresh);
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &ScienceResearchItem::refresh);
    DurationLabel::followActivity(this, &ScienceResearchItem::refresh);
    refresh();
}

int ScienceResearchItem::level() const {
    return TechnologiesInfoMgr::get().getTechLevel(research_.id);
}

// No order means idle. The total for the bar is worked out afresh with the present bonuses, not
// taken from the order, so it can be smaller than the time left; percentDone then gives 0.
void ScienceResearchItem::refresh() {
    const TechnologyQueueItem* order = TechnologiesInfoMgr::get().getItem(research_.id);
    if (!order) return showIdle();
    setTitle(Language::get(texts::buildings::kLevelRise, Language::get(research_.name), level(), level() + 1));
    showOrder(order->remainingSec(), ScienceActualTime(baseSeconds()));
}

void ScienceResearchItem::showIdle() {
    setTitle(Language::get(texts::buildings::kLv, Language::get(research_.name), level()));
    // At the cap there is no next level to explain or start. The buttons are hidden after
    // showNotice, which would show them again.
    if (level() >= GameCfg::BUILDING_MAX_LEVEL) {
        showNotice(Language::get(texts::buildings::kMaxLevel));
        return hideButtons();
    }
    if (research_.hostLevelNeed > centreLevel())
        return forbid(Language::get(texts::buildings::kNeedsResearchCenterLv, research_.hostLevelNeed));
    // The research may not pass the reputation level: at research 4 and reputation 4 the notice
    // asks for 5.
    if (level() >= reputationLevel())
        return forbid(Language::get(texts::buildings::kNeedsReputationLv, reputationLevel() + 1));
    showDuration("uc185", ScienceActualTime(baseSeconds()), ScienceActualTimeNoActivity(baseSeconds()));
    // Grey here is only a hint: the button stays enabled, so a tap reaches start, which names the
    // obstacle or offers to make up the missing resources. The cases that go through forbid are
    // disabled as well.
    startButton().setIsGray(level() >= centreLevel() || JudgeResIsEnoughInScience(research_.id) > 0);
}

// showNotice resets the button to coloured and enabled, so greying and disabling must follow it.
void ScienceResearchItem::forbid(const std::string& reason) {
    showNotice(reason);
    startButton().setIsGray(true);
    startButton().setEnabled(false);
}

void ScienceResearchItem::showInformation() {
    MUIPop::sheet(makeInformation(research_, level()));
}

// Repeats the level checks before anything is sent, and goes on only if checkResearchQueue allows
// it.
void ScienceResearchItem::start() {
    if (level() >= centreLevel()) return MUIPop::toast(Language::get(texts::buildings::kUpgradeResearchCenterFirst));
    if (level() >= reputationLevel()) return MUIPop::toast(Language::get(texts::buildings::kRaiseReputationLevelFirst));
    if (!checkResearchQueue()) return;

    const int sid = research_.id;
    // Zero means that the resources suffice and the order goes out without a question. Any other
    // amount is put to the player, and the same figure is sent after a yes, even if the resources
    // have changed meanwhile.
    const std::int64_t price = JudgeResIsEnoughInScience(sid);
    if (price == 0) return BuildingCommand::ScienceUpGradeNoDiamond(sid);
    // Unowned: an answered question acts, though the row may have been replaced; only ids are captured.
    MUIPop::MUIImmediate(Language::get(texts::buildings::kShortResourcesSpendMake, price),
                         Callback<>::unowned([sid, price] { BuildingCommand::ScienceUpGradeHasDiamond(sid, price); }));
}

void ScienceResearchItem::cancel() {
    const auto send = [sid = research_.id] { BuildingCommand::ScienceCancleUpGradeLogic(sid); };
    // Unowned: an answered question acts, though the row may have been replaced; only the id is captured.
    MUIPop::MUIImmediate(
        Language::get(texts::buildings::kCancelResearch) + Language::get(texts::buildings::kOnlyPartCostReturned),
        Callback<>::unowned(send));
}

void ScienceResearchItem::speedUp() {
    // The order may have ended since the row was drawn, and then there is nothing to pay for. The
    // price is taken from the time left at the tap, so it can differ from the one on the button.
    const TechnologyQueueItem* order = TechnologiesInfoMgr::get().getItem(research_.id);
    if (!order) return;
    // Unowned: an answered question acts, though the row may have been replaced; only the id is captured.
    askPrice(SetPayState::CLOSE_SCIENCE_SPEED,
             Language::get(texts::buildings::kSpendFinish, FreeTimeGetSpeedFinishDiamond(order->remainingSec())),
             Callback<>::unowned([sid = research_.id] { BuildingCommand::ScienceSpeedUpGradeLogic(sid); }));
}

void ScienceResearchItem::finishFree() {
    const TechnologyQueueItem* order = TechnologiesInfoMgr::get().getItem(research_.id);
    if (!order) return;
    // Unowned: it captures nothing; a refusal is told after the row has gone too.
    exec(ClearTechnologyTimeCammand{*order}, ClearTechnologyTimeCammand::Done::unowned([](ReturnCode state) {
             // Only a failure is reported here; success brings no message of its own.
             if (state != ReturnCode::SUCCESS) MUIPop::SpeedUpGradeFail(state);
         }));
}

}  // namespace morvask
