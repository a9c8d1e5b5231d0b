#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/id.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/alliance/alliance_manager.h"
#include "protocol/return_code.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

// What the alliance windows share: how they answer a reply, show another player's text, and lay out their rows.
namespace morvask::alliance {

inline constexpr double kSuccessSeconds = 1.5;
/// Between the rows of the alliance's lists.
inline constexpr double kRowGap = 10;

/// The measures that the alliance's pages and pop-ups share.
namespace layout {
inline constexpr double kMargin = 10;
inline constexpr double kCaptionHeight = 40;
inline constexpr double kLineHeight = 40;
inline constexpr double kTextInset = 8;
/// A details pop-up's edge, its two columns, and its declaration.
inline constexpr double kCanvasInset = 24;
inline constexpr double kHalfWidth = 237;
inline constexpr Size kDeclarationFrame{474, 200};
}  // namespace layout

/// A refused request: its state's text, for a second.
void showFailure(ReturnCode state);
/// A request done: a longer toast on the running scene, so that it outlives a pop-up that closes with it.
void showSuccess(const std::string& text, double seconds = kSuccessSeconds);

/// A text that a player wrote, as typed, made safe to go into markup or a text's argument.
std::string typed(const std::string& text);
/// "ug672" for a leader and so on; any post that is not known reads as a member.
std::string postName(int post);

MyAllianceInfo& mine();
/// An id's number, for names and logs.
inline std::int64_t idNumber(std::int64_t id) {
    return id;
}
template <class Tag>
std::int64_t idNumber(Id<Tag> id) {
    return id.number();
}
bool isMember();

/// A one-line label whose box has its lower left corner at `at`.
Handle<XMLLabel> addText(Node& parent, const std::string& text, Size size, Vec2 at, H align = H::Center,
                         const CssStyle& style = CssStyles::default22);

/// Sets a player's name into a narrow cell of a row: a long one takes a smaller size rather than run into the next
/// cell.
void showName(XMLLabel& cell, const std::string& name);

/// Captions whose centres stand at the given x, over a row's columns.
struct Column {
    const char* key;
    double centreX;
    double width;
};
void addCaptions(Node& parent, const std::vector<Column>& columns, double y, double height = 36,
                 const CssStyle& style = CssStyles::yellow24);

/// A dark layer over a row that cannot be used yet, which takes every touch and says why.
class LockCover : public Layout {
public:
    static constexpr int kOpacity = 140;

    explicit LockCover(Size size) : Layout{size} {}
    void setText(const std::string& text);
    std::string text() const;
    /// Moves the badge off the row's middle, to this height, so that the row's dimmed title stays readable.
    void setBadgeMiddle(double y);

private:
    void init() override;

    Handle<XMLLabel> text_;
    Handle<ImageView> badge_;
};

/// The window that `node` stands in, so that a pop-up shown on it goes when it closes; empty for none.
Handle<Node> windowOf(Node& node);

/// Shows a content under a title, without buttons, over `parent` or the running scene; a touch beside it closes it.
Handle<MUIAlter> showContent(NodePtr content, const std::string& title, const Handle<Node>& parent,
                             bool hasCloseButton = false, Callback<AlterFlag> closed = {});

/// The nearest node above `node` of that kind, if any.
template <class T>
T* enclosing(Node& node) {
    for (Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (auto* found = dynamic_cast<T*>(parent)) return found;
    }
    return nullptr;
}

}  // namespace morvask::alliance
