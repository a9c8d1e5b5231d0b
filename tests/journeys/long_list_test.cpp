#include "engine/widgets/list_view.h"
#include "home_journey.h"
#include "screens/common/staggered_fill.h"
#include "support/windows.h"

namespace morvask::test {
namespace {

/// Whether the list's rows reach past its far end.
bool reachesPastItsEnd(const ListView& list) {
    const bool across = list.getDirection() == ScrollDirection::Horizontal;
    double length = 0;
    for (const Handle<Node>& row : list.getItems()) {
        const Rect box = row->getBoundingBox();
        length += (across ? box.width : box.height) + list.getItemsMargin();
    }
    return length > (across ? list.getWidth() : list.getHeight());
}

class LongListJourney : public HomeJourney {};

// The long lists of the built-up player's windows let only the rows in sight come one after another: once the rows
// reach past the list's end, the others are all in, rather than each a tenth of a second later for nobody to see.
TEST_F(LongListJourney, AWindowsLongListAddsTheRowsOutOfSightAtOnce) {
    constexpr int kMostFrames = 900;
    play();
    given(devserver::seedFullPlayer);
    for (const char* name : {"alliance shop", "alliance science", "hangar production", "blueprints",
                             "fragment exchange", "time-limited shop", "honour shop", "daily tasks", "arena shop"}) {
        SCOPED_TRACE(name);
        const WindowOpening& window = windowNamed(name);
        closeAll(*this);
        window.prepare(*this);
        window.open(*this);
        // Each list as its rows first reached past its end, with how many it held then.
        std::vector<std::pair<Handle<ListView>, std::size_t>> full;
        // A list whose rows wait for a reply begins to fill once it has come.
        bool hasBegun = isStaggering();
        for (int frame = 0; frame < kMostFrames && (!hasBegun || isStaggering()); ++frame) {
            step();
            hasBegun = hasBegun || isStaggering();
            for (const Handle<ListView>& list : all<ListView>()) {
                const bool isSeen = std::ranges::any_of(full, [&](const auto& seen) { return seen.first == list; });
                if (!isSeen && isStaggering(list.get()) && reachesPastItsEnd(*list))
                    full.emplace_back(list, list->getItems().size());
            }
        }
        ASSERT_FALSE(isStaggering()) << "the fill never ends";
        EXPECT_FALSE(full.empty()) << "no list of the window is longer than it shows";
        for (const auto& [list, rows] : full) {
            ASSERT_TRUE(list);
            EXPECT_EQ(rows, list->getItems().size()) << list->getName();
        }
    }
    closeAll(*this);
}

}  // namespace
}  // namespace morvask::test
