/*
 * Builds the router by letting each feature add its routes and hooks in a fixed order. Hooks for
 * new players and for passing time run in the order they were added, so a feature may build on
 * what those registered above it have set up. A new feature needs both a declaration and a call
 * here; a declaration alone leaves its requests unknown to the router.
 */
#include "devserver/router.h"

namespace morvask::devserver {

// Each is defined in its feature's folder.
void registerUpdate(Router& router);
// These must match the definitions exactly, namespace included; a call whose function is defined
// nowhere fails only at link time.
void registerPlayer(Router& router);
void registerProfile(Router& router);
void registerBuildings(Router& router);
void registerResearch(Router& router);
void registerProduction(Router& router);
void registerProps(Router& router);
void registerHonour(Router& router);
void registerGuide(Router& router);
void registerShare(Router& router);
void registerAircraft(Router& router);
void registerFormation(Router& router);
void registerAccessories(Router& router);
void registerStrengthening(Router& router);
void registerCampaign(Router& router);
void registerSupply(Router& router);
void registerArena(Router& router);
void registerWorldMap(Router& router);
void registerMarches(Router& router);
void registerBookmarks(Router& router);
void registerMail(Router& router);
void registerAlliance(Router& router);
void registerAllianceJoining(Router& router);
void registerAllianceScience(Router& router);
void registerChat(Router& router);
void registerSocial(Router& router);
void registerRank(Router& router);
void registerTasks(Router& router);
void registerActivitySchedule(Router& router);
void registerDynamicActivities(Router& router);
void registerFixedActivities(Router& router);
void registerTimedAwards(Router& router);
void registerNotices(Router& router);
void registerStore(Router& router);
void registerLogin(Router& router);

Router makeRouter() {
    Router router;
    registerUpdate(router);
    // Ahead of the other features, whose hooks build on the player's state and login record.
    registerPlayer(router);
    registerProfile(router);
    registerBuildings(router);
    registerResearch(router);
    registerProduction(router);
    registerProps(router);
    // Adds routes and no hooks, so nothing in the hooks' order hangs on its place.
    registerHonour(router);
    // Its hook writes the guide index into a new player's profile, so it stays below
    // registerPlayer().
    registerGuide(router);
    registerShare(router);
    registerAircraft(router);
    // Routes only, like the honour feature.
    registerFormation(router);
    registerAccessories(router);
    registerStrengthening(router);
    registerCampaign(router);
    registerSupply(router);
    registerArena(router);
    // Behind the arena, whose rivals are the computer cities.
    registerWorldMap(router);
    registerMarches(router);
    registerBookmarks(router);
    registerMail(router);
    registerAlliance(router);
    registerAllianceJoining(router);
    registerAllianceScience(router);
    registerChat(router);
    registerSocial(router);
    registerRank(router);
    registerTasks(router);
    registerActivitySchedule(router);
    registerDynamicActivities(router);
    registerFixedActivities(router);
    registerTimedAwards(router);
    registerNotices(router);
    registerStore(router);
    registerLogin(router);
    // The finished router is kept by the server for its whole life, and each transaction refers to
    // it.
    return router;
}

}  // namespace morvask::devserver
