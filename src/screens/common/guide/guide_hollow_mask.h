#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/sprite.h"
#include "screens/common/guide/guide_float_tip_box.h"
#include "ui/hollow_mask.h"

namespace morvask {

/// How a step points at a control. Offsets run from the control's centre.
struct GuidePointer {
    struct Circle {
        Vec2 offset;
        double scale = 1;
    };

    /// The opening; without points it is the control's box.
    HollowMask::Polygon offsetPts;
    /// Only its height counts: how far the arrow stands off the centre. Without it the arrow points at the control's
    /// top or bottom edge.
    std::optional<Vec2> arrowOffset;
    std::optional<Vec2> arrowCenterOffset;
    /// Shown beside the arrow, unless it is blank.
    std::string floatTipText;
    std::optional<Circle> circleInfo;
};

/// The guide's veil, with an arrow, a turning circle and a small tip that point at the one control to tap. The opening
/// follows the control every frame; a control that keeps still costs its box and its list's view a frame.
class GuideHollowMask : public HollowMask {
public:
    static constexpr const char* kArrowImage = "res/images/guide/guideArrow.png";
    static constexpr const char* kCircleImage = "res/images/guide/guideCircle.png";

    /// Stops following, and shows these openings; without any, it hides the arrow, the circle and the tip too.
    void showAreas(std::vector<Polygon> areas);
    /// Where a control that has gone may be found again: a page made anew, a list refilled, offers a new one for the
    /// same purpose.
    using Finder = std::function<Handle<Node>()>;

    /// Keeps the opening on the control, from the next frame on. When the control goes, the opening moves to what
    /// `findAgain` gives; without that, all stays as it is.
    void hollowTriggerObj(Handle<Node> control, GuidePointer pointer, Finder findAgain = {});

    /// Rotation 0 stands the arrow above the point, pointing down; 180 below it, pointing up; 270 left of it, pointing
    /// right; 90 right of it, pointing left.
    void showGuideArrow(Vec2 point, double rotation, const std::string& tipText);
    /// Also hides the circle.
    void hideGuideArrow();
    void showGuideCircle(Vec2 centre, double scale);
    void hideGuideCircle();
    void showFloatTipBox(const std::string& text, Vec2 point, double rotation);
    void hideFloatTipBox();
    /// Lets go of the arrow, the tip and the circle, when the guide ends.
    void releaseAll();

    /// The control whose opening it keeps, while it keeps one: the one asked for, or the key that leads back to it.
    Handle<Node> followed() const { return hollowAct_ ? control_ : nullptr; }
    Handle<Sprite> arrow() const { return uiGuideArrow_; }
    /// Where the arrow is drawn now, without the blank beside its outline; none while it is not shown.
    std::optional<Rect> arrowOutline() const;
    Handle<Sprite> circle() const { return uiGuideCircle_; }
    /// Empty while it is not shown.
    Handle<GuideFloatTipBox> floatTip() const;
    /// Whether the arrow has come to where it points from, and its tip is shown: the pointer as the player reads it.
    bool hasArrived() const { return arrived_; }
    /// Where the arrow points from and its rotation, once it has been placed.
    std::optional<std::pair<Vec2, double>> arrowPlacing() const {
        if (!arrowRest_) return std::nullopt;
        return std::pair{*arrowRest_, arrowTurn_};
    }

private:
    void onExit() override;
    /// A touch outside the openings, which the veil keeps.
    void onTouchEnded(Vec2 screenPoint) override;
    void follow();
    /// Whether what holds the control is still on its way: the control may move yet, or its neighbours come.
    bool isArriving() const;
    /// With the controls logged: the button nearest the opening that the veil keeps from a finger, another of the
    /// control's window or bar where there is one, for a tool that checks that a tap there does nothing.
    void logControlBeside() const;
    /// As `showGuideArrow`, with an approach of that many seconds; with none, the arrow is there at once.
    void pointArrow(Vec2 point, double rotation, const std::string& tipText, double approachSeconds);
    Vec2 arrowPoint(const Rect& box, double rotation) const;
    /// The arrow stands on the side with more room, but a tip must not lie on the pop-up that holds the control,
    /// over the question it asks: where the other side keeps it clear, it goes there; where neither does, the tip
    /// goes on past the pop-up's edge on a side that has room for it beyond.
    double sideClearOfPopUp(const Rect& box, double rotation);
    /// Whether the arrow on that side lies on a line of text of the pop-up that holds the control, besides its own.
    bool liesOnPopUpText(const Rect& box, double rotation);
    struct Placing {
        double rotation = 0;
        Vec2 point;
        bool fits = false;
        /// What the arrow lies on: the control's own caption, other buttons.
        int cover = 0;
    };
    /// Outside a pop-up the arrow stands off the control's own caption (a building's name over its picture) where
    /// the tip still fits beyond; where it would lie on that caption or on another button
    /// (the same control of the next row) all the same, it goes to the other side if it lies on nothing there, else
    /// beside the control, pointing across at it.
    /// `drawnSide` is the side of the arrow on show, when it looks again.
    Placing placeBesideNeighbours(const Rect& box, double roomier, std::optional<double> drawnSide);
    struct TipPlace {
        /// Where the bubble stands, as `GuideFloatTipBox::setCoordinate` takes it.
        Vec2 point;
        /// How much of the texts and buttons around the tip and its skip button cover.
        double cover = 0;
        /// The width of its lines where it breaks the text, else 0.
        double lineWidth = 0;
        GuideFloatTipBox::SkipSide skipSide = GuideFloatTipBox::SkipSide::AwayFromEdge;
        /// How far it stands off the arrow, where nothing within the arrow's reach was clear.
        double gap = 0;
    };
    /// What a tip keeps off, with what it weighs under the bubble and under its skip button.
    struct TipMark {
        Rect box;
        double underBubble = 0;
        double underSkip = 0;
        /// Whether the tip keeps its clearance off it, as off all that is drawn to be read or tapped.
        bool isDrawn = true;
        /// What it weighs the more where the bubble itself, not only its clearance, lies on it.
        double overBubble = 0;
        /// Whether it is another button than the control, which the bubble keeps a little off.
        bool isOtherKey = false;
        /// Whether that button looks as the control does, as the same key of another row.
        bool isLikeControl = false;
        bool operator==(const TipMark&) const = default;
    };
    /// What a tip's place was found for.
    struct TipQuery {
        std::string text;
        Vec2 point;
        double rotation = 0;
        Rect arrow;
        Size screen;
        bool inPopUp = false;
        std::vector<TipMark> marks;
        bool operator==(const TipQuery&) const = default;
    };
    /// A tip that would lie on a text, a button, a badge named "levelBadge" or the control itself slides sideways, as
    /// far as it still spans the arrow's line, to where it lies on least: buttons weigh most, then its skip on a text
    /// or the bubble on a text of the list's row that holds the control, then the bubble on another text. Outside a
    /// pop-up, where that still lies on something, it may stand beside the arrow instead, level with the arrow or the
    /// control, near it or farther off; where all of that does, anywhere on the screen off the arrow where it lies on
    /// less, the nearer the better; one that stands much nearer to a key that looks as the control does than to its
    /// arrow reads as that key's, and stands there only where all else near lies on more. What stands within a few
    /// pixels of the tip counts as lain on; pictures count, but for backdrops and what moves by itself, and what a
    /// window covers does not. Where it has room the bubble keeps a little in from the screen's sides, and a long tip
    /// may break into two or three lines. Its skip button may take the bubble's other side where it lies on less there.
    /// Where both arrows lie clear, the tip's side is the one on which it lies on less.
    TipPlace tipPlace(const std::string& text, Vec2 point, double rotation, const Rect& arrow);
    /// What a place weighs: what the tip lies on there, and how far it stands off the arrow.
    static double costOf(const TipPlace& place);
    /// The side and the point of the arrow for the control's box, and where the tip begins.
    Placing placeArrow(const Rect& box, std::optional<double> drawnSide = std::nullopt);
    /// The arrow's box at rest and at the far end of its bob.
    Rect arrowBox(Vec2 point, double rotation);
    struct TipSpot {
        Vec2 point;
        /// 0 lays the bubble above the point, 180 below it.
        double rotation = 0;
    };
    /// Where the tip begins for an arrow at that point: beyond an upright arrow's far end, over or under one that
    /// stands beside its control, where it lies on less.
    TipSpot tipSpot(Vec2 point, double rotation);
    void forgetDrawn();
    /// Where the control stands on the screen, and the part of the screen where it shows: what the opening, the arrow
    /// and the circle are placed from. A list's view that grows, or moves under a row that keeps its place, changes the
    /// latter alone.
    struct Framing {
        Rect box;
        /// None where nothing clips it.
        std::optional<Rect> sight;
        bool operator==(const Framing&) const = default;
    };
    Sprite& arrowSprite();
    /// As drawn, scale and all.
    double arrowHeight();

    /// The control asked for and how, and the one that the opening lies on now, with how it is pointed out.
    Handle<Node> wanted_;
    GuidePointer wantedPointer_;
    Handle<Node> control_;
    GuidePointer pointer_;
    Finder findAgain_;
    std::optional<ActionId> hollowAct_;
    std::shared_ptr<Sprite> arrowKeep_;
    Handle<Sprite> uiGuideArrow_;
    Handle<Sprite> uiGuideCircle_;
    std::shared_ptr<GuideFloatTipBox> uiFloatTipBox_;
    std::shared_ptr<GuideFloatTipBox> tipGauge_;
    /// The places last found, with what each was found for.
    std::vector<std::pair<TipQuery, TipPlace>> tipPlaces_;
    /// Where the control stood, and what of it showed, when the opening was made on it.
    std::optional<Framing> opened_;
    /// Whether the arrow is placed on the control, or on its way there.
    bool isPointing_ = false;
    bool arrived_ = false;
    /// What the last frame drew: the control's box and what of it showed, and the tip.
    std::optional<Framing> drawn_;
    std::string drawnTip_;
    Vec2 openingMiddle_;
    /// Where the tip begins when it does not begin at the arrow's end.
    std::optional<double> tipStart_;
    Placing drawnPlacing_;
    /// Where the arrow points from, and its rotation, once it has been shown.
    std::optional<Vec2> arrowRest_;
    double arrowTurn_ = 0;
    int stillFrames_ = 0;
    /// How long the arrow has waited for the control and what lies around it to come to rest.
    int unsettledFrames_ = 0;
};

}  // namespace morvask
