/*
 * Builds a pop-up from a copy of a map node and fits one layout to three cases: the player's own
 * home, a city, and a place without a player. Buttons are wired first, then the city's rows are
 * filled in or cut away. Scouting and attacking each derive a march target from the copied node
 * and may have to wait for an answer before the pop-up closes. The alliance badge follows later
 * changes of relations, while the other texts stay as they were at opening.
 */
#include "screens/world/home_page_world_cell_info.h"

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_requests.h"
#include "rules/world/march_rules.h"
#include "screens/common/actions/perform.h"
#include "screens/common/guide/world_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/common/popups/alliance_pop_social.h"
#include "screens/common/popups/world_pops.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/texts/world_texts.h"
#include "screens/world/bookmarks/home_page_world_cell_tips.h"
#include "screens/world/scout_main_window.h"
#include "screens/world/world_places.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/text/xml_decoder.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr double kButtonGap = 12;

// `Own` does not get here, because `onEventAllianceRelationClick` returns before it asks for a
// key.
const char* toastKeyOf(world::Relation relation) {
    if (relation == world::Relation::Hostile) return "uc780";
    return relation == world::Relation::Friendly ? "uc781" : "uc779";
}

}  // namespace

void HomePageWorldCellInfo::show(const protocol::NodeInfo& node, Callback<> onClosed) {
    // Unowned: it holds only the caller's callback, which checks its own owner.
    MUIAlter_custom::show({.info = make<HomePageWorldCellInfo>(node),
                           .callback = Callback<AlterFlag>::unowned([onClosed] { onClosed(); })});
}

void HomePageWorldCellInfo::init() {
    setContentSize(addChild(loadLayout(UIJsonMgr::homePageWorldCellInfo))->getContentSize());
    setTouchEnabled(true);
    // Only the name is escaped, because it is data that could hold markup characters; the level
    // text goes to the label as markup.
    setText("name",
            XMLDecoder::escape(world::nameOf(nodeInfo_)) + Language::get(texts::world::kPlaceLevel, nodeInfo_.lvl));
    setText("coordinate", Language::get(texts::world::kCoordinates, nodeInfo_.x, nodeInfo_.y));
    // Must come before `showResourcePoint`, which removes `btnMail`: the wiring looks that button
    // up and uses it at once.
    connectButtons();
    if (nodeInfo_.player()) {
        showCity(*nodeInfo_.player());
    } else {
        showResourcePoint();
    }
}

void HomePageWorldCellInfo::onEnter() {
    // The attack button is gone from the player's own home, hence `findChild` here and not the
    // `child` used for widgets that have to exist.
    guide::offer(guide::TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON, findChild("btnAttack"));
    guide::report(guide::EVT_OPEN_WORLD_MAP_CELL_INFO);
}

void HomePageWorldCellInfo::showCity(const protocol::NodeInfoPlayer& city) {
    child<ImageView>("headPic")->showInPlace(PlayerInstance::getPlayerHead(city.headId));
    setText("fighting", UnitConversion::unitTrans(static_cast<double>(city.fighting)));
    // A default id stands for no alliance, and the word for none is shown in place of a name.
    setText("region", city.allianceId == AllianceId{} ? Language::get(texts::world::kNone)
                                                      : XMLDecoder::escape(city.allianceName));
    setText("honorValue", std::to_string(city.honor));
    showMilitaryRank(city.militaryRank);

    const auto badge = child<Widget>("allianceRelation");
    // The badge is a plain widget in the layout and has to be given a button's behaviour before it
    // can take a click handler.
    BaseButton::extend(badge);
    badge->onClick(this, &HomePageWorldCellInfo::onEventAllianceRelationClick);
    world::followRelations(this, &HomePageWorldCellInfo::updateAlliace);
    // Sets the first state; from then on the callback registered above keeps the badge current.
    updateAlliace();
}

void HomePageWorldCellInfo::showMilitaryRank(int rank) {
    // Rank 0 is none and shows no line; a rank that the table lacks reads as none, without an icon.
    if (rank <= 0) return;
    if (const std::string icon = HonorManager::getMilitaryRankIcon(rank); !icon.empty())
        child<ImageView>("rankIcon")->showInPlace(icon);
    // The rank's name is itself a language key, so it is translated first and then placed into the
    // rank phrase.
    setText("rank", Language::get(texts::world::kRank, Language::get(HonorManager::getMilitaryRankName(rank))));
}

// The pop-up closes up over the rows that only a city has.
void HomePageWorldCellInfo::showResourcePoint() {
    const Handle<Node> cityRows = child("cityRows");
    const Handle<Node> head = child("head");
    // The new height is needed by the two layout calls below, which place the background and the
    // head against this pop-up: 400 with city rows of 150 becomes 250. The rows are measured here,
    // before they are removed.
    setContentSize({getWidth(), getHeight() - cityRows->getHeight()});
    cityRows->removeFromParent();
    REL::relOther(child("back"), this);
    REL::toOther(H::Left, V::Top, head, this);

    child("owner")->removeFromParent();
    child<ImageView>("sitePic")->loadTexture(world::pictureOf(nodeInfo_));
    const auto name = child<XMLLabel>("name");
    name->setHAlign(H::Center);
    // Relies on the text that `init` has already set, since the label's width depends on it. A
    // head 300 wide and a name 120 wide give a position of 90.
    name->setPositionX((head->getWidth() - name->getWidth()) / 2);
    // Without a player there is nobody to write to.
    dropButtons({"btnMail"});
}

void HomePageWorldCellInfo::connectButtons() {
    child<Button>("btnClose")->onClick(this, &HomePageWorldCellInfo::close);
    const auto invest = child<Button>("btnInvest");
    // At home the invest button becomes the way into the base, and the buttons that make sense
    // only for other places go.
    if (nodeInfo_.player() && nodeInfo_.cell() == world::homeCell()) {
        dropButtons({"btnCollect", "btnMail", "btnAttack"});
        invest->setString(Language::get(texts::world::kEnterBase));
        invest->onClick(this, [this] {
            close();
            HomePageLink::get().switchViewToBase();
        });
        // The wiring below would look up the buttons that were just removed, and would replace the
        // invest button's new action.
        return;
    }

    invest->onClick(this, &HomePageWorldCellInfo::onInvestClick);
    child<Button>("btnAttack")->onClick(this, &HomePageWorldCellInfo::attackLogic);
    child<Button>("btnCollect")->onClick(this, [this] {
        // The node is handed over before `close`, after which this pop-up should not be relied on.
        HomePageWorldCellTips::show(nodeInfo_);
        close();
    });
    child<Button>("btnMail")->onClick(this, [this] {
        open(routes::MailTo{world::nameOf(nodeInfo_)});
        close();
    });
}

void HomePageWorldCellInfo::dropButtons(std::initializer_list<const char*> names) {
    for (const char* name : names) child(name)->removeFromParent();
    const auto& buttons = child("buttons")->getChildren();
    // Positions are button centres, so half a width is added to the running left edge. Two buttons
    // of 100 in a width of 400 take 212 with their gap: the row starts at 94 and the centres fall
    // at 144 and 256.
    double left = (getWidth() - Arrange::totalWidth({buttons.begin(), buttons.end()}, kButtonGap)) / 2;
    for (const NodePtr& button : buttons) {
        button->setPositionX(left + button->getWidth() / 2);
        left += button->getWidth() + kButtonGap;
    }
}

void HomePageWorldCellInfo::updateAlliace() {
    // `showCity` is the one that calls and registers this method, so the node has a player here.
    const AllianceId allianceId = nodeInfo_.player()->allianceId;
    // A relation needs two sides, so the badge is hidden if either the player or the city has no
    // alliance.
    child("allianceRelation")->setVisible(AllianceManager::get().hasAlliance() && allianceId != AllianceId{});
    child<ImageView>("relationMark")->showInPlace(world::markOf(world::relationTo(allianceId)));
}

void HomePageWorldCellInfo::setText(const char* widget, const std::string& markup) {
    child<XMLLabel>(widget)->setString(markup);
}

void HomePageWorldCellInfo::onInvestClick() {
    const MarchTargetInfo target = MarchTargetInfo::of(nodeInfo_);
    const ArmyTaskQueueManager& marches = ArmyTaskQueueManager::get();
    // Battles with players and with others are looked up separately. If there is one for this
    // target, the tap ends here, before a price is named.
    if (target.isPlayer() ? marches.hasPlayerBattle(target) : marches.hasNpcBattle(target)) {
        return MUIPop::NotNeedScout();
    }
    const int price = scoutPrice(nodeInfo_.lvl);
    // The price goes along with the confirmation, so `scout` tests the same amount that the player
    // agreed to.
    MUIPop::MUIImmediate(Language::get(texts::world::kSpendGoldScoutTarget, UnitConversion::unitTrans(price)),
                         {this, [this, price] { scout(price); }});
}

void HomePageWorldCellInfo::scout(int price) {
    // Gold is tested after the confirmation and not before the question, because it may have
    // changed while the question was open.
    if (PlayerInstance::get().getGold() < price) return MUIPop::MoneyIsNotEnough2();
    const MarchTargetInfo target = MarchTargetInfo::of(nodeInfo_);
    const Callback<> closeIfShown{this, &HomePageWorldCellInfo::close};
    // Captures the target by value and no `this`, so the report can open without the pop-up;
    // closing goes through a callback that belongs to the pop-up.
    perform(WorldMapScoutComman{target}, [target, closeIfShown](const protocol::WorldMapScout::Reply& reply) {
        WindowManager::open<ScoutMainWindow>(ScoutReport{reply.report, target});
        closeIfShown();
    });
}

void HomePageWorldCellInfo::attackLogic() {
    guide::tapped(guide::TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON);
    const MarchTargetInfo target = MarchTargetInfo::of(nodeInfo_);
    const auto attack = [this, target] {
        open(routes::ArmyForMarch{.target = target});
        close();
    };
    // A judgement of true attacks at once, while false or no judgement does nothing here. The same
    // action is passed in as a callback, so it can still be run later.
    if (ArmyTaskQueueManager::get().judgeIsAttackInWorld(target, {this, attack}).value_or(false)) attack();
}

void HomePageWorldCellInfo::onEventAllianceRelationClick() {
    const AllianceId allianceId = nodeInfo_.player()->allianceId;
    const world::Relation relation = world::relationTo(allianceId);
    if (relation == world::Relation::Own) return;
    // The badge shows only while the player has an alliance, so there is one to ask about the
    // post. Anyone but the leader just gets a toast naming the relation.
    if (AllianceManager::get().myAlliance().hasPost(AlliancePost::LEADER)) {
        AlliancePopSocial::choose(allianceId);
    } else {
        MUIPop::toast(Language::get(toastKeyOf(relation)));
    }
}

void HomePageWorldCellInfo::close() {
    AbstractAlter::hideAround(*this);
}

}  // namespace morvask
