/*
 * Defines five buildings that hand their own look to AbstractBuilding and add what is special to
 * them. Their decorate methods run once during the base's init, where they place effects and add
 * listeners. A change in the arena's leader or in the lottery redraws just that part, while
 * alliance events go through the base's updateOpenState to refresh the level shown. The laboratory
 * has no decoration and reacts to taps instead.
 */
#include "screens/base/building/landmarks.h"

#include "engine/nodes/label.h"
#include "game/alliance/alliance_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "screens/base/base_texts.h"
#include "services/language.h"
#include "ui/effect_sprites.h"

namespace morvask {
namespace {

using Effects::getEffWithOutRandom;

constexpr Vec2 kArenaOutline[] = {{117, -13}, {43, -77}, {-64, -46}, {-74, 26}, {-8, 73}, {55, 40}};
// The base keeps a reference to its look, and the look only a view of its outline, so both have to
// live as long as the program. No look here sets a barPlace, so these buildings get neither the
// tag of an empty site nor an upgrade bar.
constexpr BuildingLook kArenaLook{
    .nameKey = "uy141", .namePlace{132, 126}, .stateIconPosition{132, 70}, .touchHitArea = kArenaOutline};
constexpr Vec2 kBoardSkew{0, 24.5};
constexpr double kBoardTextWidth = 100;
constexpr double kBoardGleamGap = 4;
constexpr double kBoardGleamScale = 0.8;

constexpr Vec2 kLaboratoryOutline[] = {{36, 78}, {100, 17}, {92, -46}, {10, -54}, {-72, -40}, {-27, 58}};
constexpr BuildingLook kLaboratoryLook{
    .nameKey = "uy118", .namePlace{120, 146}, .stateIconPosition{120, 90}, .touchHitArea = kLaboratoryOutline};

constexpr Vec2 kPortalOutline[] = {{67, 76}, {67, -59}, {0, -71}, {-69, -59}, {-69, 77}};
// As no stateIconPosition is given, here and in kWishLook, a lock would stand at the default of
// 100, 100.
constexpr BuildingLook kPortalLook{.nameKey = "uy126", .namePlace{110, 160}, .touchHitArea = kPortalOutline};

constexpr Vec2 kRegionOutline[] = {{36, 108}, {89, -97}, {-26, -89}, {1, 102}};
constexpr BuildingLook kRegionLook{
    .nameKey = "uy78", .namePlace{120, 156}, .stateIconPosition{120, 100}, .touchHitArea = kRegionOutline};

constexpr Vec2 kWishOutline[] = {{64, 52}, {84, -35}, {10, -60}, {-45, -43}, {-47, 50}};
constexpr BuildingLook kWishLook{.nameKey = "uy119", .namePlace{100, 120}, .touchHitArea = kWishOutline};

}  // namespace

BuildingFighting::BuildingFighting(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kArenaLook} {}

void BuildingFighting::decorate() {
    // The board and its two labels are already part of the picture. They are looked up by name, so
    // these names must match those in the picture's node.
    const auto board = getImage()->child("fightingRanking");
    const auto caption = board->child<Label>("rankText");
    caption->setString(Language::get(texts::base::kChampion));
    caption->setSkew(kBoardSkew);
    uiFirstName_ = board->child<Label>("rankName");
    uiFirstName_->setSkew(kBoardSkew);
    // The listeners below only report later changes, so the present name is filled in here.
    updateFirstName();

    place(getEffWithOutRandom("fightingNormalEff"), {126, 103.5}, Blend::Additive);
    // This effect belongs on the board and not on the overlay, so it can't go through place and
    // needs its own test for a missing effect.
    if (const auto gleam = getEffWithOutRandom("arenaEff", kBoardGleamGap)) {
        gleam->setScale(kBoardGleamScale);
        gleam->setBlend(Blend::Additive);
        gleam->setPosition(board->getContentSize().centre());
        board->addChild(gleam, kEffectOrder);
    }

    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_CHANGE_FIRST_NAME, &BuildingFighting::updateFirstName);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &BuildingFighting::updateFirstName);
}

void BuildingFighting::updateFirstName() {
    uiFirstName_->setString(ArenaInfoMgr::get().getFirstName());
    // A name 125 wide is scaled to 100 / 125 = 0.8. One that is 60 wide, or empty, gives 100 / 100
    // and keeps its full size, and the divisor is never 0.
    uiFirstName_->setScale(kBoardTextWidth / std::max(uiFirstName_->getWidth(), kBoardTextWidth));
}

BuildingLaboratory::BuildingLaboratory(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kLaboratoryLook} {}

bool BuildingLaboratory::checkTouch(Vec2 point) {
    if (!AbstractBuilding::checkTouch(point)) return false;
    // While a flash is running, further taps add no second one but still count as hits. The sprite
    // removes itself after its 0.7 seconds, and then the next tap can flash again.
    if (!uiClickEff_) {
        uiClickEff_ = place(make<Sprite>("commandFreeTimeEff_00000.png"), {143.5, 53});
        // Hidden first, because the flash begins by fading in.
        uiClickEff_->setOpacity(0);
        uiClickEff_->runAction(flash().then(act::removeSelf()));
    }
    return true;
}

BuildingJumpToResource::BuildingJumpToResource(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kPortalLook} {}

void BuildingJumpToResource::decorate() {
    Effects::addEffect(this, Effects::Kind::Transfer);
}

BuildingRegion::BuildingRegion(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kRegionLook} {}

void BuildingRegion::decorate() {
    for (const auto& event : {AllianceManager::EVT_TYPE_CHANGE_LEVEL, AllianceManager::EVT_TYPE_BY_KICK_OUT,
                              AllianceManager::EVT_TYPE_EXIT_ALLIANCE, AllianceManager::EVT_TYPE_JOINED_ALLIANCE,
                              AllianceManager::EVT_TYPE_CREATED_ALLIANCE, AllianceManager::EVT_TYPE_RESET}) {
        // Even when the state stays the same, updateOpenState still passes the shown level to the
        // name box, which is how a new alliance level reaches the badge.
        listen(AllianceManager::get(), event, &BuildingRegion::updateOpenState);
    }
}

int BuildingRegion::shownLevel() const {
    // Only the badge uses the alliance's level. The base still takes the open and built states
    // from the building itself, and at 0 the badge is hidden.
    return AllianceManager::get().getAllianceLv();
}

BuildingWish::BuildingWish(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kWishLook} {}

void BuildingWish::decorate() {
    const auto update = &BuildingWish::updateLottery;
    // The right to draw depends on the number of bottle caps as well as on the lottery's state, so
    // both are watched.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kBottleCap), update);
    listen(SetStates::get().luckyLotteryState, LuckyLotteryState::EVT_FREE_LUCKY_LOTTERY_REFRESH, update);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, update);
    updateLottery();
}

void BuildingWish::updateLottery() {
    // Either a draw that the lottery state allows or at least one bottle cap is enough.
    const bool canDraw = SetStates::get().luckyLotteryState.judgeIsLottrey() ||
                         PropsInfoMgr::get().getPlayerPropByID(propSid::kBottleCap) > 0;
    if (!canDraw) return release(uiHasEff_);
    // Several events can arrive while a draw stays possible, and the test keeps them from stacking
    // effects. If the effect was missing, the handle is still empty and the next event tries
    // again.
    if (!uiHasEff_) uiHasEff_ = place(getEffWithOutRandom("wishFreeTimeEff"), {99.5, 79.5}, Blend::Additive);
}

}  // namespace morvask
