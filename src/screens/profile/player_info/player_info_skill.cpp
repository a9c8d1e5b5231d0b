/*
 * Builds the skills page: a scrolling list of skill rows, with buttons to reset the skills and to
 * buy chips. The page lays out empty holders first, then a repeated action fills them with rows,
 * the visible ones fading in. A row redraws itself from PlayerInstance when a notice it listens to
 * arrives, so the reply to a level-up only shows a toast. Level-ups and the reset go out through
 * exec, and inFlight, shared by the rows and the page, holds a key from the sending until the
 * ending callback removes it.
 */
#include "screens/profile/player_info/player_info_skill.h"

#include <set>

#include "engine/actions/action.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/activities/activity_manager.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/player/profile_requests.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "rules/player/player_tables.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kSkillsTop = 10;
constexpr double kListBottom = 145;
constexpr Size kHolderSize{619, 129};
constexpr double kHolderGap = 5;
constexpr double kHolderX = 8;
constexpr double kRowInterval = 0.1;
constexpr double kFadeSeconds = 0.5;

/// Requests that wait for their reply, by skill; 0 for the reset. Nothing goes twice meanwhile.
std::set<int>& inFlight() {
    // The set outlives the rows and the page, so a page closed and opened again before the reply
    // still finds the key.
    static std::set<int> skills;
    return skills;
}
// Skill ids start at 1, so 0 cannot clash with the key of a row.
constexpr int kResetKey = 0;

bool levelAllows(int id) {
    return PlayerInstance::get().checkSkillLevelupLevelByID(id);
}

bool chipsSuffice(int id) {
    return PlayerInstance::get().checkSkillLevelupSkillPointNeedByID(id);
}

}  // namespace

void PlayerInfoSkillItem::init() {
    setName("skill" + std::to_string(skillId_));
    view_ = addChild(loadLayout(UIJsonMgr::playerInfoSkillItem));
    setContentSize(view_->getContentSize());
    const auto& icons = IconManager::skillRes;
    // Ids count from 1 and the table from 0, so skill 3 takes icons[2]. An id outside the table
    // leaves the picture as the layout has it.
    if (skillId_ >= 1 && skillId_ <= std::ssize(icons)) {
        view_->child<ImageView>("imgKind")->showInPlace(IconManager::pathOf(icons[skillId_ - 1].icon));
    }
    add_ = view_->child<Button>("btnAdd");
    add_->setName("skillAdd" + std::to_string(skillId_));
    add_->onClick(this, &PlayerInfoSkillItem::onEventLevelUpClick);
    const auto info = view_->child<Button>("btnInfo");
    info->setName("skillInfo" + std::to_string(skillId_));
    info->onClick(this, &PlayerInfoSkillItem::onEventInfoClick);

    PlayerInstance& player = PlayerInstance::get();
    listen(player, PlayerInstance::noticeMessage::skillReset, &PlayerInfoSkillItem::updateCondition);
    listen(player, PlayerInstance::noticeMessage::skillLvl.of(skillId_), &PlayerInfoSkillItem::updateSkillLevelAndDes);
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kSkillChip),
           &PlayerInfoSkillItem::updateCondition);
    // Both the texts and the button rest on the player's data, so both are drawn again after this
    // event.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, [this] {
        updateSkillLevelAndDes();
        updateCondition();
    });
    // The listeners react to later changes, so the first state has to be drawn here.
    updateSkillLevelAndDes();
    updateCondition();
}

std::vector<Handle<Node>> PlayerInfoSkillItem::getEffRender() const {
    std::vector<Handle<Node>> renders;
    for (const char* name : {"imgBack", "imgKind", "name", "attribute", "btnInfo", "btnAdd"}) {
        // A name that the layout lacks is left out, so the caller can use the handles without a
        // null check.
        if (Node* node = view_->findChild(name)) renders.emplace_back(node);
    }
    if (add_) renders.push_back(add_);
    return renders;
}

void PlayerInfoSkillItem::updateSkillLevelAndDes() {
    const PlayerInstance& player = PlayerInstance::get();
    const int level = player.getPlayerSkillLevelByID(skillId_);
    view_->child<XMLLabel>("name")->setString(
        Language::get(texts::profile::kNameLevel, PlayerInstance::getPlayerSkillNameByID(skillId_), level));
    view_->child<XMLLabel>("attribute")->setString(player.getPlayerSkillDesByID(skillId_, level));
}

// The button has three looks. Where the level forbids the raise it is disabled and gray; where
// only chips are short it is gray but enabled; with both conditions met it has its colour and the
// hint effect.
void PlayerInfoSkillItem::updateCondition() {
    const bool allowed = levelAllows(skillId_);
    const bool ready = allowed && chipsSuffice(skillId_);
    // Short of chips it still takes touches: diamonds pay for the rest.
    add_->setEnabled(allowed);
    add_->setIsGray(!ready);
    // hint_ tells whether the effect is already on the button, so repeated calls do not stack a
    // second one.
    if (ready && !hint_) {
        hint_ = Effects::addEffect(add_, Effects::Kind::Button6Tip, true);
    } else if (!ready && hint_) {
        hint_->removeFromParent();
        // An empty handle lets the effect come back the next time the skill is ready.
        hint_ = {};
    }
}

void PlayerInfoSkillItem::onEventInfoClick() {
    const PlayerInstance& player = PlayerInstance::get();
    const int level = player.getPlayerSkillLevelByID(skillId_);
    // The number of the next level is both the commander level it requires and its cost in chips.
    // At skill level 4 both read 5; with commander level 6 and 3 chips, the first stays plain and
    // the second turns red.
    const int next = level + 1;
    const SkillRow* row = Skill_temp.find(skillId_);
    const std::string needed = std::to_string(next);
    MUIAlter_noTitle::show(
        {.info = Language::get(texts::profile::kSkillExplained, PlayerInstance::getPlayerSkillNameByID(skillId_), level,
                               row ? Language::get(row->extra) : std::string{},
                               next > player.getPlayerLevel() ? CssStyles::span(needed, "red24") : needed,
                               next > player.getSkillPoint() ? CssStyles::span(needed, "red24") : needed),
         .hAlign = H::Left});
}

// Enough chips send the request at once. Otherwise the missing ones are priced in diamonds, and
// the player is led to the recharge or asked about the price.
void PlayerInfoSkillItem::onEventLevelUpClick() {
    if (!levelAllows(skillId_) || inFlight().contains(skillId_)) return;
    if (chipsSuffice(skillId_)) return levelUp(false);

    const PlayerInstance& player = PlayerInstance::get();
    // The next level costs as many chips as its number. From level 4 that is 5; with 3 in hand 2
    // are missing, and at 10 diamonds a chip the price would be 20.
    const int missing = player.getPlayerSkillLevelByID(skillId_) + 1 - player.getSkillPoint();
    // The cast comes before the multiplication, so the product is formed in 64 bits and cannot
    // overflow an int.
    const std::int64_t price = static_cast<std::int64_t>(missing) * player.getSkillPointPrice();
    if (price > player.getDiamond()) return MUIPop::MUIToReCharge();
    askPrice(SetPayState::CLOSE_SKILL_LEVELUP, Language::get(texts::profile::kSkillWithDiamonds, price),
             {this, [this] { levelUp(true); }});
}

void PlayerInfoSkillItem::levelUp(bool useDiamonds) {
    // The check is repeated because the price question may stand between the tap and this call.
    if (inFlight().contains(skillId_)) return;
    // The key goes in before exec, so the ending callback cannot run ahead of it and leave the key
    // behind.
    inFlight().insert(skillId_);
    // The ending callback copies the id and leaves this alone: the row may be gone by then, and
    // the key must still be freed, or the skill would stay blocked for as long as the program
    // runs.
    const int id = skillId_;
    exec(SkillLevelUpCommand{id, useDiamonds},
         {this,
          [this](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return;
              MUIPop::toast(PlayerInstance::getPlayerSkillNameByID(skillId_) + " Lv." +
                            std::to_string(PlayerInstance::get().getPlayerSkillLevelByID(skillId_)) +
                            Language::get(texts::profile::kSkillRaised));
          }},
         Callback<Ending>::unowned([id](Ending) { inFlight().erase(id); }));
}

void PlayerInfoSkill::init() {
    setName("playerInfoSkill");
    const auto view = addChild(loadLayout(UIJsonMgr::playerInfoSkill));
    view->setContentSize({getWidth(), view->getHeight()});
    view->setPosition({0, 0});
    view->child<XMLLabel>("labelReset")->setString(Language::get(texts::profile::kReset));
    view->child<XMLLabel>("labelBuy")->setString(Language::get(texts::profile::kBuyChips));
    view->child<Button>("btnReset")->onClick(this, &PlayerInfoSkill::onEventResetClick);
    view->child<Button>("btnBuy")->onClick(this, &PlayerInfoSkill::onEventBuyClick);
    medalDes_ = view->child<XMLLabel>("medalDes");

    // The list leaves kListBottom free below it and kSkillsTop above it, which is why both are
    // taken from the page's height.
    scroll_ = add<ScrollView>(Size{getWidth(), getHeight() - kSkillsTop - kListBottom});
    scroll_->setPosition({0, kListBottom});
    scroll_->setClippingEnabled(true);
    scroll_->setBounceEnabled(true);
    // The holders give the list its whole length at once; the rows come into them one after another.
    const double whole = GameCfg::MAX_SKILL_NUM * kHolderSize.height + (GameCfg::MAX_SKILL_NUM - 1) * kHolderGap;
    // With twelve skills the holders need 12 * 129 + 11 * 5 = 1603. If the view is taller its
    // height is used instead, so that the rows still start at the top.
    const double innerHeight = std::max(whole, scroll_->getHeight());
    scroll_->setInnerContainerSize({scroll_->getWidth(), innerHeight});
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        holders_[i] = scroll_->getInnerContainer()->add<Layout>(kHolderSize);
        // y grows upwards, so the first holder gets the greatest y. With an inner height of 1603
        // the first stands at 1474, the second at 1340 and the twelfth at 0.
        holders_[i]->setPosition({kHolderX, innerHeight - (static_cast<double>(i) + 1) * kHolderSize.height -
                                                static_cast<double>(i) * kHolderGap});
    }
    // This comes before the rows are filled in, because isInSight measures the holders against the
    // scroll position.
    scroll_->jumpToTop();
    // One step runs for each skill, enough even if every step adds a single row. Steps left over
    // after a bulk fill return at the first check of delayAddItem.
    runAction(
        act::repeat(act::delay(kRowInterval).then({this, &PlayerInfoSkill::delayAddItem}), GameCfg::MAX_SKILL_NUM));

    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kSkillChip),
           &PlayerInfoSkill::updateMedalDes);
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &PlayerInfoSkill::updateMedalDes);
    updateMedalDes();
}

// Adds the next row with a fade, then goes on without one until it meets a holder in sight. In a
// view 500 high, scrolled to the top of 1603, the visible part starts at 1103: the fourth holder
// reaches up to 1201 and shows, the fifth only to 1067. So the fourth step adds rows 4 to 12.
// added_ is both the count of rows and the index of the next holder.
void PlayerInfoSkill::delayAddItem() {
    if (added_ == GameCfg::MAX_SKILL_NUM) return;
    const int id = ++added_;
    const auto row = holders_[id - 1]->add<PlayerInfoSkillItem>(id);
    for (const Handle<Node>& render : row->getEffRender()) {
        render->setOpacity(0);
        render->runAction(act::fadeIn(kFadeSeconds));
    }
    // The rows of holders below the view come at once, without the fade: nobody sees them come.
    while (added_ < GameCfg::MAX_SKILL_NUM && !isInSight(*holders_[static_cast<std::size_t>(added_)])) {
        const int next = ++added_;
        holders_[static_cast<std::size_t>(next - 1)]->add<PlayerInfoSkillItem>(next);
    }
}

bool PlayerInfoSkill::isInSight(const Node& holder) const {
    // The inner container moves down by a negative y as the list scrolls up, so its negated y is
    // the lower edge of the view in the holders' coordinates.
    const double viewBottom = -scroll_->getInnerContainerPosition().y;
    const Rect box = holder.getBoundingBox();
    // The comparisons are strict: a holder that merely touches an edge of the view counts as out
    // of sight.
    return box.top() > viewBottom && box.y < viewBottom + scroll_->getHeight();
}

void PlayerInfoSkill::updateMedalDes() {
    medalDes_->setString(Language::get(texts::profile::kSkillChips, PlayerInstance::get().getSkillPoint()));
}

void PlayerInfoSkill::onEventResetClick() {
    const PlayerInstance& player = PlayerInstance::get();
    int levels = 0;
    // The sum only tells whether there is anything to reset; with every skill at 0 the player gets
    // a toast and no question about the price.
    for (int id = 1; id <= GameCfg::MAX_SKILL_NUM; ++id) levels += player.getPlayerSkillLevelByID(id);
    if (levels == 0) return MUIPop::toast(Language::get(texts::profile::kNothingToReset));
    const int price = player.getSkillResetDiamondNum();
    // The diamonds of the moment of the tap decide.
    const bool canPay = player.getDiamond() >= price;
    MUIAlter::show({.info = Language::get(texts::profile::kResetForDiamonds, price),
                    .flag = AlterButtons::CancelAndConfirm,
                    .callback = MUIPop::whenConfirmed(Callback<>::unowned([canPay] {
                        if (!canPay) return MUIPop::MUIToReCharge();
                        // Checked on confirmation and not on the tap, since an earlier reset may
                        // still be waiting when the question is answered.
                        if (inFlight().contains(kResetKey)) return;
                        inFlight().insert(kResetKey);
                        // Neither callback captures the page, so the outcome is told and the key
                        // freed even when the page has been closed meanwhile.
                        exec(SkillResetCommand{}, SkillResetCommand::Done::unowned([](ReturnCode state) {
                                 MUIPop::toast(state == ReturnCode::SUCCESS
                                                   ? Language::get(texts::profile::kSkillsReset)
                                                   : ErrorCode::getErrInfo(state));
                             }),
                             Callback<Ending>::unowned([](Ending) { inFlight().erase(kResetKey); }));
                    }))});
}

void PlayerInfoSkill::onEventBuyClick() {
    const ActivityManager& activities = ActivityManager::get();
    // Either of the two limited sales is enough to have the bag opened with its limited shop.
    const bool hasSale = activities.timeLimitBuyInfo.getOpenValue() || activities.timeLimitBuyInfo2.getOpenValue();
    open(routes::Bag{.hasTimeLimitedShop = hasSale, .tab = routes::Bag::kShopTab});
}

}  // namespace morvask
