/*
 * Checks how marked-up text becomes lines, runs and sizes. Some cases call the decoder and the
 * line maker directly through breaks(), which writes the lines as one string; others put labels
 * and scrolling areas on a stage and look at the boxes of their runs. The expected numbers follow
 * from the fixed style: 20 a character, 24 a line and 2 between lines. A label in the scene is
 * laid out at the next step, so step() comes before its result is read.
 */
#include "engine/nodes/color_layer.h"
#include "engine/nodes/label.h"
#include "support/stage.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"

namespace morvask::test {
namespace {

/// At this size a Chinese character is 20 wide and a line 24 high.
constexpr CssStyle kStyle = CssStyles::default20;

class RichTextTest : public StageTest {
protected:
    /// The lines joined by "|", with "@" for a picture.
    static std::string breaks(const std::string& text, double width) {
        std::vector<std::string> lines;
        for (const TextLine& line : XMLTextCreator::createTextLines(XMLDecoder::decode(text), width, kStyle)) {
            std::string& words = lines.emplace_back();
            for (const auto& element : line.list) {
                words += dynamic_cast<Label*>(element.node.get()) ? element.node->shownText() : "@";
            }
        }
        return fmt::to_string(fmt::join(lines, "|"));
    }

    // The runs hang one level down, in the label's first child, and are counted over the whole
    // text, not line by line.
    static Node& run(Node& label, size_t index = 0) { return *label.getChildren().front()->getChildren().at(index); }
};

TEST_F(RichTextTest, BreaksLines) {
    // A line is filled to its last unit: three characters of 20 fit in 60, and a picture of 32
    // fits after two characters at 72 but not at 71. With hspace=4 it needs 40 + 4 + 32 + 4 = 80.
    // A word longer than a line first moves to a new one, which leaves an empty line, and is then
    // cut: mmmmmm gives an empty line, mmm and mmm.
    const struct {
        const char* text;
        double width;
        const char* lines;
    } cases[] = {
        {"a\n\nb\r\nc\n\rd<br/>", 100, "a||b|c|d|"},
        {"一二三四五", 60, "一二三|四五"},
        {"alpha beta", 70, "alpha |beta"},
        {"alpha 1234", 70, "alpha |1234"},
        {"alpha 5-8", 70, "alpha |5-8"},
        {"一二三 beta", 60, "一二三|beta"},
        {"mmmmmm", 60, "|mmm|mmm"},
        {"一二三四<a>alpha betamax</a>", 100, "一二三四|alpha |betamax"},
        {"一二<img src='diamond.png' width=32/>", 72, "一二@"},
        {"一二<img src='diamond.png' width=32/>", 71, "一二|@"},
        // A picture that keeps its neighbours off takes the room on both sides.
        {"一二<img src='diamond.png' width=32 hspace=4/>", 80, "一二@"},
        {"一二<img src='diamond.png' width=32 hspace=4/>", 79, "一二|@"},
        {"一二", 15, "|一|二"},
        // Chinese marks that close or open stay with their neighbours.
        {"一二三，", 60, "一二|三，"},
        {"一二（三）", 80, "一二|（三）"},
        {"地点city（312,288）", 150, "地点city|（312,288）"},
        {"&#60;b&#62;&#10;", 100, "<b> "},
        {"a\x80一二\xe4", 100, "a\x80一二\xe4"},
    };
    // For 一二（三） at 80 the closing mark does not fit and may not begin a line, so 三 goes with it;
    // the opening mark may not end a line, so it goes too. A less-than sign written as a numeric
    // reference starts no tag, and a line feed written so becomes a space. Bytes that are not
    // valid UTF-8 come through unchanged.
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(breaks(text, width), lines) << text;
}

TEST_F(RichTextTest, WhatCannotBeShownIsReportedAndLeftOut) {
    log.allowError("ResErr");
    const std::pair<const char*, const char*> cases[] = {
        {"<img/>", "the uiImg label not has \"src\" attribute"},
        {"<img src='none.png'/>", "create image fail! src=\"none.png\""},
        {"<img srcType=0 src='res/../res/images/public.png' width=9/>", "src=\"res/../res/images/public.png\""},
        {"<img src='diamond.png' width=101/>", "the graphic's width > the line's width!"},
        {"<mov/>", "the mov label not has \"src\" attribute"},
        {"<mov src='none'/>", "the move:\"none\" not exist"},
    };
    for (const auto& [tag, error] : cases) {
        log.expectError(error);
        // The tag drops out and its neighbours join without a break. The path with .. leads to a
        // picture that exists, yet it is reported like a missing one.
        EXPECT_EQ(breaks(fmt::format("a{}b", tag), 100), "ab");
    }
}

TEST_F(RichTextTest, AlignsLinesInTheBlockAndTheBlockInTheLabel) {
    const auto label = scene().add<XMLLabel>("一二三四\n\n一二", kStyle, Size{200, 100}, H::Center, V::Middle);
    step();
    // The empty line has height 0 but keeps the gap of 2 on both sides: 24 + 2 + 0 + 2 + 24 = 52.
    // At width 40 the first line breaks in two, which adds 26 and gives 78.
    EXPECT_EQ(label->getTextSize(), Size(80, 52));
    // The block starts at (200 - 80) / 2 = 60 and (100 - 52) / 2 = 24, and the last line of 40 is
    // centred in it: 60 + 20 = 80. The empty line has no run, so index 1 is the last line.
    EXPECT_EQ(run(*label, 1).getWorldBox(), Rect(80, 24, 40, 24));

    const Handle<Node> second = &run(*label, 1);
    label->setAlign(H::Right, V::Bottom);
    step();
    ASSERT_TRUE(second) << "aligning must not rebuild the runs";
    EXPECT_EQ(second->getWorldBox(), Rect(160, 0, 40, 24));

    label->setWidth(40);
    step();
    EXPECT_EQ(label->getTextSize(), Size(40, 78));
}

TEST_F(RichTextTest, SizesFollowTheText) {
    // The text is 80 by 24 in one line and 40 by 50 in two. A height of 0 with a given width grows
    // to the text, while 0 by 0 stays so unless the label is single-line.
    const struct {
        Size size;
        AutoSize mode;
        bool isSingleLine;
        Size expected;
    } cases[] = {
        {{40, 10}, AutoSize::None, false, {40, 10}},  {{40, 10}, AutoSize::Height, false, {40, 50}},
        {{40, 10}, AutoSize::Width, false, {80, 10}}, {{40, 10}, AutoSize::Both, false, {80, 24}},
        {{40, 0}, AutoSize::None, false, {40, 50}},   {{0, 0}, AutoSize::None, true, {80, 24}},
        {{0, 0}, AutoSize::None, false, {0, 0}},
    };
    for (const auto& [size, mode, isSingleLine, expected] : cases) {
        const auto label = make<XMLLabel>("一二三四", kStyle, size);
        label->updateView();
        // The first layout may have changed the size, so it is set back before the second, which
        // must follow the new mode. The label is in no scene, so updateView is called by hand.
        label->setContentSize(size);
        label->setAutoSizeLabel(mode);
        label->setIsSingleLine(isSingleLine);
        label->updateView();
        EXPECT_EQ(label->getContentSize(), expected);
    }
}

TEST_F(RichTextTest, ChangesAreLaidOutOnceAndOnlyInTheScene) {
    const auto label = make<XMLLabel>("一", kStyle, Size{200, 30});
    int layouts = 0;
    label->addEventListener(XMLLabel::EVENT_CHANGE_TEXT_SIZE, this, [&] { ++layouts; });
    step();
    EXPECT_EQ(layouts, 0);

    scene().addChild(label);
    label->setString("一二");
    label->setString("一二三");
    // The layout that is due must survive this, so it must not hang on the label's actions.
    label->stopAllActions();
    step();
    label->setString("一二三");
    step();
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(label->getTextWidth(), 60);
}

TEST_F(RichTextTest, LinksHearTheTouchesOnTheirRunsOnly) {
    const auto label = scene().add<XMLLabel>("一<a event='go'><b>二</b></a>三", kStyle, Size{200, 24});
    std::vector<std::pair<LinkPhase, std::string>> heard;
    label->addEventListener(XMLLabel::EVENT_TRIGGERED_LINK, this,
                            [&](LinkPhase phase, const std::string& event) { heard.emplace_back(phase, event); });
    step();
    // The runs cover 0 to 20, 20 to 40 and 40 to 60, so only the tap at 30 meets the link, whose
    // event also holds for the nested element.
    for (const double x : {10, 30, 50}) tap({x, 12});
    EXPECT_THAT(heard, testing::ElementsAre(std::pair{LinkPhase::Began, "go"}, std::pair{LinkPhase::Ended, "go"}));
}

TEST_F(RichTextTest, AnAnimationPausesBetweenItsPlays) {
    const auto label =
        scene().add<XMLLabel>("<mov src='promptEffect' loopDelay='3' repeatCount=2/>", kStyle, Size{600, 24});
    step();
    const auto& sprite = dynamic_cast<Sprite&>(run(*label));
    const auto& frames = ResLoader::get().getAnimation("promptEffect")->frames;
    // Two plays of 12 * 0.08 s run back to back until 1.92 s, then the last frame stands for 3 s.
    // At 1 s the second play has just begun, at 4.8 s the pause is nearly over, and at 4.95 s,
    // past 4.92 s, the next round shows its first frame.
    runFor(1);
    EXPECT_EQ(sprite.getSpriteFrame(), frames.front());
    runFor(3.8);
    EXPECT_EQ(sprite.getSpriteFrame(), frames.back());
    runFor(0.15);
    EXPECT_EQ(sprite.getSpriteFrame(), frames.front());
}

TEST_F(RichTextTest, AnAreaScrollsOnlyWhenItsTextIsTaller) {
    const auto area = scene().add<XMLTextArea>("一", kStyle, Size{20, 100}, H::Left, V::Middle);
    step();
    drag({10, 20}, {0, 60});
    EXPECT_EQ(run(*area->getInnerContainer()).getWorldBox().y, 38);

    area->setString("一二三四五六七八九十");
    step();
    // Ten lines take 10 * 24 + 9 * 2 = 258, more than the area's 100, so the text starts at the
    // top despite its middle alignment. After a drag beyond the end, the last line comes to rest
    // at the bottom.
    EXPECT_EQ(run(*area->getInnerContainer()).getWorldBox().top(), 100);
    drag({10, 20}, {0, 400});
    runFor(1);
    EXPECT_NEAR(run(*area->getInnerContainer(), 9).getWorldBox().y, 0, 0.5);
}

TEST_F(RichTextTest, Specimen) {
    for (const PixelSize screen : {kShortScreen, PixelSize{448, 672}}) {
        startStage(screen);
        scene().add<ColorLayer>(Color::rgb(0x1c3552), visibleSize());
        std::string text;
        for (const char* name : {"default14", "default18", "green20", "red24", "yellow26", "rank3", "alterTitle",
                                 "windowTitle", "default24WithBlackOutline", "build26WithOutline"}) {
            text += CssStyles::span(fmt::format("{} Hangar Lv.12 战机 戰機", name), name) + "<br/>";
        }
        text +=
            "<a size=40 outlineColor=0x000000 outlineSize=3 color=0xffcc00>Victory 胜利</a><br/>Spend "
            "<img src='diamond.png' width=32 height=32/><a class=yellow24>120</a> and <img srcType=0 "
            "src='res/images/icon/propIcon/honor.png' width=32 height=32/>3 to finish the upgrade of your command "
            "center "
            "right away? <mov src='iconEff_blue' width=40 height=40/> "
            "指挥中心的等级决定了其他建筑的最高等级，请优先升级指挥中心。";
        scene().add<XMLLabel>(text, std::nullopt, Size{600, 920})->setPosition({20, 20});
        step();
        EXPECT_TRUE(shows("Spend 120 and 3"));
        screenshot(fmt::format("rich_text_{}", screen.width));
    }
}

}  // namespace
}  // namespace morvask::test
