/*
 * Drives the server's logins from the client's side: guests, named accounts, bindings, store
 * tokens, refusals and a bare HTTP connection. Most tests talk through the fixture's peer and open
 * another one where a second session or a restarted server is needed. What a test does first
 * matters, because accounts, sessions and devices keep their state in the server between calls.
 * Refusals are set up on the server and used by the next request of that type.
 */
#include "protocol/login/login.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

#include "base/stand_in_contract.h"
#include "protocol/mail/mail_messages.h"
#include "protocol/player/player_record.h"
#include "support/game_test.h"

namespace morvask {
namespace {

using namespace protocol;

// Base classes are built before members, so the rig is complete when the peer is handed it and its
// server.
struct ServerLogin : testing::Test, test::GameRig {
    test::Peer peer{*this, server};
};

TEST_F(ServerLogin, AnAccountKeepsItsPasswordAcrossARestartAndNeverStoresIt) {
    ASSERT_TRUE(peer.call(Login{"ann@example.org", "first secret"}).reply.isSuccess);
    EXPECT_EQ(peer.call(ChangePassword{"guess", "x"}).state, ReturnCode::WRONG_PASSWORD);
    EXPECT_EQ(peer.call(ChangePassword{"first secret", "second secret"}).state, ReturnCode::SUCCESS);

    // The files are read while the server is stopped. After the start, the changed password can
    // only come from what was stored.
    server.stop();
    for (const auto& file : std::filesystem::directory_iterator{server.folder()}) {
        // Both passwords end in " secret", so one search finds either of them in plain text.
        EXPECT_THAT(test::readWholeFile(file), testing::Not(testing::HasSubstr(" secret"))) << file;
    }
    server.start();
    test::Peer again{*this, server};
    EXPECT_EQ(again.call(Login{"ann@example.org", "first secret"}).reply.errorText, "Wrong account name or password.");
    // The account name is matched whatever its case, while the old password no longer opens it.
    EXPECT_TRUE(again.call(Login{"ANN@example.org", "second secret"}).reply.isSuccess);
}

TEST_F(ServerLogin, TheWelcomeLetterSpeaksTheLanguageOfTheLogin) {
    const struct {
        int languageId;
        std::string title;
    } cases[] = {{0, "Welcome, Commander"}, {1, "欢迎你，指挥官"}, {19, "歡迎你，指揮官"}};
    for (const auto& [languageId, title] : cases) {
        // Each case uses a device name of its own and so gets a new guest, whose mailbox holds
        // just the welcome letter.
        ASSERT_TRUE(peer.call(LoginWithTourist{"phone " + std::to_string(languageId), languageId}).reply.isSuccess);
        const MailPage page = peer.call(GetMailList{}).reply.of(MailBoxIndex::Common).page;
        ASSERT_EQ(page.headers.size(), 1U) << languageId;
        EXPECT_EQ(std::get<CommonAndSendMailInfo>(page.headers.front()).title, title) << languageId;
    }
}

TEST_F(ServerLogin, ADeviceBindsAtMostThreeAccountsUnderFreeNames) {
    const auto bind = [&](const std::string& name) {
        // Each attempt starts from a guest login, because a binding gives its name to the guest
        // that is logged in.
        peer.call(LoginWithTourist{"phone"});
        const auto reply = peer.call(BindingAccount{name, "secret"}).reply;
        // The account's first login lets the device make a new guest.
        if (reply.state == ReturnCode::SUCCESS) peer.call(Login{name, "secret"});
        return reply;
    };
    EXPECT_EQ(bind("a").state, ReturnCode::SUCCESS);
    // This attempt comes from a new guest, so it fails over the name alone. The guest stays
    // unbound and is there for "b".
    EXPECT_EQ(bind("a").failure, BindingAccount::Failure::USER_NAME_EXIST);
    bind("b");
    bind("c");
    // The fourth name is left out, and the reply still lists the three accounts bound before.
    EXPECT_THAT(bind("d").boundAccounts, testing::ElementsAre("a", "b", "c"));
}

TEST_F(ServerLogin, ABindingWhoseReplyWasLostStillReachesItsPlayerAsAGuest) {
    const auto guestName = [&] {
        const LoginReply reply = peer.call(LoginWithTourist{"phone"}).reply;
        // The reply is const and reading moves the position, so the bytes are copied and wound
        // back to the start before decoding.
        ByteArray bytes = reply.record.player;
        bytes.setPosition(0);
        return decode<PlayerRecord>(bytes).profile.userName;
    };
    EXPECT_EQ(guestName(), "");
    ASSERT_EQ(peer.call(BindingAccount{"ann", "secret"}).reply.state, ReturnCode::SUCCESS);
    EXPECT_EQ(guestName(), "ann") << "the device still reaches the bound player";
    ASSERT_TRUE(peer.call(Login{"ann", "secret"}).reply.isSuccess);
    EXPECT_EQ(guestName(), "") << "after the account's first login the device makes a new guest";
}

TEST_F(ServerLogin, AStoreTokenProvesItsOwnUserOnly) {
    // The token is tied to one store and one user. It fails with another user's id and again when
    // sent as another store's login, and passes only with the id that belongs to it.
    const std::string token = stand_in::makeToken(SDKType::PLATFORM_TAVRIX, std::string(32, 'a'));
    const std::string uid = stand_in::userIdOf(SDKType::PLATFORM_TAVRIX, token).value();
    EXPECT_FALSE(peer.call(LoginWithTavrix{token, "someone else"}).reply.isSuccess);
    EXPECT_FALSE(peer.call(LoginWithUC{token}).reply.isSuccess);
    EXPECT_TRUE(peer.call(LoginWithTavrix{token, uid}).reply.isSuccess);
}

TEST_F(ServerLogin, ALoginElsewhereEndsTheFirstSession) {
    peer.call(LoginWithTourist{"phone"});
    // Naming the same device logs this peer in as the same guest, which ends the session of the
    // first.
    const test::Peer second{*this, server, "phone"};
    EXPECT_EQ(peer.call(ChangePassword{}).state, ReturnCode::UNKNOW_ERROR);
    // The push goes to the session that was ended and not to the one that took its place.
    EXPECT_EQ(peer.pushes<RepeatLoginPush>().size(), 1U);
    EXPECT_TRUE(second.pushes<RepeatLoginPush>().empty());
}

TEST_F(ServerLogin, UnknownAndMalformedRequestsAreRefusedAndLogged) {
    peer.call(LoginWithTourist{"phone"});
    // An empty body, a lone byte and a longer body all get the same one-byte answer.
    for (const char* hex : {"", "63", "04 00000009 61"}) {
        EXPECT_EQ(peer.call(ChannelIds::CHANGENAME, ByteArray::fromHex(hex)).toHex(), "01") << hex;
    }
    EXPECT_TRUE(log.contains("channel 1106 is refused"));
}

TEST_F(ServerLogin, ARefusalTakesTheShapeOfTheReply) {
    // A login's reply has no state byte: its refusal is a failed login, not a byte that reads as a success.
    server.next<LoginWithTourist>({.refusal = ReturnCode::UNKNOW_ERROR});
    // The raw bytes are compared, since a decoded reply would not show the shape in which the
    // refusal was sent.
    EXPECT_EQ(peer.call(ChannelIds::LOGIN, encodeRequest(LoginWithTourist{"phone"})).toHex(), "0000000000");
    // A prepared refusal is used up by one request, so the same login now succeeds. The second
    // binding below shows the same.
    ASSERT_TRUE(peer.call(LoginWithTourist{"phone"}).reply.isSuccess);
    server.next<ChangePassword>({.refusal = ReturnCode::BLOCKED});
    EXPECT_EQ(peer.call(ChangePassword{"a", "b"}).state, ReturnCode::BLOCKED);
    // A reply that holds its own state holds the code there.
    server.next<BindingAccount>({.refusal = ReturnCode::BLOCKED});
    EXPECT_EQ(peer.call(BindingAccount{"ann", "secret"}).reply.state, ReturnCode::BLOCKED);
    EXPECT_EQ(peer.call(BindingAccount{"ann", "secret"}).reply.state, ReturnCode::SUCCESS);
}

TEST_F(ServerLogin, AnHttpRequestSentSecondsAfterItsConnectionIsStillAnswered) {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(server->httpPort()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The system completes a connection to a listening port by itself, so this succeeds before the
    // server is polled.
    ASSERT_EQ(::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Longer than the HTTP library waits by default.
    std::this_thread::sleep_for(std::chrono::seconds{6});
    const std::string request = "GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(::send(connection, request.data(), request.size(), 0), std::ssize(request));

    std::string reply;
    std::array<char, 256> buffer{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{10};
    // The server is polled from this same thread, so the read must not block. While nothing has
    // arrived recv gives -1 and the loop goes round again, until the first bytes come or ten
    // seconds have passed.
    while (reply.empty() && std::chrono::steady_clock::now() < deadline) {
        server.poll();
        const auto received = ::recv(connection, buffer.data(), buffer.size(), MSG_DONTWAIT);
        // Zero means that the server closed the connection. The reply stays empty and the check
        // after the loop fails.
        if (received == 0) break;
        if (received > 0) reply.assign(buffer.data(), static_cast<std::size_t>(received));
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    ::close(connection);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 404"));
}

TEST_F(ServerLogin, APortThatIsTakenIsNotShared) {
    // The running server already listens on this port, so a second listener must throw and not
    // quietly take a part of its connections.
    EXPECT_THROW(devserver::HttpListener{server->httpPort()}, std::runtime_error);
}

}  // namespace
}  // namespace morvask
