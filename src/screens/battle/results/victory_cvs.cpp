/*
 * Builds the panel of a won battle, whose height depends on its contents. The award list is
 * therefore made and measured first, then the header is framed to fit, and the parts are placed
 * from the top downward. The emblem gets rays and a shine, and the strip holds either stars or a
 * caption, depending on the kind of fight. Closing the panel also schedules the news of a
 * level-up.
 */
#include "screens/battle/results/victory_cvs.h"

#include "engine/scene/rel.h"
#include "engine/widgets/scroll_view.h"
#include "game/aircraft/aircraft_manager.h"
#include "rules/campaign/campaign_tables.h"
#include "screens/battle/battle_texts.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/popups/player_lvl_up_pop_window.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr double kVictoryMargin = 10;
constexpr double kTallestAwardList = 480;
constexpr double kRepairLineHeight = 96;
/// The tip, with the separator above it and the border below.
constexpr double kFooterHeight = 96;
constexpr double kStarGap = 4;
constexpr double kShineDelay = 0.4;
constexpr double kLevelUpDelay = 0.5;

}  // namespace

void VictoryCvs::init() {
    // Asked once, so that the height reserved below and the repair line itself cannot disagree.
    const bool needsRepair = AircraftManager::get().judgeAirIsRepair();
    const Handle<Node> awards = addAwardList();
    // A list 200 high with a repair line gives 272 + 200 + 96 + 96 = 664, and 568 without the
    // line. The list is placed after this call, since its distance from the top depends on the
    // final height.
    frame(kHeaderHeight + awards->getHeight() + (needsRepair ? kRepairLineHeight : 0) + kFooterHeight);
    REL::toParent(H::Center, V::Top, awards, 0, kHeaderHeight);
    lightEmblem();
    bringsStars() ? addStars() : captionStrip("ug_fightWon");

    const auto separator = add<Sprite>("sepLine_black.png");
    REL::toParent(H::Center, V::Top, separator, 0, kHeaderHeight + awards->getHeight() + kVictoryMargin);
    if (needsRepair) addRepairLine(separator);

    const auto tip = add<XMLLabel>(Language::get(texts::battle::kTipFewerAircraftLose), std::nullopt,
                                   Size{getWidth() - 2 * kVictoryMargin, 36}, H::Center, V::Middle);
    REL::toParent(H::Center, V::Bottom, tip, 0, 28);
}

Handle<Node> VictoryCvs::addAwardList() {
    const auto list = add<ScrollView>();
    const auto tiles = AwardDataDecoder::award2LayoutList(result().endData.awardData);
    // Without awards the bare list is still returned, because init measures it and places the
    // separator by it.
    if (tiles.empty()) return list;
    // The grid starts without a height. The tiles have to be arranged before its height is read
    // for the list.
    const auto grid = list->add<Layout>(Size{getWidth() - 2 * kVictoryMargin, 0});
    AwardDataDecoder::arrangeInLayout(tiles, *grid);
    // A grid 300 high is shown whole. One of 700 is shown through a window of 480, while the inner
    // container keeps the full 700 to scroll over.
    list->setContentSize({grid->getWidth(), std::min(grid->getHeight(), kTallestAwardList)});
    list->setInnerContainerSize(grid->getContentSize());
    list->jumpToTop();
    return list;
}

void VictoryCvs::lightEmblem() {
    // The negative order draws the rays behind the emblem's own picture.
    const auto rays = uiEmblem_->addChild(ResLoader::get().createAnimationSprite("xuanzhuanguangshu"), -1);
    rays->setScale(2);
    rays->setAnchorPoint({0.5, 0.2});
    rays->setPosition({uiEmblem_->getWidth() / 2, 0});
    const auto shine = [this] {
        uiEmblem_->addChild(ResLoader::get().createAnimationSpriteRunOnce("liuguang"))
            ->setPosition(uiEmblem_->getContentSize().centre());
    };
    // Bound to the panel, so the shine is dropped when the panel goes before the delay is over.
    timeout({this, shine}, kShineDelay);
}

bool VictoryCvs::bringsStars() const {
    using enum FightType;
    const FightType type = result().fightType;
    // A replay shows stars just when the fight it repeats was a chapter fight. An empty
    // originalFightType compares unequal, so such a replay gets the caption.
    return type == FIGHT_TYPE_CHAPTER || type == FIGHT_TYPE_SUPPLY_LINE ||
           (type == FIGHT_TYPE_REPLAY && result().originalFightType == FIGHT_TYPE_CHAPTER);
}

void VictoryCvs::addStars() {
    for (int number = 1; number <= kMaxBattleStars; ++number) {
        // A victory lights at least one star, even when starNum is 0. With starNum 2, numbers 1
        // and 2 are lit.
        const bool isWon = number <= std::max(result().endData.starNum, 1);
        const auto star = uiStrip_->add<Sprite>(isWon ? "fightStar_enabeled.png" : "fightStar_disabled.png");
        star->setName(isWon ? "wonStar" : "missedStar");
        // Number 2 sits in the middle; 1 and 3 lie one star's width plus the gap to its left and
        // right.
        REL::toParent(H::Center, V::Middle, star, (number - 2) * (star->getWidth() + kStarGap));
    }
}

void VictoryCvs::addRepairLine(const Handle<Node>& separator) {
    const auto text =
        add<XMLLabel>(Language::get(texts::battle::kAircraftRepair, AircraftManager::get().aircraftBox.getRepairNum()),
                      std::nullopt, Size{380, 72}, H::Left, V::Middle);
    REL::toOther(H::Left, V::Top, text, separator, 20, 14);
    const auto button = add<Button>(Language::get(texts::battle::kRepair), ButtonType::Blue);
    button->setName("uiRepairButton");
    REL::toOther(H::Right, V::Top, button, separator, 20, 20);
    button->onClick(this, [this] { choose(FightChoice::toFixAircraft); });
}

void VictoryCvs::close() {
    // Hides the pop-up first; the level-up window follows half a second later. The global
    // scheduler is used because a timeout of the panel would end with it.
    FightResultPanel::close();
    // Unowned: it captures nothing, and comes after the panel has gone.
    Scheduler::get().timeOut(Callback<>::unowned([] { PlayerLvlUpPopWindow::showIfDue(); }), kLevelUpDelay);
}

}  // namespace morvask
