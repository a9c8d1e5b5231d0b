/*
 * Gives the centre, the mint and the storehouse their looks and switches their idle and upgrade
 * effects. A constructor hands the base class a constant look with name key, text places and touch
 * outline. After that playLevelUpingEff puts the upgrade effects on the picture and playFreeEff
 * takes them off again, through handles kept in between. The centre and the mint also have idle
 * effects, which stay on during an upgrade.
 */
#include "screens/base/building/levelled_buildings.h"

#include "ui/effect_sprites.h"

namespace morvask {
namespace {

using Effects::getEffWithOutRandom;

constexpr Vec2 kCenterOutline[] = {{118, 156}, {158, -27}, {54, -210}, {-41, -149}, {-126, 110}, {0, 196}};
constexpr BuildingLook kCenterLook{
    .nameKey = "uy116", .namePlace{230, 380}, .barPlace = Vec2{230, 200}, .touchHitArea = kCenterOutline};

constexpr Vec2 kMoneyOutline[] = {{95, 67}, {88, -78}, {-35, -86}, {-19, 101}};
constexpr BuildingLook kMoneyLook{.nameKey = "uy125",
                                  .namePlace{110, 156},
                                  .stateIconPosition{110, 100},
                                  .barPlace = Vec2{110, 10},
                                  .touchHitArea = kMoneyOutline};

constexpr Vec2 kStoreOutline[] = {{74, 60}, {68, -60}, {0, -68}, {-71, -41}, {-51, -6}, {40, 66}};
constexpr BuildingLook kStoreLook{.nameKey = "uy143",
                                  .namePlace{90, 126},
                                  .stateIconPosition{90, 70},
                                  .barPlace = Vec2{90, 10},
                                  .touchHitArea = kStoreOutline};

/// The seconds between two plays of an idle effect.
constexpr double kCenterFirstGap = 15;
constexpr double kCenterSecondGap = 8;
constexpr double kMoneyGap = 2;

}  // namespace

BuildingCenter::BuildingCenter(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kCenterLook} {}

void BuildingCenter::playFreeEff() {
    release(uiLevelupEff_);
    // This one handle stands for the pair of idle effects, so a later call adds neither of them
    // again.
    if (uiFreeEff1_) return;
    uiFreeEff1_ = place(getEffWithOutRandom("centerFreeTimeEff", kCenterFirstGap), {176, 266});
    place(getEffWithOutRandom("centerFreeTimeEffTwo", kCenterSecondGap), {172, 236});
}

void BuildingCenter::playLevelUpingEff() {
    // Called first, this drops an upgrade effect still held before its handle is overwritten, and
    // makes sure that the idle effects run beneath the upgrade.
    playFreeEff();
    uiLevelupEff_ = place(getEffWithOutRandom("centerProduceEff"), {282, 240}, Blend::Additive);
    // The handle can be empty, so it is tested before the order is set.
    if (uiLevelupEff_) uiLevelupEff_->setLocalZOrder(0);
}

BuildingMoney::BuildingMoney(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kMoneyLook} {}

void BuildingMoney::playFreeEff() {
    release(uiLevelupEff_);
    if (!uiFreeEff_) uiFreeEff_ = place(getEffWithOutRandom("goldFreeTimeTwoEff", kMoneyGap), {91.5, 130.5});
}

void BuildingMoney::playLevelUpingEff() {
    playFreeEff();
    uiLevelupEff_ = place(getEffWithOutRandom("goldFreeTimeEff"), {116.5, 86.5}, Blend::Additive);
}

BuildingStore::BuildingStore(int location, Handle<Node> image)
    : AbstractBuilding{location, std::move(image), kStoreLook} {}

void BuildingStore::playFreeEff() {
    // A storehouse has no idle effect, so being free means just letting go of the three upgrade
    // effects.
    for (const auto& effect : uiLevelupEffs_) release(effect);
}

void BuildingStore::playLevelUpingEff() {
    uiLevelupEffs_ = {
        place(getEffWithOutRandom("storeBusyEff"), {78.5, 34.5}),
        place(flashing("storeEffTwo_00000.png"), {34.5, 34.5}),
        place(flashing("storeEff_00000.png"), {54.5, 59.5}),
    };
}

}  // namespace morvask
