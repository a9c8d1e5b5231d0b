/*
 * Draws one battle and maps the player's progress onto its parts. The parts are made once in init,
 * and refresh then only switches their images and visibility, so init has to come first. For the
 * battle marked as selected, refresh uses up the mark and lets the stars climb from the old count
 * to the new one, each star starting the next when its animation ends.
 */
#include "screens/campaign/battle_item.h"

#include "engine/nodes/animate.h"
#include "engine/scene/rel.h"
#include "game/campaign/battles_info_mgr.h"
#include "screens/campaign/campaign_res.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/guide/campaign_guide.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

/// Tiles overlap a little; their plates keep apart.
constexpr double kPlateInset = 4;
constexpr double kBattleItemModelScale = 0.6;
constexpr double kModelHeight = 86;
constexpr double kBattleItemStarGap = 4;
constexpr double kSightPulseSeconds = 1;

}  // namespace

void BattleItem::init() {
    uiBottom_ = add<ImageView>("battleItemBottom.png", Stretch::Nine);
    REL::relParent(uiBottom_, kPlateInset, kPlateInset, SIZE_NIL, -kPlateInset);

    uiAircraft_ = add<AircraftModel>(Camp::CAMP2, battle_.mainAircraftSid);
    uiAircraft_->setScale(kBattleItemModelScale);
    uiAircraft_->setPosition({kSize.width / 2, kModelHeight});

    for (int place = 0; place < kMaxBattleStars; ++place) {
        const auto star = uiStars_[place] = add<Sprite>("star_empty.png");
        // Taking 1 from the place puts the second star in the middle, with the first one step to
        // its left and the third one step to its right.
        REL::toParent(H::Center, V::Bottom, star, (place - 1) * (star->getWidth() + kBattleItemStarGap), 6);
    }

    uiSight_ = add<Sprite>("Sight.png");
    uiSight_->setName("sight");
    REL::toParent(H::Center, V::Middle, uiSight_, 0, 18);
    uiSight_->runAction(act::forever(act::scaleTo(kSightPulseSeconds, 0.5).then(act::scaleTo(kSightPulseSeconds, 1))));

    uiLock_ = add<Sprite>("lockIcon.png");
    REL::toParent(H::Center, V::Middle, uiLock_, 0, 6);

    onClick(this, &BattleItem::onTap);
}

bool BattleItem::getIsLock() const {
    const BattlesInfoMgr& progress = BattlesInfoMgr::get();
    // Battle 1 has none before it. Battle 7 is open if 6 or 7 is finished, so a finished battle
    // stays open whatever the one before it says. This relies on sids running on from chapter to
    // chapter.
    return battle_.sid != 1 && !progress.isBattleFinished(battle_.sid) && !progress.isBattleFinished(battle_.sid - 1);
}

void BattleItem::refresh() {
    BattlesInfoMgr& progress = BattlesInfoMgr::get();
    const bool isLock = getIsLock();
    const int stars = progress.getStar(battle_.sid);
    uiBottom_->showInPlace(isLock ? "battleItemBottom_disabled.png" : "battleItemBottom.png");
    uiAircraft_->setIsGray(isLock);
    uiLock_->setVisible(isLock);
    uiSight_->setVisible(!isLock && stars == 0);

    if (progress.getSelBattle() != battle_.sid) return showStars(stars);
    const int before = progress.getSelBattleStar();
    // The mark is cleared before the stars move, so the next refresh takes the plain path and the
    // rise plays once.
    progress.setSelBattle(std::nullopt);
    progress.setSelBattleStar(0);
    showStars(before);
    raiseStars(before, stars);
}

void BattleItem::showStars(int stars) {
    for (int place = 0; place < kMaxBattleStars; ++place) {
        // A refresh may come while a star is rising. Stopping its action also drops the step that
        // would start the next star.
        uiStars_[place]->stopAllActions();
        uiStars_[place]->setSpriteFrame(place < stars ? "star_enabled.png" : "star_empty.png");
    }
}

void BattleItem::raiseStars(int shown, int total) {
    // The limit keeps the index below within the array. From 1 to 3, star 1 plays, then star 2,
    // and the call with 3 sets the final images. A count that has not grown is shown at once,
    // without sound.
    if (shown >= std::min(total, kMaxBattleStars)) return showStars(total);
    AudioManager::get().playEffect(SoundRes::SOUND_STAR);
    uiStars_[shown]->runAction(
        act::animate(ResLoader::get().getAnimation(kStarRiseAnimation)).then({this, [this, shown, total] {
                                                                                  raiseStars(shown + 1, total);
                                                                              }}));
}

void BattleItem::onTap() {
    // The lock is tested first, so a tap on a locked battle never reaches the guide. A tap that
    // the guide takes opens nothing here.
    if (getIsLock() || guide::tapped(guide::TGR_CHAPTER_1_BATTLE_1, battle_.sid)) return;
    open(routes::ArmyForBattle{battle_.sid});
}

}  // namespace morvask
