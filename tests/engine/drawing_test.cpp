/*
 * Builds small scenes from generated pictures and texts, draws them with the engine and compares
 * chosen pixels, adding draw call, triangle, glyph or heap counts where the cost of drawing
 * matters. Pictures go into a temporary folder on the file search path, so nodes load them by the
 * path that `save` returns. Scene positions have y growing upwards, while images are indexed from
 * their top row. The replay tests make the renderer replayable first, then submit a frame, read
 * its pixels, submit the same frame again and compare.
 */
#include <GLES2/gl2.h>
#include <malloc.h>

#include <fstream>

#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/color_layer.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/typeface.h"
#include "engine/widgets/layout.h"
#include "platform/files.h"
#include "support/pixels.h"
#include "support/stage.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator serves the program, and the C library's counts then stay at nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace morvask::test {
namespace {

/// The bytes that the program holds on its heap, where the context keeps its copies of pictures.
std::int64_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 counts = mallinfo2();
    // glibc counts large blocks that it maps on their own in `hblkhd` and leaves them out of
    // `uordblks`. A picture may land in either, so only the sum shows it reliably.
    return static_cast<std::int64_t>(counts.uordblks + counts.hblkhd);
#endif
}

constexpr Color kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class DrawingTest : public StageTest {
protected:
    // The folder is a member, so it is already constructed when this body hands its path over.
    DrawingTest() { Files::get().addSearchPath(pictures.path()); }

    /// Saves a picture as a resource and gives its path.
    std::string save(const std::string& name, const Image& image) {
        std::filesystem::create_directories(pictures.path() / "res");
        image.savePng(pictures.path() / "res" / name);
        return "res/" + name;
    }

    /// Red and green above, blue and transparent below.
    static Image quarters(int side) {
        // The lower right quarter is never written and keeps the value an Image starts with. With
        // side 40, (10, 10) is red, (30, 10) green, (10, 30) blue and (30, 30) stays untouched.
        Image image{{side, side}};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (y < side / 2) image.at(x, y) = x < side / 2 ? kRed : kGreen;
                if (y >= side / 2 && x < side / 2) image.at(x, y) = kBlue;
            }
        }
        return image;
    }

    template <class T>
    Handle<T> place(Node& parent, std::shared_ptr<T> node, Vec2 position) {
        // The position is where the node's anchor goes. In these tests sprites and labels lie
        // centred on it, while layers and layouts start there with their lower left corner.
        node->setPosition(position);
        return parent.addChild(std::move(node));
    }

    TempFolder pictures;
};

TEST_F(DrawingTest, BlendsTintsAndGrays) {
    const std::string orange = save("orange.png", Image{{20, 20}, {200, 100, 0, 128}});
    scene().add<ColorLayer>(Color{40, 40, 40}, visibleSize());
    place(scene(), make<Sprite>(orange), {20, 20});
    place(scene(), make<Sprite>(orange), {50, 20})->setBlend(Blend::Additive);
    const auto faded = place(scene(), make<Sprite>(orange), {80, 20});
    faded->setOpacity(128);
    faded->setColor({255, 0, 255});
    // The flag is set on a plain parent and has to reach the red layer below it.
    const auto gray = scene().add<Node>();
    gray->setIsGray(true);
    place(*gray, make<ColorLayer>(kRed, Size{20, 20}), {100, 10});

    // The picture's alpha is 128 / 255, about 0.5. Over 40, its red gives 200 * 0.5 + 40 * 0.5 =
    // 120; additive blending keeps the whole background, 100 + 40 = 140. The faded one has 0.5 *
    // 0.5 = 0.25 and loses its green to the magenta tint: 50 + 30 = 80 for red, 30 for the others.
    // Gray red is 0.299 * 255 = 76.
    expectPixels(
        {{{20, 20}, {120, 70, 20}}, {{50, 20}, {140, 90, 40}}, {{80, 20}, {80, 30, 30}}, {{110, 20}, {76, 76, 76}}});
    // Five quads differ in blend, tint and grayness, and these differences must not cost a draw
    // call each.
    EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 2);
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsPlaceAndOutlivesItsSheet) {
    save("sheet.png", quarters(40));
    // The frame is the sheet's red and green upper half, 40 by 20, set 10 from the left and 5 from
    // the top of a 100 by 50 whole. Centred on (50, 25), it fills x 10 to 50 and y 25 to 45.
    std::ofstream{pictures.path() / "res/sheet.plist"}
        << R"({"texture": "sheet.png", "frames": {"top.png": {"rect": [0,0,40,20], "offset": [10,5], "size": [100,50]}}})";
    SpriteFrameCache::get().addSheet("res/sheet.plist");
    const auto sprite = place(scene(), make<Sprite>("top.png"), {50, 25});
    place(scene(), make<Sprite>("top.png"), {50, 125})->setFlippedX(true);
    // Nothing has been drawn yet, so both sprites must keep frame and texture alive by themselves.
    SpriteFrameCache::get().removeSheet("res/sheet.plist");

    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    // Points just inside and just outside each trimmed border. The flip mirrors within the whole
    // 100 by 50, not within the trimmed part: the second picture fills x 50 to 90, with red now on
    // the right.
    expectPixels({{{11, 43}, kRed},
                  {{48, 26}, kGreen},
                  {{8, 43}, kBlack},
                  {{11, 46}, kBlack},
                  {{48, 23}, kBlack},
                  {{88, 143}, kRed},
                  {{52, 126}, kGreen},
                  {{48, 126}, kBlack}});
}

TEST_F(DrawingTest, MissingAndDamagedPicturesAreLoggedAndShowNothing) {
    const std::string cut = save("cut.png", quarters(40));
    // A PNG's signature and header chunk take 33 bytes, so 40 leave the size readable but cut the
    // pixel data off.
    std::filesystem::resize_file(pictures.path() / cut, 40);
    std::ofstream{pictures.path() / "res/text.png"} << "no picture";
    for (const std::string source : {"nowhere.png", "res/nowhere.png", "res/text.png", "res/cut.png"}) {
        log.expectError(source);
        place(scene(), make<Sprite>(source), {20, 20});
    }
    // The point lies in the red quarter that the cut picture would show, had it been drawn.
    expectPixels({{{10, 30}, kBlack}});
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndBarsUncoverTheirPicture) {
    // With the single middle pixel as the stretched part, four pixels of border remain on every
    // side whatever the size. At 200 by 100, x = 2 is therefore still red and (6, 6) already
    // green.
    Image framed{{9, 9}, kRed};
    framed.at(4, 4) = kGreen;
    const std::string path = save("framed.png", framed);
    place(scene(), make<Scale9Sprite>(path, Rect{4, 4, 1, 1}), {100, 50})->setContentSize({200, 100});
    place(scene(), make<Scale9Sprite>(path, Stretch::H3), {100, 145})->setContentSize({200, 90});
    // The bar spans x 300 to 400, so 60 percent uncovers it up to 360: 358 shows the picture and
    // 362 does not.
    place(scene(), make<ProgressTimer>(save("bar.png", quarters(100))), {350, 50})->setPercentage(60);
    // Three rows each of blue, green and red. Stretched as a whole to a height of 200, each band
    // would be some 67 high, and the points 50 from the top and bottom would be blue and red. They
    // are green because the outer thirds keep their height.
    Image bands{{9, 9}, kGreen};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 3; ++y) bands.at(x, y) = kBlue, bands.at(x, 8 - y) = kRed;
    }
    place(scene(), make<Scale9Sprite>(save("bands.png", bands), Stretch::V3), {500, 150})->setContentSize({90, 200});

    expectPixels({{{2, 50}, kRed},
                  {{6, 6}, kGreen},
                  {{193, 93}, kGreen},
                  {{197, 97}, kRed},
                  {{201, 50}, kBlack},
                  {{100, 125}, kRed},
                  {{199, 188}, kRed},
                  {{310, 90}, kRed},
                  {{310, 10}, kBlue},
                  {{358, 90}, kGreen},
                  {{362, 90}, kBlack},
                  {{500, 249}, kBlue},
                  {{460, 200}, kGreen},
                  {{540, 100}, kGreen},
                  {{500, 51}, kRed},
                  {{500, 254}, kBlack}});
}

// The outer clip spans x 100 to 200 and y 100 to 160. The inner square, turned by 45 degrees about
// (150, 100), reaches 70.7 along each axis. So (105, 105) is inside both, (110, 150) is outside
// the diamond at 40 + 50 = 90, and (150, 163) is inside the diamond but above the outer clip.
TEST_F(DrawingTest, RectangleClipsNestAndRotateWithoutADrawCall) {
    const auto outer = place(scene(), make<Layout>(Size{100, 60}), {100, 100});
    outer->setClippingEnabled(true);
    const auto diamond = place(*outer, make<Layout>(Size{100, 100}), {50, 0});
    diamond->setClippingEnabled(true);
    diamond->setAnchorPoint(anchor::kCentre);
    diamond->setRotation(45);
    // The flip maps the square onto itself but reverses the direction in which its corners run, so
    // cutting must not depend on that direction.
    diamond->setFlippedX(true);
    place(*diamond, make<ColorLayer>(kRed, Size{900, 900}), {-400, -400});
    place(scene(), make<ColorLayer>(kGreen, Size{10, 10}), {0, 0});

    expectPixels({{{150, 150}, kRed},
                  {{105, 105}, kRed},
                  {{110, 150}, kBlack},
                  {{150, 95}, kBlack},
                  {{150, 163}, kBlack},
                  {{5, 5}, kGreen}});
    // All clips here are cut from the geometry, so the green layer outside them still joins the
    // same batch.
    EXPECT_EQ(Engine::get().composeFrame().stats().drawCalls, 1);
}

TEST_F(DrawingTest, UprightClipsCutWhatCrossesTheirEdgesAndKeepWhatLiesWithin) {
    const auto outer = place(scene(), make<Layout>(Size{200, 100}), {100, 100});
    outer->setClippingEnabled(true);
    const auto inner = place(*outer, make<Layout>(Size{100, 60}), {50, 20});
    inner->setClippingEnabled(true);
    place(*inner, make<ColorLayer>(kRed, Size{80, 200}), {-40, -70});  // across every edge of both
    place(*inner, make<ColorLayer>(kBlue, Size{10, 10}), {60, 40});    // wholly within
    place(*outer, make<ColorLayer>(kGreen, Size{20, 20}), {190, 90});  // over the outer corner only

    // In scene coordinates the outer clip is x 100 to 300, y 100 to 200, and the inner one x 150
    // to 250, y 120 to 180. The red layer, x 110 to 190 and y 50 to 250, is left with x 150 to
    // 190, y 120 to 180. The green one ends at the outer corner (300, 200).
    expectPixels({{{151, 121}, kRed},
                  {{189, 179}, kRed},
                  {{149, 150}, kBlack},
                  {{191, 150}, kBlack},
                  {{170, 119}, kBlack},
                  {{170, 181}, kBlack},
                  {{215, 165}, kBlue},
                  {{295, 195}, kGreen},
                  {{305, 195}, kBlack},
                  {{295, 205}, kBlack}});
}

TEST_F(DrawingTest, StencilsNestRotateInvertAndForgetTheirSiblings) {
    // Turned a quarter clockwise, the picture's transparent corner lies at the lower left.
    const auto stencil = make<Sprite>(save("stencil.png", quarters(200)));
    stencil->setPosition({100, 100});
    stencil->setRotation(90);
    const auto outer = scene().add<ClippingNode>(stencil);
    outer->setAlphaThreshold(0);

    const auto hole = make<DrawNode>();
    // An L with arms 20 wide, concave at (140, 140). The point (160, 160) lies in its notch and
    // must count as outside the hole, hence red under the inverted stencil.
    hole->drawPolygon(std::vector<Vec2>{{120, 120}, {120, 300}, {140, 300}, {140, 140}, {300, 140}, {300, 120}},
                      kWhite);
    const auto inner = outer->add<ClippingNode>(hole);
    inner->setInverted(true);
    inner->add<ColorLayer>(kRed, visibleSize());
    // A child of the outer node only: the hole must no longer cut it at (180, 134), while the
    // outer stencil still ends it before (250, 134).
    place(*outer, make<ColorLayer>(kBlue, Size{300, 5}), {0, 132});

    const auto line = make<DrawNode>();
    // The point (450, 80) is 30 / √2, about 21.2, away from the line, just beyond the 20 given
    // here. This stencil stands outside the others and must not inherit their shape.
    line->drawSegment({400, 0}, {500, 100}, 20, kWhite);
    scene().add<ClippingNode>(line)->add<ColorLayer>(kGreen, visibleSize());

    // The second round shows whether stencil state left by the first frame leaks into the next.
    for (int frame = 0; frame < 2; ++frame) {
        expectPixels({{{50, 150}, kRed},
                      {{50, 50}, kBlack},
                      {{250, 50}, kBlack},
                      {{130, 180}, kBlack},
                      {{180, 125}, kBlack},
                      {{160, 160}, kRed},
                      {{180, 134}, kBlue},
                      {{250, 134}, kBlack},
                      {{450, 50}, kGreen},
                      {{450, 80}, kBlack}});
    }
}

TEST_F(DrawingTest, ManySmallPicturesShareDrawCallsAndHiddenOnesCostNothing) {
    std::vector<std::pair<Vec2, Color>> expected;
    for (int i = 0; i < 20; ++i) {
        const Color color{static_cast<uint8_t>(12 * i), 200, 0};
        const std::string path = save(fmt::format("dot{}.png", i), Image{{8, 8}, color});
        expected.emplace_back(Vec2{10 + 10 * i, 10}, color);
        place(scene(), make<Sprite>(path), expected.back().first);
        // Eight wide and centred on x = -50, this copy lies wholly off the left edge and must add
        // no triangles.
        place(scene(), make<Sprite>(path), {-50, 10});
    }
    expectPixels(expected);
    const FrameStats stats = Engine::get().composeFrame().stats();
    // Twenty textures in three calls: a call has to take at least seven of them. The 40 triangles
    // are two for each of the twenty visible pictures.
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_EQ(stats.triangles, 40);
}

/// Small squares in rows of 200, each of its own colour, from the lower left corner of the node.
class Squares : public Node {
public:
    static constexpr double kSide = 2;

    explicit Squares(int count) : count_{count} {}

    // The remainders stay below 251 and so fit a byte, and no colour repeats within 251 * 251 =
    // 63001 squares. Square 16384 gets 16384 % 251 = 69 and 16384 / 251 = 65.
    static Color colorOf(int square) {
        return {static_cast<uint8_t>(square % 251), static_cast<uint8_t>(square / 251 % 251), 160};
    }
    // Both divisions are integer ones, giving column and row before the half is added. Square
    // 16384 is in column 184 of row 81, with its centre at (369, 163).
    static Vec2 centreOf(int square) { return {(square % 200 + 0.5) * kSide, (square / 200 + 0.5) * kSide}; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        for (int i = 0; i < count_; ++i) {
            renderer.fillRect(state, {centreOf(i) - Vec2{kSide / 2, kSide / 2}, Size{kSide, kSide}}, colorOf(i));
        }
    }

private:
    int count_;
};

// More quads than 16-bit indices can tell apart in one draw call, and another draw call after them: each quad shows
// where it should, in that frame and the next.
TEST_F(DrawingTest, AFrameOfMoreQuadsThanShortIndicesReachShowsThemAll) {
    constexpr int kFirst = 17'000;
    constexpr int kSecond = 1'000;
    const auto first = scene().add<Squares>(kFirst);
    // Pictures between them start a second draw call, which the second squares continue.
    std::vector<std::pair<Vec2, Color>> expected;
    for (int i = 0; i < 9; ++i) {
        const Color color{200, static_cast<uint8_t>(20 * i), 40};
        const std::string path = save(fmt::format("dot{}.png", i), Image{{4, 4}, color});
        expected.emplace_back(Vec2{420 + 10 * i, 10}, color);
        place(scene(), make<Sprite>(path), expected.back().first);
    }
    // The first squares fill 85 rows, 400 wide and 170 high. The pictures start at x = 418 and
    // these squares at y = 200, so nothing covers a point that is checked.
    const auto second = place(scene(), make<Squares>(kSecond), {0, 200});
    // With four vertices to a quad, square 16383 ends at vertex 65535, the last that 16 bits can
    // name, and square 16384 begins at 65536. An index that wrapped round would draw the first
    // squares again in its place.
    for (const int square : {0, 16'383, 16'384, kFirst - 1}) {
        expected.emplace_back(Squares::centreOf(square), Squares::colorOf(square));
    }
    for (const int square : {0, kSecond - 1}) {
        expected.emplace_back(Squares::centreOf(square) + Vec2{0, 200}, Squares::colorOf(square));
    }
    expectPixels(expected);
    const FrameStats stats = Engine::get().composeFrame().stats();
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 2 * (kFirst + 9 + kSecond));
    // The next frame starts where the last one left the vertex arrays.
    expectPixels(expected);
}

// A child of the scene that covers the screen leaves what the scene draws before it out of the frame, and only that.
TEST_F(DrawingTest, ACoverOfTheScreenLeavesOutWhatItHidesWhileItShows) {
    scene().add<ColorLayer>(kRed, visibleSize());
    place(scene(), make<ColorLayer>(kGreen, Size{20, 20}), {10, 10});
    const auto cover = scene().add<ColorLayer>(kBlue, visibleSize());
    place(scene(), make<ColorLayer>(kWhite, Size{20, 20}), {50, 10});
    // Composes a new frame at each call, so the count follows the flags as they are set at that
    // moment.
    const auto triangles = [] { return Engine::get().composeFrame().stats().triangles; };
    const int whole = triangles();

    cover->setCoversScreen(true);
    expectPixels({{{15, 15}, kBlue}, {{55, 15}, kWhite}});
    // Four quads make eight triangles; under the cover only its own two and the white layer's two
    // remain.
    EXPECT_EQ(triangles(), whole / 2) << "the red and green layers are left out";
    // The flag stays set here: a cover that is not shown must hide nothing.
    cover->setVisible(false);
    expectPixels({{{15, 15}, kGreen}, {{55, 15}, kWhite}});
    cover->setVisible(true);
    cover->setCoversScreen(false);
    EXPECT_EQ(triangles(), whole);
}

TEST_F(DrawingTest, LabelsMeasureAtOnceAndWrap) {
    const auto label = make<Label>("基地升级", 20);
    EXPECT_EQ(label->getContentSize(), Size(80, 24));
    // A width of 0 means no wrapping. Two 20 wide characters fit into 50, so four make two lines;
    // an empty line counts too; and a letter wider than the limit still gets a line of its own.
    // The last text is not valid UTF-8 and must still measure as one line.
    const struct {
        const char* text;
        double width;
        int lines;
    } cases[] = {
        {"基地升级", 50, 2}, {"one two three", 60, 3}, {"a\n\nb", 0, 3}, {"mmmm", 1, 4}, {"\xff\xe5\x9f", 0, 1}};
    for (const auto& [text, width, lines] : cases) {
        label->setDimensions({width, 0});
        label->setString(text);
        EXPECT_EQ(label->getHeight(), 24 * lines) << text;
    }
}

TEST_F(DrawingTest, TextHasItsColorsAndStaysCrispInAScaledWindow) {
    // The three screens show the same design at scales 1, 0.7 and 2. Starting a stage anew comes
    // first, since the labels belong to its scene.
    for (const PixelSize screen : {PixelSize{640, 960}, PixelSize{448, 672}, PixelSize{1280, 1920}}) {
        startStage(screen);
        place(scene(), make<Label>("■", TextStyle{100, kRed, TextStyle::Outline{kGreen, 8}}), {100.3, 100.3});
        place(scene(), make<Label>("■", TextStyle{100, kRed, {}, TextStyle::Shadow{kBlue, {20, -20}}}), {300, 100});
        expectPixels(
            {{{100, 100}, kRed}, {{144, 100}, kGreen}, {{300, 100}, kRed}, {{350, 50}, kBlue}, {{250, 150}, kBlack}});

        const Image image = Engine::get().capture();
        // The row at design height 100, which is 860 of 960 from the top. The scan from x = 240 to
        // 300 crosses the left edge of the second square, away from its shadow on the right.
        const int row = screen.height * 860 / 960;
        int blurred = 0;
        for (int x = screen.width * 240 / 640; x < screen.width * 300 / 640; ++x) {
            blurred += image.at(x, row).r > 0 && image.at(x, row).r < 255;
        }
        // One partly red pixel is the edge falling between two pixels. More would mean that the
        // glyph was rasterised at another size and scaled on drawing.
        EXPECT_LE(blurred, 1) << screen.width;
    }
}

TEST_F(DrawingTest, TextSurvivesTheGlyphPageFillingUp) {
    place(scene(), make<Label>("■", 100), {100, 100});
    const auto changing = place(scene(), make<Label>("■", 100), {400, 400});
    // Each size asks for another large glyph while the first label never changes. It must still
    // show in every frame, whatever happens to its glyph when room runs out. The third point, just
    // above the big square, would reveal a neighbour's pixels.
    for (int size = 300; size < 330; ++size) {
        changing->setFontSize(size);
        expectPixels({{{100, 100}, kWhite}, {{400, 400}, kWhite}, {{400, 560}, kBlack}});
    }
}

TEST_F(DrawingTest, ALatinLetterIsLoadedOnceForAllTheShiftsItIsDrawnAtAndLooksAsIfLoadedForEach) {
    Typeface& typeface = Typeface::standard();
    // The shifts 16 and 0 come again after others, so a shift left behind in the kept outline
    // would make the later bitmaps differ.
    constexpr std::array kShifts{0, 16, 32, 48, 16, 0};
    for (const int growth : {0, 3 * 64}) {
        const auto shape = [growth](int shift) {
            return GlyphShape{
                .character = U'g', .emWidth = 23 * 64, .emHeight = 23 * 64, .shift = shift, .growth = growth};
        };
        std::vector<GlyphBitmap> alone;
        for (const int shift : kShifts) {
            // Forgetting before each call makes every reference bitmap come from a freshly loaded
            // outline.
            typeface.forgetOutlines();
            alone.push_back(typeface.rasterize(shape(shift)));
        }
        // Without this, the comparison below would also pass if shifts were ignored altogether.
        EXPECT_NE(alone[0].coverage, alone[2].coverage) << "a shift must show";

        typeface.forgetOutlines();
        // The count runs on over the typeface's life, so only its difference tells how many loads
        // the six calls needed.
        const int loaded = typeface.loadedOutlines();
        for (std::size_t i = 0; i < kShifts.size(); ++i) {
            const GlyphBitmap bitmap = typeface.rasterize(shape(kShifts[i]));
            EXPECT_EQ(std::tie(bitmap.size, bitmap.left, bitmap.top, bitmap.coverage),
                      std::tie(alone[i].size, alone[i].left, alone[i].top, alone[i].coverage))
                << "shift " << kShifts[i] << ", growth " << growth;
        }
        EXPECT_EQ(typeface.loadedOutlines() - loaded, 1) << growth;
    }
}

// Both images must have the same size, as the loops follow `one` and read `other` at the same
// places.
int differing(const Image& one, const Image& other) {
    int count = 0;
    for (int y = 0; y < one.size().height; ++y)
        for (int x = 0; x < one.size().width; ++x) count += one.at(x, y) != other.at(x, y);
    return count;
}

TEST_F(DrawingTest, TextsPreparedOffTheSceneAreDrawnAsTheyWouldBeWithoutRasterisingAgain) {
    const auto texts = [this] {
        const auto tree = make<Layout>(Size{400, 300});
        place(*tree, make<Label>("Gift Packs 6.00", TextStyle{23, kWhite, TextStyle::Outline{kRed, 2}}), {150, 250});
        const auto wrapped = place(*tree, make<Label>("First purchase bonus, twice the diamonds", 19), {200, 120});
        wrapped->setDimensions({170, 0});
        wrapped->setAlignment(H::Center);
        return tree;
    };
    GlyphAtlas& atlas = GlyphAtlas::get();
    const auto drawn = place(scene(), texts(), {0, 0});
    const Image shown = Engine::get().capture();
    drawn->removeFromParent();

    // Emptied so that the prepared labels cannot lean on glyphs left by the first drawing.
    atlas.clear();
    const auto prepared = texts();
    // Read after the labels are built, so a rise can come only from `prepareTexts`.
    const int before = atlas.rasterisedCount();
    prepareTexts(*prepared);
    EXPECT_GT(atlas.rasterisedCount(), before);
    const int readied = atlas.rasterisedCount();
    place(scene(), prepared, {0, 0});
    EXPECT_EQ(differing(Engine::get().capture(), shown), 0);
    // Had the preparation chosen another size or shift than drawing does, the capture would have
    // rasterised again and raised the count.
    EXPECT_EQ(atlas.rasterisedCount(), readied);
}

/// Paints rows of the texture on a unit magenta behind the device's back, leaving every binding as it was.
void overwriteOnUnit(int unit, int width, Texture::Rows rows) {
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(GL_TEXTURE0 + unit);
    const std::vector<Color> magenta(static_cast<size_t>(width * (rows.bottom - rows.top)), Color{255, 0, 255});
    // Writes into whatever texture the last submit left bound on the unit. That texture must
    // already exist and hold these rows, as this call replaces pixels without allocating any.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, width, rows.bottom - rows.top, GL_RGBA, GL_UNSIGNED_BYTE,
                    magenta.data());
    glActiveTexture(static_cast<GLenum>(active));
}

TEST_F(DrawingTest, AFrameDrawnAgainShowsWhatItShowedWithItsNewPicturesAndText) {
    const std::string picture = save("quarters.png", quarters(40));
    Engine::get().composeFrame().setReplayable(true);
    Engine::get().capture();  // makes the window, and its context, before anything is drawn
    place(scene(), make<Sprite>(picture), {60, 60});
    const auto label = place(scene(), make<Label>("first", 40), {300, 300});
    // The first frame makes the picture's and the glyphs' textures; the second paints new glyphs into a page.
    for (const char* text : {"first", "second text"}) {
        label->setString(text);
        Renderer& renderer = Engine::get().composeFrame();
        renderer.submit();
        const Image drawn = renderer.readPixels();
        // Stops the test if the picture is absent, since two equally empty frames would also
        // compare equal.
        ASSERT_EQ(designPixel(drawn, {50, 50}), kBlue);
        renderer.resubmit();
        EXPECT_EQ(differing(renderer.readPixels(), drawn), 0) << text;
    }
}

TEST_F(DrawingTest, AFrameDrawnAgainUploadsWhatTheFrameUploaded) {
    // Between the frame and its replay the context's copies of the pictures are painted over: only a replay that
    // uploads them again shows the frame's pixels.
    constexpr int kPicture = 40;
    constexpr int kCanvas = 32;
    const std::string picture = save("quarters.png", quarters(kPicture));
    Engine::get().composeFrame().setReplayable(true);
    Engine::get().capture();
    // Drawn in one batch, the picture from its file on the first unit, the canvas from memory on the second.
    place(scene(), make<Sprite>(picture), {60, 60});
    const auto canvas = std::make_shared<Texture>(Image{{kCanvas, kCanvas}, kGreen});
    place(scene(),
          make<Sprite>(std::make_shared<SpriteFrame>(SpriteFrame{
              .name = "canvas", .texture = canvas, .rect = {0, 0, kCanvas, kCanvas}, .size = {kCanvas, kCanvas}})),
          {200, 60});

    // The reference stays in use after the next `composeFrame`, whose result must therefore be the
    // same renderer.
    Renderer& renderer = Engine::get().composeFrame();
    renderer.submit();
    const Image whole = renderer.readPixels();
    ASSERT_EQ(designPixel(whole, {50, 50}), kBlue);
    ASSERT_EQ(designPixel(whole, {200, 60}), kGreen);
    overwriteOnUnit(0, kPicture, {0, kPicture});
    overwriteOnUnit(1, kCanvas, {0, kCanvas});
    renderer.resubmit();
    EXPECT_EQ(differing(renderer.readPixels(), whole), 0) << "whole pictures";

    // The next frame uploads only the rows painted since.
    constexpr Texture::Rows kBand{8, 16};
    // The rows passed here are the ones to upload, so only pixels within them may be changed;
    // `bottom` is exclusive. The canvas spans y 44 to 76, which puts rows 8 to 16 at y 60 to 68,
    // around the point checked at 64.
    Image& pixels = canvas->edit(kBand);
    for (int y = kBand.top; y < kBand.bottom; ++y)
        for (int x = 0; x < kCanvas; ++x) pixels.at(x, y) = kBlue;
    Engine::get().composeFrame().submit();
    const Image edited = renderer.readPixels();
    ASSERT_EQ(designPixel(edited, {200, 64}), kBlue);
    // Only the band is painted over: the replay brings back no other rows of the canvas.
    overwriteOnUnit(1, kCanvas, kBand);
    renderer.resubmit();
    EXPECT_EQ(differing(renderer.readPixels(), edited), 0) << "edited rows";

    // What the frame did not upload is drawn as the context holds it, painted over.
    overwriteOnUnit(0, kPicture, {0, kPicture});
    renderer.resubmit();
    // The same point was blue at the start. Magenta proves that the replay sent only the edited
    // band.
    EXPECT_EQ(designPixel(renderer.readPixels(), {50, 50}), (Color{255, 0, 255}));
}

TEST_F(DrawingTest, APictureOnceUploadedIsHeldOnlyByTheContextUnlessTheFrameIsToBeDrawnAgain) {
    // The first frame of the base uploads pictures of some 40 MB; each kept decoded beside the context's copy until
    // the next frame held as much again, for as long as no frame was drawn.
    constexpr int kSide = 1024;
    constexpr std::int64_t kPictureBytes = std::int64_t{kSide} * kSide * sizeof(Color);
    // Each call needs a name of its own, so that a picture loaded before cannot stand in for the
    // new one. The captured image is gone at the end of its statement and does not count as
    // growth.
    const auto heapGrowthOnDrawing = [&](const std::string& name, int side) {
        const auto sprite = place(scene(), make<Sprite>(save(name, Image{{side, side}, kBlue})), {300, 300});
        const std::int64_t before = heapInUse();
        EXPECT_EQ(designPixel(Engine::get().capture(), {300, 300}), kBlue) << name;
        const std::int64_t grown = heapInUse() - before;
        sprite->removeFromParent();
        return grown;
    };
    heapGrowthOnDrawing("small.png", 8);  // the context's first textured frame makes its shaders
    // One copy of the picture is 1024 * 1024 * 4 bytes, or 4 MiB. The limit of one and a half lies
    // between the context's copy alone and that copy with the decoded picture beside it.
    EXPECT_LT(heapGrowthOnDrawing("alone.png", kSide), kPictureBytes * 3 / 2);
    Engine::get().composeFrame().setReplayable(true);
    EXPECT_GT(heapGrowthOnDrawing("kept.png", kSide), kPictureBytes * 3 / 2);
    Engine::get().composeFrame().setReplayable(false);
    EXPECT_THROW(Engine::get().composeFrame().resubmit(), std::logic_error);
}

TEST_F(DrawingTest, APictureLetGoGoesBackToTheSystemAfterALargerOneHas) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator maps and counts blocks its own way";
#else
    // A larger block let go would otherwise raise the size from which blocks are mapped apart, and the next picture
    // would fill the heap instead, leaving a hole when it goes.
    constexpr size_t kLarger = size_t{24} << 20;
    constexpr size_t kPicture = size_t{8} << 20;
    // Volatile keeps the compiler from dropping an allocation that is never used. At 24 MiB the
    // block stays below the 32 MiB up to which 64-bit glibc lets a freed block raise the mapping
    // threshold.
    void* volatile larger = std::malloc(kLarger);
    std::free(larger);
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* volatile picture = std::malloc(kPicture);
    // The mapped total grows by the whole block only if the block was mapped apart.
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kPicture);
    std::free(picture);
#endif
}

TEST_F(DrawingTest, BitmapLabelsPlaceTheirGlyphsAndSkipUnknownOnes) {
    save("font.png", quarters(20));
    std::ofstream{pictures.path() / "res/font.fnt"} << R"({"texture": "font.png", "lineHeight": 30, "glyphs": {
        "1": {"rect": [0,0,10,10], "offset": [0,0], "advance": 15},
        "2": {"rect": [10,0,10,10], "offset": [5,20], "advance": 25}}})";
    const auto label = place(scene(), make<BitmapLabel>("res/font.fnt", "1x2"), {20, 15});
    // The widths are the advances 15 + 25; the unknown `x` adds nothing. The second glyph starts
    // at 15 + 5 = 20 and 20 below the top, so it fills x 20 to 30 and y 0 to 10.
    EXPECT_EQ(label->getContentSize(), Size(40, 30));
    expectPixels({{{5, 25}, kRed}, {{5, 5}, kBlack}, {{25, 5}, kGreen}, {{17, 5}, kBlack}});
}

TEST_F(DrawingTest, LatinAndChineseGlyphsEachHaveInkOfTheirOwn) {
    const std::vector<std::string> texts{"A", "W", "军", "空"};
    // Boxes 100 wide at a spacing of 140 do not overlap, so each one holds the ink of a single
    // text.
    constexpr double kSpacing = 140, kHalfBox = 50, kLine = 480;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        place(scene(), make<Label>(texts[i], 80), {80 + kSpacing * static_cast<double>(i), kLine});
    }
    const Image image = Engine::get().capture();
    std::vector<std::vector<bool>> shapes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::vector<bool>& ink = shapes.emplace_back();
        const int left = static_cast<int>(80 + kSpacing * static_cast<double>(i) - kHalfBox);
        const int top = static_cast<int>(visibleSize().height - kLine - kHalfBox);
        for (int y = top; y < top + 2 * kHalfBox; ++y) {
            for (int x = left; x < left + 2 * kHalfBox; ++x) ink.push_back(image.at(x, y).r > 128);
        }
        EXPECT_GT(std::ranges::count(ink, true), 200) << texts[i];
    }
    // Comparing every pair catches characters that the font lacks, which would all show one and
    // the same placeholder.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) EXPECT_NE(shapes[i], shapes[j]) << texts[i] << texts[j];
    }
}

}  // namespace
}  // namespace morvask::test
