/*
 * Turns a map node or an alliance id into the names, pictures and marks used for it. A node is
 * taken to be either a player's city or a resource point, and the one that is set decides which
 * branch runs. relationTo sorts an alliance and markOf picks the image for the result.
 */
#include "screens/world/world_places.h"

#include "game/player/player_instance.h"
#include "services/language.h"

namespace morvask::world {
namespace {

constexpr int kFirstCityLook = 101;
constexpr int kCityLooks = 4;

struct FieldKind {
    const char* nameKey;
    const char* picture;
};

FieldKind kindOf(const protocol::NodeInfoResLoc& point) {
    switch (point.resType) {
        case MapNodeResLocType::RES_STEEL: return {"uy14", "worldFieldSteel.png"};
        case MapNodeResLocType::RES_OIL: return {"uy15", "worldFieldOil.png"};
        case MapNodeResLocType::RES_SILICON: return {"uy16", "worldFieldSilicon.png"};
        case MapNodeResLocType::RES_TATI: return {"uy17", "worldFieldTati.png"};
        // Any type not listed above is shown as gold.
        default: return {"uy13", "worldFieldGold.png"};
    }
}

}  // namespace

MapCell homeCell() {
    const auto [x, y] = PlayerInstance::get().getWorldPosition();
    return {x, y};
}

std::string nameOf(const protocol::NodeInfo& node) {
    // Without a player, resLoc is read unchecked, so a node must have one of the two.
    return node.player() ? node.player()->name : Language::get(kindOf(*node.resLoc()).nameKey);
}

std::string pictureOf(const protocol::NodeInfo& node) {
    if (node.resLoc()) return kindOf(*node.resLoc()).picture;
    // Looks 101 to 104 become 1 to 4; 105 becomes 5, which is past the last, and gets the plain
    // frame.
    const int look = node.player()->showType - kFirstCityLook + 1;
    return look >= 1 && look <= kCityLooks ? fmt::format("worldAgainst_{}.png", look) : "worldAgainst.png";
}

Relation relationTo(AllianceId allianceId) {
    const AllianceManager& alliance = AllianceManager::get();
    // Tested first, so that the empty id can't match the player's own alliance id when that is
    // empty too.
    if (allianceId == AllianceId{}) return Relation::Neutral;
    if (allianceId == alliance.myAlliance().id) return Relation::Own;
    // The enemy list is asked before the friend list, so an id on both counts as hostile.
    if (alliance.allianceSocial.judgeIsAtEnemyList(allianceId)) return Relation::Hostile;
    return alliance.allianceSocial.judgeIsAtFrendList(allianceId) ? Relation::Friendly : Relation::Neutral;
}

std::string markOf(Relation relation) {
    switch (relation) {
        case Relation::Own: return "allianceLabel_my.png";
        case Relation::Hostile: return "allianceLabel_hostile.png";
        case Relation::Friendly: return "allianceLabel_friendly.png";
        default: return "allicanceCenter.png";
    }
}

}  // namespace morvask::world
