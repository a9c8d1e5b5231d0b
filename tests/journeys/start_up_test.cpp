/*
 * Brings the whole client up against the development server and checks what a start leaves behind:
 * the order of its log lines, the packages it takes in, the sound settings it restores and how it
 * answers a move into the background. Packages are published before start(), so the client meets
 * them while it comes up. waitForLoginView() then divides the pictures and texts in use at first
 * from those in use once the packages are in.
 */
#include <gmock/gmock.h>

#include "base/event_types.h"
#include "base/string_utils.h"
#include "devserver/update/package_builder.h"
#include "devserver/update/release.h"
#include "engine/render/sprite_frame.h"
#include "platform/phone/local_push_proxy.h"
#include "services/cfg.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "services/local_noti.h"
#include "support/client_test.h"
#include "ui/audio_manager.h"

namespace morvask {
namespace {

using StartUpJourney = test::ClientTest;

// Reads a file as it was built, so that a package made from it differs only in what a test
// replaces.
std::string shipped(const std::string& path) {
    return test::readWholeFile(test::buildFolder() / path);
}

TEST_F(StartUpJourney, ComesUpInTheFixedOrder) {
    std::vector<std::string> lines;
    // Declared after `lines`, so it is destroyed before the vector that the sink writes into by
    // reference.
    const Owner listening;
    // The sink has to be there before start(), or the first lines would be missed.
    addLogSink({&listening, [&](const LogLine& line) { lines.emplace_back(line.message); }});
    device.locale = "zh_TW.UTF-8";
    start(test::kTallScreen);
    ASSERT_TRUE(isAtLogin());
    EXPECT_TRUE(Language::has("ug_version"));
    EXPECT_FALSE(Language::has("f1"));
    waitForLoginView();

    // The update folder and its search path come before the window, the window before the texts and the loading
    // scene, and the common resources before the login view.
    const auto firstLine = [&](std::string_view start) {
        // Gives the index of the first line with this beginning, or lines.size() when there is
        // none.
        return std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); }) -
               lines.begin();
    };
    std::vector<std::ptrdiff_t> order;
    for (const char* start : {"创建目录:", "搜索目录:", "--程序启动---", "时间:", "目标平台:", "当前语言:zh_TW.UTF-8",
                              "-----", "导入UI相关文件"}) {
        order.push_back(firstLine(start));
        // A missing line would get the highest index and, as the last in the list, still count as
        // sorted, so its presence is checked apart from the order.
        EXPECT_LT(order.back(), std::ssize(lines)) << start;
    }
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_EQ(Director::get().getDesignSize(), (Size{640, 1136}));
    EXPECT_EQ(LanguageUtils::get().getCode(), "zh_TW");
}

TEST_F(StartUpJourney, APackageReplacesPicturesAndTextsThatWereAlreadyInUse) {
    const std::string index = "res/images/frames.json";
    const std::string sheet = "res/images/public.plist";
    const std::string texts = "res/data/lang/en/ui.json";
    // The quotes belong to the match, so a name such as "19.png" stays as it is. The index and the
    // sheet both go through here, so they agree on the new name.
    const auto renamed = [](const std::string& path) {
        return replaceAll(shipped(path), R"("9.png")", R"("nine.png")");
    };
    const auto package = devserver::buildPackage(
        {{index, renamed(index)}, {sheet, renamed(sheet)}, {texts, replaceAll(shipped(texts), "\"Play\"", "\"Fly\"")}},
        "4.1", server->identity().updateKeys.privatePem);
    server.as(0, [&](devserver::Context world) { devserver::publishPackage(world, "4.1", package); });

    start();
    // Proves that the old picture was loaded before the package came; without this, its absence
    // later would show nothing.
    ASSERT_TRUE(SpriteFrameCache::get().tryFind("9.png"));
    waitForLoginView();
    EXPECT_TRUE(SpriteFrameCache::get().tryFind("nine.png"));
    EXPECT_FALSE(SpriteFrameCache::get().tryFind("9.png"));
    EXPECT_EQ(textOf("uiEnter"), "Fly");
}

TEST_F(StartUpJourney, APackageWhoseTextsCannotBeReadDoesNotStopTheNext) {
    const std::string texts = "res/data/lang/en/ui.json";
    // Version 4.1 carries a JSON text that ends after its opening brace, 4.2 the shipped one.
    for (const auto& [version, content] : {std::pair{"4.1", std::string{"{"}}, {"4.2", shipped(texts)}}) {
        const auto package =
            devserver::buildPackage({{texts, content}}, version, server->identity().updateKeys.privatePem);
        server.as(0, [&](devserver::Context world) { devserver::publishPackage(world, version, package); });
    }
    log.expectError("ResUpdateErr");
    start();
    waitForLoginView();
    // The version shows that the second package was taken after the first had failed.
    EXPECT_EQ(CFG::get().getVersion(), "4.2");
    EXPECT_EQ(textOf("uiEnter"), "Play");
}

TEST_F(StartUpJourney, RestoresTheSoundSwitchesAndFollowsTheSystemIntoTheBackground) {
    start();
    // Written while the first run is up, so the values checked below must have been read back by
    // the second start.
    DataStorage::putAudioStatus({.isEffectEnabled = false, .musicVolume = 0.5});
    start();
    EXPECT_FALSE(AudioManager::get().getEnabledPlayEffect());
    EXPECT_EQ(AudioManager::get().getMusicVolume(), 0.5);

    std::vector<std::string> heard;
    CommonBroadcast::get().addEventListener(APP_2_BACKGROUND, this, [&] { heard.push_back("back"); });
    CommonBroadcast::get().addEventListener(APP_2_FOREGROUND, this, [&] { heard.push_back("front"); });
    // Three are pushed before any login, and two are scheduled: the one under PROTECT_COVER is
    // held back.
    LocalNoti::get().push("built", 60, NotiCategory::CATEGORY_BUILD, "a");
    LocalNoti::get().push("rested", 60, NotiCategory::PVE_POINT_TIP, "b");
    LocalNoti::get().push("not before the login", 60, NotiCategory::PROTECT_COVER, "c");

    // Called directly, in the place of the system. Going into the background hands the
    // notifications over, and coming back takes them off again, so the count goes from 2 to 0.
    Engine::get().getSystemCallbacks().onBackground();
    EXPECT_EQ(LocalPushProxy::get().scheduled().size(), 2U);
    Engine::get().getSystemCallbacks().onForeground();
    EXPECT_EQ(LocalPushProxy::get().scheduled().size(), 0U);
    EXPECT_THAT(heard, testing::ElementsAre("back", "front"));
}

}  // namespace
}  // namespace morvask
