#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/time_utils.h"
#include "devserver/new_players.h"
#include "devserver/store.h"
#include "protocol/message.h"

namespace morvask::devserver {

class Router;

/// Thrown by a handler to answer with a return code. Nothing that it changed or pushed takes effect.
struct Refusal {
    ReturnCode code;
};

inline void require(bool condition, ReturnCode otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// `*found`, or a refusal when it is null.
template <class T>
T& require(T* found, ReturnCode otherwise) {
    require(found != nullptr, otherwise);
    return *found;
}

/// Faults that the server makes only when a test turns them on, to show that the test catches them.
struct DeliberateFaults {
    /// A payment is credited each time it comes, an App Store receipt or a store's notice, as by a server that keeps
    /// no note of what it has credited.
    bool creditsPaymentsAgain = false;
    /// What a request or a tick did reaches the disk only once ten seconds have passed since the last write that did,
    /// as by a server that answers from memory and writes behind: a kill loses what it had answered.
    bool storesLate = false;
};

/// One request or tick: all of it happens, or none.
struct Transaction {
    static constexpr Id kEveryone = -1;

    struct Push {
        Id playerId;
        ByteArray body;
        bool isAfterReply;
        /// Just ahead of the reply, to the connection that sent the request, and held up with it.
        bool isWithReply = false;
    };

    const Router& router;
    Store& store;
    Random& random;
    Seconds now;
    std::set<Id> online;
    std::vector<Push> pushes;
    /// Set by a login: the player whom the connection belongs to from now on.
    std::optional<Id> loggedIn;
    NewPlayers newPlayers{};
    DeliberateFaults faults{};
};

/// A transaction as seen for one player; player 0 is the world. The server's zone is UTC.
class Context {
public:
    Context(Transaction& transaction, Id playerId) : transaction_{transaction}, playerId_{playerId} {}

    Id playerId() const { return playerId_; }
    Seconds now() const { return transaction_.now; }
    Store& store() const { return transaction_.store; }
    Random& random() const { return transaction_.random; }
    bool isOnline() const { return transaction_.online.contains(playerId_); }

    /// This player's record of a kind.
    template <class T>
    T& state() const {
        return store().get<T>(playerId_);
    }

    /// The same transaction, for another player.
    Context as(Id playerId) const { return {transaction_, playerId}; }
    Context as(PlayerId player) const { return as(player.number()); }

    /// Makes a player, human or computer, with every feature's starting state.
    Context createPlayer() const;

    /// Brings this player's timed state up to now. Done for the sender before every handler; do it for another
    /// player before reading or changing what time moves.
    void advance() const;

    /// Reaches this player, if online, ahead of the reply.
    template <class Push>
    void push(const Push& record) const {
        transaction_.pushes.push_back({playerId_, protocol::encodePush(record), false});
    }

    /// Reaches the sender just ahead of the reply, whenever that arrives.
    template <class Push>
    void pushWithReply(const Push& record) const {
        transaction_.pushes.push_back({playerId_, protocol::encodePush(record), false, true});
    }

    template <class Push>
    void pushAfterReply(const Push& record) const {
        transaction_.pushes.push_back({playerId_, protocol::encodePush(record), true});
    }

    template <class Push>
    void pushToEveryone(const Push& record) const {
        as(Transaction::kEveryone).push(record);
    }

    Transaction& transaction() const { return transaction_; }

private:
    Transaction& transaction_;
    Id playerId_;
};

}  // namespace morvask::devserver
