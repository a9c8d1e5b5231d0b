#pragma once

#include <array>
#include <memory>

#include "engine/nodes/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/page_view.h"
#include "game/accessory/slot_box.h"
#include "ui/text/xml_label.h"

namespace morvask {

class AccessorySystemWindow;

namespace slot {

/// One slot of a class: locked, empty, fillable from the warehouse, holding an accessory, or fillable from a
/// blueprint. A red dot marks a slot that could be filled now; a tap opens what the slot's state calls for.
class AccessoryItem : public Layout {
public:
    enum class State { Locked = 1, Empty = 2, FreeFits = 3, Installed = 4, BlueprintFits = 5 };
    static constexpr Size kSize{100, 100};

    AccessoryItem(int airType, int slotType, Handle<AccessorySystemWindow> window)
        : Layout{kSize}, airType_{airType}, slotType_{slotType}, window_{std::move(window)} {}

    State state() const { return tag_; }
    void refreshData();

private:
    void init() override;
    void tapped();

    int airType_;
    int slotType_;
    Handle<AccessorySystemWindow> window_;
    State tag_ = State::Locked;
    /// The best blueprint held for the slot, in `BlueprintFits`.
    int blueSid_ = 0;

    Handle<ImageView> back_;
    Handle<Sprite> lock_;
    Handle<XMLLabel> unlockLevel_;
    Handle<Sprite> redTip_;
    Handle<Sprite> reformBadge_;
    Handle<XMLLabel> reformText_;
    Handle<Sprite> levelBadge_;
    Handle<XMLLabel> levelText_;
};

}  // namespace slot

/// One aircraft class: its name, its tier-4 aircraft, its six slots in a ring and what they add up to. The page is
/// empty until it is built, when it first comes in sight.
class PageItem : public Layout {
public:
    PageItem(Size size, int airType, Handle<AccessorySystemWindow> window)
        : Layout{size}, airType_{airType}, window_{std::move(window)} {}

    int airType() const { return airType_; }
    void build();
    bool isBuilt() const { return isBuilt_; }
    void refreshBottomData();
    void updateAircraft();

private:
    void init() override;
    void initWidget();
    void addSlotItem();
    void initBottom();

    int airType_;
    Handle<AccessorySystemWindow> window_;
    Handle<Node> airIcon_;
    std::array<Handle<XMLLabel>, 6> values_;
    bool isBuilt_ = false;
};

/// The four classes on a carousel without end: class 4 comes before class 1. At rest the shown class stands on page
/// 1, between its neighbours. A class's page is built when a turn or a drag first brings it in sight.
class AccessoryInfoView : public Layout {
public:
    AccessoryInfoView(Size size, Handle<AccessorySystemWindow> window) : Layout{size}, window_{std::move(window)} {}

    /// The class shown.
    int shownClass() const { return order_[1]; }
    /// As the arrows do: one class on, or one back.
    void turn(int step);

private:
    void init() override;
    void addSwitch();
    void addPageView();
    void addPageBtn();
    /// Puts the pages back around the one that the carousel came to rest on.
    void sroll(int index);
    void buildPagesInSight();
    void refreshSwitch();
    void placePages();

    Handle<AccessorySystemWindow> window_;
    Handle<PageView> pageView_;
    /// The classes on pages 0 to 3.
    std::array<int, 4> order_{4, 1, 2, 3};
    /// By class; held here too, as the pages leave the carousel while they are put in order.
    std::array<std::shared_ptr<PageItem>, 4> pageItem_;
    std::array<Handle<Sprite>, 4> swithItems_;
    Handle<Sprite> switchBottom_;
    int index_ = 1;
    int pageTag_ = 1;
};

}  // namespace morvask
