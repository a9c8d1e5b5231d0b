#pragma once

#include <string>
#include <utility>

#include "engine/widgets/image_view.h"
#include "ui/buttons/button.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The small bubble beside the guide's arrow, with a button that offers to skip the guide.
class GuideFloatTipBox : public Layout {
public:
    GuideFloatTipBox();

    /// The size of the bubble's type: a text in a larger one is a title or a name.
    static constexpr double kTypeSize = *CssStyles::default24.size;

    /// Which side of the bubble its skip button takes: the one away from the nearer edge of the screen, or the other.
    enum class SkipSide { AwayFromEdge, TowardsEdge };

    /// Rotation 0 lays the bubble above the point, 180 below it. The bubble stays within the screen's width, and its
    /// skip button keeps to the side away from the nearer edge unless told otherwise. With a `lineWidth` the text
    /// breaks into lines of that width, centred; without it, it stands on one line.
    void setCoordinate(const std::string& text, Vec2 point, double rotation, double lineWidth = 0,
                       SkipSide side = SkipSide::AwayFromEdge);
    /// The width of the text as last laid out.
    double textWidth() const;

    Handle<Button> skipButton() const { return uiSkipButton_; }
    /// Where the bubble and its skip button would stand, with the text it holds now, if it were placed at this point.
    std::pair<Rect, Rect> boxesAt(Vec2 point, double rotation, SkipSide side = SkipSide::AwayFromEdge) const;

private:
    void skipButtonHandler();

    Handle<ImageView> uiBack_;
    Handle<XMLLabel> uiText_;
    Handle<Button> uiSkipButton_;
};

/// Asks whether to skip the rest of the guide, above the guide's veil; `confirmed` runs on a yes.
void askToSkipGuide(Callback<> confirmed);

}  // namespace morvask
