/*
 * Checks the markup decoder and the styles built from its trees. A text is decoded into a root
 * without a name, whose children are words or further elements; outline prints that tree on one
 * line so that a whole result can be compared at once. Broken input must still give a tree, and
 * the style tests walk such a tree inwards, each element changing the style it inherits.
 */
#include "ui/text/markup_style.h"
#include "ui/text/xml_decoder.h"

namespace morvask::test {
namespace {

/// `name[key=value](children)`, with texts in quotes.
std::string outline(const MarkupElement& element) {
    std::string text = element.name;
    // Attributes come out in order of their keys, not as written: src, width, height prints as
    // height, src, width.
    for (const auto& [key, value] : element.attributes) text += fmt::format("[{}={}]", key, value);
    text += '(';
    for (const MarkupChild& child : element.children) {
        const auto* words = std::get_if<std::string>(&child);
        text += words ? "'" + *words + "'" : outline(std::get<MarkupElement>(child));
    }
    return text + ')';
}

TEST(Markup, DecodesSoundAndBrokenTexts) {
    // Nothing here is refused. An end tag counts only if it names the innermost open element
    // exactly, so a wrong name or a space after it leaves the element open, and elements still
    // open take the rest of the text. A tag that never ends stays as words, an attribute without a
    // value is dropped, and the later of two equal keys wins.
    const std::pair<const char*, const char*> cases[] = {
        {"A<span class='red24'>B</span>C", "('A'span[class=red24]('B')'C')"},
        {"<img src = 'diamond.png' width = 32 height = 32/>", "(img[height=32][src=diamond.png][width=32]())"},
        {"<a bold color=\"x y\" size=|3| size=4 loose>t", "(a[bold color=x y][size=4]('t'))"},
        {"<a k='open>t", "(a[k=open]('t'))"},
        {"<span class= >t</span>u", "(span('t')'u')"},
        {"a</span><br />  <br>b", "('a'br()'  'br('b'))"},
        {"<a><b>x</a>y</b >z", "(a(b('x''y''z')))"},
        {"</>x</a/>", "(()'x'/a())"},
        {"1 < 2", "('1 < 2')"},
        {"1 < 2 > 0", "('1 '(' 0'))"},
        {"<a<b>c", "(a<b(b('c')))"},
    };
    for (const auto& [text, tree] : cases) EXPECT_EQ(outline(XMLDecoder::decode(text)), tree) << text;
}

TEST(Markup, HostileNestingStaysSmall) {
    std::string nested;
    for (int i = 0; i < 200'000; ++i) nested += "<a>";
    // Each "<" inside a tag starts one more that runs to the same ">".
    std::string crowded;
    for (int tag = 0; tag < 150; ++tag) {
        // Each start is 6 characters, so 1,000 of them, each copied up to the common end, would
        // average 3,000 characters and make 3 million for one tag.
        for (int inner = 0; inner < 1'000; ++inner) crowded += "<a b=c";
        crowded += "/>";
    }
    for (const std::string& text : {nested + "x", std::string(200'000, '<') + ">x", crowded + "x"}) {
        const std::string tree = outline(XMLDecoder::decode(text));
        EXPECT_LT(tree.size(), 100'000U);
        // The quotes matter: the last text must survive as words of its own, whatever the limits
        // drop.
        EXPECT_THAT(tree, testing::HasSubstr("'x'"));
    }
}

TEST(Markup, EscapesWhatAPlayerWrote) {
    EXPECT_EQ(XMLDecoder::escape("a<b>c|d%e&"), "a&#60;b&#62;c&#124;d&#37;e&");
    // Leading zeros are accepted, but 256, named entities and references without a number or a
    // semicolon stay as they were.
    EXPECT_EQ(XMLDecoder::unescape("a&#60;b&#0062;&#256;&amp;&#;&#37"), "a<b>&#256;&amp;&#;&#37");
}

TEST(Markup, ColorsAreAlwaysOpaque) {
    EXPECT_EQ(str2c4b("0x00fa96"), Color::rgb(0x00fa96));
    // The last two of eight digits are dropped, so even 00 stays opaque.
    EXPECT_EQ(str2c4b("0xaabbcc00"), Color::rgb(0xaabbcc));
    EXPECT_EQ(str2c4b("70ffd5"), Color::rgb(0x70ffd5));
    EXPECT_EQ(str2c4b("zz"), Color::rgb(0));
}

TEST(Markup, InnerClassesBeatOuterAttributesAndOwnAttributesBeatClasses) {
    const auto innermost = [](std::string_view text) {
        MarkupStyle style{CssStyles::green20};
        const MarkupElement root = XMLDecoder::decode(text);
        for (const MarkupElement* element = &root; !element->children.empty();) {
            // Follows first children only, and std::get throws on words, so the texts below hold
            // nothing but tags.
            element = &std::get<MarkupElement>(element->children.front());
            style = style.inside(*element);
        }
        return style.textStyle();
    };
    using namespace CssStyles;
    EXPECT_EQ(innermost("<a class=unknown>"), (TextStyle{20, _addCount}));
    EXPECT_EQ(innermost("<a size=40 color=0xffffff><b class=qualityLv2>"), (TextStyle{40, _qualityLv2}));
    // The class gives 24 despite its name and beats the outer 40; a size that is no number changes
    // nothing.
    EXPECT_EQ(innermost("<a size=40><b class=red26 size=abc>"), (TextStyle{24, _red}));
    EXPECT_EQ(innermost("<a shadowColor=000000 shadowOffset='1,-3'>"),
              (TextStyle{20, _addCount, {}, TextStyle::Shadow{_black, {1, -3}}}));
    EXPECT_EQ(innermost("<a outlineColor=000000><b class=buildingName>"),
              (TextStyle{22, _white, TextStyle::Outline{_black, 2}}));
}

}  // namespace
}  // namespace morvask::test
