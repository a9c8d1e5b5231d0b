/*
 * Turns a JSON description into a tree of engine nodes. `loadLayout` takes the parsed file from a
 * cache and hands it to `buildLayout`, which calls `build` on the root. `build` makes one node
 * from its type word, sets its look, joins it to its parent, places it and then does the same for
 * each child. A node's keys are read through one `Description`, so the check for unknown keys has
 * to come after all other reading. Errors travel up as `JsonError` and gather the names of the
 * enclosing nodes, and at last the path, on their way.
 */
#include "ui/layout_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "base/json.h"
#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/resource_file.h"
#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "platform/files.h"
#include "services/language.h"
#include "ui/buttons/button.h"

namespace morvask {

namespace {

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// Returns a copy of the value, so the temporary list may end with the call. Callers have to name
// T, because it cannot be deduced from the nested braces. A word outside the list throws, so no
// caller has to test the result.
template <class T>
T choose(const std::string& word, Choices<T> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw JsonError{fmt::format("unknown word \"{}\"", word)};
}

H horizontalOf(const Json& word) {
    return choose<H>(word.as<std::string>(), {{"left", H::Left}, {"center", H::Center}, {"right", H::Right}});
}

V verticalOf(const Json& word) {
    return choose<V>(word.as<std::string>(), {{"top", V::Top}, {"middle", V::Middle}, {"bottom", V::Bottom}});
}

double numberAt(const Json& list, std::size_t index) {
    return list.at(index).as<double>();
}

// A lone number stands for both parts: 2 gives {2, 2}, while [3, 4] gives {3, 4}.
Vec2 pairOf(const Json& value) {
    if (value.isNumber()) return {value.as<double>(), value.as<double>()};
    return {numberAt(value, 0), numberAt(value, 1)};
}

/// "#rrggbb" or "#rrggbbaa".
Color colorOf(const Json& value) {
    std::string digits = value.as<std::string>();
    // A colour without alpha becomes opaque: "#102030" is read as "#102030ff".
    if (digits.size() == 7) digits += "ff";
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // The length is tested first, so `digits[0]` exists when it is looked at. `from_chars` stops
    // at the first character that is no hex digit, so "#12g456ff" ends short of `end` and is
    // refused.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        throw JsonError{fmt::format("{} is no colour", value.dump())};
    }
    // The upper 24 bits are the colour and the lowest byte its alpha: 0x102030ff splits into
    // 0x102030 and 0xff.
    return Color::rgb(rgba >> 8, static_cast<std::uint8_t>(rgba));
}

/// One node's description. It notes which keys were asked for, so that a misspelt one does not go unnoticed.
class Description {
public:
    explicit Description(const Json& json) : json_{json} {}

    const Json* find(std::string_view key) {
        // Noted even when the key is absent, since asking is what makes a key known. The set holds
        // views, so the characters of a key must outlive this object; the callers pass literals.
        asked_.insert(key);
        return json_.find(key);
    }

    // T follows from the fallback, so its literal matters: `0` reads an int and `0.0` a double.
    template <class T>
    T get(std::string_view key, T fallback) {
        return find(key) ? json_.get<T>(key) : fallback;
    }
    std::string word(std::string_view key, std::string fallback = {}) { return get(key, std::move(fallback)); }
    std::string text() { return Language::get(word("text")); }

    // Call this only after everything that may read the node. It also refuses a key that exists
    // for other types but was not asked for here, such as "gap" on an image.
    void rejectUnknownKeys() const {
        for (const auto& [key, value] : json_.members()) {
            if (!asked_.contains(key)) throw JsonError{fmt::format("unknown key \"{}\"", key)};
        }
    }

private:
    const Json& json_;
    std::set<std::string_view> asked_;
};

template <class T>
std::shared_ptr<T> makeContainer(Description& described) {
    const auto container = make<T>();
    if (const Json* color = described.find("background")) container->setBackGroundColor(colorOf(*color));
    // Without "clip" the container keeps the setting its own class starts with.
    container->setClippingEnabled(described.get("clip", container->isClippingEnabled()));
    return container;
}

template <class T>
std::shared_ptr<T> makeScroller(Description& described) {
    using enum ScrollDirection;
    const auto view = makeContainer<T>(described);
    view->setDirection(choose<ScrollDirection>(described.word("direction", "vertical"),
                                               {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}}));
    view->setBounceEnabled(described.get("bounce", true));
    return view;
}

NodePtr makeScroll(Description& described) {
    const auto view = makeScroller<ScrollView>(described);
    if (const Json* size = described.find("innerSize")) view->setInnerContainerSize({pairOf(*size).x, pairOf(*size).y});
    return view;
}

NodePtr makeList(Description& described) {
    const auto list = makeScroller<ListView>(described);
    list->setItemsMargin(described.get("gap", 0.0));
    return list;
}

// Shared by images and buttons. Without "stretch" the cap insets are left untouched.
NodePtr withStretch(const std::shared_ptr<ImageView>& image, Description& described) {
    using enum Stretch;
    if (const Json* stretch = described.find("stretch")) {
        image->setCapInsets(choose<Stretch>(stretch->as<std::string>(),
                                            {{"nine", Nine}, {"h3", H3}, {"v3", V3}, {"centre", CentrePixel}}));
    }
    return image;
}

NodePtr makeImage(Description& described) {
    return withStretch(make<ImageView>(described.word("image")), described);
}

NodePtr makeButton(Description& described) {
    return withStretch(
        make<Button>(described.text(), described.word("image"), described.word("pressed"), described.word("icon")),
        described);
}

NodePtr makeText(Description& described) {
    const auto label = make<Label>(described.text(), described.get("fontSize", *defaultCssStyle.size));
    // `applyPlace` reads the same "size" again later and passes it to `stretchTo`.
    if (const Json* size = described.find("size")) label->setDimensions({pairOf(*size).x, pairOf(*size).y});
    if (const Json* align = described.find("align"))
        label->setAlignment(horizontalOf(align->at(0)), verticalOf(align->at(1)));
    return label;
}

NodePtr makeLabel(Description& described) {
    const auto label = make<XMLLabel>(described.text());
    if (const Json* name = described.find("style")) {
        const CssStyle* style = CssStyles::find(name->as<std::string>());
        if (!style) throw JsonError{fmt::format("unknown style {}", name->dump())};
        label->setCssStyle(*style);
    }
    // Comes after the style, so that `setCssStyle` cannot overwrite a size given for this one
    // label.
    if (const Json* size = described.find("fontSize")) label->setFontSize(size->as<double>());
    if (const Json* align = described.find("align"))
        label->setAlign(horizontalOf(align->at(0)), verticalOf(align->at(1)));
    return label;
}

// Picks the maker by "type"; a description without one becomes a layout. The lambdas spell out
// `NodePtr` because a lambda converts to a function pointer only when its return type matches
// exactly. A new node type needs an entry here.
NodePtr makeNode(Description& described) {
    using Maker = NodePtr (*)(Description&);
    const Maker maker = choose<Maker>(
        described.word("type", "layout"),
        {{"layout", [](Description& d) -> NodePtr { return makeContainer<Layout>(d); }},
         {"pages", [](Description& d) -> NodePtr { return makeContainer<PageView>(d); }},
         {"node", [](Description&) { return make<Node>(); }},
         {"sprite", [](Description& d) -> NodePtr { return make<Sprite>(d.word("image")); }},
         {"progress", [](Description& d) -> NodePtr { return make<ProgressTimer>(d.word("image")); }},
         {"bitmapText", [](Description& d) -> NodePtr { return make<BitmapLabel>(d.word("font"), d.text()); }},
         {"scroll", makeScroll},
         {"list", makeList},
         {"image", makeImage},
         {"button", makeButton},
         {"text", makeText},
         {"label", makeLabel}});
    return maker(described);
}

// Most properties are set even when their key is absent, so the fallbacks here replace whatever
// the maker left on the node.
void applyLook(Node& node, Description& described) {
    node.setName(described.word("name"));
    node.setLocalZOrder(described.get("z", 0));
    node.setVisible(described.get("visible", true));
    node.setOpacity(described.get("opacity", 255));
    node.setRotation(described.get("rotation", 0.0));
    node.setFlippedX(described.get("flipX", false));
    node.setFlippedY(described.get("flipY", false));
    node.setMeantToOverlap(described.get("overlaps", false));
    if (const Json* color = described.find("color")) node.setColor(colorOf(*color));
    // "touch" is asked for only on widgets, so on another node it ends up as an unknown key.
    if (auto* widget = dynamic_cast<Widget*>(&node))
        widget->setTouchEnabled(described.get("touch", widget->isTouchEnabled()));
}

// Needs the node to be in its parent already, because "fill" and "place" choose between parent and
// screen by it. Anchor, size and scale come first, so that the positioning steps work with the
// node's final extent.
void applyPlace(Node& node, Description& described) {
    if (const Json* anchor = described.find("anchor")) node.setAnchorPoint(pairOf(*anchor));
    if (const Json* size = described.find("size")) node.stretchTo(pairOf(*size).x, pairOf(*size).y);
    if (const Json* scale = described.find("scale")) {
        // Multiplies the scale the node has by now instead of replacing it: a node standing at 0.5
        // with a "scale" of 2 ends at 1.
        node.setScale(node.getScaleX() * pairOf(*scale).x, node.getScaleY() * pairOf(*scale).y);
    }
    if (const Json* at = described.find("at")) node.setPosition(pairOf(*at));
    if (const Json* fill = described.find("fill")) {
        const auto margin = [fill](std::size_t side) {
            // A null side goes on as `SIZE_NIL`, so [0, null, 0, 10] gives numbers for three sides
            // only.
            return fill->at(side).isNull() ? SIZE_NIL : numberAt(*fill, side);
        };
        const auto stretch = node.getParent() ? REL::relParent : REL::relScreen;
        stretch(&node, margin(0), margin(1), margin(2), margin(3));
    }
    if (const Json* place = described.find("place")) {
        // The offset is optional: ["left", "top", 10, -5] moves the node by {10, -5}, and ["left",
        // "top"] leaves it at zero.
        const Vec2 offset = place->items().size() > 2 ? Vec2{numberAt(*place, 2), numberAt(*place, 3)} : Vec2{};
        const auto put = node.getParent() ? REL::toParent : REL::toScreen;
        put(horizontalOf(place->at(0)), verticalOf(place->at(1)), &node, offset.x, offset.y);
    }
}

NodePtr build(const Json& json, Node* parent) {
    try {
        Description described{json};
        const NodePtr node = makeNode(described);
        applyLook(*node, described);
        if (parent) parent->addChild(node);
        applyPlace(*node, described);
        // Children come after the node's own size and place, since their "fill" and "place" refer
        // to this node.
        if (const Json* children = described.find("children")) {
            for (const Json& child : children->items()) build(child, node.get());
        }
        // Lists and pages are refreshed once their children have been added and placed.
        if (auto* list = dynamic_cast<ListView*>(node.get())) list->refreshView();
        if (auto* pages = dynamic_cast<PageView*>(node.get())) pages->refreshView();
        // Any earlier, "children" or a placing key would not have been asked for yet and would be
        // refused.
        described.rejectUnknownKeys();
        return node;
    } catch (const JsonError& error) {
        // Each level puts its name in front, so a fault in a child reads like "window: row:
        // unknown key".
        throw JsonError{fmt::format("{}: {}", json.get<std::string>("name", "(unnamed)"), error.what())};
    }
}

/// A layout file as it was parsed, and what its file on disk was then.
struct ParsedLayout {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    std::shared_ptr<const Json> description;

    // A fresh entry has no description and so never matches, which makes the first call parse. The
    // inode tells a file that was swapped for another of equal size.
    bool isOf(const struct stat& file) const {
        return description && device == file.st_dev && inode == file.st_ino && size == file.st_size &&
               modified.tv_sec == file.st_mtim.tv_sec && modified.tv_nsec == file.st_mtim.tv_nsec;
    }
};

/// What a layout file describes. A window builds its rows from one file many times, so each file is parsed once for
/// as long as it stays as it was: an update installed over it, or the file written anew, is read again.
std::shared_ptr<const Json> describedIn(const std::string& path) {
    static std::map<std::filesystem::path, ParsedLayout> parsed;
    const auto file = Files::get().locate(path);
    struct stat status {};
    // A path that has no file to stat is read anew on each call and never kept.
    if (!file || ::stat(file->c_str(), &status) != 0) return std::make_shared<const Json>(readJsonResource(path));
    ParsedLayout& kept = parsed[*file];
    if (!kept.isOf(status)) {
        // The new value is complete before it is assigned, so when parsing throws, the entry stays
        // as it was and the next call tries again.
        kept = {.device = status.st_dev,
                .inode = status.st_ino,
                .size = status.st_size,
                .modified = status.st_mtim,
                .description = std::make_shared<const Json>(readJsonResource(path))};
    }
    return kept.description;
}

}  // namespace

std::shared_ptr<Layout> buildLayout(const Json& description) {
    auto root = std::dynamic_pointer_cast<Layout>(build(description, nullptr));
    if (!root) throw JsonError{"the root is no layout"};
    return root;
}

std::shared_ptr<Layout> loadLayout(const std::string& path) {
    try {
        // The temporary shared pointer lives until `buildLayout` returns, so the description stays
        // valid even if its cache entry is replaced meanwhile.
        return buildLayout(*describedIn(path));
    } catch (const JsonError& error) {
        throw JsonError{fmt::format("{}: {}", path, error.what())};
    }
}

}  // namespace morvask
