#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/scheduler.h"
#include "base/time_utils.h"
#include "protocol/frame.h"

namespace morvask {

class TlsSocket;

enum class NetCode {
    NET_CODE_INIT_ENCRYPTION = 2,
    NET_CODE_RECEIVE_DATA_FAIL = 4,
    NET_CODE_SOCKET_CLOSE = 5,
};

/// One connection to the game server: frames inside TLS, replies matched to their requests by id.
/// A connection that was up reports its close exactly once, whoever ended it; a failed connect reports no code.
/// Any of its callbacks may destroy it.
class SocketAdapter : public Owner, public EventDispatcher {
public:
    static constexpr Event<NetCode> NET_SOCKET_EVENT{"net_socket_event"};
    static constexpr double kConnectTimeoutSeconds = 10;
    /// A reply that took longer than this may have held up on the server's side what the server wrote after it.
    static constexpr Millis kLateReplyMillis = 1'000;

    explicit SocketAdapter(std::string trustRootPem);
    ~SocketAdapter() override;

    void connect(const std::string& ip, int port, Callback<bool> onResult);
    /// Authenticates the server and agrees on a key; success is reported as NET_CODE_INIT_ENCRYPTION.
    void check();
    void send(ByteArray body, int channel, Callback<ByteArray&> onReply);
    void close();

    void addBroadcastChannelListener(int channel, Callback<ByteArray&> listener);

    /// Whether a reply or push of the server is being handled now, on any connection.
    static bool isDelivering() { return deliveries_ > 0; }
    /// While a reply or push is being handled: the earliest time on the synchronised clock at which the server can
    /// have written it. What the server writes comes at once, so that is now, unless it came in a burst behind a late
    /// reply: the server wrote it after handling that reply's request and may have held it back since, so then it is
    /// the time that request was sent.
    static double writtenSince();

    /// Told of every request's channel and body as it is handed to a connection, connected or not (the fuzzer reads
    /// what a tap asked for).
    static inline std::function<void(int channel, const ByteArray& body)> sending;

private:
    enum class Phase { Connecting, Connected, Secure };

    void poll();
    void finishConnecting(bool isConnected);
    void deliverFrames();
    void deliver(protocol::Frame& frame);

    std::string trustRootPem_;
    std::unique_ptr<TlsSocket> socket_;
    Phase phase_ = Phase::Connecting;
    Timer pollTimer_;
    Timer connectTimer_;
    Callback<bool> onConnectResult_;
    protocol::FrameReader reader_;
    std::uint32_t lastRequestId_ = 0;
    std::map<std::uint32_t, Callback<ByteArray&>> replyHandlers_;
    /// When each request that waits for its reply was sent, on the steady scale.
    std::map<std::uint32_t, Millis> sentAt_;
    /// From a late reply on, until a poll reads nothing or a prompt reply comes: when its request was sent.
    std::optional<Millis> heldSince_;
    std::map<int, Callback<ByteArray&>> pushListeners_;
    static inline int deliveries_ = 0;
    static inline std::optional<Millis> deliveringHeldSince_;
};

}  // namespace morvask
