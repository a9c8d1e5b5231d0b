#pragma once

#include <cstdint>

#include "engine/widgets/layout.h"
#include "ui/popups/alter_options.h"

namespace morvask {

/// The base of all pop-ups: a layer over the whole screen with a body in its centre, which opens and closes with an
/// effect. There is no queue: pop-ups stack by z order and each closes by itself. One is shown only once.
///
/// `addChild` adds to the content area. A kind builds its parts and content in `init`.
class AbstractAlter : public Layout, public EventDispatcher {
public:
    static constexpr Event<AbstractAlter&> EVT_ON_ENTER{"onEnter"};
    static constexpr Event<AbstractAlter&> EVT_ON_EXIT{"onExit"};

    /// Stops taking touches at once and leaves the scene 0.3 s later.
    void hide();
    /// For a content's own buttons: closes the pop-up that `content` is part of, if there is one.
    static void hideAround(Node& content, bool isNotCallback = false);

    /// The text area, the caller's node, or the scroll view around a node that is larger than the screen.
    Handle<Node> getContent() const { return uiContent_; }
    /// Where the body stands on the screen, as it is drawn now.
    Rect bodyBox() const { return uiAlterContainer_->getWorldBox(); }

    /// Whether it takes the touches over the screen, and is not on its way out: a toast does not.
    bool isStanding() const { return !isClosing_ && isTouchEnabled(); }

    /// The pop-up that `node` is part of, if any.
    static AbstractAlter* around(Node& node);
    /// Whether a pop-up that dims the screen (any but a toast) stands under `root`, until it has left the scene.
    static bool isShownUnder(const Node& root);
    /// Whether a pop-up below the node is on its way in or out.
    static bool isInMotionUnder(const Node& root);
    /// The pop-up that dims the screen under `root` and opened whole last, while it stays, if any.
    static const AbstractAlter* frontUnder(const Node& root);

    /// With the controls logged: where its buttons and its other controls stand now.
    void logControls() const;

protected:
    /// How a kind differs, unless the options say otherwise.
    struct Defaults {
        CloseMethod closeMethod;
        const char* sound;
        bool isMask = true;
    };

    AbstractAlter(AlterOptions options, const Defaults& defaults);

    /// Makes a pop-up and lays it over the whole of `parent`, or of the running scene.
    template <class Kind>
    static Handle<Kind> open(AlterOptions options, const Handle<Node>& parent) {
        return hostOf(parent).addOwnChild(make<Kind>(std::move(options)));
    }

    const AlterOptions& options() const { return data_; }
    const Handle<Layout>& body() const { return uiAlterContainer_; }

    /// Makes the content and gives its size. A text is laid out in `frame`, which grows with it and scrolls from
    /// `maxTextHeight` on, by default the screen's height.
    Size updateCentent(Size frame, std::optional<double> maxTextHeight = {});
    /// Sizes the content area, puts the content at its top centre, and makes the body that much larger.
    void setContainerSize(Size size, double sideMargin, double topMargin, double bottomMargin);
    /// Closes with a result for the callback.
    void finish(AlterFlag flag);

    Node& childHost() override { return *uiContainer_; }
    void onEnter() override;
    void onExit() override;

private:
    static Node& hostOf(const Handle<Node>& parent);
    /// How the log names it: by its content's name, where that has one.
    std::string shownName() const;
    /// For the log: how a player closes it.
    const char* closingWay() const;

    void applyCloseMethod();
    Handle<Node> addText(const std::string& text, Size frame, double maxHeight);
    Handle<Node> addNode(NodePtr node);

    AlterOptions data_;
    CloseMethod closeMethod_;
    AlterFlag flag_ = FLAG_NO;
    bool isClosing_ = false;
    bool isOpening_ = false;
    /// When it opened whole, counted over all pop-ups; 0 before.
    std::uint64_t shownOrder_ = 0;

    Handle<Node> uiMask_;
    Handle<Node> uiEffContainer_;
    Handle<Layout> uiAlterContainer_;
    Handle<Layout> uiContainer_;
    Handle<Node> uiContent_;
};

}  // namespace morvask
