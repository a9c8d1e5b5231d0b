/*
 * Shows one star box and lets the player claim its prize. The state is worked out from the
 * player's progress at each use and never stored, so refresh, a tap and the claim's reply all go
 * by the same source. A refresh throws the contents away and builds them anew.
 */
#include "screens/campaign/campaign_star_award_item.h"

#include "engine/scene/rel.h"
#include "game/award/award_data_decoder.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/campaign/campaign_requests.h"
#include "game/error_code.h"
#include "rules/props/prop_table.h"
#include "screens/campaign/campaign_texts.h"
#include "screens/campaign/transient_icon.h"
#include "screens/common/popups/item_pop_info.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr Size kIconSize{80, 80};
constexpr double kGlowScale = 0.8;

}  // namespace

void CampaignStarAwardItem::init() {
    onClick(this, &CampaignStarAwardItem::onTap);
}

CampaignStarAwardItem::State CampaignStarAwardItem::state() const {
    const BattlesInfoMgr& progress = BattlesInfoMgr::get();
    // The stars are tested before the claim record. If the box needs 10, then 9 stars give
    // BelowNeed, and from 10 on the record decides between the other two.
    if (progress.getStar(chapter_.battles) < starsForBox(index_)) return State::BelowNeed;
    return progress.getStarAwardIsGet(chapter_.sid, index_) ? State::Claimed : State::Claimable;
}

void CampaignStarAwardItem::refresh() {
    // Without this, each refresh would stack another set of icons and labels on the last. The tap
    // handler sits on the box itself, so it is set just once, in init.
    removeAllChildren();
    setIsGray(state() == State::Claimed);

    const auto icon = add<TransientIcon>(Prop_temp.at(prize().sid).propIcon, kIconSize);
    REL::toParent(H::Center, V::Top, icon);
    const auto count = add<XMLLabel>(Language::get(texts::campaign::kTimesCount, prize().count), std::nullopt,
                                     Size{70, 26}, H::Right, V::Middle);
    REL::toOther(H::Right, V::Bottom, count, icon, 6, 2);

    REL::toParent(H::Left, V::Bottom, add<Sprite>("star_enabled.png"), 4);
    const auto need = add<XMLLabel>(
        Language::get(state() == State::BelowNeed ? texts::campaign::kRed20Value : texts::campaign::kGreen20Value,
                      starsForBox(index_)),
        std::nullopt, Size{40, 34}, H::Left, V::Middle);
    REL::toParent(H::Right, V::Bottom, need);

    if (state() != State::Claimable) return;
    const auto glow = addChild(ResLoader::get().createAnimationSprite("iconEff_blue"));
    glow->setName("glow");
    glow->setScale(kGlowScale);
    glow->setPosition(icon->getPosition());
}

void CampaignStarAwardItem::onTap() {
    // A box that is short of stars and one already claimed both show what the prize is.
    if (state() == State::Claimable) return claim();
    ItemPopInfo::showProp(prize().sid, prize().count);
}

void CampaignStarAwardItem::claim() {
    // Within this lambda, state is the reply's code and hides the method of that name.
    const auto onReply = [this](ReturnCode state, const AwardData& award) {
        if (state != ReturnCode::SUCCESS) return MUIPop::toast(ErrorCode::getErrInfo(state));
        MUIAlter_singleLine::show({.info = AwardDataDecoder::award2HTML(award), .popSnd = SoundRes::SND_SND_GET_AWARD});
        // Nothing here marks the box as claimed. The redraw relies on BattlesInfoMgr holding the
        // new record by now.
        refresh();
    };
    exec(GetChapterAwardCommand{{chapter_.sid, index_}}, {this, onReply});
}

}  // namespace morvask
