/*
 * Checks the dot that tells a player of unseen notices, the storing of notice bodies and the way
 * both are written to disk. A login learns whether there is news, GetAnnounceInfoCommand fetches
 * the list and marks it seen, and ReadAnnounceInfoCommand fetches one body.
 */
#include <gmock/gmock.h>

#include "devserver/announce/notices.h"
#include "game/announce/announce_requests.h"
#include "platform/disk.h"
#include "services/data_storage.h"
#include "support/mirror.h"

namespace morvask::test {
namespace {

class Announcements : public GameTest {
protected:
    void publish() {
        onServer([](devserver::Context context) { publishNotice(context, {.en = "Title"}, {.en = "Body"}); });
    }

    /// Asked anew each time: a restart makes the game's managers again.
    static AnnounceManager& manager() { return AnnounceManager::get(); }
};

TEST_F(Announcements, TheDotShowsFromALoginWithNewsUntilThatPlayerHasLooked) {
    EXPECT_FALSE(manager().judgeIsAnnounceInfo()) << "before the first look";
    // The first look gives the player something to compare with; until then no dot is shown, even
    // with news.
    run(GetAnnounceInfoCommand{});
    publish();
    // This login has never looked at the notices, so the news must not light its dot. The player
    // who has looked sees it on the next login.
    login("another device");
    EXPECT_FALSE(manager().judgeIsAnnounceInfo());
    login();
    EXPECT_TRUE(manager().judgeIsAnnounceInfo());

    std::vector<bool> dots;
    // The event comes once for the two fetches: the second reply reports no change and must not
    // raise it again.
    manager().addEventListener(manager().EVT_ANNOUNCECRC_REFRESH, this,
                               [&] { dots.push_back(manager().judgeIsAnnounceInfo()); });
    run(GetAnnounceInfoCommand{});
    EXPECT_FALSE(run(GetAnnounceInfoCommand{}).reply.changed);
    EXPECT_THAT(dots, testing::ElementsAre(false));
    EXPECT_EQ(manager().announceBox.getShowAnnounceInfo().at(0).title, "Title");
    expectMirrorMatchesLogin(*this);
}

TEST_F(Announcements, ABodyIsKeptUntilTheServerIsAnother) {
    publish();
    run(GetAnnounceInfoCommand{});
    const int id = manager().announceBox.getShowAnnounceInfo().at(0).id;
    EXPECT_EQ(run(ReadAnnounceInfoCommand{id + 1}).state, ReturnCode::NOT_FOUND);
    EXPECT_FALSE(manager().announceContentBox.getAnnounceContentById(id + 1));
    run(ReadAnnounceInfoCommand{id});

    login();
    ASSERT_TRUE(manager().announceContentBox.getAnnounceContentById(id));
    EXPECT_EQ(manager().announceContentBox.getAnnounceContentById(id)->content, "Body");
    // Bodies outlive a login, but notice ids belong to one server, so starting with another must
    // drop them.
    manager().init(2);
    EXPECT_FALSE(manager().announceContentBox.getAnnounceContentById(id));
}

// The notices' window stores what it was sent as it opens: without waiting for the disk, which a killed process does
// not need, while the settings still wait for it.
TEST_F(Announcements, WhatWasSeenIsStoredWithoutWaitingForTheDiskAndOutlivesARestart) {
    std::vector<std::pair<std::string, Flush>> writes;
    // Notes how each record is written and then really writes it, since the restart below has to
    // read it back.
    device.writeRecord = [&writes](const std::filesystem::path& file, std::string_view bytes, Flush flush) {
        writes.emplace_back(file.filename().string(), flush);
        return writeFileAtomically(file, bytes, flush);
    };
    restart();
    login();
    run(GetAnnounceInfoCommand{});
    publish();
    login();
    ASSERT_TRUE(manager().judgeIsAnnounceInfo());
    // Drops the writes made by the logins, so that what remains comes from the look at the notices
    // alone.
    writes.clear();
    run(GetAnnounceInfoCommand{});
    EXPECT_THAT(writes, testing::ElementsAre(testing::Pair(testing::HasSubstr("announce"), Flush::BySystem)));

    DataStorage::putAudioStatus({});
    EXPECT_EQ(writes.back().second, Flush::ToDisk) << writes.back().first;

    restart();
    login();
    EXPECT_FALSE(manager().judgeIsAnnounceInfo()) << "the notices were seen before the restart";
}

}  // namespace
}  // namespace morvask::test
