#pragma once

#include "base/scheduler.h"
#include "screens/home/bar/bar_parts.h"

namespace morvask {

/// The fold-out column at the right edge, with a shortcut to each queue: resource buffs, battle buffs, research,
/// production and building. Research and production join once their buildings stand. It places itself on the screen.
class HomePageRightBar : public Layout {
public:
    HomePageRightBar() { setName("rightBar"); }

private:
    struct Shortcut {
        Handle<BarButton> icon;
        Handle<Node> smoothEffect;
    };

    void init() override;
    void registerPublicEvent();
    Handle<BarButton> addIcon(const char* name, const char* image, void (*onTap)());
    /// Adds the research and production icons that are due; true when it added one.
    bool addUnlockedIcons();
    /// Those that exist, from the top.
    std::vector<Handle<BarButton>> icons() const;
    /// Slot 0 is the main button's.
    Vec2 slotPlace(int slot) const;

    void onShowEvent();
    void onHideEvent();
    /// Brings the icons of the open column to their slots.
    void spreadIcons();

    void updateAllState();
    void updateTexts();
    void updateSmoothRemind();

    bool isOpen_ = false;
    Handle<ImageView> mainBtn_;
    Handle<BarButton> resourceBuff_;
    Handle<BarButton> battleBuff_;
    Shortcut tech_;
    Shortcut plane_;
    Shortcut bld_;
    Timer smoothPoll_;
};

}  // namespace morvask
