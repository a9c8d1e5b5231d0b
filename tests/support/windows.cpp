#include "support/windows.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "base/markup_escape.h"
#include "devserver/activities/schedule.h"
#include "devserver/alliance/alliance.h"
#include "devserver/arena/arena_state.h"
#include "devserver/player/player.h"
#include "devserver/world/expedition.h"
#include "devserver/world/world_map.h"
#include "engine/widgets/scroll_view.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/arena/arena_requests.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/formation/formation_requests.h"
#include "game/mail/mail_manager.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/props/props_info_mgr.h"
#include "game/rank/rank_manager.h"
#include "game/states/daily_states.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/scout_report.h"
#include "protocol/chat/chat_messages.h"
#include "rules/accessory/accessory_tables.h"
#include "rules/battle/battle_simulation.h"
#include "screens/accessory/accessory_system_window.h"
#include "screens/accessory/draw/accessory_draw_card_window.h"
#include "screens/accessory/levelup/accessory_refrom_and_level_up_window.h"
#include "screens/accessory/warehouse/warhouse_view.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/activities/sign/sign_window.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/alliance/member/alliance_member_view.h"
#include "screens/arena/rank/arena_rank_view.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/campaign/chapter_buff_item.h"
#include "screens/common/popups/player_lvl_up_pop_window.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/common/routes/world_routes.h"
#include "screens/common/squad/army_form_set.h"
#include "screens/guide/create_player_window.h"
#include "screens/profile/set/change_password_view.h"
#include "screens/social/social_texts.h"
#include "screens/store/iap_window.h"
#include "screens/store/prop_window.h"
#include "screens/strengthening/lab_window.h"
#include "screens/tasks/tasks_texts.h"
#include "screens/world/bookmarks/home_page_world_collection_view.h"
#include "services/language.h"
#include "support/client_test.h"
#include "support/world_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

namespace at = fixedBldLocation;

/// Long enough for a window's opening or closing effect and the requests it sends.
constexpr double kSettleSeconds = 1;

/// Whether a node of that name is on show with its middle in sight: no list that holds it has scrolled it away.
bool isInSight(const ClientRig& rig, std::string_view name) {
    return std::ranges::any_of(rig.findAll(name), [name](const Handle<Node>& node) {
        return node->getName() == name && Stage::isShownAt(node, node->getWorldBox().centre());
    });
}

/// The front one of that kind on show. Throws when there is none, as a tap on a node that is not there does, so that
/// an opening tried where it cannot be made fails in words.
template <class T>
Handle<T> frontmost(const ClientRig& rig) {
    const std::vector<Handle<T>> shown = rig.all<T>();
    if (shown.empty()) throw RigError{fmt::format("no {} is on show", typeid(T).name())};
    return shown.back();
}

protocol::NodeInfoPlayer baronsCity() {
    return {.playerId = PlayerId{9001},
            .headId = 1,
            .fighting = 48'600,
            .name = "Baron",
            .allianceId = AllianceId{3},
            .allianceName = "Iron Talons",
            .militaryRank = 3,
            .honor = 40};
}

/// The squad for the first battle, whose first place, where a tap chooses aircraft, is left empty.
void squadWithAnEmptyFirstPlace(ClientRig& rig) {
    open(routes::ArmyForBattle{.battleSid = 1});
    rig.runFor(kSettleSeconds);
    if (frontmost<ArmyFormSet>(rig)->getTeam()[0].empty()) return;
    rig.tap("formLoc1");
    rig.runFor(kSettleSeconds);
}

/// What a player sends to gather at a point of level 1: up to two of the places the window fills, each with no more
/// than it holds there and at most 20, of the lightest kind the player has enough of. They beat the point's guard and
/// carry what the point yields in a few hours; the strongest squad, which the window offers, carries more than it
/// yields in years. The offered squad stays for a player without such a kind.
void chooseGatherers(ArmyFormSet& squad) {
    constexpr int kMostEach = 20;
    constexpr int kPlaces = 2;
    const protocol::AircraftSlotList offered = squad.getTeam();
    std::vector<std::size_t> places;
    int each = kMostEach;
    for (std::size_t place = 0; place < offered.size() && places.size() < kPlaces; ++place) {
        if (offered[place].empty()) continue;
        places.push_back(place);
        each = std::min(each, offered[place].count);
    }
    const protocol::IdleAircrafts idle = AircraftManager::get().aircraftBox.getIdleAircrafts();
    for (int sid = 1; sid <= protocol::kAircraftKinds && !places.empty(); ++sid) {
        if (idle.of(sid) < std::ssize(places) * each) continue;
        protocol::AircraftSlotList gatherers;
        for (const std::size_t place : places) gatherers[place] = {sid, each};
        squad.setTeam(gatherers);
        return;
    }
}

/// The marches' page, with a squad on its way to gather at the nearest resource point, which keeps it out for longer
/// than many rounds of opening take.
void marchesWithOneUnderWay(ClientRig& rig) {
    oneMarchUnderWay(rig);
    open(routes::Army{.tab = routes::Army::kMarchesTab});
    rig.runFor(kSettleSeconds);
}

/// The arena window on a tab, asked for as the arena building asks, with the player on the ladder.
void arenaOn(ClientRig& rig, int tab) {
    if (!ArenaInfoMgr::get().getTeam()) rig.run(SaveArenaTeamCommand{{PlayerInstance::get().getMaxFightTeam()}});
    rig.run(GetArenaInfoCommand{});
    open(routes::Arena{.tab = tab});
}

void arenaChallenges(ClientRig& rig) {
    arenaOn(rig, routes::Arena::kChallengeTab);
    rig.runFor(kSettleSeconds);
}

/// The arena's squad with its first place left empty.
void arenaSquadWithAnEmptyFirstPlace(ClientRig& rig) {
    arenaOn(rig, routes::Arena::kSquadTab);
    rig.runFor(kSettleSeconds);
    if (frontmost<ArmyFormSet>(rig)->getTeam()[0].empty()) return;
    rig.tap("formLoc1");
    rig.runFor(kSettleSeconds);
}

// A tab's opening is the tap on it alone: its window, opened before, has come to rest in the `prepare` that opens it.

/// The accessory window, at rest.
void accessoriesOpen(ClientRig& rig) {
    open(routes::AccessorySystem{});
    rig.runFor(kSettleSeconds);
}

void accessoriesOn(ClientRig& rig, int tab) {
    frontmost<AccessorySystemWindow>(rig)->selectTab(tab);
}

/// The accessory window on its warehouse, at rest.
void warehouseOpen(ClientRig& rig) {
    accessoriesOpen(rig);
    accessoriesOn(rig, AccessorySystemWindow::kWarehouseTab);
    rig.runFor(kSettleSeconds);
}

/// The warehouse on a tab of its own.
void warehouseOn(ClientRig& rig, int tab) {
    frontmost<WarhouseView>(rig)->twoMenuContainer()->switchButtonByIndex(tab);
}

/// The laboratory, at rest.
void labOpen(ClientRig& rig) {
    open(routes::Lab{});
    rig.runFor(kSettleSeconds);
}

/// The hub on its events.
void hub(ClientRig& rig) {
    open(routes::Activities{});
    rig.runFor(kSettleSeconds);
}

/// The commander's window on its profile, or the settings.
void profileOpen(ClientRig& rig) {
    open(routes::PlayerInfo{});
    rig.runFor(kSettleSeconds);
}

void settingsOpen(ClientRig& rig) {
    open(routes::Settings{});
    rig.runFor(kSettleSeconds);
}

/// Takes an item from the player, once, so that what it pays for is offered for diamonds.
void withoutItem(ClientRig& rig, PropSid sid) {
    if (PropsInfoMgr::get().getPlayerPropByID(sid) == 0) return;
    rig.change([sid](devserver::Player& player) { player.spendProps(sid, player.propCount(sid)); });
    rig.relogin();
}

/// The command level-up without books, which asks before it spends diamonds.
void commandLevelUpWithoutBooks(ClientRig& rig) {
    withoutItem(rig, propSid::kCommandBook);
    profileOpen(rig);
    rig.tap("dominanceAdd");
    rig.runFor(kSettleSeconds);
}

/// The skills without chips, whose level-ups ask before they spend diamonds.
void skillsWithoutChips(ClientRig& rig) {
    withoutItem(rig, propSid::kSkillChip);
    open(routes::PlayerInfo{.tab = routes::PlayerInfo::kSkillsTab});
    rig.runFor(kSettleSeconds);
}

/// The head picker with another head chosen.
void anotherHeadChosen(ClientRig& rig) {
    profileOpen(rig);
    rig.tap("changeHead");
    rig.runFor(kSettleSeconds);
    rig.tap("head2");
}

/// The built-up player's alliance window, on its first tab, with the alliance's information fetched first as the
/// home page's tap does.
void allianceWindow(ClientRig& rig) {
    rig.run(GetMyAllianceInfoCommand{});
    open(routes::Alliance{});
    rig.runFor(kSettleSeconds);
}

void allianceTab(ClientRig& rig, int tab) {
    frontmost<AllianceWindow>(rig)->selectTab(tab);
}

/// The alliance window on a tab, once its rows are in.
void allianceOn(ClientRig& rig, int tab) {
    allianceWindow(rig);
    allianceTab(rig, tab);
    rig.runFor(2 * kSettleSeconds);
}

/// The science window with the first science opened out.
void allianceScienceOpenedOut(ClientRig& rig) {
    allianceWindow(rig);
    rig.tap("allianceScienceButton");
    rig.runFor(2 * kSettleSeconds);
    rig.tap(rig.find("science1")->child("scienceToggle"));
    rig.runFor(kSettleSeconds);
}

/// Opens an event's window from its tile, wherever the tile lies in the hub's list.
void eventTile(ClientRig& rig, int sid) {
    const std::string tile = "activity" + std::to_string(sid);
    rig.find<ScrollView>("activityList")->reveal(*rig.find(tile));
    rig.runFor(kSettleSeconds / 2);
    rig.tap(tile);
}

/// The hub once the rapid development runs, which the test server leaves closed.
void hubWithRapidDevelopment(ClientRig& rig) {
    rig.onServer([](devserver::Context world) {
        if (!devserver::findRound(world, sidOf(ActivityKind::RapidDevelopment)))
            devserver::openActivity(world, sidOf(ActivityKind::RapidDevelopment));
    });
    rig.runFor(kSettleSeconds);
    hub(rig);
}

/// The gathering drive's window, its rows closed.
void gatheringDrive(ClientRig& rig) {
    hub(rig);
    eventTile(rig, sidOf(ActivityKind::CollectResource));
    rig.runFor(kSettleSeconds);
}

/// The card of a rival that the world holds, as a tap on its name in the chat or a ranking asks for it.
routes::PlayerCard cardOfTheFirstOnTheLadder(ClientRig& rig) {
    routes::PlayerCard card;
    rig.change([&](devserver::Player& player) {
        const devserver::Player rival{player.context().as(devserver::ArenaLadder::of(player.context()).order.at(0))};
        card = {rival.profile().id, rival.profile().name};
    });
    return card;
}

/// The store once its goods have come.
void storeOnItsDiamonds(ClientRig& rig) {
    open(routes::Store{});
    rig.runUntil([&] { return !rig.all<IAPWindow>().empty(); });
    rig.runFor(kSettleSeconds);
}

/// What the built-up player's scouts saw of a rival's city, the arena's first, whose squad guards it, and of the
/// nearest resource point, which the device keeps among the reports: once, newer than any report.
void scoutTheNeighbours(ClientRig& rig) {
    const auto& reports = MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos;
    if (std::ranges::any_of(reports, [](const auto& mail) { return std::holds_alternative<ScoutReport>(mail.second); }))
        return;
    struct Finder : WorldFinder {
        using WorldFinder::nearest;
        explicit Finder(ServerRig& rig) : WorldFinder{rig} {}
    } finder{rig};
    MapCell city;
    PlayerId owner;
    rig.change([&](devserver::Player& player) {
        const devserver::Player rival{player.context().as(devserver::ArenaLadder::of(player.context()).order.at(0))};
        owner = rival.profile().id;
        city = devserver::homeOf(rival);
    });
    const MapCell point =
        finder.nearest([](const devserver::WorldMap& map, MapCell cell) { return map.pointAt(cell).has_value(); });
    rig.run(WorldMapScoutComman{{city.x, city.y, owner}});
    rig.run(WorldMapScoutComman{{point.x, point.y}});
}

/// The mailbox on one of its boxes, with its first page in, and the scout reports among its reports.
void mailboxOn(ClientRig& rig, MailBoxIndex box) {
    scoutTheNeighbours(rig);
    open(routes::Mail{});
    rig.runFor(kSettleSeconds);
    if (box == MailBoxIndex::Common) return;
    rig.tap(Language::get(box == MailBoxIndex::Reports ? texts::social::kReportsTab : texts::social::kSentTab));
    rig.runFor(kSettleSeconds);
}

/// Taps the newest letter, or the newest battle report, of the box on show.
void newestOf(ClientRig& rig, MailBoxIndex box) {
    const MailBox& held = MailManager::get().getMailBoxByIndex(box);
    for (auto mail = held.infos.rbegin(); mail != held.infos.rend(); ++mail) {
        if (std::holds_alternative<ScoutReport>(mail->second)) continue;
        rig.tap("mail" + std::to_string(mail->first));
        return;
    }
}

/// Taps the newest report of a scout sent to a city, among the reports on show, as a player opens it.
void newestScoutOfACity(ClientRig& rig) {
    const MailBox& held = MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports);
    for (auto mail = held.infos.rbegin(); mail != held.infos.rend(); ++mail) {
        const auto* report = std::get_if<ScoutReport>(&mail->second);
        if (!report || report->scoutType != ScoutType::City) continue;
        rig.tap("mail" + std::to_string(mail->first));
        return;
    }
    throw RigError{"no scout report of a city is among the reports"};
}

/// The commander's friends page.
void friendsOpen(ClientRig& rig) {
    open(routes::PlayerInfo{.tab = routes::PlayerInfo::kSocialTab});
    rig.runFor(kSettleSeconds);
}

/// The private chat, with the friend button at hand.
void privateChatOpen(ClientRig& rig) {
    open(routes::Chat{.tab = routes::Chat::kPrivateTab});
    rig.runFor(kSettleSeconds);
}

/// The hub on its notices, once their list has come and its rows are in.
void hubOnItsNotices(ClientRig& rig) {
    open(routes::Activities{});
    rig.runFor(kSettleSeconds);
    frontmost<ActivityMainWindow>(rig)->selectTab(ActivityMainWindow::kNoticesTab);
    rig.runFor(kSettleSeconds);
}

/// The applications to the built-up player's alliance, as its members' page lists them.
void allianceApplications(ClientRig& rig) {
    frontmost<AllianceMemberView>(rig)->tabs()->switchButtonByIndex(AllianceMemberView::kApplicationsPage);
}

/// The alliance chat, with lines from two members, one of them with a markup character and Chinese, escaped as the
/// server pushes them.
void allianceChatWithLines(ClientRig& rig) {
    rig.server.push(rig.playerId(),
                    protocol::GroupChatPush{{{{.id = 1,
                                               .sourceId = PlayerId{7},
                                               .head = 2,
                                               .sourceName = "Kestrel",
                                               .militaryRank = 4,
                                               .content = "Donate to Firepower, then we march at 20:00."},
                                              {.id = 2,
                                               .sourceId = PlayerId{8},
                                               .head = 1,
                                               .sourceName = "Wren",
                                               .content = XMLDecoder::escape("On my way <3 一起来")}}}});
    rig.sync();
    open(routes::Chat{.tab = routes::Chat::kAllianceTab});
}

/// The private chat with Baron, after two lines from him, one of them with markup characters and Chinese, escaped as
/// the server pushes them.
void privateChatWithLines(ClientRig& rig) {
    for (const auto& [id, content] :
         {std::pair{1, "Meet at the oil field at nine?"}, {2, "Bring the Fort squad & the <b>tankers</b>, 谢谢"}}) {
        rig.server.push(rig.playerId(), protocol::PrivateChatPush{{.id = id,
                                                                   .sourceId = PlayerId{9001},
                                                                   .head = 3,
                                                                   .sourceName = "Baron",
                                                                   .militaryRank = 3,
                                                                   .content = XMLDecoder::escape(content)}});
    }
    rig.sync();
    open(routes::Chat{.tab = routes::Chat::kPrivateTab, .privateTarget = "Baron"});
}

}  // namespace

ScreenStanding ScreenStanding::of(const ClientRig& rig) {
    ScreenStanding now;
    for (int below = WindowManager::getLength() - 1; below >= 0; --below) {
        const Handle<AbstractFullScreenWindow> window = WindowManager::getCurrentWindow(below);
        now.windows.emplace_back(window.get());
        now.classes.push_back(window->getClassName());
        now.topKind = typeid(*window);
    }
    for (const Handle<AbstractAlter>& alter : rig.all<AbstractAlter>())
        if (!dynamic_cast<const MUIAlter_singleLine*>(alter.get())) now.popUps.emplace_back(alter.get());
    for (const Handle<SwitchButtonContainer>& row : rig.all<SwitchButtonContainer>())
        now.tabs.emplace_back(row.get(), row->getClickTag());
    return now;
}

ScreenStanding ScreenStanding::of(const ClientRig& rig, const WindowOpening& opening) {
    ScreenStanding now = of(rig);
    if (opening.opens == Opens::InPlace && opening.showsTheChange) now.showsTheChange = opening.showsTheChange(rig);
    return now;
}

ScreenChange ScreenChange::between(const ScreenStanding& before, const ScreenStanding& after) {
    const auto isStanding = [](const std::vector<Handle<Node>>& nodes, const Handle<Node>& node) {
        return node && std::ranges::count(nodes, node) > 0;
    };
    ScreenChange change;
    change.sameWindows =
        after.windows == before.windows &&
        std::ranges::all_of(before.windows, [](const Handle<Node>& node) { return static_cast<bool>(node); });
    change.newTop = !after.windows.empty() && !isStanding(before.windows, after.windows.back());
    change.sameKindOnTop = change.newTop && before.topKind && after.topKind == before.topKind;
    change.newPopUp =
        std::ranges::any_of(after.popUps, [&](const Handle<Node>& popUp) { return !isStanding(before.popUps, popUp); });
    change.otherPage = std::ranges::any_of(after.tabs, [&](const auto& row) {
        return std::ranges::any_of(before.tabs, [&](const auto& was) {
            return row.first && was.first == row.first && was.second != row.second;
        });
    });
    change.changedInPlace = before.showsTheChange == false && after.showsTheChange == true;
    change.told = fmt::format("windows [{}] became [{}], pop-ups {} became {}", fmt::join(before.classes, ", "),
                              fmt::join(after.classes, ", "), before.popUps.size(), after.popUps.size());
    return change;
}

std::vector<std::string> openingFaults(const WindowOpening& window, const ScreenChange& change) {
    std::vector<std::string> faults;
    const auto unless = [&](bool holds, std::string_view fault) {
        if (!holds) faults.push_back(fmt::format("{}: {}; {}", window.name, fault, change.told));
    };
    switch (window.opens) {
        case Opens::Window:
            unless(change.newTop, "no window opened");
            unless(!change.sameKindOnTop, "it opened the window behind it again");
            break;
        case Opens::Tab:
            unless(change.sameWindows && !change.newPopUp, "a tab opened more than its page");
            unless(change.otherPage, "no row of tabs shows another page");
            break;
        case Opens::PopUp:
            unless(change.newPopUp, "no pop-up opened");
            unless(change.sameWindows, "the windows under the pop-up changed");
            break;
        case Opens::InPlace:
            unless(change.sameWindows && !change.newPopUp, "it opened more than a change in place");
            unless(change.changedInPlace, "it changed nothing in place");
            break;
    }
    return faults;
}

WindowOpening asTab(WindowOpening opening) {
    opening.opens = Opens::Tab;
    return opening;
}

WindowOpening asPopUp(WindowOpening opening) {
    opening.opens = Opens::PopUp;
    return opening;
}

WindowOpening asInPlace(WindowOpening opening, std::function<bool(const ClientRig&)> showsTheChange) {
    opening.opens = Opens::InPlace;
    opening.showsTheChange = std::move(showsTheChange);
    return opening;
}

void leaderboards(ClientRig& rig, int tab) {
    open(leaderboardsRoute(rig, tab));
}

routes::Rank leaderboardsRoute(ClientRig& rig, int tab) {
    rig.run(SendRankCommand{{BoardKind::Fight, 1}});
    return {.tab = tab};
}

void oneMarchUnderWay(ClientRig& rig) {
    struct Finder : WorldFinder {
        explicit Finder(ServerRig& rig) : WorldFinder{rig} {}
        using WorldFinder::pointOfLevel;
    };
    if (ArmyTaskQueueManager::get().judgeIsTask()) return;
    open(routes::ArmyForMarch{Finder{rig}.pointOfLevel(1)});
    rig.runFor(kSettleSeconds);
    chooseGatherers(*frontmost<ArmyFormSet>(rig));
    rig.tap("uiFightButton");
    rig.runFor(kSettleSeconds);
    closeAll(rig);
}

const std::vector<WindowOpening>& everyWindow() {
    using routes::Army;
    using routes::Building;
    using routes::Warehouse;
    static const std::vector<WindowOpening> windows{
        {"command centre", [](ClientRig&) { open(Building{.location = at::center}); }},
        {"research centre", [](ClientRig&) { open(Building{.location = at::study, .tab = Building::kWorkTab}); }},
        {"warehouse building", [](ClientRig&) { open(Building{.location = at::storeOne}); }},
        {"plant",
         [](ClientRig&) {
             // As a tap on the plot opens it; a new player's first plot is still empty.
             if (!BuildingsInfoMgr::get().getBuildingInfos().contains(kFirstPlantSlot))
                 throw RigError{"no plant stands on the first plot"};
             open(Building{.location = kFirstPlantSlot});
         }},
        {"empty plot", [](ClientRig&) { open(routes::ResourceChooser{.location = kEmptyPlot}); }},
        {"hangar", [](ClientRig&) { open(routes::AircraftFactory{.location = at::planeOne}); }},
        {"modify factory", [](ClientRig&) { open(routes::AircraftFactory{.location = at::make}); }},
        {"warehouse", [](ClientRig&) { open(Warehouse{}); }},
        {"queues", [](ClientRig&) { open(Warehouse{.tab = Warehouse::kBuildingsTab}); }},
        {"army", [](ClientRig&) { open(Army{}); }},
        {"marches", [](ClientRig&) { open(Army{.tab = Army::kMarchesTab}); }, oneMarchUnderWay},
        {"repair", [](ClientRig&) { open(Army{.tab = Army::kRepairTab}); }},
        {"squad for a battle", [](ClientRig&) { open(routes::ArmyForBattle{.battleSid = 1}); }},
        {"campaign", [](ClientRig&) { open(routes::Campaign{}); }},
        {"chapter", [](ClientRig&) { open(routes::CampaignInfo{.chapter = 1}); }},
        asPopUp({"warnings", [](ClientRig&) { open(routes::Warnings{}); }, anAttackOnItsWay}),
        {"bookmarks", [](ClientRig&) { WindowManager::open<HomePageWorldCollectionView>(); }},
        {"scout report", newestScoutOfACity, [](ClientRig& rig) { mailboxOn(rig, MailBoxIndex::Reports); }},
        {"squad for a march",
         [](ClientRig&) {
             open(routes::ArmyForMarch{{20, 30, PlayerId{9001}}});
         }},
        asPopUp({"world cell",
                 [](ClientRig&) {
                     open(routes::WorldCellInfo{{20, 20, 30, baronsCity()}});
                 }}),
        {"activities", [](ClientRig&) { open(routes::Activities{}); }},
        asTab({"notices",
               [](ClientRig& rig) { frontmost<ActivityMainWindow>(rig)->selectTab(ActivityMainWindow::kNoticesTab); },
               hub}),
        {"notice", [](ClientRig& rig) { rig.tap("notice1"); }, hubOnItsNotices},
        {"sign-in", [](ClientRig& rig) { rig.tap("activity1"); }, hub},
        {"lucky lottery", [](ClientRig&) { open(routes::LuckyLottery{}); }},
        {"lucky wheel", [](ClientRig& rig) { eventTile(rig, 100); }, hub},
        {"diamond draw", [](ClientRig& rig) { eventTile(rig, 101); }, hub},
        {"top-up rewards", [](ClientRig& rig) { eventTile(rig, 103); }, hub},
        {"war games", [](ClientRig& rig) { eventTile(rig, 107); }, hub},
        {"arms race", [](ClientRig& rig) { eventTile(rig, 108); }, hub},
        {"daily top-up", [](ClientRig& rig) { eventTile(rig, 105); }, hub},
        {"rapid development", [](ClientRig& rig) { eventTile(rig, 104); }, hubWithRapidDevelopment},
        {"gathering drive", [](ClientRig& rig) { eventTile(rig, 106); }, hub},
        asInPlace({"gathering goals", [](ClientRig& rig) { rig.tap("collectToggle"); }, gatheringDrive},
                  [](const ClientRig& rig) { return isInSight(rig, "collectGoals"); }),
        {"launch gifts", [](ClientRig& rig) { eventTile(rig, 2); }, hub},
        {"level gifts", [](ClientRig& rig) { eventTile(rig, 3); }, hub},
        {"growth plan", [](ClientRig& rig) { eventTile(rig, 4); }, hub},
        {"first top-up", [](ClientRig& rig) { eventTile(rig, 5); }, hub},
        {"aircraft choice", [](ClientRig& rig) { rig.tap("formLoc1"); }, squadWithAnEmptyFirstPlace},
        {"march details", [](ClientRig& rig) { rig.tap("marchInfo"); }, marchesWithOneUnderWay},
        {"help", [](ClientRig&) { open(routes::Help{}); }},
        {"commander", [](ClientRig&) { open(routes::PlayerInfo{}); }},
        {"skills", [](ClientRig&) { open(routes::PlayerInfo{.tab = routes::PlayerInfo::kSkillsTab}); }},
        asPopUp({"command level-up", [](ClientRig& rig) { rig.tap("dominanceAdd"); }, profileOpen}),
        asPopUp({"head picker", [](ClientRig& rig) { rig.tap("changeHead"); }, profileOpen}),
        asPopUp({"reputation", [](ClientRig& rig) { rig.tap("reputationAdd"); }, profileOpen}),
        {"honour shop", [](ClientRig& rig) { rig.tap("honourShop"); }, profileOpen},
        {"military ranks", [](ClientRig& rig) { rig.tap("militaryRanks"); }, profileOpen},
        {"settings", [](ClientRig&) { open(routes::Settings{}); }},
        {"game settings", [](ClientRig& rig) { rig.tap("set3"); }, settingsOpen},
        {"price prompts", [](ClientRig& rig) { rig.tap("set5"); }, settingsOpen},
        {"notification switches", [](ClientRig& rig) { rig.tap("set6"); }, settingsOpen},
        asPopUp({"gift code", [](ClientRig& rig) { rig.tap("set9"); }, settingsOpen}),
        asPopUp({"server choice", [](ClientRig& rig) { rig.tap("set2"); }, settingsOpen}),
        asPopUp({"language choice", [](ClientRig& rig) { rig.tap("set4"); }, settingsOpen}),
        asPopUp({"account binding", [](ClientRig& rig) { rig.tap("set7"); }, settingsOpen}),
        asPopUp({"contact", [](ClientRig& rig) { rig.tap("set8"); }, settingsOpen}),
        {"password change", [](ClientRig&) { WindowManager::open<ChangePasswordView>(); }},
        asPopUp({"energy question", [](ClientRig& rig) { rig.tap("energyAdd"); }, profileOpen}),
        asPopUp({"head price question", [](ClientRig& rig) { rig.tap("changeHeadBtn"); }, anotherHeadChosen}),
        asPopUp({"command price question", [](ClientRig& rig) { rig.tap("normalBtn"); }, commandLevelUpWithoutBooks}),
        asPopUp({"skill price question", [](ClientRig& rig) { rig.tap("skillAdd1"); }, skillsWithoutChips}),
        {"vip", [](ClientRig&) { open(routes::Vip{}); }},
        {"arena challenges", [](ClientRig& rig) { arenaOn(rig, routes::Arena::kChallengeTab); }},
        {"arena squad", [](ClientRig& rig) { arenaOn(rig, routes::Arena::kSquadTab); }},
        {"arena ranking", [](ClientRig& rig) { arenaOn(rig, routes::Arena::kRankingTab); }},
        {"arena records", [](ClientRig& rig) { rig.tap("records"); }, arenaChallenges},
        {"arena shop", [](ClientRig& rig) { rig.tap("exchange"); }, arenaChallenges},
        {"arena aircraft choice", [](ClientRig& rig) { rig.tap("formLoc1"); }, arenaSquadWithAnEmptyFirstPlace},
        {"main tasks", [](ClientRig&) { open(routes::Tasks{}); }},
        {"daily tasks", [](ClientRig&) { open(routes::Tasks{.tab = routes::Tasks::kDailyTab}); }},
        {"alliance", allianceWindow},
        asTab({"alliance members", [](ClientRig& rig) { allianceTab(rig, AllianceWindow::kMembersTab); },
               allianceWindow}),
        asTab({"alliance other", [](ClientRig& rig) { allianceTab(rig, AllianceWindow::kOtherTab); }, allianceWindow}),
        {"alliance science", [](ClientRig& rig) { rig.tap("allianceScienceButton"); }, allianceWindow},
        {"alliance shop", [](ClientRig& rig) { rig.tap("allianceShopButton"); }, allianceWindow},
        asPopUp({"alliance settings", [](ClientRig& rig) { rig.tap("allianceSettingsButton"); }, allianceWindow}),
        asPopUp({"member panel", [](ClientRig& rig) { rig.tap("memberInfo"); },
                 [](ClientRig& rig) { allianceOn(rig, AllianceWindow::kMembersTab); }}),
        asPopUp({"alliance details", [](ClientRig& rig) { rig.tap("allianceLook"); },
                 [](ClientRig& rig) { allianceOn(rig, AllianceWindow::kOtherTab); }}),
        asPopUp({"dismissal", [](ClientRig& rig) { rig.tap(Language::get(texts::alliance::kDismissTab)); },
                 [](ClientRig& rig) { allianceOn(rig, AllianceWindow::kOtherTab); }}),
        asPopUp({"donation call editor", [](ClientRig& rig) { rig.tap("editDonationCall"); },
                 [](ClientRig& rig) {
                     allianceWindow(rig);
                     rig.tap("allianceScienceButton");
                     rig.runFor(kSettleSeconds);
                 }}),
        asPopUp({"donation", [](ClientRig& rig) { rig.tap(rig.find("need1")->child("needDonate")); },
                 allianceScienceOpenedOut}),
        {"alliance donation window", [](ClientRig&) { WindowManager::open<AllianceDonationWindow>(); }},
        {"alliances", [](ClientRig&) { open(routes::AllianceHasNot{}); }},
        {"alliance invitations",
         [](ClientRig&) { open(routes::AllianceHasNot{routes::AllianceHasNot::kInvitationsTab}); }},
        {"founding", [](ClientRig&) { open(routes::AllianceHasNot{routes::AllianceHasNot::kCreateTab}); }},
        asPopUp({"join alliance offer", [](ClientRig&) { open(routes::JoinAllianceOffer{}); }}),
        {"chat", [](ClientRig&) { open(routes::Chat{}); }},
        {"private chat", privateChatWithLines},
        {"alliance chat", allianceChatWithLines},
        asPopUp({"friend picker", [](ClientRig& rig) { rig.tap("chatFriends"); }, privateChatOpen}),
        {"mailbox", [](ClientRig&) { open(routes::Mail{}); }},
        asTab({"reports", [](ClientRig& rig) { rig.tap(Language::get(texts::social::kReportsTab)); },
               [](ClientRig& rig) { mailboxOn(rig, MailBoxIndex::Common); }}),
        asTab({"sent mail", [](ClientRig& rig) { rig.tap(Language::get(texts::social::kSentTab)); },
               [](ClientRig& rig) { mailboxOn(rig, MailBoxIndex::Common); }}),
        {"letter", [](ClientRig& rig) { newestOf(rig, MailBoxIndex::Common); },
         [](ClientRig& rig) { mailboxOn(rig, MailBoxIndex::Common); }},
        {"battle report", [](ClientRig& rig) { newestOf(rig, MailBoxIndex::Reports); },
         [](ClientRig& rig) { mailboxOn(rig, MailBoxIndex::Reports); }},
        {"arena report",
         [](ClientRig&) {
             // A player who has fought no arena fight is told that the report cannot be opened.
             const auto& records = ArenaInfoMgr::get().getFightRecordList();
             open(routes::ArenaReport{records && !records->empty() ? records->rbegin()->first : 0});
         },
         [](ClientRig& rig) { rig.run(GetChallengeRecordListCommand{}); }},
        {"mail editor", [](ClientRig&) { open(routes::MailTo{"Baron"}); }},
        {"alliance mail", [](ClientRig&) { open(routes::AllianceMail{}); }},
        {"leaderboards", [](ClientRig& rig) { leaderboards(rig, routes::Rank::kPowerTab); }},
        {"campaign board", [](ClientRig& rig) { leaderboards(rig, routes::Rank::kCampaignTab); }},
        {"honour board", [](ClientRig& rig) { leaderboards(rig, routes::Rank::kHonourTab); }},
        {"friends", [](ClientRig&) { open(routes::PlayerInfo{.tab = routes::PlayerInfo::kSocialTab}); }},
        asTab(
            {"black list", [](ClientRig& rig) { rig.tap(Language::get(texts::social::kBlackListTab)); }, friendsOpen}),
        asPopUp({"player card", [](ClientRig& rig) { open(cardOfTheFirstOnTheLadder(rig)); }}),
        {"accessories", [](ClientRig&) { open(routes::AccessorySystem{}); }},
        asTab({"supply line", [](ClientRig& rig) { accessoriesOn(rig, AccessorySystemWindow::kSupplyLineTab); },
               accessoriesOpen}),
        asTab({"accessory warehouse", [](ClientRig& rig) { accessoriesOn(rig, AccessorySystemWindow::kWarehouseTab); },
               accessoriesOpen}),
        asTab({"blueprints", [](ClientRig& rig) { warehouseOn(rig, WarhouseView::kBlueprintsTab); }, warehouseOpen}),
        asTab(
            {"fragment exchange", [](ClientRig& rig) { warehouseOn(rig, WarhouseView::kExchangeTab); }, warehouseOpen}),
        {"accessory level-up",
         [](ClientRig&) {
             WindowManager::open<AccessoryRefromAndLevelUpWindow>(AccessoryRefromAndLevelUpWindow::kLevelUpTab, 1);
         }},
        {"accessory reform",
         [](ClientRig&) {
             WindowManager::open<AccessoryRefromAndLevelUpWindow>(AccessoryRefromAndLevelUpWindow::kReformTab, 1);
         }},
        {"blueprint draw", [](ClientRig&) { open(routes::AccessoryDraw{}); }},
        {"laboratory", [](ClientRig&) { open(routes::Lab{}); }},
        asTab({"transport lines",
               [](ClientRig& rig) { frontmost<LabWindow>(rig)->selectTab(LabWindow::kTransportTab); }, labOpen}),
        {"bag", [](ClientRig&) { open(routes::Bag{}); }},
        {"item shop", [](ClientRig&) { open(routes::Bag{.tab = routes::Bag::kShopTab}); }},
        {"commander's name", [](ClientRig&) { WindowManager::open<CreatePlayerWindow>(); }},
        {"time-limited shop",
         [](ClientRig&) { open(routes::Bag{.hasTimeLimitedShop = true, .tab = routes::Bag::kSaleTab}); }},
        {"squad for a transport line", [](ClientRig&) { open(routes::ArmyForTransportLine{.id = 2}); }},
        {"squad for a supply line", [](ClientRig&) { open(routes::ArmyForSupplyLine{.sid = 3}); }},
        asTab({"alliance applications", allianceApplications,
               [](ClientRig& rig) { allianceOn(rig, AllianceWindow::kMembersTab); }}),
    };
    return windows;
}

namespace {

/// The page of a kind of items, chosen in the row of kinds under the bag's or the item shop's tab.
WindowOpening kindOfItems(std::string name, int tab, int kind) {
    return asTab({std::move(name), [kind](ClientRig& rig) { rig.tap(fmt::format("kind{}", kind)); },
                  [tab](ClientRig& rig) {
                      open(routes::Bag{.tab = tab});
                      rig.runFor(kSettleSeconds);
                  }});
}

}  // namespace

const std::vector<WindowOpening>& otherTabs() {
    using routes::AircraftFactory;
    using routes::Bag;
    using routes::Building;
    static const std::vector<WindowOpening> windows{
        {"command centre's about",
         [](ClientRig&) { open(Building{.location = at::center, .tab = Building::kWorkTab}); }},
        {"research centre's upgrade", [](ClientRig&) { open(Building{.location = at::study}); }},
        {"hangar production",
         [](ClientRig&) { open(AircraftFactory{.location = at::planeOne, .tab = AircraftFactory::kProductionTab}); }},
        // The hangar where the gallery's and the benchmark's player keeps orders running (`seedRunningOrders`).
        {"hangar orders",
         [](ClientRig&) { open(AircraftFactory{.location = at::planeTwo, .tab = AircraftFactory::kOrdersTab}); }},
        {"modify factory production",
         [](ClientRig&) { open(AircraftFactory{.location = at::make, .tab = AircraftFactory::kProductionTab}); }},
        {"modify factory orders",
         [](ClientRig&) { open(AircraftFactory{.location = at::make, .tab = AircraftFactory::kOrdersTab}); }},
        {"buffs", [](ClientRig&) { open(routes::Warehouse{.tab = routes::Warehouse::kBuffsTab}); }},
        asTab({"alliance daily tasks", [](ClientRig& rig) { rig.tap(Language::get(texts::tasks::kAllianceList)); },
               [](ClientRig& rig) {
                   open(routes::Tasks{.tab = routes::Tasks::kDailyTab});
                   rig.runFor(kSettleSeconds);
               }}),
        asTab({"sign-in streak",
               [](ClientRig& rig) { frontmost<SignWindow>(rig)->selectTab(SignWindow::kContinueTab); },
               [](ClientRig& rig) {
                   hub(rig);
                   rig.tap("activity1");
                   rig.runFor(kSettleSeconds);
               }}),
        kindOfItems("bag boosts", Bag::kBagTab, PropWindow::kBoostKinds),
        kindOfItems("bag chests", Bag::kBagTab, PropWindow::kChestKinds),
        kindOfItems("bag others", Bag::kBagTab, PropWindow::kOtherKinds),
        kindOfItems("item shop boosts", Bag::kShopTab, PropWindow::kBoostKinds),
        kindOfItems("item shop chests", Bag::kShopTab, PropWindow::kChestKinds),
        kindOfItems("item shop others", Bag::kShopTab, PropWindow::kOtherKinds),
    };
    return windows;
}

std::vector<WindowOpening> everyWindowAndTab() {
    std::vector<WindowOpening> windows = everyWindow();
    windows.insert(windows.end(), otherTabs().begin(), otherTabs().end());
    return windows;
}

const std::vector<WindowOpening>& sellingWindows() {
    static const std::vector<WindowOpening> windows{
        // The store opens once its goods have come, which may take longer than a settling under load.
        {"store",
         [](ClientRig& rig) {
             open(routes::Store{});
             rig.runUntil([&] { return !rig.all<IAPWindow>().empty(); });
         }},
        asTab({"gift packs", [](ClientRig& rig) { rig.tap("tab2"); }, storeOnItsDiamonds}),
        asPopUp({"double-recharge card", [](ClientRig&) { VipManager::enterResetDoubleRechagerPopWindow(); }}),
    };
    return windows;
}

const std::vector<WindowOpening>& popUpsOfTaps() {
    const auto after = [](auto route) {
        return [route](ClientRig& rig) {
            open(route);
            rig.runFor(kSettleSeconds);
        };
    };
    static const std::vector<WindowOpening> popUps{
        asPopUp({"senior command", [](ClientRig& rig) { rig.tap("seniorUpgrade"); }, after(routes::PlayerInfo{})}),
        asPopUp({"task reward", [](ClientRig& rig) { rig.tap("info"); }, after(routes::Tasks{})}),
        asPopUp({"mysterious gift", [](ClientRig& rig) { rig.tap("gift"); }}),
        asPopUp({"reinforcements", [](ClientRig& rig) { rig.tap("reinforce"); }}),
    };
    return popUps;
}

const WindowOpening& theFirstBattle() {
    static const WindowOpening battle{
        .name = "battle",
        .open =
            [](ClientRig&) {
                open(routes::ChapterFight{.chapterSid = 1, .aircraftList = PlayerInstance::get().getMaxFightTeam()});
            },
        .shown = [](ClientRig& rig) { return !rig.all<FightWindow>().empty() && rig.all<FightLoading>().empty(); },
    };
    return battle;
}

namespace {

/// A free accessory of the first slot type, which every class holds already: its install asks for the class. Of the
/// best quality, which the grid shows first, it has a cell even when the grid is full.
constexpr int kFreeAccessory = 27;
/// Class 4's gun slot, which the built-up player leaves empty.
constexpr int kGunSlot = 2;

/// The warehouse's grid scrolled to a free accessory and the accessory tapped.
void tapAccessory(ClientRig& rig, int id) {
    const std::string cell = fmt::format("accessory{}", id);
    // Out of sight in a full grid, where only a search of the grid finds it.
    const auto grid = rig.find<ScrollView>("grid");
    grid->reveal(*grid->child(cell));
    rig.runFor(kSettleSeconds / 2);
    rig.tap(cell);
}

/// The details of a free accessory, opened from the warehouse.
void freeAccessoryDetails(ClientRig& rig) {
    warehouseOpen(rig);
    tapAccessory(rig, kFreeAccessory);
    rig.runFor(kSettleSeconds);
}

/// The accessory window with no free gun left for class 4's empty gun slot, once, and the gun blueprints kept or
/// spent: the slot's tap then offers to make one, or names the ways to get one.
void withoutFreeGuns(ClientRig& rig, bool keepsBlueprints) {
    bool changed = false;
    rig.change([&](devserver::Player& player) {
        auto& system = player.city().accessories;
        const auto isInstalled = [&](int id) {
            return std::ranges::any_of(system.slots, [&](const auto& slots) { return std::ranges::count(slots, id); });
        };
        changed |= std::erase_if(system.accessories, [&](const protocol::AccessoryRecord& record) {
                       return Accessory_temp.at(record.sid).type == kGunSlot && !isInstalled(record.id);
                   }) > 0;
        if (keepsBlueprints) return;
        for (const AccessoryRow& row : Accessory_temp.rows()) {
            const auto blueprint = static_cast<PropSid>(row.bluePrintSid);
            if (row.type != kGunSlot || player.propCount(blueprint) == 0) continue;
            player.spendProps(blueprint, player.propCount(blueprint));
            changed = true;
        }
    });
    if (changed) rig.relogin();
    accessoriesOpen(rig);
    // Class 4's page.
    for (int page = 1; page < 4; ++page) {
        rig.tap("arrowRight");
        rig.runFor(kSettleSeconds / 4);
    }
}

/// The blueprints of the warehouse, at rest.
void blueprintsOpen(ClientRig& rig) {
    warehouseOpen(rig);
    warehouseOn(rig, WarhouseView::kBlueprintsTab);
    rig.runFor(kSettleSeconds);
}

/// The hangar's production with the order form of the lightest aircraft opened out.
void orderForm(ClientRig& rig) {
    open(routes::AircraftFactory{.location = at::planeOne, .tab = routes::AircraftFactory::kProductionTab});
    rig.runFor(kSettleSeconds);
    rig.tap("aircraft1");
    rig.runFor(kSettleSeconds);
}

/// The squad for the first battle, with the strongest squad saved as the first formation once, as a player saves one.
void squadWithAFormation(ClientRig& rig) {
    constexpr int kFirstFormation = 0;
    if (!FormationManager::get().formationBox.getFormation(kFirstFormation).aircrafts)
        rig.run(SetFormationCommand{{kFirstFormation, PlayerInstance::get().getMaxFightTeam()}});
    open(routes::ArmyForBattle{.battleSid = 1});
    rig.runFor(kSettleSeconds);
}

/// An item in the bag, given once, so that its row offers to use it.
void bagWith(ClientRig& rig, PropSid sid) {
    if (PropsInfoMgr::get().getPlayerPropByID(sid) == 0) {
        rig.change([sid](devserver::Player& player) { player.addProps(sid, 1); });
        rig.relogin();
    }
    open(routes::Bag{});
    rig.runFor(kSettleSeconds);
    const auto list = rig.find<ScrollView>("propList");
    list->reveal(*list->child(fmt::format("prop{}", static_cast<int>(sid))));
    rig.runFor(kSettleSeconds / 2);
}

/// The profile once the day's energy purchases have reached what the VIP level allows.
void energyBoughtUpToTheLimit(ClientRig& rig) {
    if (DailyStates::get().getPointCount() < VipManager::getVipPoint()) {
        rig.change([](devserver::Player& player) {
            player.daily().set(protocol::DailyKey::PVE_POINT_BUY_COUNT, player.vip().pointCount);
        });
        rig.relogin();
    }
    profileOpen(rig);
}

/// Every building queue busy, once, but the research centre's; its upgrade page then asks for a queue.
void everyQueueBusy(ClientRig& rig) {
    if (std::ssize(BuildingsInfoMgr::get().getBuildQueue()) < PlayerInstance::get().getBuildQueueAllCount()) {
        rig.change([](devserver::Player& player) {
            auto& queue = player.city().buildingsInfo.buildQueue;
            const auto queues = static_cast<std::size_t>(player.vip().buildQueueCount +
                                                         player.states().get(protocol::StateKey::ExtraBuildQueues));
            for (const auto& [location, building] : player.buildings()) {
                if (queue.size() >= queues) break;
                if (location == at::study || queue.contains(building.id)) continue;
                queue[building.id] = {player.nextQueueId(), player.endTimeAfter(3 * 3600.0), building.id};
            }
        });
        rig.relogin();
    }
    open(routes::Building{.location = at::study});
    rig.runFor(kSettleSeconds);
}

/// The player made a plain member of the alliance, once, its deputy made the leader: the leave then asks for the word.
void aPlainMember(ClientRig& rig) {
    if (alliance::mine().hasPost(AlliancePost::LEADER)) {
        rig.onServer([](devserver::Context context) {
            const devserver::Alliance alliance = devserver::Alliance::of(context);
            for (const devserver::Id member : alliance.state().members) {
                if (member == context.playerId()) continue;
                alliance.setPost(member, AlliancePost::LEADER);
                break;
            }
            alliance.setPost(context.playerId(), AlliancePost::MEMBER);
        });
        rig.relogin();
    }
    allianceOn(rig, AllianceWindow::kOtherTab);
}

/// More players on the arena's ladder than its ranking's first page holds, once, which then ends in a row that loads
/// more; the login empties the ranking that the client holds.
void crowdTheLadder(ClientRig& rig) {
    bool crowded = false;
    rig.onServer([&](devserver::Context world) {
        auto& ladder = devserver::ArenaLadder::of(world);
        // The first page asks for one place more than the span.
        while (ladder.size() <= ArenaRankView::kPageSpan + 1) {
            const devserver::Id other = world.createPlayer().playerId();
            if (ladder.rankOf(other) == 0) ladder.order.push_back(other);
            crowded = true;
        }
    });
    if (crowded) rig.relogin();
}

/// The chat once the player's alliance is gone, once.
void chatWithoutAnAlliance(ClientRig& rig) {
    if (AllianceManager::get().hasAlliance()) {
        rig.onServer([](devserver::Context context) { devserver::Alliance::of(context).dismiss(); });
        rig.relogin();
    }
    open(routes::Chat{});
    rig.runFor(kSettleSeconds);
}

}  // namespace

const std::vector<WindowOpening>& popUpsInWindows() {
    const auto after = [](auto route) {
        return [route](ClientRig& rig) {
            open(route);
            rig.runFor(kSettleSeconds);
        };
    };
    static const std::vector<WindowOpening> popUps{
        asPopUp({"installed accessory", [](ClientRig& rig) { rig.tap("slot1_1"); }, accessoriesOpen}),
        asPopUp({"free accessory", [](ClientRig& rig) { tapAccessory(rig, kFreeAccessory); }, warehouseOpen}),
        asPopUp({"accessory class choice", [](ClientRig& rig) { rig.tap("installOrUnload"); }, freeAccessoryDetails}),
        asPopUp({"accessory decompose", [](ClientRig& rig) { rig.tap("decompose"); }, freeAccessoryDetails}),
        asPopUp({"batch decompose", [](ClientRig& rig) { rig.tap("batchDecompose"); }, warehouseOpen}),
        asPopUp({"blueprint decompose", [](ClientRig& rig) { rig.tap(rig.find("blueprint1023")->child("decompose")); },
                 blueprintsOpen}),
        // No screen offers the best kind's two draws side by side.
        asPopUp({"draw offer", [](ClientRig&) { MUIPop::panel("", make<AccessoryDrawCardPopWindow>()); },
                 after(routes::AccessoryDraw{})}),
        asPopUp({"city looks", [](ClientRig& rig) { rig.tap("changeLook"); },
                 after(routes::Warehouse{.tab = routes::Warehouse::kBuffsTab})}),
        asInPlace(
            {"order form", [](ClientRig& rig) { rig.tap("aircraft1"); },
             after(routes::AircraftFactory{.location = at::planeOne, .tab = routes::AircraftFactory::kProductionTab})},
            [](const ClientRig& rig) { return isInSight(rig, "produceAtOnce"); }),
        asPopUp({"produce at once", [](ClientRig& rig) { rig.tap("produceAtOnce"); }, orderForm}),
        asPopUp({"aircraft information", [](ClientRig& rig) { rig.tap("statistics"); }, orderForm}),
        asPopUp({"formations", [](ClientRig& rig) { rig.tap("btnInfo"); }, squadWithAFormation}),
        asPopUp({"chapter buff", [](ClientRig& rig) { rig.tap(rig.all<ChapterBuffItem>().at(0)); },
                 after(routes::Campaign{})}),
        asPopUp({"item information", [](ClientRig& rig) { rig.tap(rig.findAll("awardIcon").at(0)); },
                 [](ClientRig& rig) {
                     const WindowOpening& reward = windowNamed("task reward");
                     reward.prepare(rig);
                     reward.open(rig);
                     rig.runFor(kSettleSeconds);
                 }}),
        asPopUp({"relocation coordinates", [](ClientRig& rig) { rig.tap(rig.find("prop202")->child("use")); },
                 [](ClientRig& rig) { bagWith(rig, propSid::kRelocation); }}),
        asTab({"contribution list", [](ClientRig& rig) { rig.tap(Language::get(texts::alliance::kContributionTab)); },
               [](ClientRig& rig) { allianceOn(rig, AllianceWindow::kMembersTab); }}),
        asPopUp({"alliance relation", [](ClientRig& rig) { rig.tap("cardRelation"); },
                 [](ClientRig& rig) {
                     open(cardOfTheFirstOnTheLadder(rig));
                     rig.runFor(kSettleSeconds);
                 }}),
        asInPlace({"arena ranking's end",
                   [](ClientRig& rig) {
                       // The row comes once the first page's places have all come in.
                       const auto places = rig.find<ScrollView>("places");
                       rig.runUntil("the row that loads more",
                                    [&] { return places->findChild("loadMore") != nullptr; });
                       places->reveal(*places->findChild("loadMore"));
                   },
                   [](ClientRig& rig) {
                       crowdTheLadder(rig);
                       arenaOn(rig, routes::Arena::kRankingTab);
                       rig.runFor(kSettleSeconds);
                   }},
                  [](const ClientRig& rig) { return isInSight(rig, "loadMore"); }),
        asPopUp({"medals", [](ClientRig& rig) { rig.tap("rewardMedal"); }}),
        // Shown once a battle or an award has raised the level.
        asPopUp({"level-up",
                 [](ClientRig&) {
                     PlayerInstance::get().setPlayerLvlDiff(true);
                     PlayerLvlUpPopWindow::showIfDue();
                 }}),
        asPopUp({"energy purchases used up", [](ClientRig& rig) { rig.tap("energyAdd"); }, energyBoughtUpToTheLimit}),
        asPopUp({"building queues busy", [](ClientRig& rig) { rig.tap("upgrade"); }, everyQueueBusy}),
        // Last, as they change the player for good.
        asPopUp({"accessory make and install", [](ClientRig& rig) { rig.tap("slot4_2"); },
                 [](ClientRig& rig) { withoutFreeGuns(rig, true); }}),
        asPopUp({"accessory ways to get", [](ClientRig& rig) { rig.tap("slot4_2"); },
                 [](ClientRig& rig) { withoutFreeGuns(rig, false); }}),
        asPopUp(
            {"leave's word", [](ClientRig& rig) { rig.tap(Language::get(texts::alliance::kLeaveTab)); }, aPlainMember}),
        asPopUp({"alliance chat without an alliance",
                 [](ClientRig& rig) { rig.tap(Language::get(texts::social::kAllianceTab)); }, chatWithoutAnAlliance}),
    };
    return popUps;
}

const WindowOpening& windowNamed(std::string_view name) {
    for (const auto* list : {&everyWindow(), &otherTabs(), &sellingWindows(), &popUpsOfTaps(), &popUpsInWindows()})
        for (const WindowOpening& window : *list)
            if (window.name == name) return window;
    throw std::out_of_range{fmt::format("no window is named {}", name)};
}

void anAttackOnItsWay(ClientRig& rig) {
    rig.onServer([](devserver::Context context) {
        const devserver::Player player{context};
        if (!player.record().warnings.warnings.empty()) return;
        const auto& ladder = devserver::ArenaLadder::of(context).order;
        const auto rivalId = std::ranges::find_if(ladder, [&](devserver::Id id) { return id != context.playerId(); });
        if (rivalId == ladder.end()) throw RigError{"no other player to attack the player"};
        const MapCell home = devserver::homeOf(player);
        protocol::March march{.targetId = player.profile().id,
                              .targetName = player.profile().name,
                              .posX = home.x,
                              .posY = home.y,
                              .movingCost = 3600};
        march.armyExpeditionAircrafts[0] = protocol::AircraftSlot{1, 20};
        devserver::Expedition::launch(context.as(*rivalId), march, true, context.playerId());
    });
    rig.sync();
    rig.runUntil("the warning's toast to pass", [&] { return rig.all<MUIAlter_singleLine>().empty(); });
}

void crowdTheBoards(ServerRig& rig) {
    rig.onServer([](devserver::Context world) {
        for (auto players = std::ssize(world.store().keys<devserver::PlayerState>()); players <= kMostBoardRows;
             ++players)
            world.createPlayer();
    });
}

void closeAll(ClientRig& rig) {
    const auto closeShown = [&] {
        WindowManager::popAll();
        for (const auto& alter : rig.all<AbstractAlter>()) alter->hide();
        rig.runFor(kSettleSeconds);
    };
    closeShown();
    // A pop-up whose close leads on opens a window as it closes (the VIP limit's opens the VIP window): that goes too.
    if (WindowManager::getLength() > 0 || !rig.all<AbstractAlter>().empty()) closeShown();
}

std::vector<std::string> openAndClose(ClientRig& rig, const WindowOpening& window) {
    window.prepare(rig);
    const ScreenStanding before = ScreenStanding::of(rig, window);
    window.open(rig);
    rig.runFor(kSettleSeconds);
    std::vector<std::string> faults =
        openingFaults(window, ScreenChange::between(before, ScreenStanding::of(rig, window)));
    closeAll(rig);
    return faults;
}

protocol::BattleCamp fullCamp(const std::array<int, kBattlePositions>& sids) {
    protocol::BattleCamp camp{.playerBuffCode = 0b111111, .continuesAT_1 = 10, .continuesAT_3 = 10};
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        const AircraftRow& row = Aircraft_temp.at(sids[loc]);
        camp.aircrafts[loc] = {row.id, 200, row.attack, row.hp, row.hitRate, row.dodge, row.crit, row.critResist};
    }
    return camp;
}

protocol::FightInitData sixAgainstSixRecord(std::uint32_t seed) {
    protocol::FightInitData record{
        .seed = seed, .camp1 = fullCamp({9, 11, 9, 10, 12, 12}), .camp2 = fullCamp({11, 9, 12, 10, 11, 12})};
    BattleSimulation battle{record};
    record.winner = static_cast<int>(battle.run());
    return record;
}

}  // namespace morvask::test
