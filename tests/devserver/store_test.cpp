/*
 * Checks that the store keeps committed records and counters across a reopening and drops what was
 * rolled back. Each test works in an inner scope, so that the first store is closed before a
 * second one opens the same path.
 */
#include "devserver/store.h"

#include <gmock/gmock.h>

#include "support/folders.h"

namespace morvask::devserver {
namespace {

struct Purse {
    static constexpr std::string_view kKind = "purse";
    int coins = 0;
    void fields(protocol::Wire& wire) { wire.s32(coins); }
};

// Inherits the kind "purse" and so reads the records that Purse wrote. They hold no gems, and the
// default of 7 stays.
struct LaterPurse : Purse {
    int gems = 7;
    void fields(protocol::Wire& wire) {
        Purse::fields(wire);
        wire.s32(gems);
    }
};

TEST(ServerStore, KeepsWhatWasCommittedAndNothingElse) {
    const test::TempFolder folder;
    {
        Store store{folder.path() / "db"};
        store.begin();
        store.get<Purse>(1).coins = 10;
        store.get<Purse>(2).coins = 20;
        store.commit();

        store.begin();
        store.get<Purse>(1).coins = 0;
        store.erase<Purse>(2);
        // Asking for a missing record creates it, so key 3 is listed at once, while the erased key
        // 2 is gone.
        store.get<Purse>(3);
        EXPECT_THAT(store.keys<Purse>(), testing::ElementsAre(1, 3));
        store.rollBack();
    }
    Store store{folder.path() / "db"};
    store.begin();
    // The rollback brought 2 back and took 3 away.
    EXPECT_THAT(store.keys<LaterPurse>(), testing::ElementsAre(1, 2));
    EXPECT_EQ(store.get<LaterPurse>(1).coins, 10);
    EXPECT_EQ(store.get<LaterPurse>(1).gems, 7);
}

TEST(ServerStore, CountersGoOnFromWhatWasCommittedAndForgetWhatWasRolledBack) {
    const test::TempFolder folder;
    {
        Store store{folder.path() / "db"};
        store.begin();
        EXPECT_EQ(store.nextId("player"), 1);
        EXPECT_EQ(store.nextId("player"), 2);
        EXPECT_EQ(store.nextId("mail"), 1);
        store.commit();

        store.begin();
        // This 3 is rolled back, so the next transaction hands it out again.
        EXPECT_EQ(store.nextId("player"), 3);
        store.rollBack();

        store.begin();
        EXPECT_EQ(store.nextId("player"), 3);
        EXPECT_EQ(store.nextId("player"), 4);
        store.commit();
    }
    Store store{folder.path() / "db"};
    store.begin();
    EXPECT_EQ(store.nextId("player"), 5);
    EXPECT_EQ(store.nextId("mail"), 2);
    // Each name counts separately, and a new one begins at 1.
    EXPECT_EQ(store.nextId("alliance"), 1);
}

}  // namespace
}  // namespace morvask::devserver
