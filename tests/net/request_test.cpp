/*
 * Pins down what a request tells its surroundings and in which order. The masks, the broadcast
 * listeners and the callbacks append a word to one shared string, so an expected sequence such as
 * "block lift reply answered" checks both that things happened and that nothing else did. Faults
 * set on the server for the next message of a type make its reply late, lost, cut, doubled or
 * refused. Time is then run on far enough for the request to end.
 */
#include <gmock/gmock.h>

#include "protocol/login/login.h"
#include "protocol/tasks/task_messages.h"
#include "support/game_test.h"

namespace morvask {
namespace {

using protocol::ChangePassword;
using protocol::GetTask;
using protocol::HeartBeat;
using testing::ElementsAre;

// Holds a reference to the notes of its source, so the source must outlive the masks it makes.
struct NotedMask : InputMask {
    explicit NotedMask(std::string& notes) : notes{notes} {}
    void block() override { notes += "block "; }
    void reveal() override { notes += "reveal "; }
    void lift() override { notes += "lift "; }
    std::string& notes;
};

struct NotedMasks : InputMaskSource {
    std::unique_ptr<InputMask> makeMask() override { return std::make_unique<NotedMask>(notes); }
    std::string notes;
};

// The order of the bases matters: NotedMasks is built first and destroyed last, so the notes exist
// for as long as GameRig may still use a mask.
struct Requests : NotedMasks, testing::Test, test::GameRig {
    Requests() {
        login();
        // Drops what the login itself noted, so that a test starts from an empty string.
        notes.clear();
        CommonBroadcast::get().addEventListener(EVT_TYPE_NET_TIME_OUT, this, [this] { notes += "timeout "; });
        CommonBroadcast::get().addEventListener(NET_DECODE_ERR, this, [this] { notes += "undecodable "; });
        CommonBroadcast::get().addEventListener(EVT_TYPE_NET_ANSWER_UNREADABLE, this, [this] { notes += "unread "; });
    }

    bool send(devserver::Fault fault) {
        // The fault has to be in place before the request leaves, as it applies to the next
        // message of this type.
        server.next<ChangePassword>(fault);
        return exec(AbstractC2SCommand<ChangePassword>{}, {this, [this] { notes += "reply "; }});
    }
    /// One that the server does, noting its ending.
    bool sendNoted(devserver::Fault fault) {
        server.next<GetTask>(fault);
        return exec(AbstractC2SCommand<GetTask>{}, {this, [this] { notes += "reply "; }}, noteEnding());
    }

    Callback<Ending> noteEnding() {
        return {this, [this](Ending ending) {
                    // An undecodable reply is noted as "ended", which keeps the request's own
                    // ending apart from the "undecodable" of the broadcast.
                    static const std::map<Ending, std::string> names{{Ending::Answered, "answered "},
                                                                     {Ending::Refused, "refused "},
                                                                     {Ending::NoReply, "noreply "},
                                                                     {Ending::Undecodable, "ended "},
                                                                     {Ending::Closed, "closed "}};
                    notes += names.at(ending);
                }};
    }
};

TEST_F(Requests, TheMaskFollowsTheWaitAndEveryRequestEndsOnce) {
    log.expectError(fmt::format("channel={}", static_cast<int>(ChannelIds::TASK)));
    // A reply after 16 seconds comes past the time-out but before the request is given up, so it
    // is still delivered and the request ends as answered. A refusal also calls the reply
    // callback; only its ending differs. The doubled reply must leave no second trace.
    const std::pair<devserver::Fault, std::string> cases[] = {
        {{}, "block lift reply answered "},
        {{.refusal = ReturnCode::UNKNOW_ERROR}, "block lift reply refused "},
        {{.delaySeconds = 1}, "block reveal lift reply answered "},
        {{.delaySeconds = 16}, "block reveal lift timeout reply answered "},
        {{.drop = true}, "block reveal lift timeout noreply "},
        {{.cut = true}, "block lift undecodable ended unread "},
        // The time-out has told the screens already.
        {{.delaySeconds = 16, .cut = true}, "block reveal lift timeout undecodable ended "},
        {{.duplicate = true}, "block lift reply answered "},
    };
    for (const auto& [fault, expected] : cases) {
        notes.clear();
        sendNoted(fault);
        // Running past the give-up time lets even the dropped reply reach its ending, and would
        // expose a second one.
        runFor(RequestLane::kGiveUpSeconds + 1);
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(Requests, AReplyAfterTheRequestWasGivenUpStillUpdatesTheModels) {
    struct Noting : AbstractC2SCommand<HeartBeat> {
        void apply(const Reply&) const { *notes += "applied "; }
        std::string* notes;
    } command;
    command.notes = &notes;
    // One second after the request was given up. It has already ended as "noreply", so the reply
    // callback stays silent, but apply still runs and the data is not lost.
    server.next<HeartBeat>({.delaySeconds = RequestLane::kGiveUpSeconds + 1});
    exec(command, {this, [this] { notes += "reply "; }}, noteEnding());
    runFor(RequestLane::kGiveUpSeconds + 2);
    EXPECT_EQ(notes, "block reveal lift timeout noreply applied ");
}

TEST_F(Requests, AnUnreadableReplyThatNobodyWaitedForIsNotToldAsAnAnswerLost) {
    log.expectError(fmt::format("channel={}", static_cast<int>(ChannelIds::TASK)));
    struct Background : AbstractC2SCommand<GetTask> {
        // A background request raises no mask, so no "block" is expected, and its unreadable reply
        // is not announced as "unread".
        bool isBackground = true;
    };
    server.next<GetTask>({.cut = true});
    exec(Background{}, {this, [this] { notes += "reply "; }}, noteEnding());
    runFor(1);
    EXPECT_EQ(notes, "undecodable ended ");
}

TEST_F(Requests, OneLaneSharesAMaskThatAnEarlyReplyKeepsInvisible) {
    send({});
    // A wait of two seconds alone would reveal the mask. Here the first reply arrives early while
    // this request still holds the same mask, which then stays invisible until the last reply
    // lifts it.
    send({.delaySeconds = 2});
    runFor(3);
    EXPECT_EQ(notes, "block reply lift reply ");
}

TEST_F(Requests, EachRequestBaseKeepsAMaskAndACountOfItsOwn) {
    send({.delaySeconds = 2});
    runFor(1);
    // Goes through lane 1 while the first request still waits in lane 0, so a second mask is
    // blocked and revealed. Its reply has no delay of its own, yet is noted after the first one's.
    exec(AbstractC2SCommand1<ChangePassword>{}, {this, [this] { notes += "reply1 "; }});
    EXPECT_EQ(RequestLayer::get().lane(0).maskCount(), 1);
    EXPECT_EQ(RequestLayer::get().lane(1).maskCount(), 1);
    runFor(2);
    EXPECT_EQ(notes, "block reveal block reveal lift reply lift reply1 ");
    EXPECT_FALSE(RequestLayer::get().isMasked());
}

TEST_F(Requests, ACloseEndsAllThatWaitAndSendsNoMore) {
    send({.delaySeconds = 5});
    sendNoted({});
    sync();
    // Both requests are still open here. The first "closed" belongs to the noted one, the second
    // to the request tried afterwards, which is not sent but still gets its ending. No time-out
    // may follow in the 20 seconds.
    server->dropConnections();
    runFor(20);
    EXPECT_FALSE(sendNoted({}));
    EXPECT_EQ(notes, "block lift closed closed ");
}

TEST_F(Requests, AReplyIsAppliedEvenWhenItsAskerIsGone) {
    struct Noting : AbstractC2SCommand1<protocol::HeartBeat> {
        void apply(const Reply&) const { *notes += "applied "; }
        bool isBackground = true;
        std::string* notes;
    } command;
    command.notes = &notes;
    {
        // Lives only to the end of this block, so the asker is gone before sync brings the reply.
        // Its callback must not run, while the command's apply must.
        Owner window;
        exec(command, {&window, [this] { notes += "reply "; }});
    }
    sync();
    EXPECT_EQ(notes, "applied ");
}

TEST_F(Requests, AServerThatCannotProveItselfIsNeverSentAnything) {
    const test::TempFolder strangers;
    for (const std::string& trustRoot : {devserver::Identity::in(strangers.path()).certificatePem, std::string{}}) {
        SocketAdapter adapter{trustRoot};
        std::vector<NetCode> codes;
        adapter.addEventListener(SocketAdapter::NET_SOCKET_EVENT, this, [&](NetCode code) { codes.push_back(code); });
        adapter.connect("127.0.0.1", server->gamePort(), {this, [&] {
                                                              adapter.check();
                                                              // Tries to send as soon as the connection reports
                                                              // back, so a login slipping through would show in
                                                              // the server's count. The adapter must instead
                                                              // report a single close.
                                                              adapter.send(protocol::encodeRequest(protocol::Login{}),
                                                                           static_cast<int>(ChannelIds::LOGIN), {});
                                                          }});
        runFor(1);
        EXPECT_THAT(codes, ElementsAre(NetCode::NET_CODE_SOCKET_CLOSE));
        EXPECT_EQ(server.count<protocol::Login>(), 0);
    }
}

}  // namespace
}  // namespace morvask
