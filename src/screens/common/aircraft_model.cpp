/*
 * Builds an aircraft from a body sprite and one running effect for each engine point of its
 * geometry row. The class taken from the sid decides whether an engine gets a rotor, a flame or a
 * trail, and the camp decides which way flames and trails point. `act_die` later clears all of
 * this and puts the blast in its place, whose end removes the node.
 */
#include "screens/common/aircraft_model.h"

#include "engine/nodes/animate.h"
#include "rules/aircraft/aircraft_table.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

// The values are the class numbers, so a class converts directly. The names below follow the same
// order from index 0: class 3 is Thunder and reads entry 2, "thunder". Change both together.
enum class Family { Banshee = 1, Parade, Thunder, Fort };
constexpr std::array kFamilyNames{"banshee", "parade", "thunder", "fort"};

// Drawn from low to high: underslung guns at 50, the body at 100, hits at 150, the death effects
// at 200.
constexpr int kUnderslungGunOrder = 50;
constexpr int kBodyOrder = 100;
constexpr int kDeathOrder = 200;

/// In camp 1; camp 2 adds half a turn.
constexpr double kFlameRotation = -28;
constexpr double kTrailRotation = -30;
constexpr std::array<double, kAircraftTiers> kTrailScales{0.5, 0.75, 1, 1, 1};

constexpr double kDeathScale = 2;
/// Behind an aircraft of camp 2.
constexpr Vec2 kDebrisPlace{150, 130};

Family familyOf(int sid) {
    return Family{aircraftClassOf(sid)};
}

}  // namespace

void AircraftModel::init() {
    addChild(make<Sprite>(fmt::format("aircraft_{}_lv{}_{}.png", kFamilyNames.at(aircraftClassOf(getSid()) - 1),
                                      aircraftTierOf(getSid()), static_cast<int>(getCamp()))),
             kBodyOrder);
    // Rotors are numbered from 1 in the order of the table's engines, and the number ends the
    // animation's name. Reordering a Banshee's engines therefore swaps its rotor animations.
    int number = 0;
    for (const Vec2 engine : geometry_.engines) {
        switch (familyOf(getSid())) {
            case Family::Banshee: addRotor(engine, ++number); break;
            case Family::Parade:
            case Family::Thunder: addFlame(engine); break;
            case Family::Fort: addTrail(engine); break;
        }
    }
}

void AircraftModel::addRotor(Vec2 hub, int number) {
    const std::string name =
        fmt::format("banshee_lv{}_{}_{}", aircraftTierOf(getSid()), static_cast<int>(getCamp()), number);
    addChild(ResLoader::get().createAnimationSprite(name), kBodyOrder + 1)->setPosition(hub);
}

void AircraftModel::addFlame(Vec2 nozzle) {
    // Camp 2 is seen from the front, so its body hides the nozzles.
    const auto flame = addChild(ResLoader::get().createAnimationSpriteRandom("plume01_LV1", true),
                                isCamp1() ? kBodyOrder + 1 : kBodyOrder - 1);
    flame->setPosition(nozzle);
    flame->setRotation(isCamp1() ? kFlameRotation : kFlameRotation + 180);
}

void AircraftModel::addTrail(Vec2 root) {
    const auto trail = addChild(ResLoader::get().createAnimationSprite("fort_lvAll_all"), kBodyOrder + 1);
    // The trail's right end sits on the root, so turning and scaling leave it attached there.
    trail->setAnchorPoint(anchor::kRight);
    trail->setPosition(root);
    // Camp 2 gets -210 degrees, the same direction as 150: half a turn from camp 1.
    trail->setRotation(isCamp1() ? kTrailRotation : kTrailRotation - 180);
    trail->setScale(kTrailScales.at(aircraftTierOf(getSid()) - 1));
}

int AircraftModel::getFireMountChildIndex() const {
    // A Banshee's muzzle effects lie at 50, beneath the body; those of the other classes share the
    // hits' order, above it.
    return familyOf(getSid()) == Family::Banshee ? kUnderslungGunOrder : kHitOrder;
}

void AircraftModel::act_die() {
    // Must come first: it also clears whatever others attached, and would take the debris and
    // explosion with it if run later.
    removeAllChildren();
    AudioManager::get().playEffect(SoundRes::FSND_COMM_AIRCRAFT_DEAD);

    const auto debris = addChild(ResLoader::get().createAnimationSpriteRunOnce("aircraftPieces"), kDeathOrder);
    debris->setScale(kDeathScale);
    // Camp 1 heads for the upper right, so its debris lies at (-150, -130), behind it.
    debris->setPosition(isCamp1() ? -kDebrisPlace : kDebrisPlace);
    debris->setRotation(isCamp1() ? 180 : 0);

    const auto explosion = addChild(make<Sprite>(), kDeathOrder);
    explosion->setScale(kDeathScale);
    // The end of this animation removes the whole aircraft, and the debris goes with it.
    explosion->runAction(
        act::animate(ResLoader::get().getAnimation("aircraftBoom")).then({this, &AircraftModel::removeFromParent}));
}

}  // namespace morvask
