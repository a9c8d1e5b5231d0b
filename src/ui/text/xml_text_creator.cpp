#include "ui/text/xml_text_creator.h"

#include <span>

#include "base/log.h"
#include "base/string_utils.h"
#include "engine/nodes/label.h"
#include "ui/text/inline_graphics.h"
#include "ui/text/markup_style.h"

namespace morvask {
namespace {

/// A label made exactly as wide as its text must not wrap over a rounding error.
constexpr double kWidthTolerance = 1e-6;

/// Lies over an element and reports the touches on it.
class LinkArea : public Node, public TouchTarget {
public:
    LinkArea(Size size, std::string event, LinkHandler handler)
        : event_{std::move(event)}, handler_{std::move(handler)} {
        setContentSize(size);
    }

private:
    TouchClaim touchBegan(const Touch& touch) override {
        if (!containsWorldPoint(touch.location)) return TouchClaim::Pass;
        handler_(LinkPhase::Began, event_, touch);
        return TouchClaim::Swallow;
    }
    void touchMoved(const Touch& touch) override { handler_(LinkPhase::Moved, event_, touch); }
    void touchEnded(const Touch& touch) override { handler_(LinkPhase::Ended, event_, touch); }
    void touchCancelled(const Touch& touch) override { handler_(LinkPhase::Cancelled, event_, touch); }

    std::string event_;
    LinkHandler handler_;
};

struct Character {
    std::string bytes;
    double width = 0;

    /// A number is kept whole like a word, and punctuation stays with either: a range of numbers such as "5-8" too.
    bool isOfWord() const {
        const char first = bytes[0];
        if (std::string_view{".,:;!?%'()-"}.find(first) != std::string_view::npos) return true;
        return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || (first >= '0' && first <= '9');
    }
    /// Chinese punctuation that closes stays with the character before it, and what opens with the one after it.
    bool closes() const { return isAmong("），。、：；！？》」』】"); }
    bool opens() const { return isAmong("（《「『【"); }
    /// Of marks that are all three bytes long: a character can only be found where one of them starts.
    bool isAmong(std::string_view marks) const { return bytes.size() == 3 && marks.find(bytes) != marks.npos; }
};

using Characters = std::span<const Character>;

std::vector<Character> measureCharacters(std::string_view escaped, double fontSize) {
    std::vector<Character> characters;
    for (std::string& bytes : StringUtils::str2WCharArray(XMLDecoder::unescape(escaped))) {
        // Only an escape can have brought a line feed here, and a run is a single line.
        if (bytes == "\n") bytes = " ";
        const double width = textWidth(decodeUtf8(bytes), fontSize);
        characters.push_back({std::move(bytes), width});
    }
    return characters;
}

size_t countFitting(Characters text, double room) {
    size_t count = 0;
    while (count < text.size() && (room -= text[count].width) >= -kWidthTolerance) ++count;
    return count;
}

/// Whether a line may end before `text[at]`.
bool mayBreakBefore(Characters text, size_t at) {
    const Character& before = text[at - 1];
    const Character& after = text[at];
    return !(before.isOfWord() && after.isOfWord()) && !after.closes() && !before.opens();
}

/// Shortens `count` so that no word is cut, nor a mark parted from what it belongs to; 0 when the first word itself
/// would be.
size_t keepWordsWhole(Characters text, size_t count) {
    if (count == text.size()) return count;
    while (count > 0 && !mayBreakBefore(text, count)) --count;
    return count;
}

/// Walks a markup tree and fills one line after another.
class LineFiller {
public:
    LineFiller(double widthLimit, const LinkHandler& linkHandler) : widthLimit_{widthLimit}, linkHandler_{linkHandler} {
        newLine();
    }

    TextLines takeLines() { return std::move(lines_); }

    void addElement(const MarkupElement& element, const MarkupStyle& outerStyle) {
        const MarkupStyle style = outerStyle.inside(element);
        if (element.name == "br") return newLine();
        if (element.name == "img") return addGraphic(createInlineImage(element), style);
        if (element.name == "mov") return addGraphic(createInlineAnimation(element), style);
        for (const MarkupChild& child : element.children) {
            if (const auto* text = std::get_if<std::string>(&child)) {
                addText(*text, style);
            } else {
                addElement(std::get<MarkupElement>(child), style);
            }
        }
    }

private:
    double room() const { return lines_.back().remainingWidth; }
    void newLine() { lines_.push_back({.remainingWidth = widthLimit_}); }

    void addText(std::string_view text, const MarkupStyle& style) {
        for (size_t end = text.find_first_of("\r\n"); end != text.npos; end = text.find_first_of("\r\n")) {
            addPiece(text.substr(0, end), style);
            newLine();
            text.remove_prefix(end);
            text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
        }
        addPiece(text, style);
    }

    void addPiece(std::string_view piece, const MarkupStyle& style) {
        if (piece.empty()) return;
        const TextStyle textStyle = style.textStyle();
        if (textStyle.fontSize / 2 > widthLimit_) {
            logError(kTextErrorCategory, "Line width is not sufficient to show 1 characters");
        }
        const std::vector<Character> characters = measureCharacters(piece, textStyle.fontSize);
        for (Characters rest = characters; !rest.empty();) {
            // A space that ends a full line does not indent the next.
            if (rest.front().bytes == " " && countFitting(rest.first(1), room()) == 0) {
                rest = rest.subspan(1);
                continue;
            }
            const size_t count = makeRoomForRun(rest);
            std::string run;
            for (const Character& character : rest.first(count)) run += character.bytes;
            place(make<Label>(std::move(run), textStyle), style);
            rest = rest.subspan(count);
        }
    }

    /// Starts a new line if need be, and says how many characters go on the current one: one at least.
    size_t makeRoomForRun(Characters text) {
        if (const size_t count = keepWordsWhole(text, countFitting(text, room()))) return count;
        newLine();
        const size_t fitting = countFitting(text, room());
        const size_t wholeWords = keepWordsWhole(text, fitting);
        return wholeWords > 0 ? wholeWords : std::max<size_t>(fitting, 1);
    }

    void addGraphic(NodePtr graphic, const MarkupStyle& style) {
        if (!graphic) return;
        const double width = graphic->getBoundingBox().width - kWidthTolerance;
        if (width > widthLimit_) return logError(kTextErrorCategory, "the graphic's width > the line's width!");
        if (width > room()) newLine();
        place(std::move(graphic), style);
    }

    void place(NodePtr node, const MarkupStyle& style) {
        if (style.event() && linkHandler_) node->add<LinkArea>(node->getContentSize(), *style.event(), linkHandler_);
        node->setAnchorPoint(anchor::kBottomLeft);
        const Rect box = node->getBoundingBox();
        TextLine& line = lines_.back();
        line.remainingWidth -= box.width;
        line.maxHeight = std::max(line.maxHeight, box.height);
        line.list.push_back({std::move(node), box.width});
    }

    double widthLimit_;
    const LinkHandler& linkHandler_;
    TextLines lines_;
};

}  // namespace

TextLines XMLTextCreator::createTextLines(const MarkupElement& tree, double widthLimit, const CssStyle& baseStyle,
                                          const LinkHandler& linkHandler) {
    LineFiller filler{widthLimit, linkHandler};
    filler.addElement(tree, MarkupStyle{baseStyle});
    return filler.takeLines();
}

void XMLTextCreator::add2TextLineBlock(Node& block, const TextLines& lines) {
    for (const TextLine& line : lines) {
        for (const TextLine::Element& element : line.list) block.addChild(element.node);
    }
}

void XMLTextCreator::ArrangTextLines(Node& block, const TextLines& lines, double widthLimit, H hAlign,
                                     double lineSpacing) {
    double height = -lineSpacing;
    double leastRemaining = widthLimit;
    for (const TextLine& line : lines) {
        height += line.maxHeight + lineSpacing;
        leastRemaining = std::clamp(line.remainingWidth, 0.0, leastRemaining);
    }
    block.setContentSize({widthLimit - leastRemaining, height});

    double bottom = height;
    for (const TextLine& line : lines) {
        bottom -= line.maxHeight;
        double left = alignedX(hAlign, line.remainingWidth - leastRemaining);
        for (const TextLine::Element& element : line.list) {
            element.node->setPosition({left, bottom});
            left += element.width;
        }
        bottom -= lineSpacing;
    }
}

}  // namespace morvask
