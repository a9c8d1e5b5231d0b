#include "ui/layout_file.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/widgets/list_view.h"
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
    EXPECT_EQ(root->child("back")->getWorldBox(), (Rect{20, 680, 600, 280}));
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
        const Json description = Json::parse(fmt::format(R"({{"children": [{{"name": "part", {}}}]}})", mistake));
        EXPECT_THAT([&] { buildLayout(description); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr("part")))
            << mistake;
    }
}

TEST_F(LayoutFileTest, EveryLayoutOfTheGameLoads) {
    for (const auto& file : std::filesystem::recursive_directory_iterator{buildFolder() / "res/uiJson640X960"}) {
        if (!file.is_regular_file()) continue;
        const auto root = scene().addChild(loadLayout(file.path().lexically_relative(buildFolder()).string()));
        EXPECT_FALSE(shows("??")) << file.path();
        root->removeFromParent();
    }
}

}  // namespace
}  // namespace morvask::test
