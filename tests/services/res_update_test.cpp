/*
 * Checks how offered packages are fetched, verified and installed, and what a restart does with an
 * install cut short. The fixture signs packages with its own key pair, serves them from `host` and
 * notes update events as text. A test hands items to `execUpdate`, settles, then compares events,
 * files and version; `update` tries the failed item again. Calling `startServices` anew stands for
 * the next start on the same data.
 */
#include "services/res_update.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/crypto.h"
#include "base/signed_package.h"
#include "devserver/update/package_builder.h"
#include "platform/files.h"
#include "services/cfg.h"
#include "services/language.h"
#include "support/services_test.h"
#include "support/web_host.h"

namespace morvask::test {
namespace {

namespace fs = std::filesystem;
using devserver::buildArchive;
using devserver::buildPackage;
using testing::ElementsAre;

/// The archive with four bytes of its first directory entry replaced.
std::string patched(std::string archive, std::size_t offset, std::string_view bytes) {
    // The offset counts from the signature of a ZIP directory entry. As many bytes as given are
    // overwritten, so the archive keeps its length.
    return archive.replace(archive.find("PK\1\2") + offset, bytes.size(), bytes);
}

class ResUpdateTest : public ServicesTest {
protected:
    ResUpdateTest() {
        // The key has to be in the settings before the services start.
        settings.updateKeyPem = keys.publicPem;
        startServices();
        ResUpdate& updates = ResUpdate::get();
        // The queue's size is read when the event is raised, so "item 2" followed by "done 1"
        // shows that an item leaves the queue before its completion is announced.
        const auto note = [this](const char* what) {
            return [this, what] {
                events.push_back(fmt::format("{} {}", what, ResUpdate::get().getUpdateQueue().size()));
            };
        };
        updates.addEventListener(ResUpdate::EVT_TYPE_UPDATE_START, this, note("start"));
        updates.addEventListener(ResUpdate::EVT_TYPE_UPDATE_ITEM_START, this, note("item"));
        updates.addEventListener(ResUpdate::EVT_TYPE_UPDATE_ITEM_COMPLETE, this, note("done"));
        updates.addEventListener(ResUpdate::EVT_TYPE_UPDATE_COMPLETE, this, note("complete"));
        updates.addEventListener(ResUpdate::EVT_TYPE_UPDATE_PROGRESS, this, [this](int value) { percent = value; });
        updates.addEventListener(ResUpdate::EVT_TYPE_UPDATE_ERROR, this,
                                 [this](int code) { events.push_back(fmt::format("error {}", code)); });
    }

    UpdateItem offer(const std::string& version, const devserver::PackageFiles& files) {
        host.pages["/" + version] = buildPackage(files, version, keys.privatePem);
        return {host.url("/" + version), version};
    }

    /// Every file on the device, with its content.
    std::map<fs::path, std::string> snapshot() const {
        std::map<fs::path, std::string> files;
        for (const auto& file : fs::recursive_directory_iterator{dataFolder.path()}) {
            // Only regular files are compared; an empty folder left behind would not show.
            if (file.is_regular_file()) files[file] = readWholeFile(file);
        }
        return files;
    }

    const crypto::SigningKeys keys = crypto::makeSigningKeys();
    WebHost host;
    std::vector<std::string> events;
    int percent = 0;
};

TEST_F(ResUpdateTest, PackagesInstallInOrderAndTakeEffect) {
    ResUpdate::get().execUpdate({});
    ResUpdate::get().execUpdate({offer("4.0.12", {{"res/a", "old"}, {"res/data/lang/en/fix.json", R"({"f1": "HQ"})"}}),
                                 offer("4.1", {{"res/a", "new"}, {"res/empty", ""}})});
    settle();

    EXPECT_THAT(events, ElementsAre("start 2", "item 2", "done 1", "item 1", "done 0", "complete 0"));
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(Files::get().read("res/a"), "new");
    startServices();
    EXPECT_EQ(CFG::get().getVersion(), "4.1");
    // Only 4.0.12 brought this text, so installing 4.1 has kept the files of the earlier package.
    EXPECT_EQ(Language::get("f1"), "HQ");

    // A record of 4.0.9 does not lower the version: 4.0.11 is reported instead.
    CFG::get().putUpdateCfg({"4.0.9"});
    EXPECT_EQ(CFG::get().getVersion(), "4.0.11");
}

TEST_F(ResUpdateTest, ABadPackageChangesNothingAndCanBeRetried) {
    const devserver::PackageFiles good{{"res/a", "new"}};
    const auto sign = [&](std::string archive) { return signPackage(std::move(archive), "5", keys.privatePem); };
    // Signed with the right key, so the refusal must come from the path and not from the
    // signature.
    const auto with = [&](const std::string& path) { return sign(buildArchive({{"res/a", "new"}, {path, "x"}})); };
    const std::string genuine = sign(buildArchive(good));
    // Five bytes replace five after signing, so lengths and offsets still fit and only the content
    // differs from what was signed.
    const auto tampered = std::string{genuine}.replace(genuine.find("res/a"), 5, "res/b");
    // Offsets within a ZIP directory entry: CRC-32, uncompressed size, external attributes. The
    // upper half of the attributes holds the Unix mode, hence `kMode + 2`; there the bytes ff a1
    // read as 0xA1FF, a symbolic link.
    constexpr std::size_t kChecksum = 16, kSize = 24, kMode = 38;

    // 4.1 installs, then the download of 5 fails because /5 has no page yet. The failed item stays
    // current, and `update` retries it in each case below.
    ResUpdate::get().execUpdate({offer("4.1", {{"res/a", "old"}}), {host.url("/5"), "5"}});
    settle();
    EXPECT_EQ(events.back(), "error 1");
    EXPECT_EQ(CFG::get().getVersion(), "4.1");
    ASSERT_TRUE(ResUpdate::get().getCurrentUpdateItem());
    EXPECT_EQ(ResUpdate::get().getCurrentUpdateItem()->sversion, "5");
    const auto before = snapshot();

    // Code 2 is for an empty download, 3 for a package refused by its signature, version or
    // contents, and 0 for a failed install: res/a is a file, so res/a/b has no folder to go into.
    const std::tuple<const char*, std::string, int> cases[]{
        {"nothing", "", 2},
        {"tampered", tampered, 3},
        {"truncated", genuine.substr(0, genuine.size() - 1), 3},
        {"unsigned", buildArchive(good), 3},
        {"another key", buildPackage(good, "5", crypto::makeSigningKeys().privatePem), 3},
        {"another version", buildPackage(good, "4.2", keys.privatePem), 3},
        {"no archive", sign("garbage"), 3},
        {"steps up", with("res/z/../../../x"), 3},
        {"absolute", with(dataFolder.path() / "x"), 3},
        {"not a resource", with("udateCfg.dat"), 3},
        {"link", sign(patched(buildArchive(good), kMode + 2, "\xff\xa1")), 3},
        {"absurd size", sign(patched(buildArchive(good), kSize, "\xff\xff\xff\x7f")), 3},
        {"damaged", sign(patched(buildArchive(good), kChecksum, "1234")), 3},
        {"file below a file", with("res/a/b"), 0}};
    for (const auto& [name, package, code] : cases) {
        host.pages["/5"] = package;
        ResUpdate::get().update();
        settle();
        EXPECT_EQ(events.back(), fmt::format("error {}", code)) << name;
        EXPECT_EQ(snapshot(), before) << name;
    }

    host.pages["/5"] = genuine;
    ResUpdate::get().update();
    settle();
    EXPECT_EQ(events.back(), "complete 0");
    EXPECT_EQ(CFG::get().getVersion(), "5");
    EXPECT_FALSE(ResUpdate::get().getCurrentUpdateItem());
}

TEST_F(ResUpdateTest, ARecordThatCannotBeWrittenFailsTheInstall) {
    const auto record = CFG::get().getUpdateDir() / CFG::kUpdateRecordName;
    // A folder under the record's name makes writing that file fail. The file goes first, since
    // `create_directory` cannot replace it.
    fs::remove(record);
    fs::create_directory(record);

    ResUpdate::get().execUpdate({offer("5", {{"res/a", "new"}})});
    settle();
    EXPECT_EQ(events.back(), "error 0");
    EXPECT_FALSE(Files::get().exists("res/a"));
}

TEST_F(ResUpdateTest, WhatAnInterruptedInstallLeftIsDiscarded) {
    const fs::path leftOver = CFG::get().getUpdateDir().string() + ".next";
    // Here res/a is a folder, so an install that reused the leftover would find a folder where its
    // file belongs.
    fs::create_directories(leftOver / "res/a");

    ResUpdate::get().execUpdate({offer("5", {{"res/a", "new"}})});
    settle();
    EXPECT_EQ(Files::get().read("res/a"), "new");
    EXPECT_FALSE(fs::exists(leftOver));
}

TEST_F(ResUpdateTest, TheNextStartDiscardsWhatAKilledInstallLeftAndKeepsTheVersionThatWasThere) {
    struct Case {
        const char* name;
        const char* version;
        bool isFolderGone;  ///< Killed between taking the folder away and putting the new one in its place.
    };
    for (const auto& [name, version, isFolderGone] :
         {Case{"copy half filled", "5", false}, Case{"folder taken away", "6", true}}) {
        ResUpdate::get().execUpdate({offer(version, {{"res/a", version}})});
        settle();
        const fs::path folder = CFG::get().getUpdateDir();
        const fs::path next = folder.string() + ".next";
        const fs::path old = folder.string() + ".old";
        fs::create_directories(next / "res");
        std::ofstream{next / "res/a"} << "half of the next";
        if (isFolderGone) {
            // The installed version now exists only under .old, so the start has to put it back
            // before it clears up.
            fs::rename(folder, old);
        } else {
            // The folder is still in place, so this empty .old must not be restored over it.
            fs::create_directories(old / "res");
        }

        startServices();
        EXPECT_FALSE(fs::exists(next)) << name;
        EXPECT_FALSE(fs::exists(old)) << name;
        EXPECT_EQ(CFG::get().getVersion(), version) << name;
        EXPECT_EQ(Files::get().read("res/a"), version) << name;
    }
}

}  // namespace
}  // namespace morvask::test
