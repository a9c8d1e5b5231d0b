/*
 * Checks that the application's route table binds the routes that the feature headers declare. A
 * hand-kept list pairs a route's name with a probe of the table. One test compares the listed
 * names with those scanned from the headers, and another fills a table with `bindRoutes` and runs
 * the probes on it. A route that is declared but not listed fails the first, and one that is
 * listed but not bound fails the second. The scanner has a test of its own on small header texts,
 * since the list can be no more complete than what it finds.
 */
#include "app/route_bindings.h"

#include <gmock/gmock.h>

#include "screens/common/player_info_pages.h"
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
#include "screens/common/routes/home_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/common/routes/world_routes.h"
#include "support/declared_routes.h"
#include "support/log_watch.h"
#include "ui/windows/route_table.h"

namespace morvask::test {
namespace {

/// Every route that screens/common/routes declares, and whether the application binds it.
struct DeclaredRoute {
    // The name without its namespace, as the header scan reports it; the two are compared as plain
    // text.
    std::string name;
    // A plain function pointer, so routes of different types fit in one vector: the type is fixed
    // inside the function, not stored.
    bool (*isBound)(const RouteTable&);
};

// `Route` appears in no parameter, so the caller has to spell it out. The lambda captures nothing,
// which is what lets it convert to the function pointer.
template <class Route>
DeclaredRoute declared(std::string name) {
    return {std::move(name), [](const RouteTable& table) { return table.isBound<Route>(); }};
}

// Takes the type and its text from one word, so that a name cannot be paired with another route's
// probe: `MORVASK_ROUTE(Mail)` becomes `declared<routes::Mail>("Mail")`.
#define MORVASK_ROUTE(name) declared<routes::name>(#name)

// A new route needs a line here, and its header among the includes, or the name does not compile.
// Order is free, because the tests gather the names into sets.
std::vector<DeclaredRoute> declaredRoutes() {
    return {
        MORVASK_ROUTE(AccessoryDraw),
        MORVASK_ROUTE(AccessorySystem),
        MORVASK_ROUTE(Activities),
        MORVASK_ROUTE(LuckyLottery),
        MORVASK_ROUTE(Alliance),
        MORVASK_ROUTE(AllianceHasNot),
        MORVASK_ROUTE(JoinAllianceOffer),
        MORVASK_ROUTE(Arena),
        MORVASK_ROUTE(Army),
        MORVASK_ROUTE(ArmyForBattle),
        MORVASK_ROUTE(ArmyForTransportLine),
        MORVASK_ROUTE(ArmyForSupplyLine),
        MORVASK_ROUTE(ArmyForMarch),
        MORVASK_ROUTE(ChapterFight),
        MORVASK_ROUTE(SupplyLineFight),
        MORVASK_ROUTE(TransportLineFight),
        MORVASK_ROUTE(ArenaChallengeFight),
        MORVASK_ROUTE(ArenaReplayFight),
        MORVASK_ROUTE(MailReplayFight),
        MORVASK_ROUTE(SharedReplayFight),
        MORVASK_ROUTE(FirstFight),
        MORVASK_ROUTE(Building),
        MORVASK_ROUTE(AircraftFactory),
        MORVASK_ROUTE(ResourceChooser),
        MORVASK_ROUTE(Warehouse),
        MORVASK_ROUTE(Campaign),
        MORVASK_ROUTE(CampaignInfo),
        MORVASK_ROUTE(HomePage),
        MORVASK_ROUTE(PlayerInfo),
        MORVASK_ROUTE(Settings),
        MORVASK_ROUTE(Help),
        MORVASK_ROUTE(Chat),
        MORVASK_ROUTE(Mail),
        MORVASK_ROUTE(MailTo),
        MORVASK_ROUTE(AllianceMail),
        MORVASK_ROUTE(Rank),
        MORVASK_ROUTE(PlayerCard),
        MORVASK_ROUTE(ArenaReport),
        MORVASK_ROUTE(Store),
        MORVASK_ROUTE(StoreWindow),
        MORVASK_ROUTE(ResetDoubleRecharge),
        MORVASK_ROUTE(Vip),
        MORVASK_ROUTE(Bag),
        MORVASK_ROUTE(Lab),
        MORVASK_ROUTE(Tasks),
        MORVASK_ROUTE(WorldCellInfo),
        MORVASK_ROUTE(Scouted),
        MORVASK_ROUTE(Warnings),
    };
}

// Equality works both ways: it fails for a declared route without a line in the list, and for a
// listed name that the scan does not find.
TEST(RouteBindings, ListsEveryRouteTheFeaturesDeclare) {
    std::set<std::string> listed;
    for (const auto& route : declaredRoutes()) listed.insert(route.name);
    EXPECT_EQ(listed, routesInHeaders());
}

// A form of declaration that the scanner overlooked would let an unlisted route slip past the test
// above, so the forms are tried here one by one.
TEST(RouteBindings, ARouteIsFoundHoweverItsHeaderDeclaresIt) {
    // An alias counts under its new name, `Shop` and not `Bag`, and a declaration without a body
    // counts too. In the last case just `Chat` and `Card` stand directly in the routes' namespace;
    // nested types, friends, local types, a deeper namespace and quoted or commented text must add
    // nothing.
    const struct {
        const char* how;
        const char* header;
        std::set<std::string> routes;
    } cases[] = {
        {"a plain struct", "namespace morvask::routes {\nstruct Mail {};\n}", {"Mail"}},
        {"a class, indented, with a base and final",
         "namespace morvask::routes {\n  class Lab final : public Base {\n  public:\n    int tab = 1;\n  };\n}",
         {"Lab"}},
        {"attributes and alignment",
         "namespace morvask::routes { struct [[nodiscard]] alignas(8) Scouted { }; }",
         {"Scouted"}},
        {"an export macro's word", "namespace morvask::routes { struct MORVASK_API Help {}; }", {"Help"}},
        {"namespaces nested the long way",
         "namespace morvask {\nnamespace routes {\nstruct Army {\n    struct Options {};\n};\n}  // namespace "
         "routes\n}",
         {"Army"}},
        {"a template",
         "namespace morvask::routes { template <class T, class U = int> struct Pick { T t; }; }",
         {"Pick"}},
        {"declared ahead", "namespace morvask::routes { struct Later; }", {"Later"}},
        {"aliases", "namespace morvask::routes {\nusing Shop = Bag;\ntypedef Mail Letters;\n}", {"Shop", "Letters"}},
        {"a union", "namespace morvask::routes { union Either { int a; }; }", {"Either"}},
        {"none outside the routes' namespace, in comments, strings or types' bodies",
         "#include \"struct NotOne {};\"\nnamespace morvask {\nstruct Helper {};\nclass Node;\n}\n"
         "namespace morvask::routes {\n// struct Commented {};\n/* class Hidden {}; */\n"
         "inline constexpr char kText[] = \"struct Quoted {}\";\n"
         "struct Chat {\n    enum class Tab { World };\n    friend class Peer;\n    struct Part {};\n"
         "    void f() { struct Local {}; }\n};\n"
         "namespace detail { struct Inner {}; }\nstruct Card { std::vector<struct Row> rows; };\n}",
         {"Chat", "Card"}},
    };
    // Inside the loop `routes` is the expected set, not the namespace of that name. `how` tells in
    // a failure which case it was.
    for (const auto& [how, header, routes] : cases) EXPECT_EQ(routesDeclaredIn(header), routes) << how;
}

// Unbound names are collected before the check, so one failure prints the whole set and not just
// the first.
TEST(RouteBindings, TheApplicationBindsEveryRoute) {
    RouteTable table;
    bindRoutes(table);
    std::set<std::string> unbound;
    for (const auto& route : declaredRoutes())
        if (!route.isBound(table)) unbound.insert(route.name);
    EXPECT_THAT(unbound, testing::IsEmpty()) << "declared routes that nothing binds";
}

// The table stays empty because `bindRoutes` is not called. The call must end in a logged error
// with the route's full type name, and not in an exception, which would fail the test.
TEST(RouteBindings, FollowingAnUnboundRouteIsAnError) {
    RouteTable table;
    LogWatch log;
    log.expectError("nothing is bound to the route morvask::routes::Chat");
    open(routes::Chat{.tab = routes::Chat::kPrivateTab, .privateTarget = "Ilse"});
}

// Relies on no page builder being registered when it starts: the first call has to log an error
// and return null.
TEST(RouteBindings, TheRegisteredSocialPageFillsTheCommandersTab) {
    {
        // The inner block ends this watch before the builder is registered, so the expected error
        // belongs to the first call alone.
        LogWatch log;
        log.expectError("social page");
        EXPECT_EQ(player_info_pages::makeSocialPage({300, 200}), nullptr);
    }
    player_info_pages::setSocialPage([](Size size) {
        auto page = make<Node>();
        page->setContentSize(size);
        return page;
    });
    const auto page = player_info_pages::makeSocialPage({300, 200});
    // The registration is not tied to an object of this test, so it is undone before the
    // assertions: a failing `ASSERT_NE` returns at once and would leave the builder in place for
    // later tests.
    player_info_pages::setSocialPage({});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getContentSize(), (Size{300, 200}));
}

}  // namespace
}  // namespace morvask::test
