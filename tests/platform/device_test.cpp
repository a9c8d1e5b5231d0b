/*
 * Checks what the platform layer does with files, settings, links and the run log. The Disk, Files
 * and DeploymentSettings tests build their objects directly on temporary folders, while the
 * DeviceTest ones go through running services and restart them to see what a new run changes.
 * ScopedVariable sets the environment variables that decide where settings are looked for.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/byte_records.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/key_chain_utils.h"
#include "platform/open_url.h"
#include "support/scoped_variable.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using DeviceTest = ServicesTest;

TEST(Disk, TheStoresDeleteWhatWritesThatACrashCutShortLeftAndNothingElse) {
    // Constructing a store is enough to trigger the cleaning, so the objects are dropped at once.
    const std::function<void(const std::filesystem::path&)> stores[]{
        [](const std::filesystem::path& folder) { ByteRecords{folder}; },
        [](const std::filesystem::path& folder) {
            KeyChainUtils{nullptr, folder};
        },
    };
    for (const auto& start : stores) {
        const TempFolder folder;
        const auto write = [&](const std::string& name) { std::ofstream{folder.path() / name} << "half"; };
        // A crash between the draft's writing and its renaming leaves it beside its file.
        for (const char* name : {"key.unfinished-Ab3dEf", "key.unfinished-000000"}) write(name);
        // These resemble drafts but must survive: "toolong" has seven characters after the dash
        // where a draft has six, and the last name has nothing in front of its marker.
        const std::vector<std::string> others{"a.b", "key", "key.unfinished-toolong", ".unfinished-Ab3dEf"};
        for (const std::string& name : others) write(name);
        // A folder stays even when its name fits the draft pattern exactly.
        std::filesystem::create_directory(folder.path() / "below.unfinished-Ab3dEf");

        start(folder.path());
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator{folder.path()})
            left.push_back(entry.path().filename().string());
        EXPECT_THAT(left, testing::UnorderedElementsAre("a.b", "key", "key.unfinished-toolong", ".unfinished-Ab3dEf",
                                                        "below.unfinished-Ab3dEf"));
    }
}

TEST(Files, TheFirstRootWinsAndNoPathLeavesIt) {
    const TempFolder top;
    // Each file contains its own relative path, so the text that is read back tells which root it
    // came from.
    for (const char* file : {"app/res/a", "app/res/b", "update/res/a", "secret"}) {
        writeFileAtomically(top.path() / file, file);
    }
    Files files{top.path() / "app"};
    // The added path is searched before the constructor's root: res/a comes from update, while
    // res/b, absent there, falls back to app.
    files.addSearchPath(top.path() / "update");

    EXPECT_EQ(files.read("res/a"), "update/res/a");
    EXPECT_EQ(files.read("res/b"), "app/res/b");
    // The explicit length 10 keeps the characters after the NUL; without it the string would end
    // as "res/a", which exists. The absolute path also names an existing file, so it is refused
    // for lying outside the roots. A folder and an empty path do not count as files either.
    const std::string refused[]{"../secret", "res/../../secret", top.path() / "secret", {"res/a\0.png", 10}, "res", ""};
    for (const auto& path : refused) EXPECT_FALSE(files.exists(path)) << path;
    EXPECT_THAT([&] { files.require("res/c"); }, ThrowsMessage<std::runtime_error>(HasSubstr("res/c")));
}

TEST(DeploymentSettings, AreReadWithTheKeysBesideThem) {
    const TempFolder config;
    // An empty variable counts as unset, so defaultFile() goes on to the folder in
    // XDG_CONFIG_HOME.
    const ScopedVariable unnamed{"MORVASK_SETTINGS", ""};
    const ScopedVariable home{"XDG_CONFIG_HOME", config.path()};
    writeFileAtomically(config.path() / "morvask/root.pem", "ROOT");
    // The trustRoot name is resolved against the folder of settings.json, and the loaded settings
    // hold the file's text instead of its name.
    writeFileAtomically(
        config.path() / "morvask/settings.json",
        R"({"platform": "android", "store": "huawei", "serverListHost": "h", "trustRoot": "root.pem"})");

    const auto settings = DeploymentSettings::load(DeploymentSettings::defaultFile());
    EXPECT_EQ(settings.platform, TargetPlatform::Android);
    EXPECT_EQ(settings.store, SDKType::PLATFORM_HUA_WEI);
    EXPECT_EQ(settings.trustRootPem, "ROOT");

    // A non-empty MORVASK_SETTINGS takes precedence, although XDG_CONFIG_HOME is still set.
    const ScopedVariable named{"MORVASK_SETTINGS", "/etc/other.json"};
    EXPECT_EQ(DeploymentSettings::defaultFile(), "/etc/other.json");
}

TEST(DeploymentSettings, SayWhatIsWrongWithThem) {
    const TempFolder config;
    // Pairs a settings text with a fragment that the error must contain. From the third case on
    // serverListHost is present, so that its absence does not hide the complaint under test. In
    // the fifth, the store and the platform are refused as a combination.
    const std::pair<const char*, const char*> cases[]{
        {"{", "malformed"},
        {"{}", "serverListHost"},
        {R"({"serverListHost": "h", "store": "shop"})", "shop"},
        {R"({"serverListHost": "h", "platform": "tv"})", "tv"},
        {R"({"serverListHost": "h", "platform": "ios", "store": "uc"})", "\"uc\" build for ios"},
        {R"({"serverListHost": "h", "updateKey": "k.pem"})", "k.pem"}};
    for (const auto& [text, complaint] : cases) {
        writeFileAtomically(config.path() / "s.json", text);
        EXPECT_THAT([&] { DeploymentSettings::load(config.path() / "s.json"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST_F(DeviceTest, OnlyWebLinksReachTheBrowser) {
    // The last link is accepted after its surrounding space and line break are trimmed, whereas a
    // space inside a link gets it refused.
    for (const char* link : {"file:///etc/passwd", "--help", "http://a b", "", " https://example.org/a?b=c\n"}) {
        OpenURL::get().open(link);
    }
    EXPECT_THAT(openedLinks, testing::ElementsAre("https://example.org/a?b=c"));
}

TEST_F(DeviceTest, RunLogHoldsOnlyThisRunOfTheDesktopBuild) {
    device.runLog = dataFolder.path() / "run_log";
    startServices();
    logInfo("first run");
    startServices();
    logInfo("second run");
    // The phone run neither writes to the log nor empties it, so the text still ends with the
    // second desktop run.
    restartAs(TargetPlatform::Ios);
    logInfo("on a phone");

    const std::string text = readWholeFile(device.runLog);
    EXPECT_TRUE(text.starts_with('\n'));
    EXPECT_TRUE(text.ends_with("second run\n"));
    EXPECT_EQ(text.find("first run"), text.npos);
}

}  // namespace
}  // namespace morvask::test
