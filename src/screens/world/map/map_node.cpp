/*
 * Builds and refreshes the views of single map cells: cities, resource points and the shade beyond
 * the edge. setData stores a node's data and calls updateView, where each kind redraws itself from
 * getData. The two kinds of city share one layout and differ in plate, name style and the relation
 * that picks the alliance mark. Since views are reused, state that updateView does not overwrite
 * has to be dropped in reset.
 */
#include "screens/world/map/map_node.h"

#include "engine/nodes/color_layer.h"
#include "engine/scene/rel.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/player/user_info.h"
#include "game/world/world_map_mgr.h"
#include "rules/game_cfg.h"
#include "screens/world/map/map_geometry.h"
#include "ui/effect_sprites.h"
#include "ui/text/xml_decoder.h"

namespace morvask {
namespace {

constexpr Vec2 kCentre = mapGeometry::kCellSize.centre();

/// The name plate against the view's centre, and how much wider it is than the name.
constexpr Vec2 kPlateOffset{0, -30};
constexpr double kPlatePadding = 28;
/// A city's plate keeps within the city's cell, so that the plates of neighbouring cities never cover each other's
/// names: a name too long for it is drawn smaller.
constexpr double kHalfCell = mapGeometry::kCellSide / 2;
/// The alliance mark stands on the plate's left end, above it, so that it takes no room from the name; it reaches this
/// far down over the plate's edge.
constexpr double kMarkOverPlate = 6;

constexpr Vec2 kCoverOffset{8, 0};
constexpr int kCoverOpacity = 204;
constexpr int kMarkOrder = 1;
constexpr double kLevelOverhang = 2;
constexpr Color kBorderShade = Color::rgb(0x000000, 100);

// Writes the shield's state into the map's data for the home cell of that moment, not into a view.
void setOwnProtection(bool isProtection) {
    WorldMapMgr::get().setNodeProtectionState(world::homeCell(), isProtection, UserInfo::get().id);
}

}  // namespace

MapNode::MapNode() {
    setContentSize(mapGeometry::kCellSize);
    setAnchorPoint(anchor::kCentre);
}

void MapNode::setData(const protocol::NodeInfo& data) {
    // Stored first, because updateView reads the data back through getData.
    data_ = data;
    updateView();
}

MapNodeCity::MapNodeCity(const std::string& plate, const CssStyle& nameStyle)
    : uiIcon_{add<Sprite>()},
      uiNameBack_{add<Scale9Sprite>(plate)},
      uiName_{addChild(XMLLabel::fitted("", nameStyle))},
      allianceIcon_{addChild(make<Sprite>(), kMarkOrder)} {
    uiIcon_->setPosition(kCentre);
    uiName_->setAnchorPoint(anchor::kCentre);
}

void MapNodeCity::updateView() {
    // A city's view may only be given data with a player part, as the pointer is used straight
    // away.
    const protocol::NodeInfoPlayer& city = *getData().player();
    uiIcon_->setSpriteFrame(world::pictureOf(getData()));
    // The label parses its text as XML, so a name containing an angle bracket would otherwise be
    // read as markup.
    uiName_->setString(XMLDecoder::escape(city.name));
    // Brought up to date before updateAllianceIcon measures the label's width.
    uiName_->updateView();
    updateAllianceIcon();
    showProtection(city.isProtection);
}

void MapNodeCity::updateAllianceIcon() {
    // The cell's width less the plate's padding. A name 1.25 times as wide as this is scaled to
    // 0.8, and its plate is then exactly one cell wide.
    const double room = 2 * kHalfCell - kPlatePadding;
    const double width = uiName_->getWidth();
    uiName_->setScale(width > room ? room / width : 1);
    uiNameBack_->setContentSize({std::min(width, room) + kPlatePadding, uiNameBack_->getHeight()});
    uiNameBack_->setPosition(kCentre + kPlateOffset);
    uiName_->setPosition(uiNameBack_->getPosition());

    const bool isMarked = relation() != world::Relation::Neutral;
    allianceIcon_->setVisible(isMarked);
    if (!isMarked) return;
    allianceIcon_->setSpriteFrame(world::markOf(relation()));
    const Rect plate = uiNameBack_->getBoundingBox();
    const Size mark = allianceIcon_->getContentSize();
    // Measured from the plate's final box, so the plate has to be sized and placed first. A mark
    // 40 high gets its centre 14 above the plate's top edge, and its lower edge 6 below it.
    allianceIcon_->setPosition({plate.x + mark.width / 2, plate.y + plate.height + mark.height / 2 - kMarkOverPlate});
}

// Can be called with the same value repeatedly: a shield that is already up is kept, and no second
// one is made.
void MapNodeCity::showProtection(bool isShown) {
    if (!isShown && uiProtection_) uiProtection_->removeFromParent();
    if (!isShown || uiProtection_) return;
    const auto cover = Effects::getEff("protectCoverEff");
    // The effect may be unavailable; the city then simply shows no cover.
    if (!cover) return;
    cover->setName("protection");
    cover->setOpacity(kCoverOpacity);
    cover->setPosition(kCentre + kCoverOffset);
    uiProtection_ = addChild(cover);
}

void MapNodePlayer::init() {
    // A change of relations only affects the mark, so it is redrawn without waiting for new data.
    world::followRelations<MapNodePlayer>(this, &MapNodePlayer::updateAllianceIcon);
}

world::Relation MapNodePlayer::relation() const {
    return world::relationTo(getData().player()->allianceId);
}

void MapNodeSelf::init() {
    BuffQueueInfoMgr& buffs = BuffQueueInfoMgr::get();
    // Both listeners are narrowed to the one buff that stands for the shield; other buffs do not
    // touch the city.
    listen(buffs, BuffQueueInfoMgr::EVT_TYPE_BUFF_START.of(GameCfg::ENERGY_COVER_ID), [] { setOwnProtection(true); });
    listen(buffs, BuffQueueInfoMgr::EVT_TYPE_BUFF_FINISH.of(GameCfg::ENERGY_COVER_ID), [] { setOwnProtection(false); });
}

void MapNodeResLoc::init() {
    uiIcon_ = add<Sprite>();
    uiIcon_->setPosition(kCentre);
    uiOccupationIcon_ = add<Sprite>("homeWorldOccupy.png");
    uiOccupationIcon_->setName("occupation");
    uiOccupationIcon_->setPosition(kCentre);
    uiOccupationIcon_->setVisible(false);

    const auto frame = add<Sprite>("homePageLvlFrame.png");
    REL::toParent(H::Center, V::Bottom, frame);
    uiLv_ = add<XMLLabel>("", CssStyles::default20, Size{}, H::Center, V::Middle);
    // The negative margins let the label reach 2 pixels beyond the frame.
    REL::relOther(uiLv_, frame, -kLevelOverhang, -kLevelOverhang);
}

void MapNodeResLoc::updateView() {
    uiIcon_->setSpriteFrame(world::pictureOf(getData()));
    uiLv_->setString(getData().lvl);
}

void MapNodeBorder::init() {
    // The base constructor has already set the size of a cell, so the shade covers it whole.
    add<ColorLayer>(kBorderShade, getContentSize());
}

}  // namespace morvask
