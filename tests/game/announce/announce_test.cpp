#include <gmock/gmock.h>

#include "devserver/announce/notices.h"
#include "game/announce/announce_requests.h"
#include "support/mirror.h"

namespace morvask::test {
namespace {

class Announcements : public GameTest {
protected:
    void publish() {
        onServer([](devserver::Context context) { publishNotice(context, {.en = "Title"}, {.en = "Body"}); });
    }

    AnnounceManager& manager = AnnounceManager::get();
};

TEST_F(Announcements, TheDotShowsFromALoginWithNewsUntilThatPlayerHasLooked) {
    EXPECT_FALSE(manager.judgeIsAnnounceInfo()) << "before the first look";
    run(GetAnnounceInfoCommand{});
    publish();
    login("another device");
    EXPECT_FALSE(manager.judgeIsAnnounceInfo());
    login();
    EXPECT_TRUE(manager.judgeIsAnnounceInfo());

    std::vector<bool> dots;
    manager.addEventListener(manager.EVT_ANNOUNCECRC_REFRESH, this,
                             [&] { dots.push_back(manager.judgeIsAnnounceInfo()); });
    run(GetAnnounceInfoCommand{});
    EXPECT_FALSE(run(GetAnnounceInfoCommand{}).reply.changed);
    EXPECT_THAT(dots, testing::ElementsAre(false));
    EXPECT_EQ(manager.announceBox.getShowAnnounceInfo().at(0).title, "Title");
    expectMirrorMatchesLogin(*this);
}

TEST_F(Announcements, ABodyIsKeptUntilTheServerIsAnother) {
    publish();
    run(GetAnnounceInfoCommand{});
    const int id = manager.announceBox.getShowAnnounceInfo().at(0).id;
    EXPECT_EQ(run(ReadAnnounceInfoCommand{id + 1}).state, ReturnCode::NOT_FOUND);
    EXPECT_FALSE(manager.announceContentBox.getAnnounceContentById(id + 1));
    run(ReadAnnounceInfoCommand{id});

    login();
    ASSERT_TRUE(manager.announceContentBox.getAnnounceContentById(id));
    EXPECT_EQ(manager.announceContentBox.getAnnounceContentById(id)->content, "Body");
    manager.init(2);
    EXPECT_FALSE(manager.announceContentBox.getAnnounceContentById(id));
}

}  // namespace
}  // namespace morvask::test
