/*
 * Runs the campaign: battles against computer stages, their awards, the chapter buffs that stars
 * unlock, and the star boxes. A win is recorded in the player's `BattlesInfo`, from which
 * unlocking, first awards, buffs and boxes are all worked out. The order in `fightBattle`
 * therefore matters: the award is computed before the win is recorded, the buffs after it.
 */
#include "devserver/battle/stage_tables.h"
#include "devserver/router.h"
#include "protocol/campaign/campaign_messages.h"
#include "rules/campaign/campaign_progress.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// Research and the VIP level raise the experience of a campaign win.
AwardData awardFor(const Player& player, const StageRow& stage) {
    AwardData award = stage.award;
    // With 200 experience, 10 percent from research and 5 from VIP, 200 * 15 / 100 adds 30. The
    // percentages are summed, not compounded.
    award.exp +=
        award.exp * (player.research().percentOf(researchSid::kBattleExperience) + player.vip().checkPointExp) / 100;
    // Added after the raise, so the first award's experience is not increased. Once the stage is
    // recorded as finished, this adds nothing.
    if (!campaign::isBattleFinished(player.record().battlesInfo, stage.sid)) award += stage.firstAward;
    return award;
}

void updateChapterBuffs(Context context) {
    const Player player{context};
    // Rebuilt from all recorded stars rather than adjusted, so repeating a battle cannot count a
    // buff twice.
    ChapterBuffsInfo earned;
    for (const ChapterBuffRow& buff : ChapterBuff_temp) {
        for (const auto& [chapter, stars] : buff.activeNeed) {
            const int held = campaign::getStar(player.record().battlesInfo, Campaign_temp.at(chapter).battles);
            // Each chapter need that is met adds one level: two met needs of a buff give level 2.
            if (held >= stars) ++earned.infos[buff.buffId];
        }
    }
    if (earned.infos == player.city().chapterBuffs.infos) return;
    player.city().chapterBuffs = earned;
    context.push(ChapterBuffPush{earned});
}

/// Only a win costs energy.
StarFightReply fightBattle(Context context, const GetChapterFightData& request) {
    const Player player{context};
    BattlesInfo& progress = player.record().battlesInfo;
    const StageRow& stage = require(kCampaignBattles.find(request.chapterSid), ReturnCode::NOT_FOUND);
    // Stages open in order of sid: stage 8 needs stage 7 won, and stage 1 is open from the start.
    require(stage.sid == 1 || campaign::isBattleFinished(progress, stage.sid - 1), ReturnCode::LOCKED);
    require(player.profile().pvePoint > 0, ReturnCode::LACK_OF_ENERGY);

    // Losses are booked in here, so they stand even when the battle is lost and the handler
    // returns early.
    const Battle battle = sortie(context, request.aircraftList, stage.enemy);
    if (!battle.attackerWon) return {battle.record};

    const AwardData award = awardFor(player, stage);
    player.spendEnergy(1);
    player.grant(award);
    campaign::setBattleFinished(progress, stage.sid, battle.stars());
    updateChapterBuffs(context);
    return {battle.record, true, battle.stars(), award};
}

AwardData claimStarBox(Context context, const GetChapterAward& request) {
    const Player player{context};
    BattlesInfo& progress = player.record().battlesInfo;
    const CampaignRow& chapter = require(Campaign_temp.find(request.chapterSid), ReturnCode::NOT_FOUND);
    require(request.index < kStarBoxes, ReturnCode::NOT_FOUND);
    require(campaign::getStar(progress, chapter.battles) >= starsForBox(request.index), ReturnCode::CONDITIONS_NOT_MET);
    require(!campaign::getStarAwardIsGet(progress, chapter.sid, request.index), ReturnCode::ALREADY_CLAIMED);

    // Marks this box alone; the chapter's other boxes stay claimable.
    campaign::setStarAwardIsGet(progress, chapter.sid, request.index);
    const AwardData award{.props = {chapter.awardProps.at(request.index)}};
    player.grant(award);
    return award;
}

}  // namespace

void registerCampaign(Router& router) {
    router.on(fightBattle);
    router.on(claimStarBox);
}

}  // namespace morvask::devserver
