#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/folders.h"
#include "support/patience.h"
#include "support/test_server.h"

namespace morvask::test {

class GameRig;
class ServicesRig;
class Stage;

/// The device it runs on, when it is not a new desktop of its own.
struct SecondClientOptions {
    /// Player data that outlives the process, so that another run can start where this one was killed.
    std::filesystem::path dataFolder;
    TargetPlatform platform = TargetPlatform::Desktop;
    std::optional<SDKType> store;
    /// Stored records are written in place a byte at a time, as a client that cannot replace a file in one step
    /// would write them: a fault that a test of crashes must catch.
    bool tearsRecords = false;
    /// It runs the beginners' guide as the game does, from the home page on (which "open home" shows).
    bool followsTheGuide = false;
    /// The server's clock is kept from falling behind this client's: each frame moves the client's clock on by a
    /// frame's time, and an order that it sees end would else still run on the server, which then refuses the
    /// building's next step. On a device the server's clock is the one ahead.
    bool keepsTheServersTime = false;
    /// A command that a test has taught, run at each start before the first login: to make a client of its own kind.
    std::string atStart;
};

/// A server that runs by itself, such as the development server as a program of its own: nothing here polls it.
struct SecondClientServer {
    int gamePort = 0;
    /// "http://127.0.0.1:port"
    std::string httpAddress;
    std::string certificatePem;
    std::string updateKeyPem;
};

/// Another player's whole client, in a process of its own with its own windows, logged in to this test's server as
/// the guest of `device`. The test drives it a line at a time; while it waits for an answer it keeps the server going,
/// so the other client's requests are answered and its pushes sent. Nothing here waits on the wall clock but the
/// answers themselves. It checks itself as a test does: an error in its log or a "??" text fails the step that comes
/// next, and an end other than a clean one fails the test.
///
///     SecondClient other{*this, server, "other"};
///     other.open("chat 3 " + UserInfo::get().name);
///     other.fillIn("chatField", "hello");
///     other.tap("chatSend");
///     other.waitFor("hello");
class SecondClient {
public:
    using Options = SecondClientOptions;

    SecondClient(ServicesRig& rig, TestServer& server, const std::string& device, Options options = {});
    /// The same, logged in to a server of its own; it cannot rename its player.
    SecondClient(ServicesRig& rig, const SecondClientServer& server, const std::string& device, Options options = {});
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;
    ~SecondClient();

    std::int64_t playerId() const { return playerId_; }
    const std::string& name() const { return name_; }

    /// Follows a route there: "home", "chat TAB [TARGET]", "mail", "mailto NAME", "rank TAB", "card ID NAME",
    /// "alliance" (after fetching its information), "alliances [TAB]" (the window of a player without one), "arena
    /// [TAB]" (after asking for the arena's base information, on the tab that its answer leads to, as the arena
    /// building does).
    void open(const std::string& route);
    /// Closes its windows and logs in again, so that it sees what the server has changed behind its back.
    void login();
    /// Names its player on the server, as naming the commander does, and logs in again.
    void renameTo(const std::string& name);
    void tap(const std::string& nameOrText);
    /// Types into a field and closes the keyboard.
    void fillIn(const std::string& field, const std::string& text);
    /// Types into the field that has the focus and closes the keyboard.
    void type(const std::string& text);
    void runFor(double seconds);
    /// Steps until the text shows; fails after some seconds.
    void waitFor(const std::string& words);
    /// Steps until a node of that name, or with that text, shows; fails after some seconds.
    void waitForNode(const std::string& nameOrText);
    /// Steps until no text holds the words; fails after some seconds.
    void waitUntilGone(const std::string& words);
    /// Closes every window at once.
    void closeWindows();
    bool shows(const std::string& words);
    std::string textOf(const std::string& nameOrText);
    std::vector<std::string> texts();
    void screenshot(const std::string& name);

    /// One line to the other side and its answer; throws what the other side reports. Besides the steps above it
    /// knows "clock?": how far its game's clock and the wall's have gone since it started, in milliseconds.
    std::string ask(const std::string& command);

    /// Starts a command without waiting for its answer.
    void send(const std::string& command);
    /// How long since the last command was sent, counted as `kill` counts its deadline: the clock less what either
    /// side waited for a processor.
    std::chrono::steady_clock::duration sinceSent() const;
    /// Keeps the server going until the answer to the command sent comes; throws what the other side reports.
    std::string answerTo(const std::string& command);
    /// Keeps the server going until `deadline`, or until `isTime` holds after a poll (or the answer has come, while
    /// `isTime` waits), and then kills the other side outright (SIGKILL), wherever it stands. Gives the answer to the
    /// command sent, if it came first. Afterwards only the destructor may be called.
    std::optional<std::string> kill(std::chrono::steady_clock::time_point deadline,
                                    const std::function<bool()>& isTime = {});
    /// Kills the other side outright at once, from inside what `kill` waits on (the server's handling of a request
    /// that the other side sent, say); `kill` then ends without waiting for more.
    void killAtOnce();
    /// The end of what it has written to its log.
    std::string lastWords() const;

private:
    SecondClient(ServicesRig& rig, TestServer* testServer, const SecondClientServer& server, const std::string& device,
                 Options options);
    /// Keeps the test's server going, when it is the test's.
    void poll();
    std::optional<std::string> takeAnswer(const std::string& command);
    /// Moves the rig's clock, and with it the server's, up to the other client's, when that is ahead.
    void keepTime();

    ServicesRig& rig_;
    /// Null for a server of its own.
    TestServer* server_;
    TempFolder folder_;
    int pid_ = -1;
    bool isKilled_ = false;
    std::optional<Patience> sent_;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;
    std::int64_t playerId_ = 0;
    std::string name_;
    /// A failure of its own has been reported already.
    bool hasFailed_ = false;
    /// The other client's clock, which it writes each frame; null unless the server keeps its time.
    std::int64_t* theirClock_ = nullptr;
};

/// The other side, as a command that a test teaches it sees it.
class SecondClientSide {
public:
    virtual GameRig& rig() = 0;
    virtual Stage& stage() = 0;
    /// Steps frames until `isDone`, in real time, while the server that the test runs answers.
    virtual void waitRealTime(const std::function<bool()>& isDone) = 0;

protected:
    ~SecondClientSide() = default;
};

/// A command of a test's own: what it does on the other side with the words of the line, and the answer.
using SecondClientVerb = std::function<std::string(SecondClientSide& side, const std::vector<std::string>& words)>;

/// Teaches every second client a command; called as a file's constants are made, so that the other side (the same
/// program) knows it too.
bool teachSecondClients(const std::string& verb, SecondClientVerb perform);

}  // namespace morvask::test
