#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/services_test.h"
#include "ui/toolkit.h"

namespace morvask::test {

inline constexpr PixelSize kShortScreen{640, 960};
inline constexpr PixelSize kTallScreen{640, 1136};

/// Plays the running scene as a player would: fingers go through the real hit testing, and time moves by frames.
///
/// It fails the test by itself when a text shows "??"; the rig's log does so on errors and missing resources. A fixture
/// derives from a ServicesRig and from this, and calls `stepFrame` from its `step`.
class Stage {
public:
    /// What a gesture aims at: a screen point, a node, or the name or text of a node that is shown.
    class Target {
    public:
        Target(Vec2 point) : point_{point} {}
        Target(double x, double y) : point_{Vec2{x, y}} {}
        Target(const char* nameOrText) : words_{nameOrText} {}
        Target(std::string nameOrText) : words_{std::move(nameOrText)} {}
        template <class T>
        Target(const Handle<T>& node) : node_{node} {}

    private:
        friend class Stage;

        std::optional<Vec2> point_;
        std::string words_;
        Handle<Node> node_;
    };

    explicit Stage(ServicesRig& rig) : rig_{rig} {}
    virtual ~Stage() = default;

    /// Starts an offscreen engine and the toolkit with an empty scene, anew if they run. Not for a test that starts the
    /// application, which brings its own.
    void startStage(PixelSize screen = kShortScreen);
    void stopStage();
    void stepFrame();

    Scene& scene() const { return runningScene(); }

    /// The shown nodes with this name, else with this text, else whose text holds it; back to front.
    std::vector<Handle<Node>> findAll(std::string_view nameOrText) const;
    /// The first of them that a finger would reach, else the last. Throws, listing what is shown, when there is none.
    Handle<Node> find(std::string_view nameOrText) const;
    template <class T>
    Handle<T> find(std::string_view nameOrText) const {
        return &dynamic_cast<T&>(*find(nameOrText));
    }
    /// The shown nodes of one class, back to front.
    template <class T>
    std::vector<Handle<T>> all() const {
        std::vector<Handle<T>> found;
        for (Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.emplace_back(match);
        }
        return found;
    }

    /// Whether a finger at the centre of this node would press it, a widget in it or the widget it is in.
    static bool isReachable(const Handle<Node>& node);
    /// Whether that point of the node is drawn: the node and its parents are shown, the point is on screen and no
    /// clipping parent cuts it off. Another node may still cover it.
    static bool isShownAt(const Handle<Node>& node, Vec2 point);

    /// All texts that are not hidden, those scrolled out of view included; back to front, without markup.
    std::vector<std::string> texts() const;
    /// The texts in and below one node, joined by spaces.
    std::string textOf(const Target& target) const;
    /// Whether some text holds these words: `EXPECT_TRUE(shows("Gold"))`.
    testing::AssertionResult shows(std::string_view words) const;
    /// Fails the test for each text, rich or plain, that is shown wider than its box, or higher but for the blank above
    /// and below its lines; and for each that a clipping parent or the screen's edge cuts, but where the player has
    /// scrolled a list across it and can scroll on to see it whole. `where` names the view in the message.
    void expectTextsFit(std::string_view where) const;
    /// Fails the test for each text on show that holds a character its font cannot draw: the typeface shows it as an
    /// empty box, as it does Chinese when the system has no font with ideographs, and a bitmap font leaves it out.
    void expectEveryLetterDrawn(std::string_view where) const;
    /// Fails the test for two texts drawn on each other, for a text across a named picture, for the plates of two texts
    /// on each other, and for two buttons that a finger reaches and that reach into each other's middle, in one window
    /// or pop-up; but where the layout means a node to overlap (`overlaps`). Fails too for a button or a picture that
    /// runs past the screen's edge, but for what spans the screen and what the player drags, and for a page's button
    /// that rises over the line under its tabs.
    void expectNoOverlaps(std::string_view where) const;
    /// Fails the test for each button that a finger reaches and that lies on a line of text of its own window or
    /// pop-up which is not its caption: an arrow over a paragraph, a button against a sentence.
    /// Fails too for a text that runs up against such a button from the side, in its row: a time in a list's row a
    /// few pixels short of the row's key. Not for a price set above its key, nor a line under it.
    void expectNoButtonOnText(std::string_view where) const;
    /// Fails the test for each word on show that is a text key of the language files, shown as it stands rather than
    /// the text it names.
    void expectNoTextKeys(std::string_view where) const;
    /// All the checks above at once, as a player reads a view: its texts fit and are drawn whole, none is a raw key,
    /// nothing lies on anything else, and no button sits on a text or runs into one.
    void expectReadsWell(std::string_view where) const;

    /// Each of these first scrolls a node into view, and ends with a frame. Aimed at a node, they throw, saying why,
    /// when the finger would not reach it: it is hidden, disabled, off screen or outside what a clipping parent shows,
    /// or the finger lands on something else that covers it, such as a pop-up. Only reading a covered node is fine.
    void tap(const Target& target);
    void hold(const Target& target, double seconds);
    /// The finger rests before it lifts, so nothing glides on.
    void drag(const Target& target, Vec2 distance);
    void fling(const Target& target, Vec2 distance);
    /// Two fingers, left and right of the target, change their distance.
    void pinch(const Target& centre, double fromDistance, double toDistance);
    void wheel(const Target& target, double notches);

    /// The single steps of a gesture.
    void press(const Target& target, int finger = 0);
    void moveTo(Vec2 point, int finger = 0);
    void release(int finger = 0);

    /// Into the field that has the focus.
    void type(std::string_view text);
    void pressKey(EditKey key);
    /// Taps a field and replaces its text. The field keeps the focus.
    void fillIn(const Target& field, std::string_view text);
    void pressBack();

    /// Saves the screen as build/screens/NAME.png.
    void screenshot(const std::string& name);
    Color pixelAt(Vec2 point);

private:
    std::vector<Node*> shownNodes() const;
    Handle<Node> nodeOf(const Target& target) const;
    /// Where a finger goes for the target, and the node it aims at, if any.
    struct Aim {
        Vec2 point;
        Handle<Node> node;
    };
    /// Scrolls the node into view. Throws when no finger could reach it: hidden, disabled, off screen or clipped.
    Aim aimAt(const Target& target) const;
    Vec2 aim(const Target& target) const;
    void slide(const Target& target, Vec2 distance, double rest);
    void checkTexts();

    ServicesRig& rig_;
    std::optional<Engine> engine_;
    std::optional<Toolkit> toolkit_;
    std::map<int, Vec2> fingers_;
    int frames_ = 0;
    bool checksTexts_ = true;
};

/// A test of nodes, widgets or windows that need no game: services, engine and toolkit run, with an empty scene.
class StageTest : public ServicesTest, public Stage {
public:
    void step() override { stepFrame(); }

protected:
    StageTest() : Stage{static_cast<ServicesRig&>(*this)} { startStage(); }
    /// The scene goes while the members of the test, which its nodes may use, are still there.
    void TearDown() override { stopStage(); }
};

}  // namespace morvask::test
