/*
 * Checks that the first start creates the update folder with its record and searches it first, and
 * that a restart with an older stored version keeps that order.
 */
#include "services/cfg.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

namespace fs = std::filesystem;
using CfgTest = ServicesTest;

TEST_F(CfgTest, TheFirstStartMakesAnEmptyUpdateFolderThatIsSearchedFirst) {
    const fs::path folder = CFG::get().getUpdateDir();
    EXPECT_EQ(folder, dataFolder.path() / "morvask_update_1.0.0");
    EXPECT_TRUE(fs::is_regular_file(folder / CFG::kUpdateRecordName));
    // The record exists but names no version yet, so getVersion answers with the built-in one.
    EXPECT_EQ(CFG::get().getUpdateCfg().updatedVersion, std::nullopt);
    EXPECT_EQ(CFG::get().getVersion(), "4.0.11");
    EXPECT_EQ(Files::get().getSearchPaths().front(), folder);

    // An older package leaves the folder first all the same.
    EXPECT_TRUE(CFG::get().putUpdateCfg({"4.0.9"}));
    // The stored 4.0.9 is lower than 4.0.11 and does not replace it.
    startServices();
    EXPECT_EQ(CFG::get().getVersion(), "4.0.11");
    EXPECT_EQ(Files::get().getSearchPaths().front(), folder);
    EXPECT_TRUE(log.contains("搜索目录:"));
}

}  // namespace
}  // namespace morvask::test
