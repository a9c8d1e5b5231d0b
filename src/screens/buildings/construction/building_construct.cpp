/*
 * Runs the page for raising a building, which is either idle, offering the next level, or showing
 * an order in progress. `showIdle` and `showOrder` draw these states and set `mode_`, and the two
 * buttons decide by that mode what a click means. Model events redraw the page, so the click
 * handlers start actions without redrawing anything themselves. `init` must create the child nodes
 * before it subscribes and refreshes, because the drawing methods use them unchecked.
 */
#include "screens/buildings/construction/building_construct.h"

#include "base/unit_conversion.h"
#include "game/buildings/building_requests.h"
#include "game/city/building_diamond_calculation.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/player/vip_manager.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/effects.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/popups/buildings_pops.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr double kTableGap = 14;
constexpr double kBarBottom = 190;
constexpr Size kTimePlateSize{132, 28};
constexpr Vec2 kButtonInset{76, 72};

}  // namespace

void BuildingConstruct::init() {
    header_ = add<BuildingHeader>(site_.sid, Language::get(texts::buildings::kBuild26Value, site_.name()));
    REL::toParent(H::Center, V::Top, header_);
    // The requirements hang below the header, so the header must exist first to give its height.
    resView_ = addRequirements(*this, Requirement::ofNextLevel(site_.info()), header_->getHeight() + kTableGap);
    addProgressBar();
    addButtons();
    followModels();
    refresh();
}

void BuildingConstruct::onEnter() {
    guide::report(guide::EVT_BUILDING_BUILD_VIEW_CREATED);
}

void BuildingConstruct::addProgressBar() {
    progress_ = add<ImageView>("buldingBuildProjressBack.png");
    REL::toParent(H::Center, V::Bottom, progress_, 0, kBarBottom);
    bar_ = progress_->add<ProgressTimer>("buldingBuildProjressFore.png");
    REL::toParent(H::Center, V::Middle, bar_);
    const auto plate = progress_->add<ImageView>("timeBack.png", Stretch::H3);
    plate->setContentSize(kTimePlateSize);
    REL::toParent(H::Center, V::Middle, plate);
    remaining_ = plate->add<XMLLabel>("", std::nullopt, kTimePlateSize, H::Center, V::Middle);
    remaining_->setName("remaining");
}

void BuildingConstruct::addButtons() {
    immediateButton_ = add<Button>("", ButtonType::BigPurple);
    immediateButton_->setName("immediate");
    immediateButton_->onClick(this, &BuildingConstruct::onImmediateButton);
    REL::toParent(H::Left, V::Bottom, immediateButton_, kButtonInset.x, kButtonInset.y);
    immediatePrice_ = PriceTag::attachTo(*immediateButton_, V::Top);

    upgradeButton_ = add<Button>("", ButtonType::BigYellow);
    upgradeButton_->setName("upgrade");
    upgradeButton_->onClick(this, &BuildingConstruct::onUpgradeButton);
    REL::toParent(H::Right, V::Bottom, upgradeButton_, kButtonInset.x, kButtonInset.y);
    guide::offer(guide::TGR_BUILDING_LV_UP_BUTTON, upgradeButton_);
}

void BuildingConstruct::followModels() {
    const int location = site_.location;
    BuildingsInfoMgr& buildings = BuildingsInfoMgr::get();
    // The start and each time update share one handler, as `showOrder` redraws everything from the
    // current order.
    listen(buildings, BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP_AT.of(location), &BuildingConstruct::showOrder);
    listen(buildings, BuildingsInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME_2.of(location), &BuildingConstruct::showOrder);
    listen(buildings, BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE.of(location), &BuildingConstruct::showIdle);

    using Notice = PlayerInstance::noticeMessage;
    listen(PlayerInstance::get(), Notice::buildingLvl.of(location), &BuildingConstruct::levelUpdate);
    // The command centre's level can hold this building back, so its changes refresh the
    // requirements and the grey state here too.
    listen(PlayerInstance::get(), Notice::buildingLvl.of(fixedBldLocation::center), &BuildingConstruct::showNextLevel);
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &BuildingConstruct::showNextLevel);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &BuildingConstruct::resetUpdate);
    DurationLabel::followActivity(this, &BuildingConstruct::showNextLevel);
}

void BuildingConstruct::refresh() {
    // The order matters: `showIdle` resets the whole page, and `showOrder` then draws over it if
    // an order exists. Reversed, a running order would be hidden.
    showIdle();
    showOrder();
}

void BuildingConstruct::showIdle() {
    mode_ = Mode::Idle;
    // Remembered so that `resetUpdate` can tell whether the level rose while the page was open.
    shownLevel_ = site_.info().level;
    // A building not yet built has no yield of its own: it is described by the level it is about to get.
    header_->describe(site_.isBuilt() ? shownLevel_ : 1);
    showNextLevel();

    progress_->setVisible(false);
    // A progress animation still running would go on moving the bar after it is set to zero.
    bar_->stopAllActions();
    bar_->setPercentage(0);
    upgradeButton_->setType(ButtonType::BigYellow);
    upgradeButton_->setButtonPic("levelUpIcon.png");
    upgradeButton_->setString(
        Language::get(site_.isBuilt() ? texts::buildings::kUpgrade : texts::buildings::kBuildNew));
    immediateButton_->setButtonState("oneKeyLvUpButton_normal.png", "bigButton_general_down.png");
    immediateButton_->setString(Language::get(texts::buildings::kFinish));
    immediatePrice_->setVisible(true);

    // At the top level nothing is left to buy, so both buttons and the requirements disappear.
    // Finishing at once also needs a built building: at a first construction only the upgrade
    // button shows.
    const bool canRise = !site_.isAtTopLevel();
    resView_->setVisible(canRise);
    upgradeButton_->setVisible(canRise);
    immediateButton_->setVisible(canRise && site_.isBuilt());
}

void BuildingConstruct::showNextLevel() {
    // At the top level there is no next level to ask for, so the requirement and price lookups
    // below must not be reached.
    if (site_.isAtTopLevel()) return header_->duration->showText(Language::get(texts::buildings::kMaxLevel));
    const BuildingInfo building = site_.info();
    // This also runs during an order, for example when resources change, so it leaves `mode_`,
    // captions and visibility alone. The price set then stays hidden.
    header_->showDuration("uc185", building.level);
    resView_->refresh(Requirement::ofNextLevel(building));
    immediatePrice_->setPrice(BuildingDiamondCalculation::FreeTimeGetImmediateFinishDiamond(building));
    // Grey marks the buttons as held back; the click handlers test the same condition and offer
    // the centre instead.
    upgradeButton_->setIsGray(site_.isHeldByCentre());
    immediateButton_->setIsGray(site_.isHeldByCentre());
}

void BuildingConstruct::showOrder() {
    const BuildQueueItem* order = site_.order();
    // Without an order the page stays as it was, so a late time event cannot disturb the idle
    // state.
    if (!order) return;
    // An overdue order counts as zero seconds left: -2 becomes 0, which keeps the time and price
    // from going negative.
    const double remaining = std::max(order->remainingSec(), 0.0);
    // The limit is inclusive: with 300 free seconds, 301 left is `Paid` and 300 is `Free`. Each
    // time update repeats the test, so the button turns free while the page is open.
    const bool isFree = remaining <= static_cast<double>(VipManager::getVipFreeTime());
    mode_ = isFree ? Mode::Free : Mode::Paid;

    progress_->setVisible(true);
    runProgress(*bar_, percentDone(remaining, site_.duration()));
    remaining_->setString(Language::get(texts::buildings::kDefault20Value, UnitConversion::handleTime4(remaining)));
    upgradeButton_->setType(isFree ? ButtonType::BigGreen : ButtonType::BigPurple);
    upgradeButton_->setButtonPic("addSpeedIcon.png");
    upgradeButton_->setString(
        isFree ? Language::get(texts::buildings::kFree)
               : Language::get(texts::buildings::kDiamondPrice,
                               BuildingDiamondCalculation::FreeTimeGetSpeedFinishDiamond(remaining)));
    // During an order this button cancels, so it loses its price and takes a plain face;
    // `showIdle` restores both.
    immediateButton_->setType(ButtonType::BigGray);
    immediateButton_->setString(Language::get(texts::buildings::kCancel));
    immediatePrice_->setVisible(false);
}

void BuildingConstruct::levelUpdate() {
    // The page is redrawn first, so the animation plays over a header that already describes the
    // new level.
    showIdle();
    playLevelUp(*header_->head);
}

void BuildingConstruct::resetUpdate() {
    // The comparison must precede `refresh`, which overwrites `shownLevel_`. If the page showed 3
    // and the reset data says 4, the rise is celebrated; an equal or lower level is just redrawn.
    if (site_.info().level > shownLevel_) playLevelUp(*header_->head);
    refresh();
}

void BuildingConstruct::onUpgradeButton() {
    // This comes before the mode, so a building held by the centre offers the centre even while an
    // order is shown.
    if (site_.isHeldByCentre()) return BuildingSite::offerCentre();
    switch (mode_) {
        case Mode::Idle: return site_.startNextLevel(*this);
        case Mode::Paid: return site_.speedUp();
        case Mode::Free: return finishFree();
    }
}

void BuildingConstruct::onImmediateButton() {
    if (site_.isHeldByCentre()) return BuildingSite::offerCentre();
    // Both `Paid` and `Free` mean an order exists, so either one cancels it.
    mode_ == Mode::Idle ? site_.finishAtOnce() : site_.cancel();
}

void BuildingConstruct::finishFree() {
    const BuildQueueItem* order = site_.order();
    // The order may have ended between the last redraw and the click.
    if (!order) return;
    // The server learns of a construction's free finish from the notice that its timer has ended.
    if (site_.info().level == 0) return BuildingsInfoMgr::get().levelUpCompleteItem(order->buildingId);

    // Unowned: it captures nothing.
    exec(SpeedUpgradeCommand{*order}, SpeedUpgradeCommand::Done::unowned([](ReturnCode state) {
             // A failure is shown to the player and skips the guide report, so the guide advances
             // only on a confirmed finish.
             if (state != ReturnCode::SUCCESS) return MUIPop::SpeedUpGradeFail(state);
             guide::report(guide::EVT_BUILDING_BUILD_FREE_ADD_SPEED_COMPLETED);
         }));
}

}  // namespace morvask
