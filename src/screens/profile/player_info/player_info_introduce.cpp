/*
 * Fills the player's page: name, head, level, experience, strength, energy, command and
 * reputation, with the honour panel above them. init loads the layout, wires the buttons,
 * registers the listeners and then calls refreshAll once. After that each change event runs only
 * the update method for its value, and a login reset runs them all. The update methods read the
 * player's record anew and keep no copies, so they can run at any time after init. The buttons
 * open popups, apart from the energy purchase, which is carried out here under a flag that
 * outlives the page.
 */
#include "screens/profile/player_info/player_info_introduce.h"

#include "base/unit_conversion.h"
#include "engine/nodes/progress_timer.h"
#include "engine/scene/rel.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/player/profile_requests.h"
#include "game/player/user_info_mgr.h"
#include "game/player/vip_manager.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "rules/player/player_tables.h"
#include "screens/common/guide/profile_guide.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/popups/vip_tips_info.h"
#include "screens/profile/honor/honor_layout.h"
#include "screens/profile/player_info/change_head_window.h"
#include "screens/profile/player_info/promote_command_window.h"
#include "screens/profile/player_info/reputation_add.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

/// A purchase of energy waits for its reply; the question does not come again meanwhile.
bool isBuyingEnergy = false;

/// Between the base aircraft and the command's extra.
constexpr double kExtraGap = 2;

// A whole of zero or less counts as full, which also avoids a division by zero. 50 of 200 gives
// 25, and the result is not capped: 120 of 100 gives 120.
double percentOf(double amount, double whole) {
    return whole > 0 ? 100 * amount / whole : 100;
}

// Both the grey of the button and the answer to its tap ask here, so the two cannot disagree.
bool isReputationAtLimit() {
    return PlayerInstance::get().isReputationAtLimit();
}

}  // namespace

void PlayerInfoIntroduce::init() {
    setName("playerInfoIntroduce");
    const auto honour = add<HonorLayout>();
    REL::toParent(H::Center, V::Top, honour);
    view_ = addChild(loadLayout(UIJsonMgr::playerInfoIntroduce));
    // Centred, and directly under the honour panel while there is room: with a page 900 high, a
    // panel of 330 and a view of 500, it stands at 70. At a height of 800 the sum is -30, so it is
    // held at 0 and reaches 30 into the panel instead of leaving the page at the bottom.
    view_->setPosition(
        {(getWidth() - view_->getWidth()) / 2, std::max(0.0, getHeight() - honour->getHeight() - view_->getHeight())});

    // The command book's row is taken for granted, whereas a missing reputation row below just
    // leaves the picture from the layout.
    view_->child<ImageView>("dominanceHead")
        ->showInPlace(IconManager::pathOf(Prop_temp.at(propSid::kCommandBook).propIcon));
    const PlayerAttributeRow* reputation = PlayerAddAttributeIcon_temp.find(PlayerAttribute::Reputation);
    if (reputation) view_->child<ImageView>("reputationHead")->showInPlace(IconManager::pathOf(reputation->icon));

    // Kept as a member because the level update switches it, the hint hangs on it and the tap
    // handler asks its state.
    dominanceAdd_ = view_->child<Button>("dominanceAdd");
    guide::offer(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON, dominanceAdd_);
    dominanceAdd_->onClick(this, &PlayerInfoIntroduce::onEventDominanceAdd);
    view_->child<Button>("dominanceInfo")->onClick(this, &PlayerInfoIntroduce::onEventDominanceInfo);
    view_->child<Button>("reputationInfo")->onClick(this, [] {
        MUIAlter_noTitle::show(
            {.info = Language::get(texts::profile::kReputationExplained), .lineSpacing = 6, .hAlign = H::Left});
    });
    view_->child<Button>("reputationAdd")->onClick(this, &PlayerInfoIntroduce::onEventReputationAdd);
    view_->child<Button>("changeHead")->onClick(this, [] { ChangeHeadWindow::show(); });
    view_->child<Button>("energyAdd")->onClick(this, &PlayerInfoIntroduce::buyEnergy);

    using Player = PlayerInstance::noticeMessage;
    PlayerInstance& source = PlayerInstance::get();
    listen(source, Player::playerLvl, &PlayerInfoIntroduce::updateLevel);
    listen(source, Player::fighting, &PlayerInfoIntroduce::updateFighting);
    listen(source, Player::exp, &PlayerInfoIntroduce::updateExp);
    listen(source, Player::energy, &PlayerInfoIntroduce::updateEnergy);
    // The order matters: the first call enables or disables the button, and the second reads that
    // state to decide on the hint.
    listen(source, Player::dominanceLvl, [this] {
        updateDoninanceLvl();
        updateUpgradeDominance();
    });
    listen(source, Player::reputationLevel, &PlayerInfoIntroduce::updateReputationLvl);
    listen(source, Player::reputationExp, &PlayerInfoIntroduce::updateReputationExp);
    listen(source, Player::headId, &PlayerInfoIntroduce::updatePlayerHead);
    // A changed stock of books can turn the hint on or off while the command level stays the same.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kCommandBook),
           &PlayerInfoIntroduce::updateUpgradeDominance);
    // A login replaces the whole record without the change events.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &PlayerInfoIntroduce::refreshAll);
    // The first fill; until a value changes no event would bring it to the labels.
    refreshAll();
}

// The name has no change event of its own here, so this is the one place that writes it. The
// command level has to come before its hint, as in the listener above.
void PlayerInfoIntroduce::refreshAll() {
    // The label reads markup, so a name with a character such as "<" must be escaped to appear as
    // typed.
    view_->child<XMLLabel>("name")->setString(XMLDecoder::escape(PlayerInstance::get().getPlayerName()));
    updatePlayerHead();
    updateLevel();
    updateExp();
    updateFighting();
    updateEnergy();
    updateDoninanceLvl();
    updateUpgradeDominance();
    updateReputationLvl();
    updateReputationExp();
}

void PlayerInfoIntroduce::updatePlayerHead() {
    view_->child<ImageView>("playerHead")
        ->showInPlace(PlayerInstance::getPlayerHead(PlayerInstance::get().getPlayerHeadId()));
}

void PlayerInfoIntroduce::updateLevel() {
    view_->child<XMLLabel>("lvlLabel")->setString("Lv." + std::to_string(PlayerInstance::get().getPlayerLevel()));
}

void PlayerInfoIntroduce::updateExp() {
    const PlayerInstance& player = PlayerInstance::get();
    const auto exp = static_cast<double>(player.getPlayerExp());
    const auto needed = static_cast<double>(player.getPlayerMaxExp());
    // The text shows shortened amounts, while the bar below is worked out from the full ones.
    view_->child<XMLLabel>("expNumber")
        ->setString(UnitConversion::unitTrans(exp) + "/" + UnitConversion::unitTrans(needed));
    view_->child<ProgressTimer>("expBar")->setPercentage(percentOf(exp, needed));
}

void PlayerInfoIntroduce::updateFighting() {
    view_->child<XMLLabel>("fighting")
        ->setString(UnitConversion::unitTrans(static_cast<double>(PlayerInstance::get().getPlayerFight())));
}

void PlayerInfoIntroduce::updateEnergy() {
    const PlayerInstance& player = PlayerInstance::get();
    // The text gives the true amounts even above the maximum, such as 120/100.
    view_->child<XMLLabel>("energyNumber")
        ->setString(std::to_string(player.getPlayerEnergy()) + "/" + std::to_string(player.getPlayerMaxEnergy()));
    // Bought or awarded energy may pass the maximum; the bar stops full.
    view_->child<ProgressTimer>("energyBar")
        ->setPercentage(percentOf(player.getPlayerEnergy(), player.getPlayerMaxEnergy()));
}

// Writes the command level and the aircraft figures, then sets the state of the raise button,
// which updateUpgradeDominance relies on.
void PlayerInfoIntroduce::updateDoninanceLvl() {
    const PlayerInstance& player = PlayerInstance::get();
    view_->child<XMLLabel>("dominanceLvl")
        ->setString(Language::get(texts::profile::kNameLevel, Language::get(texts::profile::kCommand),
                                  player.getDominanceLevel()));
    const auto army = view_->child<XMLLabel>("dominanceArmy");
    // One line as long as its text, so that the extra follows it.
    army->setAutoSizeLabel(AutoSize::Width);
    army->setString(Language::get(texts::profile::kAircraftPerPosition) + std::to_string(player.getPlayerOwnPlane()));
    // Lays the new text out at once, so that getTextWidth below measures this string and not the
    // one before it.
    army->updateView();
    const auto extra = view_->child<XMLLabel>("extra");
    extra->setString("+" + std::to_string(player.getDominanceExtraPlane()));
    // Worked out again on each update, since the number's width varies: a label at 100 with a text
    // 180 wide puts the extra at 100 + 180 + 2 = 282.
    extra->setPositionX(army->getPosition().x + army->getTextWidth() + kExtraGap);
    view_->child<XMLLabel>("honor")->setString(std::to_string(player.getMaxAircraftCount()));

    // The top command level leaves nothing to raise, whatever the player level.
    const bool isAllowed = player.canRaiseDominance();
    // Enabling and greying are separate settings and are changed together here: the first decides
    // whether a tap counts, the second only how the button looks.
    dominanceAdd_->setEnabled(isAllowed);
    dominanceAdd_->setIsGray(!isAllowed);
}

// The hint shows while the button is enabled and the check of the books passes. upgradeHint_ tells
// whether the effect is already there, so repeated calls neither stack effects nor remove one
// twice.
void PlayerInfoIntroduce::updateUpgradeDominance() {
    const PlayerInstance& player = PlayerInstance::get();
    const bool hints = dominanceAdd_->isEnabled() && player.checkDominanceLevelupBookNeed();
    if (hints && !upgradeHint_) {
        upgradeHint_ = Effects::addEffect(dominanceAdd_, Effects::Kind::Button6Tip);
    } else if (!hints && upgradeHint_) {
        upgradeHint_->removeFromParent();
        // An emptied handle is what lets the next call add the effect again.
        upgradeHint_ = {};
    }
}

void PlayerInfoIntroduce::updateReputationLvl() {
    view_->child<XMLLabel>("reputationLvl")
        ->setString(Language::get(texts::profile::kNameLevel, Language::get(texts::profile::kReputation),
                                  PlayerInstance::get().getReputationLvl()));
    // It stays touchable, to say why.
    view_->child<Button>("reputationAdd")->setIsGray(isReputationAtLimit());
}

void PlayerInfoIntroduce::updateReputationExp() {
    const PlayerInstance& player = PlayerInstance::get();
    const auto points = static_cast<double>(player.getReputationCurrentExp());
    const double needed = player.getReputationCurrentMaxExp();
    // Written from the original numbers; the conversion to double serves only the percentage,
    // where a division of integers would drop the fraction.
    view_->child<XMLLabel>("reputationExp")
        ->setString(std::to_string(player.getReputationCurrentExp()) + "/" +
                    std::to_string(player.getReputationCurrentMaxExp()));
    view_->child<ProgressTimer>("reputationBar")->setPercentage(percentOf(points, needed));
}

void PlayerInfoIntroduce::onEventDominanceAdd() {
    // Before the report: the guide disables the button it has led the player to.
    if (!dominanceAdd_->isEnabled()) return;
    guide::tapped(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON);
    PromoteCommandWindow::show();
}

// Puts together the text on the next command level and marks in red what the player still lacks.
// At command level 12 and player level 12 the needed level 13 is red; at player level 13 it is
// plain.
void PlayerInfoIntroduce::onEventDominanceInfo() {
    const PlayerInstance& player = PlayerInstance::get();
    const int level = player.getDominanceLevel();
    std::string next;
    // At the top there is no next level to look up, so a closing text takes the place of the
    // requirements.
    if (level >= player.getMaxDominanceLvl()) {
        next = Language::get(texts::profile::kCommandAtTop);
    } else {
        const int nextLevel = level + 1;
        // A level without a row is still described, with an extra of 0.
        const DominanceRow* row = Dominance_temp.find(nextLevel);
        const std::string needed = std::to_string(nextLevel);
        // The number of books held; it turns red only at 0 and is not compared with the number a
        // raise takes.
        const std::string books = std::to_string(player.getDominanceBook());
        next = Language::get(texts::profile::kCommandNextLevel, nextLevel, row ? row->extra : 0,
                             nextLevel > player.getPlayerLevel() ? CssStyles::span(needed, "red24") : needed,
                             player.getDominanceBook() == 0 ? CssStyles::span(books, "red24") : books);
    }
    MUIAlter_noTitle::show({.info = Language::get(texts::profile::kCommandExplained, next), .hAlign = H::Left});
}

// The button stays touchable at the limit, so the tap is answered with the reason and the window
// is not opened.
void PlayerInfoIntroduce::onEventReputationAdd() {
    if (isReputationAtLimit()) return MUIPop::toast(Language::get(texts::profile::kAtMaxLevel));
    ReputationAdd::show();
}

// Goes step by step: a purchase still waiting ends it silently, a used-up allowance shows the VIP
// tips, and otherwise the price is fixed and the purchase runs, with or without a question.
void PlayerInfoIntroduce::buyEnergy() {
    if (isBuyingEnergy) return;
    const int limit = VipManager::getVipPoint();
    const int bought = DailyStates::get().getPointCount();
    // With a limit of 3, a player who has bought twice may go on, and one who has bought three
    // times gets the tips.
    if (bought >= limit) {
        return VipTipsInfo::show(
            {texts::profile::kVipLevelNow, texts::profile::kVipEnergyPurchases, texts::profile::kVipForMore}, limit,
            VipTipsInfo::LeadsToVip::HoweverClosed);
    }
    // Read once and captured, so the question and the check of the diamonds use the same price.
    const int price = DailyStates::get().buyPointCostGems();
    // Unowned: the purchase goes on when the profile has gone; it captures only the price.
    const auto buy = Callback<>::unowned([price] {
        // Checked when the purchase runs, as the diamonds may have changed while the question
        // stood open.
        if (price > PlayerInstance::get().getDiamond()) return MUIPop::MUIToReCharge();
        // The test at the top ran before the question, so a purchase may have started since then;
        // this one keeps a second command from going out beside it.
        if (isBuyingEnergy) return;
        // Set before exec, so that an ending that came at once would lower the flag after it was
        // raised and not before.
        isBuyingEnergy = true;
        // This callback only reports the result, as a success text or the text of the error code.
        // The ending callback after it lowers the flag, apart from what the reply says.
        exec(BuyEnergyCommand{}, BuyEnergyCommand::Done::unowned([](ReturnCode state) {
                 MUIPop::toast(state == ReturnCode::SUCCESS ? Language::get(texts::profile::kEnergyBought)
                                                            : ErrorCode::getErrInfo(state));
             }),
             Callback<Ending>::unowned([](Ending) { isBuyingEnergy = false; }));
    });
    // The player may have switched the question off on the settings page; it has no box of its own.
    if (SetStates::get().setPayState.getClosedValue(SetPayState::CLOSE_BUY_POINT)) return buy();
    // Reached only when the question is switched on; agreeing runs the same callback that is
    // otherwise called directly, so both ways share its checks.
    MUIPop::MUIImmediate(Language::get(texts::profile::kBuyEnergy, price), buy);
}

}  // namespace morvask
