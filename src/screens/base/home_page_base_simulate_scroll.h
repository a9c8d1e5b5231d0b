#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace morvask {

/// Moves and zooms a large content node inside its parent, the frame, and keeps the frame covered. It reads no touches
/// and does not clip. The content is anchored at its bottom left corner.
class HomePageBaseSimulateScroll : public Owner {
public:
    explicit HomePageBaseSimulateScroll(Handle<Node> content);

    Node& getContainer() const { return *container_; }
    double getScrollScale() const { return container_->getScaleX(); }
    /// By how much the scaled content is larger than the frame.
    Vec2 getDistance() const;

    /// The limits apply from the next zoom step on.
    void setMinScale(double scale) { min_ = scale; }
    void setMaxScale(double scale) { max_ = scale; }
    /// Zooms about the content's bottom left corner, and gives the part of `delta` that the limits allowed.
    double setScrollScale(double delta);
    /// The same, but the content point `pinned` ends at the screen point `centre`, as far as the edges allow.
    double zoomAbout(double delta, Vec2 pinned, Vec2 centre);
    /// False when the content lies against an edge on both axes.
    bool addScrollPosition(Vec2 distance);

    /// A finger has gone down: stops a glide and forgets the last move.
    void endRecordSlidAction();
    /// The finger's last move.
    void setDelta(Vec2 delta);
    /// The last finger has left: the content glides on, unless the finger was slow or had come to rest.
    void startRecordSlidAction();
    /// `hook` hears the distance that each step of a glide asked for.
    void registerAutoElidEvent(Callback<Vec2> hook) { moveCallBack_ = std::move(hook); }
    /// `hook` hears that the content has come to rest once the fingers left it: at once, or where its glide ends.
    void registerRestEvent(Callback<> hook) { restCallBack_ = std::move(hook); }

private:
    struct Glide {
        Vec2 direction;
        double speed = 0;
    };

    void slidUpdate();

    Handle<Node> container_;
    double min_ = 0.7;
    double max_ = 1.75;
    Vec2 delta_;
    double deltaAge_ = 0;
    std::optional<Glide> glide_;
    Callback<Vec2> moveCallBack_;
    Callback<> restCallBack_;
};

}  // namespace morvask
