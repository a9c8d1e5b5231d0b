/*
 * Reads and writes map nodes with the same code for both directions: a shared head settles which
 * variant the node holds, and the fields after it depend on that.
 */
#include "protocol/world/node_info.h"

namespace morvask::protocol {
namespace {

MapNodeType headFields(Wire& wire, NodeInfo& node) {
    MapNodeType type = node.type();
    wire.u8(type);
    wire.u8(node.lvl);
    wire.u16(node.x);
    wire.u16(node.y);
    if (wire.isReading()) {
        node.content = {};
        if (type == MapNodeType::PLAYER) node.content = NodeInfoPlayer{};
    }
    return type;
}

void ownerFields(Wire& wire, NodeInfoPlayer& city) {
    wire.u32(city.playerId);
    wire.u8(city.headId);
    wire.boolean(city.isProtection);
    wire.u32(city.fighting);
    wire.str(city.name);
    wire.u32(city.allianceId);
    // The name is on the wire only behind a non-zero id, so the id has to go first.
    if (city.allianceId != AllianceId{}) wire.str(city.allianceName);
}

}  // namespace

void NodeInfo::fields(Wire& wire) {
    const MapNodeType stated = headFields(wire, *this);
    // A type such as 7 leaves the content a resource point, whose type() is 2, so the two differ.
    wire.require(stated == type(), "an unknown kind of map node");
    if (NodeInfoPlayer* city = player()) {
        ownerFields(wire, *city);
        wire.u8(city->militaryRank);
        wire.s32(city->honor);
        wire.u8(city->showType);
    } else {
        wire.u8(std::get<NodeInfoResLoc>(content).resType);
    }
}

void RevengeTarget::fields(Wire& wire) {
    headFields(wire, *this);
    if (NodeInfoPlayer* city = player()) {
        ownerFields(wire, *city);
        // A signed byte here, but an unsigned one in NodeInfo.
        wire.s8(city->militaryRank);
        wire.s32(city->honor);
    }
}

}  // namespace morvask::protocol
