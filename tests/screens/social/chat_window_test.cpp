/*
 * Checks the chat from the text typed into the field to the rows that appear in each channel's
 * list. A sent line gets its row from the server's push, not from the act of sending, so tests
 * sync before counting rows. Peers act as other players, and made-up messages are pushed directly
 * where a certain id, type or sender is needed. The tests also cover the pause between two lines,
 * the limit of fifty per channel, hidden and covered lists, and which rows open a player's card.
 */
#include "screens/social/chat/chat_window.h"
#include "devserver/alliance/alliance.h"
#include "devserver/player/player.h"
#include "engine/audio/audio_engine.h"
#include "engine/nodes/label.h"
#include "game/chat/chat_manager.h"
#include "game/chat/chat_requests.h"
#include "game/error_code.h"
#include "game/player/user_info.h"
#include "game/social/social_manager.h"
#include "game/social/social_requests.h"
#include "platform/deployment.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/social/social_messages.h"
#include "rules/buildings/locations.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_line.h"
#include "screens/social/social_routes.h"
#include "support/alliance_founding.h"
#include "support/peer.h"
#include "support/screen_test.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/res/sound_res.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using protocol::ChatMessage;

class ChatLine : public StageTest {};

/// The runs of text drawn in and below a node.
std::vector<const Label*> runsIn(const Node& node) {
    // Collects depth first, a node before its children and children in their order, so joining the
    // runs gives the text as it was laid out. The pointers are valid only while the nodes exist.
    std::vector<const Label*> runs;
    if (const auto* run = dynamic_cast<const Label*>(&node)) runs.push_back(run);
    for (const NodePtr& child : node.getChildren()) std::ranges::copy(runsIn(*child), std::back_inserter(runs));
    return runs;
}

TEST_F(ChatLine, TheLimitCountsTheEscapedFormAndDropsWhatWouldCrossIt) {
    // Holds 249 letters, whatever its name says: one short of the limit of 250.
    const std::string ninetyNine(249, 'a');
    // shown is the text as the player reads it, and pendingSize the length of the escaped form,
    // which is what the limit applies to. For "<b>" both brackets become five characters, so 5 + 1
    // + 5 = 11. The wide character after 249 letters is dropped because it takes more than the one
    // place left.
    const struct {
        std::string typed;
        std::string shown;
        std::size_t pendingSize;
    } cases[] = {
        {"<b>", "<b>", 11},
        {ninetyNine + "中", ninetyNine, 249},
        {ninetyNine + "a", ninetyNine + "a", 250},
        // Four left: an escape of five does not fit, and is not cut in two.
        {std::string(246, 'a') + "<", std::string(246, 'a'), 246},
        {std::string(245, 'a') + "<", std::string(245, 'a') + "<", 250},
    };
    for (const auto& [typed, shown, size] : cases) {
        const chat::TypedLine line = chat::prepareLine(typed);
        EXPECT_EQ(line.shown, shown) << typed.size();
        EXPECT_EQ(line.pending.size(), size) << typed.size();
    }
    EXPECT_EQ(chat::prepareLine("a<b").pending, "a&#60;b");
    // A name is cut at twelve, and a wide character takes two places: of nine, the first six
    // remain.
    EXPECT_EQ(chat::prepareTarget("abcdefghijklmnop"), "abcdefghijkl");
    EXPECT_EQ(chat::prepareTarget("飞行员飞行员飞行员"), "飞行员飞行员");
}

class ChatWindowTest : public ScreenTest {
protected:
    // Binds the real social routes, so that tests can open the chat, the mail and the friend
    // picker as the game does. A test that binds a route again afterwards only listens to it.
    ChatWindowTest() { bindSocialRoutes(routeTable); }

    // The target is the recipient's name and matters for the private tab. The short run lets the
    // window build its list before a test looks for rows.
    Handle<ChatWindow> openChat(ChatTab tab = ChatTab::World, std::string target = {}) {
        const auto window = openWindow<ChatWindow>(tab, std::move(target));
        runFor(0.1);
        return window;
    }

    /// Types, closes the keyboard, then sends.
    void say(const std::string& text) {
        fillIn("chatField", text);
        // The keyboard has to be closed before the send button is tapped. On iOS this key sends
        // the line itself, which a test of its own covers.
        pressKey(EditKey::Return);
        runFor(0.1);
        tap("chatSend");
        sync();
    }

    void setTarget(const std::string& name) {
        fillIn("chatTarget", name);
        pressKey(EditKey::Return);
        runFor(0.1);
    }

    // Gives an empty handle when the list can't be found, which includes a list that is hidden at
    // the moment. The cast is to a reference, so a node of another type under that name throws
    // instead of passing as missing.
    Handle<ChatRows> rows(ChatTab tab) {
        const auto list = find("chatList" + std::to_string(static_cast<int>(tab)));
        return list ? dynamic_cast<ChatList&>(*list).list() : Handle<ChatRows>{};
    }
    // Zero stands for an empty list and for one that can't be found, so a test that expects zero
    // should know that the list is on show.
    std::size_t shownRows(ChatTab tab) {
        const auto list = rows(tab);
        return list ? list->getDataList().size() : 0;
    }
    /// The row of the channel's newest line.
    Handle<ChatInfoItem> lastRow(ChatTab tab) {
        // The channel's list must be on show and hold at least one row, since neither is checked
        // here.
        const auto list = rows(tab);
        return list->rowAt(static_cast<int>(list->getDataList().size()) - 1);
    }
};

TEST_F(ChatWindowTest, AWorldLineArrivesAsTypedAndTheGapHoldsTheNext) {
    openChat();
    screenshot("social/chat_world");
    EXPECT_TRUE(shows("System"));
    // The channel already holds lines, so rows are counted from here.
    const std::size_t before = shownRows(ChatTab::World);

    say("<b>bold</b> & 'quoted' 中文");
    EXPECT_EQ(textOf("chatField"), "") << "a line that went empties the field";
    ASSERT_EQ(shownRows(ChatTab::World), before + 1) << "the line came back as a push";
    const auto own = lastRow(ChatTab::World);
    ASSERT_TRUE(own);
    EXPECT_EQ(textOf(own->child<Node>("chatContent")), "<b>bold</b> & 'quoted' 中文");
    const Rect bubble = own->child<Node>("chatBubble")->getWorldBox();
    // The bubble's right edge decides the side.
    EXPECT_GT(bubble.x + bubble.width, 500) << "the player's own line is on the right";

    // The gap is three seconds. With this wait and the pause in say(), at least 1.6 have passed,
    // so at most 1.4 remain and are shown as 2s. After 0.4 more at most one is left, shown as 1s,
    // and one second later the line goes. The text stays in the field throughout, so only the
    // button is tapped again.
    runFor(1.5);
    say("again");
    EXPECT_TRUE(shows("You can send again in 2s."));
    EXPECT_EQ(textOf("chatField"), "again") << "a held line stays";
    runFor(0.4);
    tap("chatSend");
    sync();
    EXPECT_TRUE(shows("You can send again in 1s."));
    runFor(1);
    tap("chatSend");
    sync();
    EXPECT_EQ(shownRows(ChatTab::World), before + 2);
}

TEST_F(ChatWindowTest, ARefusedLineStaysAndNothingIsResent) {
    openChat();
    // The refusal applies to the next world line only, and the server still counts that line as
    // received.
    server.next<protocol::WorldChat>({.refusal = ReturnCode::UNKNOW_ERROR});
    say("kept");
    EXPECT_EQ(textOf("chatField"), "kept");
    EXPECT_EQ(server.count<protocol::WorldChat>(), 1);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, ErrorCode::getErrInfo(ReturnCode::UNKNOW_ERROR));
    // Longer than the three-second gap, so a line waiting to be sent again by itself would have
    // gone out by now.
    runFor(4);
    EXPECT_EQ(server.count<protocol::WorldChat>(), 1);
}

TEST_F(ChatWindowTest, ALateAnswerKeepsALineTypedSinceAndSendsNothingItself) {
    openChat();
    const std::size_t before = shownRows(ChatTab::World);
    server.next<protocol::WorldChat>({.delaySeconds = 25});
    say("first");
    // The wait is given up on at 15 s and the field takes touches again.
    runFor(16);
    fillIn("chatField", "second");
    pressKey(EditKey::Return);
    // The server took the line at once; its answer comes at 25 s.
    runFor(10);
    EXPECT_EQ(shownRows(ChatTab::World), before + 1);
    // The answer to "first" may clear the field only if it still holds that line. Here it holds a
    // newer one, which must not be lost.
    EXPECT_EQ(textOf("chatField"), "second");
    EXPECT_EQ(server.count<protocol::WorldChat>(), 1);

    // The late answer has ended the wait, so the new line goes at the first tap.
    tap("chatSend");
    sync();
    EXPECT_EQ(textOf("chatField"), "");
    EXPECT_EQ(server.count<protocol::WorldChat>(), 2);
    EXPECT_EQ(shownRows(ChatTab::World), before + 2);
}

TEST_F(ChatWindowTest, TheReturnKeySendsOnIosOnly) {
    for (const TargetPlatform platform : {TargetPlatform::Desktop, TargetPlatform::Ios}) {
        settings.platform = platform;
        // The platform is part of the settings, so the game is stopped and started again for each
        // pass, with a new login.
        stopStage();
        restart();
        startStage();
        login();
        openChat();
        // Each pass compares with its own starting count.
        const int before = server.count<protocol::WorldChat>();
        fillIn("chatField", "by return");
        pressKey(EditKey::Return);
        runFor(0.1);
        sync();
        EXPECT_EQ(server.count<protocol::WorldChat>() - before, platform == TargetPlatform::Ios ? 1 : 0)
            << static_cast<int>(platform);
    }
}

TEST_F(ChatWindowTest, ARowSoundsOnReleaseAndNotOnPress) {
    openChat();
    const auto row = lastRow(ChatTab::World);
    ASSERT_TRUE(row);
    // Serves as a marker: as long as this is still the last effect, the row has made no sound.
    AudioEngine::get().playEffect(SoundRes::SOUND_STAR);
    press(row);
    runFor(0.05);
    EXPECT_EQ(AudioEngine::get().getLastEffect(), SoundRes::SOUND_STAR) << "nothing on the press";
    release();
    runFor(0.05);
    EXPECT_EQ(AudioEngine::get().getLastEffect(), SoundRes::SOUND_COMMON_BUTTON);
}

TEST_F(ChatWindowTest, APrivateLineNeedsSomeoneElseAsItsRecipient) {
    Peer friendly{*this, server, "friendly"};
    openChat(ChatTab::Private);
    EXPECT_TRUE(find("privateRow")->isShown());
    say("hello");
    EXPECT_TRUE(shows("Enter the name of the commander to write to."));
    tap("uiConfirmButton");
    // A refused line restarts the three-second gap, so the next attempt has to wait it out or it
    // would meet the wrong message.
    runFor(3);

    setTarget(UserInfo::get().name);
    tap("chatSend");
    sync();
    EXPECT_TRUE(shows("You can't write to yourself."));
    tap("uiConfirmButton");
    runFor(3);

    setTarget(friendly.record.profile.name);
    // "hello" was typed only once. It has stayed in the field through both refusals and is sent
    // now.
    tap("chatSend");
    sync();
    ASSERT_EQ(shownRows(ChatTab::Private), 1U);
    EXPECT_EQ(textOf(lastRow(ChatTab::Private)->child<Node>("chatHeader")), "To " + friendly.record.profile.name);
    // The recipient gets the line exactly once, while the sender sees it in a row headed with the
    // recipient's name.
    EXPECT_EQ(friendly.pushes<protocol::PrivateChatPush>().size(), 1U);
    screenshot("social/chat_private");
}

TEST_F(ChatWindowTest, ARefusedPrivateLineRestartsTheGap) {
    Peer friendly{*this, server, "friendly"};
    openChat(ChatTab::Private);
    say("hello");
    ASSERT_TRUE(shows("Enter the name of the commander to write to."));
    tap("uiConfirmButton");
    // Well within three seconds of the refusal, and more than three after the window opened.
    runFor(0.5);
    setTarget(friendly.record.profile.name);
    tap("chatSend");
    sync();
    EXPECT_TRUE(shows("You can send again in 2s."));
    EXPECT_EQ(server.count<protocol::PrivateChat>(), 0);
    // Together with the 0.5 s above and the pause in setTarget() this makes more than three
    // seconds since the refusal.
    runFor(2.5);
    tap("chatSend");
    sync();
    EXPECT_EQ(server.count<protocol::PrivateChat>(), 1);
}

TEST_F(ChatWindowTest, ThePromptLeadsToJoiningOrFoundingAtCommandCentreLevelFive) {
    std::vector<int> asked;
    // Bound after the fixture's own routes, so the prompt's buttons end here and only the tab
    // asked for is noted.
    routeTable.bind<routes::AllianceHasNot>([&](const routes::AllianceHasNot& route) { asked.push_back(route.tab); });
    // Level 5 is what the prompt asks for. Below it the buttons answer with a notice, as the next
    // test shows.
    given([](devserver::Player& player) { player.buildings()[fixedBldLocation::center].level = 5; });
    for (const char* button : {"joinAlliance", "foundAlliance"}) {
        openChat();
        tap("Alliance");
        runFor(0.2);
        tap(button);
        runFor(0.5);
        EXPECT_TRUE(all<AboutAlliancePopWindow>().empty()) << button << ": the prompt closes";
        // The chat itself is still open after the prompt has closed. It is removed so that the
        // second pass starts with a single window.
        WindowManager::popAll();
        runFor(1);
    }
    EXPECT_EQ(asked, (std::vector<int>{routes::AllianceHasNot::kListTab, routes::AllianceHasNot::kCreateTab}));
}

TEST_F(ChatWindowTest, WithoutAnAllianceTheAllianceTabLeadsToOne) {
    openChat(ChatTab::Private);
    // The player has no alliance, so the tab doesn't change; a prompt appears over the private
    // tab.
    tap("Alliance");
    runFor(0.2);
    EXPECT_TRUE(shows("You are not in an alliance yet."));
    screenshot("social/chat_no_alliance");
    tap("joinAlliance");
    EXPECT_TRUE(shows("Alliances open at command centre level 5."));
    EXPECT_TRUE(find("privateRow")->isVisible()) << "the private tab stays";
}

TEST_F(ChatWindowTest, TheRouteOpensTheTabItNames) {
    // Clears all popups and windows, opens the route and returns the tab that came up. It also
    // checks that this tab's list is really shown, not just recorded as current. The newest window
    // is the last one, hence back().
    const auto opened = [&](int tab) {
        for (const auto& popup : all<AbstractAlter>()) popup->hide();
        WindowManager::popAll();
        runFor(1);
        open(routes::Chat{.tab = tab});
        runFor(0.2);
        const ChatTab shown = all<ChatWindow>().back()->currentTab();
        EXPECT_TRUE(rows(shown) && rows(shown)->isShown()) << tab;
        return shown;
    };
    EXPECT_EQ(opened(routes::Chat::kAllianceTab), ChatTab::World) << "no alliance yet";
    EXPECT_EQ(all<AboutAlliancePopWindow>().size(), 1U) << "one offer of the way to one";

    // The alliance is founded on the server behind the client's back, and the login lets the
    // client learn of it.
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    EXPECT_EQ(opened(routes::Chat::kWorldTab), ChatTab::World);
    EXPECT_EQ(opened(routes::Chat::kAllianceTab), ChatTab::Alliance);
    EXPECT_TRUE(all<AboutAlliancePopWindow>().empty());
    EXPECT_EQ(opened(routes::Chat::kPrivateTab), ChatTab::Private);
}

TEST_F(ChatWindowTest, APushOntoAFullQueueDropsAsManyRowsAsItAdds) {
    std::vector<ChatMessage> lines;
    // Ids 1000 to 1049 fill the channel to its limit of fifty.
    for (int id = 1000; id < 1050; ++id)
        lines.push_back({.id = id, .sourceId = PlayerId{7}, .sourceName = "Wren", .content = "x"});
    server.push(playerId(), protocol::WorldChatPush{{lines}});
    sync();
    openChat();
    ASSERT_EQ(shownRows(ChatTab::World), 50U);
    // Three lines onto a full channel push out the three oldest, 1000 to 1002, and the count stays
    // at fifty. The last one is a single word as long as a line may be.
    lines = {{.id = 1050, .sourceId = PlayerId{7}, .sourceName = "Wren", .content = "a"},
             {.id = 1051, .sourceId = PlayerId{7}, .sourceName = "Wren", .content = "b"},
             {.id = 1052, .sourceId = PlayerId{7}, .sourceName = "Wren", .content = std::string(250, 'w')}};
    server.push(playerId(), protocol::WorldChatPush{{lines}});
    sync();
    EXPECT_EQ(shownRows(ChatTab::World), 50U);
    EXPECT_TRUE(findAll("chatRow1000").empty());
    const auto longest = find("chatRow1052");
    ASSERT_TRUE(longest);
    // A word of 250 letters wraps in its bubble, which stays in its row, and loses no letter.
    const Rect bubble = longest->child<Node>("chatBubble")->getWorldBox();
    // Half a unit of tolerance absorbs rounding in the layout.
    EXPECT_LE(bubble.right(), longest->getWorldBox().right() + 0.5);
    std::string drawn;
    for (const Label* run : runsIn(*longest->child<Node>("chatContent"))) {
        drawn += run->getString();
        const Rect box = run->getWorldBox();
        EXPECT_TRUE(box.x >= bubble.x && box.right() <= bubble.right() && box.y >= bubble.y &&
                    box.top() <= bubble.top())
            << run->getString();
    }
    // The word is broken into several runs. Joined together they must give all 250 letters, with
    // none lost at a break.
    EXPECT_EQ(drawn, std::string(250, 'w'));
    runFor(0.3);
    screenshot("social/chat_long_word");
}

TEST_F(ChatWindowTest, APushOfMoreLinesThanTheChannelKeepsShowsTheNewestFifty) {
    const auto lines = [](int from, int to) {
        std::vector<ChatMessage> made;
        for (int id = from; id < to; ++id)
            made.push_back({.id = id, .sourceId = PlayerId{7}, .sourceName = "Wren", .content = "x"});
        return made;
    };
    // Ten rows are on show first, so the large push has to replace existing rows and not just fill
    // an empty list.
    server.push(playerId(), protocol::WorldChatPush{{lines(1000, 1010)}});
    sync();
    openChat();
    // Sixty lines at once, more than the channel holds: the ten old ones and the first ten of
    // these must go.
    server.push(playerId(), protocol::WorldChatPush{{lines(2000, 2060)}});
    sync();
    const auto list = rows(ChatTab::World);
    const ChatQueue& queue = ChatManager::get().chatWorldInfosQueue;
    ASSERT_EQ(queue.infos.size(), 50U);
    ASSERT_EQ(list->getDataList().size(), queue.infos.size());
    // Compared row by row with the queue, since equal sizes would not reveal rows that are shifted
    // or out of date.
    for (std::size_t row = 0; row < queue.infos.size(); ++row)
        EXPECT_EQ(list->getDataList()[row].message, queue.infos[row]) << row;
}

TEST_F(ChatWindowTest, AWorldFetchMergedWhileTheListIsOpenRebuildsItInIdOrder) {
    Peer other{*this, server, "other"};
    other.call(protocol::WorldChat{"one"});
    other.call(protocol::WorldChat{"two"});
    sync();
    // Lines said while the connection was down never came as pushes: the fetch of the silent login brings them.
    ChatQueue& world = ChatManager::get().chatWorldInfosQueue;
    // Takes "one" and "two" out of the client's queue, as if their pushes had never come. They are
    // the last two, because the peer has just said them and nothing has followed.
    world.infos.erase(world.infos.end() - 2, world.infos.end());
    openChat();
    // This one arrives as a push and stands after the hole. The fetch then has to insert the two
    // missing lines before it, so adding them at the end would give the wrong order.
    other.call(protocol::WorldChat{"three"});
    sync();
    run(GetAllWorldChatCommand{});
    runFor(0.2);

    const auto& shown = rows(ChatTab::World)->getDataList();
    ASSERT_EQ(shown.size(), world.infos.size());
    for (std::size_t row = 0; row < shown.size(); ++row) EXPECT_EQ(shown[row].message, world.infos[row]) << row;
    std::vector<std::string> newest;
    for (std::size_t row = shown.size() - 3; row < shown.size(); ++row) newest.push_back(shown[row].message->content);
    EXPECT_EQ(newest, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(std::ranges::is_sorted(shown, {}, [](const ChatRowData& row) { return row.message->id; }));
}

TEST_F(ChatWindowTest, HiddenListsAndTheListsUnderAnotherWindowKeepFollowing) {
    Peer mate{*this, server, "mate"};
    foundTogether(server, playerId(), mate.record.profile.id.number(), AlliancePost::LEADER, AlliancePost::MEMBER,
                  "Wings");
    login();
    // The private, alliance and world tabs are visited in turn, so that all three lists exist
    // before two of them are hidden.
    const auto window = openChat(ChatTab::Private);
    tap("Alliance");
    runFor(0.2);
    tap("World");
    runFor(0.2);
    // Hidden lists are out of a finger's reach: read them through the window.
    const auto rowsOf = [&window](ChatTab tab) {
        const auto list = window->child<ChatList>("chatList" + std::to_string(static_cast<int>(tab)));
        return list ? list->list()->getDataList().size() : 0;
    };
    ASSERT_EQ(rowsOf(ChatTab::Alliance), 0U);
    // The lists must exist and be hidden, or the counts below would prove nothing about hidden
    // ones.
    ASSERT_FALSE(window->child<Node>("chatList2")->isShown());
    ASSERT_FALSE(window->child<Node>("chatList3")->isShown());
    mate.call(protocol::GroupChat{"wings up"});
    mate.call(protocol::PrivateChat{"psst", UserInfo::get().name});
    sync();
    EXPECT_EQ(rowsOf(ChatTab::Alliance), 1U);
    EXPECT_EQ(rowsOf(ChatTab::Private), 1U);

    const std::size_t world = rowsOf(ChatTab::World);
    // Covers the whole chat window, so now even the list of the current tab is out of sight. Lines
    // must still be added to it.
    open(routes::Mail{});
    runFor(1);
    ASSERT_FALSE(window->isVisible()) << "the chat is covered";
    mate.call(protocol::WorldChat{"anyone?"});
    mate.call(protocol::GroupChat{"again"});
    sync();
    EXPECT_EQ(rowsOf(ChatTab::World), world + 1);
    EXPECT_EQ(rowsOf(ChatTab::Alliance), 2U);
}

/// A line of another player, as the server pushes it.
ChatMessage lineOf(std::int64_t id, protocol::ChatContentType type, std::string content = "x") {
    return {
        .id = id, .sourceId = PlayerId{7}, .contentType = type, .sourceName = "Wren", .content = std::move(content)};
}

// The title travels as the line's content: a player's name, or for a resource point its kind and
// level, as in "oil_mine.17". The report's id differs from the line's own, so the two can't be
// mixed up unnoticed.
ChatMessage reportOf(std::int64_t id, int result, std::string title, MailBoxIndex box = MailBoxIndex::Reports) {
    ChatMessage line = lineOf(id, protocol::ChatContentType::Report, std::move(title));
    line.battleResult = result;
    line.battleReportId = 90 + id;
    line.fightReportType = box;
    return line;
}

TEST_F(ChatWindowTest, ARowSaysWhatKindOfLineItHolds) {
    using protocol::ChatContentType;
    using protocol::FightMailInfo;
    constexpr int point = FightMailInfo::kResourcePoint;
    // Markup is taken out of a system line, while a player's line shows its tags as typed. The
    // table below holds one of each.
    ChatMessage system = lineOf(0, ChatContentType::System, "<span class='red24'>Maintenance</span> at noon");
    system.sourceId = PlayerId{0};
    system.head = ChatMessage::kSystemHead;
    // Every line has id 0 here and gets its real one in the loop. Results are bits: the resource
    // point flag joins an outcome and turns "oil_mine.17" into "Oil Field Lv.17". An attack marked
    // invalid reads only "Battle report" although the won bit is set too, as does a result without
    // bits. A type the client doesn't know shows its content unchanged.
    const struct {
        ChatMessage line;
        std::string content;
    } cases[] = {
        {lineOf(0, ChatContentType::Normal, "<b>hi</b>"), "<b>hi</b>"},
        {lineOf(0, static_cast<ChatContentType>(3), "later kinds"), "later kinds"},
        {system, "Maintenance at noon"},
        {reportOf(0, FightMailInfo::kAttackWon, "Kestrel"), "Battle report: our attack on Kestrel"},
        {reportOf(0, FightMailInfo::kAttackLost | point, "oil_mine.17"),
         "Battle report: our attack on Oil Field Lv.17"},
        {reportOf(0, FightMailInfo::kDefenceWon | point, "oil_mine.17"),
         "Battle report: our defence of Oil Field Lv.17"},
        {reportOf(0, FightMailInfo::kDefenceLost, "Kestrel"), "Battle report: attacked by Kestrel"},
        {reportOf(0, FightMailInfo::kAttackInvalid | FightMailInfo::kAttackWon, "Kestrel"), "Battle report"},
        {reportOf(0, 0, "Kestrel"), "Battle report"},
        {reportOf(0, FightMailInfo::kDefenceLost, "Kestrel", MailBoxIndex::ArenaReports), "Arena report: Kestrel"},
    };
    openChat();
    std::int64_t id = 6000;
    for (const auto& [given, content] : cases) {
        ChatMessage line = given;
        line.id = ++id;
        server.push(playerId(), protocol::WorldChatPush{{{line}}});
        sync();
        runFor(0.2);
        const auto row = lastRow(ChatTab::World);
        // Makes sure that the newest row belongs to this line before its texts are judged.
        ASSERT_EQ(row->chatInfo()->id, id);
        EXPECT_EQ(textOf(row->child<Node>("chatContent")), content) << id;
        EXPECT_EQ(textOf(row->child<Node>("chatHeader")), line.sourceId.number() == 0 ? "System" : "Wren") << id;
    }
}

TEST_F(ChatWindowTest, TheSystemSpeaksUnderItsOwnNameAndHeadInEveryList) {
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    ChatMessage system = lineOf(7000, protocol::ChatContentType::System, "Welcome");
    system.sourceId = PlayerId{0};
    // The name comes in empty, so the "System" expected below has to be the client's own wording.
    system.sourceName = "";
    system.head = ChatMessage::kSystemHead;
    server.push(playerId(), protocol::GroupChatPush{{{system}}});
    system.id = 7001;
    server.push(playerId(), protocol::PrivateChatPush{system});
    sync();
    const auto window = openChat(ChatTab::Private);
    for (const ChatTab tab : {ChatTab::Alliance, ChatTab::Private}) {
        window->switchToTab(tab);
        runFor(0.2);
        const auto row = lastRow(tab);
        EXPECT_EQ(textOf(row->child<Node>("chatHeader")), "System") << static_cast<int>(tab);
        EXPECT_NEAR(row->child<Node>("chatHead")->getScaleX(), 68.0 / 130, 1e-9) << static_cast<int>(tab);
    }
}

TEST_F(ChatWindowTest, AnOwnPrivateLineWithoutAKnownRecipientReadsAnEllipsis) {
    openChat(ChatTab::Private);
    // A private push names its sender but no recipient. For a line the player sent from elsewhere
    // this client can't know whom it went to, so the header shows an ellipsis.
    server.push(playerId(), protocol::PrivateChatPush{{.id = 7100,
                                                       .sourceId = UserInfo::get().id,
                                                       .sourceName = UserInfo::get().name,
                                                       .content = "from another device"}});
    sync();
    runFor(0.2);
    EXPECT_EQ(textOf(lastRow(ChatTab::Private)->child<Node>("chatHeader")), "To …");
}

TEST_F(ChatWindowTest, ATapOnARowOpensTheSendersCardWhereTheListAllowsIt) {
    using protocol::ChatContentType;
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    Peer wren{*this, server, "wren"};
    const PlayerId sender = wren.record.profile.id;
    // In the world list only normal lines and reports lead to a card; system lines and unknown
    // types do not. The alliance and private lists ask for a card whatever the type, even for the
    // system.
    const struct {
        ChatTab tab;
        ChatContentType type;
        bool fromSystem;
        bool asks;
    } cases[] = {
        {ChatTab::World, ChatContentType::Normal, false, true},
        {ChatTab::World, ChatContentType::Report, false, true},
        {ChatTab::World, ChatContentType::System, true, false},
        {ChatTab::World, static_cast<ChatContentType>(3), false, false},
        {ChatTab::Alliance, ChatContentType::System, true, true},
        {ChatTab::Alliance, static_cast<ChatContentType>(3), false, true},
        {ChatTab::Private, ChatContentType::System, true, true},
    };
    const auto window = openChat();
    std::int64_t id = 7200;
    for (const auto& [tab, type, fromSystem, asks] : cases) {
        ChatMessage line = type == ChatContentType::Report
                               ? reportOf(++id, protocol::FightMailInfo::kAttackWon, "Kestrel")
                               : lineOf(++id, type);
        line.sourceId = fromSystem ? PlayerId{0} : sender;
        if (tab == ChatTab::World) server.push(playerId(), protocol::WorldChatPush{{{line}}});
        if (tab == ChatTab::Alliance) server.push(playerId(), protocol::GroupChatPush{{{line}}});
        if (tab == ChatTab::Private) server.push(playerId(), protocol::PrivateChatPush{line});
        sync();
        window->switchToTab(tab);
        runFor(0.3);
        // Counted just before the tap, so the difference belongs to this row alone.
        const int before = server.count<protocol::CheckChatInfo>();
        // The head, off the bubble: a shared report's bubble opens the report instead.
        tap(lastRow(tab)->child<Node>("chatHead"));
        sync();
        const auto heard = server.heard<protocol::CheckChatInfo>();
        ASSERT_EQ(server.count<protocol::CheckChatInfo>() - before, asks ? 1 : 0) << id;
        if (asks) {
            // The request must name the line's own sender, which for a system line is id 0.
            EXPECT_EQ(heard.back().playerId, line.sourceId) << id;
        }
        // The card would lie over the list and catch the next tap.
        for (const auto& popup : all<AbstractAlter>()) popup->hide();
        runFor(0.5);
    }
}

TEST_F(ChatWindowTest, ARankBadgeStaysWithinItsRow) {
    server.push(
        playerId(),
        protocol::WorldChatPush{
            {{{.id = 5000, .sourceId = PlayerId{7}, .sourceName = "Wren", .militaryRank = 9, .content = "x"}}}});
    sync();
    openChat();
    screenshot("social/chat_rank");
    const auto row = find("chatRow5000");
    // The y axis points up: the badge must end below the row's upper edge and begin above the
    // bubble's.
    const Rect badge = row->child<Node>("chatRank")->getWorldBox();
    EXPECT_LE(badge.top(), row->getWorldBox().top() + 0.5) << "the list's edge would cut it";
    EXPECT_GE(badge.y, row->child<Node>("chatBubble")->getWorldBox().top() - 0.5) << "it would cover the bubble";
}

TEST_F(ChatWindowTest, AnOwnPrivateLineKeepsTheRecipientItWasSentTo) {
    Peer first{*this, server, "first"};
    const auto window = openChat(ChatTab::Private, first.record.profile.name);
    say("one");
    ASSERT_EQ(ChatManager::get().chatPrivateInfosQueue.infos.size(), 1U);
    // Rows are named after the id of their line. The server chose this one, so it is read from the
    // queue.
    const std::string own = "chatRow" + std::to_string(ChatManager::get().chatPrivateInfosQueue.infos.back()->id);
    EXPECT_EQ(textOf(find(own)->child<Node>("chatHeader")), "To " + first.record.profile.name);

    // The player turns to someone else while lines come in, until the own line's row has scrolled away and been
    // used for another line; scrolling back up builds a row for it again, under the new recipient.
    window->setPrivateText("someone else");
    for (int id = 1000; id < 1020; ++id) {
        server.push(playerId(), protocol::PrivateChatPush{
                                    {.id = id, .sourceId = PlayerId{3}, .sourceName = "Wren", .content = "hi"}});
    }
    sync();
    runFor(0.5);
    ASSERT_TRUE(findAll(own).empty()) << "the own line's row was not used again";
    // Scrolls back until the first row is in sight, with at most ten drags so that a list that
    // won't move can't loop forever. The assertion after the loop tells the two endings apart.
    for (int drags = 0; drags < 10 && !rows(ChatTab::Private)->isInSight(0); ++drags) {
        drag(rows(ChatTab::Private), {0, -400});
        runFor(0.5);
    }
    ASSERT_TRUE(rows(ChatTab::Private)->isInSight(0));
    // The recipient belongs to the line and not to the field: the rebuilt row still names the
    // first peer, although the field now says "someone else".
    EXPECT_EQ(textOf(find(own)->child<Node>("chatHeader")), "To " + first.record.profile.name);
    EXPECT_EQ(textOf(find("chatRow1000")->child<Node>("chatHeader")), "From Wren");
}

TEST_F(ChatWindowTest, ThePickedFriendBecomesTheRecipient) {
    Peer pal{*this, server, "pal"};
    // The friendship is made by command before the chat opens, so the picker has an entry to show.
    run(AddFriendCommand{{pal.record.profile.name, pal.record.profile.id}});
    openChat(ChatTab::Private);
    tap("chatFriends");
    runFor(0.5);
    screenshot("social/friend_picker");
    const auto pick = find<Button>("pick" + std::to_string(pal.record.profile.id.number()));
    EXPECT_NEAR(pick->uiText()->getWorldBox().centre().y, find("pickName")->getWorldBox().centre().y, 2)
        << "the caption lines up with the name";
    tap("Pick");
    runFor(0.5);
    // Picking fills in the recipient's name and sends nothing by itself.
    EXPECT_EQ(textOf("chatTarget"), pal.record.profile.name);
}

}  // namespace
}  // namespace morvask::test
