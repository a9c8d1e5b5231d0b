/*
 * Puts the two camps, the overlay and the weapon effects together into one window and shows a
 * battle on them. Entering the scene starts the player and leaving it stops the player; in
 * between, the FightScene methods set up the camps, announce the start, and show rounds and shots.
 * Each shot is passed on to the effect that its attacker's weapon names.
 */
#include "screens/battle/fight_window.h"

#include <utility>

#include "base/log.h"
#include "engine/nodes/color_layer.h"
#include "game/world/resource_point_name.h"
#include "screens/battle/battle_texts.h"
#include "screens/battle/fight_menu_layer.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr Color kOpeningShade = Color::rgb(0x000000, 100);
constexpr double kShadeSeconds = 1;
constexpr double kShadeFadeSeconds = 0.15;
constexpr double kOpeningScale = 2.381;

/// A computer opponent's name is a key, not a text.
std::string defenderName(const protocol::BattleCamp& camp) {
    // An id above 0 means the name can be shown as it is. Otherwise "enemy" becomes a translated
    // text, and any other key is read as a resource point's name with its level.
    if (camp.id.number() > 0) return camp.name;
    return camp.name == "enemy" ? Language::get(texts::battle::kEnemyForces) : ResourcePointName{camp.name}.withLevel();
}

struct Preload {
    ResItem item;
    /// Not in sight in the battle's first frames.
    bool isLater = false;
};

// The one list behind both preResList and laterResList, so the later list is bound to be a part of
// the full one: 7 of these 12 items. An entry without a flag counts as needed from the first
// frames. The list is built on the first call and then reused.
const std::vector<Preload>& preloads() {
    static const std::vector<Preload> items{
        {SoundRes::FSND_COMM_AIRCRAFT_DEAD, true},
        {SoundRes::FSND_FIGHT_START},
        {"res/images/fight/fightBack.plist"},
        {"res/images/fight/fight.plist"},
        {"res/images/fightEffect/aircraftExp.plist", true},
        {AnimationRes{"aircraftBoom", "boom_000", 0, 10, 0.05}, true},
        {AnimationRes{"aircraftPieces", "suipian_000", 0, 14, 0.1}, true},
        {"res/images/fightEffect/fightStart.plist"},
        {AnimationRes{"fightStart", "fightStart_vs_000", 1, 16, 0.06}},
        {"res/images/fightEffect/fightVictoryEff.plist", true},
        {AnimationRes{"liuguang", "liuguang_000", 0, 7, 0.05}, true},
        {AnimationRes{"xuanzhuanguangshu", "xuanzhuanguangshu_000", 0, 9, 0.1}, true}};
    return items;
}

}  // namespace

// Members are initialised in the order of their declaration, so stage_ must stay declared before
// weapons_, which is built from it. The menu layer is added last because it lies over both camps.
FightWindow::FightWindow()
    : AbstractFullScreenWindow{kClassName},
      stage_{add<CampPlayContainer>(Camp::CAMP1), add<CampPlayContainer>(Camp::CAMP2), add<FightMenuLayer>()},
      weapons_{stage_} {}

ResList FightWindow::preResList() {
    ResList items;
    for (const Preload& preload : preloads()) items.push_back(preload.item);
    return items;
}

ResList FightWindow::laterResList() {
    ResList items;
    for (const Preload& preload : preloads()) {
        if (preload.isLater) items.push_back(preload.item);
    }
    return items;
}

void FightWindow::onEnter() {
    music_.play(SoundRes::MUSIC_BATTLE);
    player_.startPlay();
}

void FightWindow::onExit() {
    // The player stops before the event goes out, so listeners find a battle that no longer runs.
    player_.stopPlay();
    music_.restore();
    dispatchEvent(EVENT_LEFT);
}

void FightWindow::initFightData(const BattleRecord& record) {
    FightMenuLayer& hud = *stage_.uiMenuLayer;
    hud.setFightType(record.fightType);
    hud.setPlayerInfo(Camp::CAMP1, record.camp1.name, record.camp1.level);
    // Camp 2 alone goes through defenderName; camp 1's name is used as it stands.
    hud.setPlayerInfo(Camp::CAMP2, defenderName(record.camp2), record.camp2.level);
    hud.createPropBuffList(record.camp1.playerBuffCode, Camp::CAMP1);
    hud.createPropBuffList(record.camp2.playerBuffCode, Camp::CAMP2);
    stage_.camp1->setCampData(record.camp1);
    stage_.camp2->setCampData(record.camp2);
}

void FightWindow::start() {
    AudioManager::get().playEffect(SoundRes::FSND_FIGHT_START);
    // The shade holds for 1 second, fades for 0.15 and then removes itself, so nothing has to
    // clean it up.
    add<ColorLayer>(kOpeningShade, getContentSize())
        ->runAction(act::sequence({act::delay(kShadeSeconds), act::fadeOut(kShadeFadeSeconds), act::removeSelf()}));
    // Needs the "fightStart" animation at the very start of the battle, so its entry in preloads
    // must not be marked as later.
    const auto versus = addChild(ResLoader::get().createAnimationSpriteRunOnce("fightStart"));
    versus->setScale(kOpeningScale);
    versus->setPosition(getContentSize().centre());
}

void FightWindow::setRound(int round) {
    stage_.uiMenuLayer->setRound(round);
}

void FightWindow::attack(const AttackRecord& attack) {
    // exchange returns the old flag and sets it in one step, so the line is logged once per
    // window.
    if (!std::exchange(hasShot_, true)) logInfo("<FightWindow>: the first shot is fired");
    // When no effect is found for the name, the shot is simply not shown.
    if (AbstractATKEff* weapon = weapons_.getBulletEffect(attack.src.attackEffName)) weapon->playAttackEff(attack);
}

void FightWindow::beAttack(const AttackRecord& attack) {
    // The hit is also drawn by the attacker's weapon, looked up under the same name as the shot,
    // so both halves of an attack match.
    if (AbstractATKEff* weapon = weapons_.getBulletEffect(attack.src.attackEffName)) weapon->playBeAttackEff(attack);
}

}  // namespace morvask
