/*
 * Checks the order in which scenes and their resource lists come and go. A probe scene records in
 * its constructor which pictures are in the texture cache and which window manager is current, so
 * the cases can tell what was ready before it was made. A switch or push with a configuration only
 * places the request; the following steps load one listed item each and then make the scene.
 */
#include <gmock/gmock.h>

#include "engine/render/texture_cache.h"
#include "support/stage.h"

namespace morvask::test {
namespace {

constexpr const char* kFirst = "res/images/windowBack3.png";
constexpr const char* kSecond = "res/images/windowBack4.png";
constexpr const char* kPushed = "res/images/homeBase/sea.jpg";

bool isLoaded(const char* path) {
    return TextureCache::get().find(path) != nullptr;
}

/// Notes what it found when it was made.
class ProbeScene : public Scene {
public:
    explicit ProbeScene(std::string name) : windows{WindowManager::getCurrentSceneMgr()} {
        setName(std::move(name));
        for (const char* path : {kFirst, kSecond, kPushed}) {
            if (isLoaded(path)) loaded.emplace_back(path);
        }
    }

    Handle<WindowManager> windows;
    std::vector<std::string> loaded;
};

class SceneManagerTest : public StageTest {
protected:
    Callback<ProbeScene&> keep() {
        return {this, [this](ProbeScene& scene) { made = &scene; }};
    }

    /// The descriptor of a probe whose configuration lists these.
    static SceneData<ProbeScene> configured(ResList list) { return {SceneConfig{std::move(list)}}; }

    Handle<ProbeScene> made;
};

TEST_F(SceneManagerTest, ASwitchLoadsTheListBeforeTheSceneIsMadeAndTheNextSwitchUnloadsIt) {
    const Handle<Scene> old{&scene()};
    const Handle<WindowManager> oldWindows{WindowManager::getCurrentSceneMgr()};
    SceneManager::get().switchTo(configured({kFirst, kSecond}), keep(), "probe");
    EXPECT_FALSE(made);

    step();
    EXPECT_FALSE(old);
    // A scene that is neither the old one nor the probe stands in between while the list loads:
    // one picture is there after this step, both after the next.
    EXPECT_FALSE(dynamic_cast<ProbeScene*>(&scene()));
    EXPECT_TRUE(isLoaded(kFirst));
    EXPECT_FALSE(isLoaded(kSecond));
    EXPECT_FALSE(made);

    step();
    ASSERT_TRUE(made);
    EXPECT_EQ(&scene(), made.get());
    EXPECT_EQ(made->getName(), "probe");
    EXPECT_THAT(made->loaded, testing::ElementsAre(kFirst, kSecond));
    EXPECT_FALSE(oldWindows);
    // The new window manager was already current when the scene's constructor ran, so a scene may
    // use it from there.
    EXPECT_EQ(made->windows.get(), WindowManager::getCurrentSceneMgr());

    SceneManager::get().switchTo<Scene>();
    // The old list is unloaded inside the call, before the next scene is shown.
    EXPECT_FALSE(isLoaded(kFirst));
    EXPECT_FALSE(isLoaded(kSecond));
    // Something else loads it again: the list is not unloaded twice.
    ResLoader::get().loadRes(std::string{kFirst});
    step();
    SceneManager::get().switchTo<Scene>();
    step();
    EXPECT_TRUE(isLoaded(kFirst));
}

TEST_F(SceneManagerTest, AConfigurationWithAnEmptyListShowsTheSceneInTheNextFrame) {
    SceneManager::get().switchTo(configured({}), keep(), "empty");
    EXPECT_FALSE(made);
    step();
    ASSERT_TRUE(made);
    EXPECT_EQ(&scene(), made.get());
}

TEST_F(SceneManagerTest, PopReturnsToTheSceneBelowAndUnloadsOnlyThePushedList) {
    SceneManager::get().switchTo(configured({kFirst}), keep(), "below");
    step();
    const Handle<ProbeScene> below = made;
    ASSERT_TRUE(below);
    const Handle<WindowManager> windows = below->windows;

    SceneManager::get().push(configured({kPushed}), keep(), "pushed");
    EXPECT_EQ(made, below);
    step();
    ASSERT_NE(made, below);
    EXPECT_EQ(&scene(), made.get());
    // A push keeps the list of the scene below loaded and shares its window manager, where a
    // switch would replace both.
    EXPECT_THAT(made->loaded, testing::ElementsAre(kFirst, kPushed));
    EXPECT_TRUE(windows);
    EXPECT_EQ(made->windows, windows);
    EXPECT_TRUE(below);
    EXPECT_FALSE(below->isRunning());

    const Handle<ProbeScene> pushed = made;
    SceneManager::get().pop();
    // The pushed list goes inside the call, while the scene itself goes with the next step.
    EXPECT_FALSE(isLoaded(kPushed));
    EXPECT_TRUE(isLoaded(kFirst));
    step();
    EXPECT_FALSE(pushed);
    EXPECT_EQ(&scene(), below.get());
    EXPECT_TRUE(below->isRunning());

    // Nothing is below it now, and its own list stays until a switch replaces it.
    SceneManager::get().pop();
    step();
    EXPECT_EQ(&scene(), below.get());
    EXPECT_TRUE(isLoaded(kFirst));
    SceneManager::get().switchTo<Scene>();
    EXPECT_FALSE(isLoaded(kFirst));
}

TEST_F(SceneManagerTest, APushWithoutConfigurationMakesTheSceneAtOnceAndItsPopUnloadsNothing) {
    ResLoader::get().loadRes(std::string{kFirst});
    const Handle<Scene> below{&scene()};
    SceneManager::get().push(SceneData<ProbeScene>{}, keep(), "pushed");
    // With no configuration there is nothing to wait for, so the scene exists as soon as push
    // returns.
    ASSERT_TRUE(made);
    step();
    EXPECT_EQ(&scene(), made.get());
    SceneManager::get().pop();
    step();
    EXPECT_EQ(&scene(), below.get());
    // The picture was loaded directly and stands in no scene's list, so the pop leaves it alone.
    EXPECT_TRUE(isLoaded(kFirst));
}

}  // namespace
}  // namespace morvask::test
