#pragma once

#include "game/world/world_map_mgr.h"
#include "screens/world/map/map_geometry.h"
#include "screens/world/world_map_view.h"
#include "support/client_test.h"
#include "support/world_test.h"
#include "ui/windows/route_table.h"

namespace morvask::test {

/// The whole client, on the world map.
class WorldScreenTest : public ClientTest, public WorldFinder {
protected:
    /// Longer than a marker's blink, a toast, a fade, or the opening or closing of a pop-up or window.
    static constexpr double kRestSeconds = 1.5;

    WorldScreenTest() : WorldFinder{static_cast<ServerRig&>(*this)} {}

    void enterWorld(PixelSize screen = kShortScreen) {
        play(screen);
        HomePageLink::get().switchViewToWorld();
        rest();
    }

    void rest() { runFor(kRestSeconds); }
    void tapAndRest(const Target& target) {
        tap(target);
        rest();
    }

    WorldMap& map() const { return *all<WorldMap>().at(0); }
    void look(MapCell cell) {
        map().toCoordinate(cell);
        rest();
    }
    Vec2 onScreen(MapCell cell) const {
        return all<MapGrid>().at(0)->convertToWorldSpace(mapGeometry::coordinateMap2Device(cell));
    }
    /// Brings a cell to the centre, and taps it.
    void visit(MapCell cell) {
        look(cell);
        tapAndRest(onScreen(cell));
    }

    /// Changes the player on the server, and lets the client see it.
    void given(const std::function<void(devserver::Player&)>& work) {
        change(work);
        relogin();
        rest();
    }

    /// The sprites of a frame that are shown.
    std::vector<Handle<Sprite>> spritesOf(const std::string& frame) const {
        std::vector<Handle<Sprite>> sprites = all<Sprite>();
        const FramePtr picture = SpriteFrameCache::get().picture(frame);
        std::erase_if(sprites, [&](const Handle<Sprite>& sprite) { return sprite->getSpriteFrame() != picture; });
        return sprites;
    }
};

}  // namespace morvask::test
