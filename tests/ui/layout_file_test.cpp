/*
 * Builds widget trees from JSON descriptions and checks where the widgets land, how mistakes are
 * reported and when a file is read again. The first tests pass parsed JSON straight to
 * buildLayout; the later ones go through loadLayout, which takes a path relative to a search
 * folder and remembers what it has read.
 */
#include "ui/layout_file.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/json.h"
#include "engine/widgets/list_view.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "support/folders.h"
#include "support/stage.h"
#include "ui/buttons/button.h"

namespace morvask::test {
namespace {

using LayoutFileTest = StageTest;

TEST_F(LayoutFileTest, BuildsAndPlacesNamedWidgets) {
    const auto root =
        scene().addChild(buildLayout(Json::parse(R"({"size": [600, 300], "place": ["center", "top"], "children": [
        {"type": "image", "name": "back", "image": "panelBack.png", "stretch": "nine", "fill": [0, 0, 0, 20]},
        {"type": "label", "text": "ug121", "style": "yellow24", "size": [200, 36], "at": [30, 240]},
        {"type": "button", "name": "ok", "image": "button_blue_normal.png", "text": "ug120", "place": ["right", "bottom", 10, 30]},
        {"type": "list", "name": "icons", "direction": "horizontal", "gap": 10, "size": [300, 60], "at": [30, 100], "children": [
            {"type": "sprite", "image": "diamond.png", "size": [50, 50]},
            {"name": "second", "size": [50, 50], "background": "#ff000080"}]}]})")));
    // The root's lower left corner is at (20, 660) on the screen of 640 by 960; the fill's last
    // number, 20, lifts the bottom edge to 680.
    EXPECT_EQ(root->child("back")->getWorldBox(), (Rect{20, 680, 600, 280}));
    // The list starts at x = 50, then come the first icon's 50 and the gap of 10. The top, 820, is
    // the list's own.
    EXPECT_EQ(root->child("second")->getWorldBox(), (Rect{110, 770, 50, 50}));
    bool clicked = false;
    root->child<Button>("ok")->onClick(this, [&] { clicked = true; });
    tap("On");
    EXPECT_TRUE(clicked);
    screenshot("widgets/layout_file");
}

TEST_F(LayoutFileTest, AMistakeIsAnErrorThatSaysWhereItIs) {
    for (const char* mistake :
         {R"("colour": "#ffffff")", R"("color": "#fff")", R"("type": "picture")", R"("at": [1])"}) {
        // Doubled braces are plain ones to fmt; the mistake sits beside the name so that the
        // message can be tied to that child.
        const Json description = Json::parse(fmt::format(R"({{"children": [{{"name": "part", {}}}]}})", mistake));
        EXPECT_THAT([&] { buildLayout(description); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr("part")))
            << mistake;
    }
}

TEST_F(LayoutFileTest, EveryLayoutOfTheGameLoads) {
    // A missing folder makes the iterator throw, so the test cannot pass by finding nothing there.
    for (const auto& file : std::filesystem::recursive_directory_iterator{buildFolder() / "res/uiJson640X960"}) {
        if (!file.is_regular_file()) continue;
        const auto root = scene().addChild(loadLayout(file.path().lexically_relative(buildFolder()).string()));
        EXPECT_FALSE(shows("??")) << file.path();
        // Taken off before the next file, so the search for texts meets one layout at a time.
        root->removeFromParent();
    }
}

TEST_F(LayoutFileTest, AFileIsReadOnceForAsLongAsItStaysAsItWas) {
    const TempFolder update;
    Files::get().addSearchPath(update.path());
    const std::string path = "res/uiJson640X960/test/row.json";
    const auto file = update.path() / path;
    const auto layout = [](std::string_view part) {
        return fmt::format(R"({{"size": [100, 50], "children": [{{"name": "{}", "size": [10, 10]}}]}})", part);
    };
    ASSERT_TRUE(writeFileAtomically(file, layout("first")));
    EXPECT_TRUE(loadLayout(path)->findChild("first"));

    // Other bytes in the same file, its time put back: a row built now is built from what was read before.
    const auto modified = std::filesystem::last_write_time(file);
    // Opening with `in` keeps the file and its length instead of cutting it to nothing. The names
    // all have five letters, so the new text covers the old exactly. The stream closes at the end
    // of this statement, before the time is put back; a later write would change the time again.
    std::ofstream{file, std::ios::binary | std::ios::in} << layout("other");
    std::filesystem::last_write_time(file, modified);
    EXPECT_TRUE(loadLayout(path)->findChild("first"));

    // A file installed over it is read again, as is one written in place at another time.
    ASSERT_TRUE(writeFileAtomically(file, layout("third")));
    EXPECT_TRUE(loadLayout(path)->findChild("third"));
    std::ofstream{file, std::ios::binary | std::ios::in} << layout("forth");
    // The time goes back, not forward: a file with an older time must be read again as well.
    std::filesystem::last_write_time(file, modified - std::chrono::seconds{5});
    EXPECT_TRUE(loadLayout(path)->findChild("forth"));
}

}  // namespace
}  // namespace morvask::test
