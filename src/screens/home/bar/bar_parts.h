#pragma once

#include "screens/home/home_page_manager.h"
#include "ui/buttons/button.h"
#include "ui/windows/route_table.h"

/// What the bars of the home page have in common.
namespace morvask {

/// How long each bar takes to slide in, and how far beyond its own extent it starts.
inline constexpr double kEnterEffectTime = 0.5;
inline constexpr double kEnterEffectGap = 10;
/// The side columns, inward from their top corners of the screen.
inline constexpr Vec2 kColumnPlace{-2, 118};
/// Fits the glow of a large icon to a BarButton.
inline constexpr double kIconGlowScale = 0.66;

/// A square shortcut at the side of the screen. A count or a countdown can be written along its lower edge.
class BarButton : public Button {
public:
    /// `pressed` is laid over the picture while a finger is on it.
    BarButton(std::string name, const std::string& image, const std::string& pressed = "barOfNormalPressDown.png");

    void setCaption(const std::string& text);

private:
    void onHighlightChanged() override;

    Handle<Node> pressedFrame_;
    Handle<XMLLabel> caption_;
};

/// Opens a route with its defaults: `button->onClick(this, &follow<routes::Mail>)`.
template <class Route>
void follow() {
    open(Route{});
}

/// "01:02:05"; a time that has passed reads "00:00:00".
std::string countdownText(double seconds);

/// Makes `part` exist just while it is due.
template <class T, class F>
void keepWhile(bool isDue, Handle<T>& part, F create) {
    if (isDue && !part) part = create();
    if (!isDue && part) part->removeFromParent();
}

/// Puts the red dot on a button, centred `inset` within its top right corner, or takes it off.
void showPromptTag(const Handle<Node>& button, bool isDue, double inset);

/// Adds an effect, which may be missing, over the centre of an icon.
Handle<Node> addGlow(const Handle<Node>& icon, NodePtr effect, double scale);

/// Moves `part` away by `offset`, and back so that it arrives as the base's entry zoom ends. Until that end `shield`
/// swallows the touches between its buttons.
void joinEntryEffect(Widget& shield, const Handle<Node>& part, Vec2 offset);

}  // namespace morvask
