#pragma once

#include "protocol/aircraft/aircraft_slot_list.h"
#include "support/recorded_feedback.h"
#include "support/server_rig.h"

namespace morvask::test {

/// The client without its screens.
class GameRig : public ServerRig {
public:
    GameRig();
    ~GameRig() override;

    /// Starts a new run of the client on the same device, with `settings` as they are now. Nobody is logged in.
    void restart();

    /// Opens a new connection and logs in: through the build's store, or else as the guest of that device.
    /// Nothing watches the connection.
    void login(const std::string& device = "device");

    RecordedFeedback feedback;

private:
    SingletonStack client_;
};

/// Six positions of the same aircraft.
inline protocol::AircraftSlotList fullSquad(int sid, int count) {
    protocol::AircraftSlotList squad;
    squad.fill({sid, count});
    return squad;
}

using Names = std::vector<std::string>;

template <class T>
concept AnEvent = requires(const T& event) {
    event.key();
};

/// A test that starts logged in to a new account.
class GameTest : public testing::Test, public GameRig {
protected:
    GameTest() { login(); }

    /// Changes the player on the server and logs in again.
    void given(const std::function<void(devserver::Player&)>& work) {
        change(work);
        login();
    }
    /// Makes the player strong enough to beat the early stages without a loss; gives the squad that does it.
    protocol::AircraftSlotList givenAVeteran();

    /// Adds `label` to `heard` whenever the event is raised.
    template <class... Args>
    void hear(EventDispatcher& source, const Event<Args...>& event, std::string label) {
        source.addEventListener(event, this, [this, label = std::move(label)] { heard.push_back(label); });
    }
    /// The same for each of these events, with the text of its key as the label.
    template <AnEvent... Events>
    requires(sizeof...(Events) > 0) void hear(EventDispatcher& source, const Events&... events) {
        (hear(source, events, std::string{events.key().text}), ...);
    }
    /// What has been heard since the last call.
    Names takeHeard() { return std::exchange(heard, {}); }

    Names heard;
};

}  // namespace morvask::test
