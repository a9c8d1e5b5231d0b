/*
 * Turns arriving frames and web requests into transactions, and queues the resulting replies and
 * pushes in each session until flush() sends those that are due. A poll ticks before it serves the
 * frames that came, then answers the web and flushes. The store is begun, committed and rolled
 * back in run() alone, and pushes reach the queues only after its commit. Player id 0 stands for
 * the world in a transaction and for "nobody logged in" in a session.
 */
#include "devserver/dev_server.h"

#include "base/json.h"
#include "base/log.h"
#include "devserver/city/city_time.h"
#include "devserver/update/release.h"
#include "protocol/login/login.h"

namespace morvask::devserver {
namespace {

constexpr std::string_view kServerErr = "ServerErr";
constexpr Id kWorld = 0;

struct WorldState {
    static constexpr std::string_view kKind = "world";
    bool isCreated = false;
    void fields(protocol::Wire& wire) { wire.boolean(isCreated); }
};

/// A request that nobody knows gets the state byte alone.
ByteArray refusalOf(const Router::Route* route, ReturnCode code) {
    if (route) return route->refuse(code);
    ByteArray reply;
    reply.writeByte(static_cast<int>(code));
    return reply;
}

}  // namespace

DevServer::DevServer(const Options& options, const Clock& clock)
    : newPlayers{options.newPlayers},
      clock_{clock},
      identity_{Identity::in(options.dataFolder)},
      store_{options.dataFolder / "morvask.sqlite"},
      random_{options.seed},
      game_{options.gamePort, identity_.certificatePem, identity_.certificateKeyPem},
      http_{options.httpPort} {
    transact(kWorld, [this](Context world) {
        // Written at every start, even over an existing store, because a port option of 0 may give
        // another port each time.
        world.state<Addresses>() = {gamePort(), httpAddress(), httpPort()};
        // The mark is set in the same transaction as the hooks run, so a hook that throws takes
        // the mark back with it and the next start makes the world again.
        if (std::exchange(world.state<WorldState>().isCreated, true)) return;
        for (const auto hook : router_.onCreateWorld) hook(world);
    });
}

std::string DevServer::httpAddress() const {
    return fmt::format("http://127.0.0.1:{}", httpPort());
}

void DevServer::poll(int waitMillis) {
    std::vector<TlsListener::Arrival> arrivals = game_.poll(waitMillis);
    tick();
    for (auto& [connection, frame] : arrivals) {
        if (frame) {
            // The first frame of a connection creates its session here, with player 0.
            serve(sessions_[connection], *frame);
        } else {
            // An arrival without a frame means that the connection is over; whatever its queue
            // still held goes with the session.
            sessions_.erase(connection);
        }
    }
    pollTheWeb();
}

void DevServer::pollTheWeb() {
    http_.poll([this](const HttpListener::Request& request) {
        HttpListener::Response response = answer(request);
        if (heard) heard(request, response);
        return response;
    });
    flush();
}

void DevServer::transact(Id playerId, const std::function<void(Context)>& work) {
    for (const Transaction::Push& push : run(playerId, work).pushes) queuePush(push);
    flush();
}

Transaction DevServer::run(Id playerId, const std::function<void(Context)>& work, const Fault& fault) {
    Transaction transaction{router_, store_, random_, clock_.now() / 1000};
    transaction.newPlayers = newPlayers;
    transaction.faults = faults;
    for (const auto& [connection, session] : sessions_) {
        // Taken before the work runs, so a login does not count its own player as online unless
        // another session already has it.
        if (session.playerId != kWorld) transaction.online.insert(session.playerId);
    }
    store_.begin();
    try {
        work({transaction, playerId});
        if (fault.beforeStoring) fault.beforeStoring();
        const Millis now = clock_.now();
        // With `storesLate`, a commit 9,999 ms after the last one on disk is kept off it, and one
        // at 10,000 ms goes there and restarts the wait. Without the fault, every commit asks for
        // the disk.
        const bool onDisk = !faults.storesLate || now - lastDiskWrite_ >= kLateStoreMillis;
        if (onDisk) lastDiskWrite_ = now;
        store_.commit(onDisk);
    } catch (...) {
        // Reached by a throw from the work, from `beforeStoring` or from the commit. The local
        // transaction dies with the throw, so its pushes are never queued.
        store_.rollBack();
        throw;
    }
    // Outside the try block: a throw from here can no longer undo what was stored.
    if (fault.onceStored) fault.onceStored();
    return transaction;
}

void DevServer::tick() {
    const Seconds now = clock_.now() / 1000;
    // Later polls within the same second stop here. A gap of five seconds gives one tick, not
    // five, so hooks must work from the time and not count their calls.
    if (std::exchange(lastTick_, now) == now) return;
    const auto attempt = [this](Id playerId, Router::Hook hook) {
        try {
            // Each hook and each player gets a transaction of its own, so a refusal undoes that
            // one's work and the others still run. Refusal does not derive from std::exception,
            // hence its own catch.
            guarded(kServerErr, [&] { transact(playerId, hook); });
        } catch (const Refusal& refusal) {
            logError(kServerErr, "a tick of {} was refused with {}", playerId, static_cast<int>(refusal.code));
        }
    };
    for (const auto hook : router_.onTick) attempt(kWorld, hook);
    for (const auto& [connection, session] : sessions_) {
        if (session.playerId != kWorld) attempt(session.playerId, [](Context player) { player.advance(); });
    }
}

void DevServer::serve(Session& session, protocol::Frame& request) {
    const Fault fault = interfere ? interfere(static_cast<ChannelIds>(request.channel), request.body) : Fault{};
    if (fault.drop) return;

    const Router::Route* route = router_.find(request.channel, request.body);
    std::vector<Transaction::Push> pushes;
    // A refusal asked for by the fault replaces the handler altogether: no transaction runs and
    // `pushes` stays empty.
    ByteArray reply = fault.refusal ? refusalOf(route, *fault.refusal) : handle(session, route, request, pushes, fault);
    if (fault.cut && reply.size() > 0) reply = ByteArray{reply.bytes().first(reply.size() - 1)};

    // Stable, so that pushes keep the handler's order on either side of the reply; `late` begins
    // at the first one that follows it.
    const auto late = std::ranges::stable_partition(pushes, [](const auto& push) { return !push.isAfterReply; });
    const Millis due = clock_.now() + std::llround(fault.delaySeconds * 1000);
    for (const auto& push : std::span{pushes.begin(), late.begin()}) {
        if (!push.isWithReply) queuePush(push);
    }
    for (const auto& push : std::span{pushes.begin(), late.begin()}) {
        // Goes straight to the requesting session with the reply's due time, so a delay of 1.5
        // seconds holds both up by 1500 ms.
        if (push.isWithReply) session.outgoing.push_back({due, {protocol::kPushChannel, 0, push.body}});
    }
    // Copies the reply, so it has to come before the next line moves it away.
    if (fault.duplicate) session.outgoing.push_back({due, {request.channel, request.requestId, reply}});
    session.outgoing.push_back({due, {request.channel, request.requestId, std::move(reply)}});
    for (const auto& push : late) queuePush(push);
}

ByteArray DevServer::handle(Session& session, const Router::Route* route, protocol::Frame& request,
                            std::vector<Transaction::Push>& pushes, const Fault& fault) {
    try {
        // Thrown only to reach the catch below, which logs it and answers with UNKNOW_ERROR.
        if (!route) throw DecodeError{"it is unknown"};
        if (route->needsLogin && session.playerId == kWorld) throw DecodeError{"nobody is logged in"};

        ByteArray reply;
        const auto work = [&](Context context) {
            if (!route->needsLogin) {
                reply = route->handle(context, request.body);
                return;
            }
            // Must precede the watch: otherwise growth since the last visit would look like the
            // handler's change. It shares the handler's transaction, so a refused request also
            // undoes this step, and the next one repeats it from the older time.
            context.advance();
            const GrowthWatch growth{Player{context}};
            reply = route->handle(context, request.body);
            growth.pushIfChanged();
        };
        Transaction done = run(session.playerId, work, fault);
        pushes = std::move(done.pushes);
        if (done.loggedIn) {
            // The login record already holds what these would say.
            std::erase_if(pushes, [&](const auto& push) { return push.playerId == *done.loggedIn; });
            // The connection changes hands only after the login is stored; a login that fails
            // leaves the session as it was.
            logIn(session, *done.loggedIn);
        }
        return reply;
    } catch (const Refusal& refusal) {
        return refusalOf(route, refusal.code);
    } catch (const DecodeError& error) {
        logWarning("server: a request on channel {} is refused: {}", request.channel, error.what());
    } catch (const std::exception& error) {
        logError(kServerErr, "a request on channel {} failed: {}", request.channel, error.what());
    }
    return refusalOf(route, ReturnCode::UNKNOW_ERROR);
}

void DevServer::logIn(Session& session, Id playerId) {
    // Cleared first so that a connection logging in again as the same player does not get the push
    // itself. The push in turn must precede the loop, since queuePush() skips sessions whose
    // player is 0. Afterwards no other session holds this player.
    session.playerId = kWorld;
    queuePush({playerId, protocol::encodePush(protocol::RepeatLoginPush{})});
    for (auto& [connection, other] : sessions_) {
        if (other.playerId == playerId) other.playerId = kWorld;
    }
    session.playerId = playerId;
}

HttpListener::Response DevServer::answer(const HttpListener::Request& request) {
    const auto found = router_.onHttp.find(request.path);
    if (found == router_.onHttp.end()) return {404};
    try {
        const Fault fault = interfereOnTheWeb ? interfereOnTheWeb(request) : Fault{};
        HttpListener::Response response;
        // Web handlers run as the world, since such a request belongs to no session.
        const auto work = [&](Context world) { response.body = found->second(world, request); };
        for (const Transaction::Push& push : run(kWorld, work, fault).pushes) queuePush(push);
        flush();
        return response;
    } catch (const Refusal&) {
        return {400};
    } catch (const JsonError&) {
        return {400};
    } catch (const std::exception& error) {
        logError(kServerErr, "{} failed: {}", request.path, error.what());
        return {500};
    }
}

void DevServer::queuePush(const Transaction::Push& push) {
    for (auto& [connection, session] : sessions_) {
        const bool isAddressed = push.playerId == session.playerId || push.playerId == Transaction::kEveryone;
        // "Everyone" means every session with a player; one that has not logged in gets no pushes.
        if (isAddressed && session.playerId != kWorld) {
            // Due at once, but still behind whatever is already queued for the session.
            session.outgoing.push_back({0, {protocol::kPushChannel, 0, push.body}});
        }
    }
}

void DevServer::flush() {
    for (auto& [connection, session] : sessions_) {
        // Only the front is tested, which keeps the order on the connection: behind a reply due at
        // 5000, a push with due time 0 also waits until the clock reads 5000.
        for (auto& queue = session.outgoing; !queue.empty() && queue.front().due <= clock_.now(); queue.pop_front()) {
            game_.send(connection, queue.front().frame);
        }
    }
}

}  // namespace morvask::devserver
