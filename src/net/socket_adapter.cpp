/*
 * Drives one TLS connection from a timer. `poll` reads the socket, moves the phase from Connecting
 * through Connected to Secure, and feeds the frame reader; `check` starts the handshake between
 * the last two. `deliverFrames` takes out whole frames one by one, and `deliver` routes each by
 * its request id. Send times are kept alongside, to tell how long ago the server may have written
 * a frame.
 */
#include "net/socket_adapter.h"

#include "base/log.h"
#include "base/time_utils.h"
#include "platform/tls_socket.h"

namespace morvask {

SocketAdapter::SocketAdapter(std::string trustRootPem) : trustRootPem_{std::move(trustRootPem)} {}

SocketAdapter::~SocketAdapter() = default;

void SocketAdapter::connect(const std::string& ip, int port, Callback<bool> onResult) {
    socket_ = std::make_unique<TlsSocket>(ip, port);
    onConnectResult_ = std::move(onResult);
    pollTimer_.interval({this, &SocketAdapter::poll}, 0);
    connectTimer_.timeOut({this, [this] { finishConnecting(false); }}, kConnectTimeoutSeconds);
}

void SocketAdapter::check() {
    if (socket_) socket_->startHandshake(trustRootPem_);
}

void SocketAdapter::send(ByteArray body, int channel, Callback<ByteArray&> onReply) {
    if (sending) sending(channel, body);
    if (!socket_) return;
    // The id is raised before use, so the first is 1, and 0 is left to mark pushes.
    replyHandlers_[++lastRequestId_] = std::move(onReply);
    sentAt_[lastRequestId_] = TimeUtils::getSteadyMillis();
    socket_->write(protocol::Frame{channel, lastRequestId_, std::move(body)}.encode().bytes());
}

void SocketAdapter::close() {
    // A second close stops here, so the event below is not repeated.
    if (!socket_) return;
    socket_.reset();
    pollTimer_.stop();
    connectTimer_.stop();
    replyHandlers_.clear();
    sentAt_.clear();
    heldSince_.reset();
    if (phase_ != Phase::Connecting) dispatchEvent(NET_SOCKET_EVENT, NetCode::NET_CODE_SOCKET_CLOSE);
}

void SocketAdapter::addBroadcastChannelListener(int channel, Callback<ByteArray&> listener) {
    pushListeners_[channel] = std::move(listener);
}

double SocketAdapter::writtenSince() {
    const double now = TimeUtils::getSyncSeconds();
    if (!deliveringHeldSince_) return now;
    // Carries an age from the steady clock over to the synchronised one: a request sent 3000 ms
    // ago gives now minus 3 s.
    return now - static_cast<double>(TimeUtils::getSteadyMillis() - *deliveringHeldSince_) / 1000;
}

void SocketAdapter::poll() {
    const std::vector<std::uint8_t> received = socket_->poll();
    // An empty read ends the burst, so frames that come later no longer count as held back.
    if (received.empty()) heldSince_.reset();
    reader_.append(received);
    const TlsSocket::State state = socket_->state();
    if (phase_ == Phase::Connecting) {
        if (state != TlsSocket::State::Connecting) finishConnecting(state == TlsSocket::State::Connected);
    } else if (phase_ == Phase::Connected && state == TlsSocket::State::Secure) {
        // Frames read in this same poll stay in the reader until the next one.
        phase_ = Phase::Secure;
        dispatchEvent(NET_SOCKET_EVENT, NetCode::NET_CODE_INIT_ENCRYPTION);
    } else {
        deliverFrames();
    }
}

void SocketAdapter::finishConnecting(bool isConnected) {
    connectTimer_.stop();
    if (isConnected) {
        phase_ = Phase::Connected;
    } else {
        // The phase is still Connecting, so this sends no close event and the callback below is
        // the only report.
        close();
    }
    onConnectResult_(isConnected);
}

void SocketAdapter::deliverFrames() {
    // A callback may destroy the adapter or close the socket, so both are checked before each
    // frame.
    const Handle<SocketAdapter> self = this;
    while (self && socket_) {
        std::optional<protocol::Frame> frame;
        if (!guarded("NetErr", [&] { frame = reader_.next(); })) {
            dispatchEvent(NET_SOCKET_EVENT, NetCode::NET_CODE_RECEIVE_DATA_FAIL);
            if (self) close();
        } else if (frame) {
            guarded([&] { deliver(*frame); });
        } else if (socket_->state() == TlsSocket::State::Closed) {
            // Reached only when no whole frame is left, so those received before the end are
            // delivered first.
            logInfo("<SocketAdapter>: connection ended: {}", socket_->failure());
            close();
        } else {
            return;
        }
    }
}

void SocketAdapter::deliver(protocol::Frame& frame) {
    if (const auto sent = sentAt_.extract(frame.requestId)) {
        // A reply after 1000 ms is still prompt and clears the mark; one after 1001 ms sets it to
        // its send time. A push has no entry in `sentAt_` and leaves the mark as the last reply
        // set it.
        const bool isLate = TimeUtils::getSteadyMillis() - sent.mapped() > kLateReplyMillis;
        heldSince_ = isLate ? std::optional{sent.mapped()} : std::nullopt;
    }
    // The destructor restores both statics even when a handler throws, and `outer` brings back the
    // value of a delivery that this one is nested in.
    struct Delivery {
        explicit Delivery(std::optional<Millis> heldSince) : outer{std::exchange(deliveringHeldSince_, heldSince)} {
            ++deliveries_;
        }
        ~Delivery() {
            --deliveries_;
            deliveringHeldSince_ = outer;
        }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        std::optional<Millis> outer;
    } const delivery{heldSince_};
    if (frame.requestId == 0) {
        if (const auto found = pushListeners_.find(frame.channel); found != pushListeners_.end()) {
            found->second(frame.body);
        }
    } else if (const auto handler = replyHandlers_.extract(frame.requestId)) {
        // Already taken out of the map, so the handler outlives an adapter destroyed during the
        // call, and a second reply with this id finds none.
        handler.mapped()(frame.body);
    }
}

}  // namespace morvask
