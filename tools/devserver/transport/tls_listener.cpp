/*
 * Runs TLS connections on asio without a thread of its own: handshakes, reads and writes move on
 * only inside `poll` and `send`, on the caller's thread, so no locks are needed. An accepted
 * socket becomes a `Connection`, whose reads are cut into frames that gather in `arrivals_` until
 * `poll` hands them over. Connections are ended through `close`, which reports the end as an
 * arrival without a frame.
 */
#include "devserver/transport/tls_listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>

#include "base/log.h"

namespace morvask::devserver {

using asio::ip::tcp;

class TlsListener::Impl {
public:
    Impl(int port, const std::string& certificatePem, const std::string& privateKeyPem)
        : acceptor_{io_, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}} {
        SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_3_VERSION);
        tls_.use_certificate_chain(asio::buffer(certificatePem));
        tls_.use_private_key(asio::buffer(privateKeyPem), asio::ssl::context::pem);
        accept();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    std::vector<Arrival> poll(int waitMillis) {
        // Waits for one event, then the next line runs whatever else is ready. A step of a
        // handshake is an event too, so the result may be empty before the time is up.
        if (waitMillis > 0) io_.run_one_for(std::chrono::milliseconds{waitMillis});
        io_.poll();
        return std::exchange(arrivals_, {});
    }

    void send(ConnectionId id, const protocol::Frame& frame) {
        const auto found = connections_.find(id);
        // The connection may have ended while the caller still held its id; the frame is then
        // dropped.
        if (found == connections_.end()) return;
        found->second->outgoing.push_back(frame.encode());
        // A longer queue means that a write is under way, and its handler will get to this frame.
        // Two writes at once on one stream could mix their bytes.
        if (found->second->outgoing.size() == 1) write(found->second);
        // Sends what can go out now. Reads may finish here as well, and their frames stay for the
        // next `poll`.
        io_.poll();
    }

    // The temporary `Shared` keeps the connection alive while `close` erases its map entry. The
    // ends are reported by the next `poll`.
    void closeAll() {
        while (!connections_.empty()) close(*Shared{connections_.begin()->second});
    }

private:
    struct Connection {
        ConnectionId id;
        asio::ssl::stream<tcp::socket> stream;
        protocol::FrameReader reader;
        // The front is the frame being written. It stays until that is done, since asio does not
        // copy the bytes, and a deque leaves its elements in place when more are added at the
        // back.
        std::deque<ByteArray> outgoing;
        std::array<std::uint8_t, 16384> chunk;
    };
    using Shared = std::shared_ptr<Connection>;

    void accept() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay{true}, error);
                shakeHands(Shared{new Connection{++lastId_, {std::move(socket), tls_}}});
            }
            // One call accepts one connection, so the next is asked for even after an error. The
            // pending accept also keeps `io_` from running out of work and stopping.
            accept();
        });
    }

    void shakeHands(const Shared& connection) {
        // Listed before the handshake, so a client that fails it is reported as ended without
        // having sent a frame.
        connections_[connection->id] = connection;
        connection->stream.async_handshake(asio::ssl::stream_base::server, [this, connection](asio::error_code error) {
            error ? close(*connection) : read(connection);
        });
    }

    void read(const Shared& connection) {
        const auto onRead = [this, connection](asio::error_code error, std::size_t size) {
            // A read may have finished just before the connection was closed; its bytes must not
            // turn into frames after the reported end.
            if (error || !connections_.contains(connection->id)) return close(*connection);
            connection->reader.append(std::span{connection->chunk}.first(size));
            try {
                while (auto frame = connection->reader.next()) arrivals_.push_back({connection->id, std::move(frame)});
                read(connection);
            } catch (const DecodeError& fault) {
                // Frames decoded before the fault are already in `arrivals_`, ahead of the end.
                logWarning("server: connection {} closed: {}", connection->id, fault.what());
                close(*connection);
            }
        };
        connection->stream.async_read_some(asio::buffer(connection->chunk), onRead);
    }

    void write(const Shared& connection) {
        const auto bytes = connection->outgoing.front().bytes();
        asio::async_write(connection->stream, asio::buffer(bytes.data(), bytes.size()),
                          [this, connection](asio::error_code error, std::size_t) {
                              if (error) return close(*connection);
                              connection->outgoing.pop_front();
                              if (!connection->outgoing.empty()) write(connection);
                          });
    }

    void close(Connection& connection) {
        asio::error_code ignored;
        connection.stream.next_layer().close(ignored);
        // Closing the socket makes pending operations fail, and their handlers come here again.
        // Only the call that erases the entry reports the end.
        if (connections_.erase(connection.id) > 0) arrivals_.push_back({connection.id, std::nullopt});
    }

    asio::ssl::context tls_{asio::ssl::context::tls_server};
    // Declared before the acceptor and the connections, which are built on it.
    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::map<ConnectionId, Shared> connections_;
    std::vector<Arrival> arrivals_;
    ConnectionId lastId_ = 0;
};

TlsListener::TlsListener(int port, const std::string& certificatePem, const std::string& privateKeyPem)
    : impl_{std::make_unique<Impl>(port, certificatePem, privateKeyPem)} {}

TlsListener::~TlsListener() = default;

int TlsListener::port() const {
    return impl_->port();
}

std::vector<TlsListener::Arrival> TlsListener::poll(int waitMillis) {
    return impl_->poll(waitMillis);
}

void TlsListener::send(ConnectionId connection, const protocol::Frame& frame) {
    impl_->send(connection, frame);
}

void TlsListener::closeAll() {
    impl_->closeAll();
}

}  // namespace morvask::devserver
