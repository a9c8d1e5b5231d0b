/*
 * Taps controls in a window and in pop-ups and reads back the lines the log gained, to check when
 * a tap is declared at rest and which button places are logged by then. The fixture switches the
 * logging of controls on for each test and polls the server only while replies are not held back,
 * so a test can keep a request pending. A test notes the log's length, taps, steps until a line
 * says "comes to rest", and compares the places of lines within that slice.
 */
#include "screens/common/controls_log.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/widgets/list_view.h"
#include "game/announce/announce_requests.h"
#include "screens/common/popup_test.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask::test {
namespace {

/// A board whose "Fetch" asks the server and then adds its rows all at once, as a reply's handler does.
class Board : public AbstractFullScreenWindow {
public:
    Board() : AbstractFullScreenWindow{"Board"} {
        list_ = add<ListView>(Size{600, 600});
        list_->setPosition({20, 100});
        const auto fetch = add<Button>("Fetch", ButtonType::Blue);
        fetch->setName("fetch");
        fetch->setPosition({320, 800});
        // The rows come in the reply's callback, so the list stays empty for as long as the test
        // holds replies back.
        fetch->onClick(this, [this] { exec(GetAnnounceInfoCommand{}, {this, [this] { addRows(); }}); });
        const auto ask = add<Button>("Ask", ButtonType::Blue);
        ask->setName("ask");
        ask->setPosition({320, 880});
        ask->onClick(this, [] { MUIAlter::show({.info = "Sure?"}); });
        // A tile that a tap moves, as a row that folds out moves those below it.
        const auto tile = add<Layout>(Size{80, 80});
        tile->setName("tile1");
        tile->setPosition({40, 880});
        tile->onClick(this, [tile] { tile->setPosition({40, 700}); });
    }

private:
    void addRows() {
        for (int row = 1; row <= 3; ++row) {
            const auto button = list_->add<Button>(fmt::format("Row {}", row), ButtonType::Blue);
            button->setName(fmt::format("row{}", row));
        }
    }

    Handle<ListView> list_;
};

/// A pop-up's content whose "More" makes its "Take" available, as a count that leaves its limit does.
class Picker : public Layout {
public:
    Picker() : Layout{{400, 300}} {}

private:
    void init() override {
        setName("picker");
        const auto take = add<Button>("Take", ButtonType::Blue);
        take->setName("take");
        take->setPosition({100, 60});
        // A disabled button is left out of the logged places, so "take" first turns up there after
        // "more" has been tapped.
        take->setEnabled(false);
        const auto more = add<Button>("More", ButtonType::Blue);
        more->setName("more");
        more->setPosition({300, 60});
        more->onClick(this, [take] { take->setEnabled(true); });
        const auto field = add<InputBox>();
        field->setName("note");
        field->setIsShowMask(true);
        field->setPosition({200, 200});
    }
};

class ControlsLogTest : public PopupTest {
public:
    void step() override {
        // An unpolled server delivers nothing, yet the frames go on: the screen lives while the
        // request stays pending.
        if (!holdsReplies) server.poll();
        stepFrame();
    }

protected:
    ControlsLogTest() { setLogsControls(true); }
    // Switched off again with the fixture, so that the setting does not reach into later tests.
    ~ControlsLogTest() override { setLogsControls(false); }

    bool holdsReplies = false;

    /// Taps, and steps until the tap comes to rest; the lines from its end to its rest.
    std::vector<std::string> tapToRest(const Target& target) {
        // Taken before the tap, so that the lines the tap itself writes fall into the slice.
        const std::size_t before = log.lines().size();
        tap(target);
        return toRest(before);
    }

    std::vector<std::string> toRest(std::size_t before) {
        // The limit of 600 frames turns a tap that never rests into a failed check with its lines
        // printed, not an endless loop.
        for (int frame = 0; frame < 600 && !restsAfter(before); ++frame) step();
        const std::vector<std::string> lines(log.lines().begin() + static_cast<long>(before), log.lines().end());
        EXPECT_TRUE(restsAfter(before)) << fmt::format("{}", fmt::join(lines, "\n"));
        return lines;
    }

    // Looks only at lines from the given index on, as the rest of an earlier tap is still in the
    // log.
    bool restsAfter(std::size_t before) const {
        return std::any_of(log.lines().begin() + static_cast<long>(before), log.lines().end(),
                           [](const std::string& line) { return line.find("comes to rest") != line.npos; });
    }

    // Gives the index of the first line that holds the text, or -1. As -1 lies before any real
    // index, a "greater than" check also fails when the line expected later is missing.
    static long indexOf(const std::vector<std::string>& lines, std::string_view text) {
        const auto found =
            std::ranges::find_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
        return found == lines.end() ? -1 : found - lines.begin();
    }

    ControlsLog controls;
};

TEST_F(ControlsLogTest, ATapComesToRestOnlyOnceTheReplyItAwaitsAndThePopUpItOpensAreIn) {
    openWindow<Board>();

    holdsReplies = true;
    const std::size_t before = log.lines().size();
    tap("fetch");
    runFor(1);
    ASSERT_FALSE(restsAfter(before)) << "no rest while the reply is awaited";
    holdsReplies = false;
    // Counted from the same mark as the check above, so the slice begins with the tap and holds
    // what came both before and after the reply was let in.
    const std::vector<std::string> fetched = toRest(before);
    const long ends = indexOf(fetched, "<Touch>: tap ");
    const long rows = indexOf(fetched, "a list of Board is filled; buttons at ");
    ASSERT_GE(ends, 0);
    ASSERT_GT(rows, ends) << "rows added at once, without a staggered fill, log where their buttons stand, after the "
                             "end of the tap that brought them";
    EXPECT_THAT(fetched[rows], testing::AllOf(testing::HasSubstr("=row1;"), testing::HasSubstr("=row3")));
    EXPECT_GT(indexOf(fetched, "comes to rest"), rows);
    EXPECT_GT(indexOf(fetched, "<RequestLane>: a request on channel "), ends) << "the tap's doing names the request";

    const std::vector<std::string> asked = tapToRest("ask");
    const long shown = indexOf(asked, "<PopUp>: a pop-up is shown");
    ASSERT_GT(shown, 0);
    EXPECT_GT(indexOf(asked, "comes to rest"), indexOf(asked, "<PopUp>: a pop-up has buttons at "));
    EXPECT_EQ(indexOf(asked, "a list of Board is filled"), -1) << "nothing changed in the list";
    EXPECT_EQ(indexOf(asked, "<RequestLane>: "), -1) << "a question asks nothing of the server";

    closePopups();
    // This point lies below the list, whose lower edge is at y 100, and far from the buttons and
    // the tile, so the tap sets nothing off.
    const std::vector<std::string> idle = tapToRest(Vec2{600, 40});
    // At the rest of a tap in a window with nothing over it, where its controls stand is logged anew.
    const auto relogged = [](const std::vector<std::string>& lines) {
        return std::ranges::count_if(
            lines, [](const std::string& line) { return line.find("<WindowManager>: Board has ") != line.npos; });
    };
    EXPECT_EQ(relogged(idle), 2);
    // Four lines in all: the two counted above and two more, one of them the line that tells of
    // the rest.
    EXPECT_EQ(idle.size() - 2, 2U) << "a tap that sets nothing off rests as soon as it may: "
                                   << fmt::format("{}", fmt::join(idle, "\n"));

    const std::vector<std::string> moved = tapToRest("tile1");
    const long others = indexOf(moved, "<WindowManager>: Board has other controls at ");
    ASSERT_GE(others, 0) << fmt::format("{}", fmt::join(moved, "\n"));
    // The tile is 80 by 80 and now has its lower left corner at (40, 700). The log gives the
    // middle: 40 + 40 = 80 and 700 + 40 = 740.
    EXPECT_THAT(moved[static_cast<std::size_t>(others)], testing::HasSubstr("80,740=tile1")) << "where the tile went";
    EXPECT_GT(indexOf(moved, "comes to rest"), others);
}

TEST_F(ControlsLogTest, AtATapsRestUnderAPopUpTheFrontPopUpsButtonsAreLoggedAsTheyNowStand) {
    // The window stays open beneath the pop-ups, so that the test can also tell that its own
    // places are not logged while it is covered.
    openWindow<Board>();
    MUIAlter::show({.info = make<Picker>(), .flag = AlterButtons::None});
    runFor(1);
    // Picks the lines of one pop-up by the name it is logged under: the content that names itself
    // gives "picker", while a question with mere text is "a pop-up".
    const auto buttonsOf = [](const std::vector<std::string>& lines, std::string_view popUp) {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.find(fmt::format("<PopUp>: {} has buttons at ", popUp)) != line.npos) found.push_back(line);
        }
        return found;
    };
    // ElementsAre with a single matcher also demands that there is exactly one such line.
    ASSERT_THAT(buttonsOf(log.lines(), "picker"), testing::ElementsAre(testing::Not(testing::HasSubstr("=take"))));

    const std::vector<std::string> more = tapToRest("more");
    EXPECT_THAT(buttonsOf(more, "picker"), testing::ElementsAre(testing::HasSubstr("=take")))
        << "what the tap made available";
    EXPECT_EQ(indexOf(more, "<WindowManager>: Board has "), -1) << "the window under it is covered";

    // A field's mask covers the buttons while it holds the keyboard: the places logged before still hold.
    const std::vector<std::string> typing = tapToRest("note");
    EXPECT_TRUE(buttonsOf(typing, "picker").empty()) << fmt::format("{}", fmt::join(typing, "\n"));
    // Letting go of the keyboard takes the field's mask away. Without this the next tap would land
    // on the mask and not on "more".
    Director::get().keyboard().focus(nullptr);
    runFor(0.1);  // the mask goes the frame after
    // This tap changes nothing, as "take" is already enabled, and still the places are logged:
    // they follow from a tap's rest, not from a change.
    EXPECT_THAT(buttonsOf(tapToRest("more"), "picker"), testing::ElementsAre(testing::HasSubstr("=take")));

    MUIAlter::show({.info = "Sure?"});
    runFor(1);
    // The middle of a 640x960 screen, on the question but on none of its buttons: it still stands
    // when its places are logged at the rest.
    const std::vector<std::string> asked = tapToRest(Vec2{320, 480});
    EXPECT_TRUE(buttonsOf(asked, "picker").empty())
        << "only the front pop-up: " << fmt::format("{}", fmt::join(asked, "\n"));
    EXPECT_EQ(buttonsOf(asked, "a pop-up").size(), 1U);
}

}  // namespace
}  // namespace morvask::test
