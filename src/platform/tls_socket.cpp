/*
 * Runs one TLS client connection on its own io_context, whose handlers run only inside poll(), on
 * the caller's thread. The state moves from Connecting through Connected and Handshaking to
 * Secure, and the owner must start the handshake itself once Connected. Received bytes gather
 * until the next poll takes them, and the first error fixes the failure text and the final state.
 */
#include "platform/tls_socket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>

namespace morvask {

using asio::ip::tcp;

class TlsSocket::Impl {
public:
    Impl(std::string host, int port) : host_{std::move(host)} {
        asio::error_code notAnAddress;
        const auto address = asio::ip::make_address(host_, notAnAddress);
        isAddress_ = !notAnAddress;
        // A literal address needs no lookup, and the flag later selects how the certificate is
        // matched.
        if (isAddress_) {
            connect({{address, static_cast<asio::ip::port_type>(port)}});
            return;
        }
        resolver_.async_resolve(host_, std::to_string(port), [this](asio::error_code error, const auto& found) {
            if (!failed(error)) connect({found.begin(), found.end()});
        });
    }

    void startHandshake(const std::string& trustRootPem) {
        asio::error_code error;
        // The context's certificate store is consulted during verification, so a root added after
        // stream_ was built still counts.
        tls_.add_certificate_authority(asio::buffer(trustRootPem), error);
        if (failed(error)) return;

        SSL* ssl = stream_.native_handle();
        SSL_set_min_proto_version(ssl, TLS1_3_VERSION);
        SSL_set_verify(ssl, SSL_VERIFY_PEER, nullptr);
        // Peer verification alone would accept any certificate under the root; this binds it to
        // the host. An empty name is refused because OpenSSL would then skip the name check.
        const int isHostSet = isAddress_ ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host_.c_str())
                                         : !host_.empty() && SSL_set1_host(ssl, host_.c_str()) &&
                                               SSL_set_tlsext_host_name(ssl, host_.c_str());
        if (!isHostSet && failed(asio::error::invalid_argument)) return;

        state = State::Handshaking;
        stream_.async_handshake(asio::ssl::stream_base::client, [this](asio::error_code handshakeError) {
            if (failed(handshakeError)) return;
            state = State::Secure;
            read();
        });
    }

    void write(std::span<const std::uint8_t> bytes) {
        if (state != State::Secure) return;
        queued_.insert(queued_.end(), bytes.begin(), bytes.end());
        // A non-empty sending_ means a write is in flight; asio allows only one at a time, so new
        // bytes wait in queued_.
        if (sending_.empty()) sendQueued();
    }

    std::vector<std::uint8_t> poll() {
        // Once out of work the io_context stays stopped, and without a restart later polls would
        // run nothing.
        io_.restart();
        io_.poll();
        return std::exchange(received_, {});
    }

    State state = State::Connecting;
    std::string failure;

private:
    void connect(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(stream_.next_layer(), endpoints, [this](asio::error_code error, const tcp::endpoint&) {
            if (failed(error)) return;
            stream_.next_layer().set_option(tcp::no_delay{true}, error);
            state = State::Connected;
        });
    }

    void read() {
        stream_.async_read_some(asio::buffer(chunk_), [this](asio::error_code error, std::size_t size) {
            // Bytes that arrive together with an error are kept before the error is handled.
            received_.insert(received_.end(), chunk_.begin(), chunk_.begin() + size);
            if (!failed(error)) read();
        });
    }

    void sendQueued() {
        // The buffer must stay unchanged until the write completes, hence two vectors. An empty
        // swap leaves sending_ empty, which marks the line as idle.
        sending_ = std::exchange(queued_, {});
        if (sending_.empty()) return;
        asio::async_write(stream_, asio::buffer(sending_), [this](asio::error_code error, std::size_t) {
            if (!failed(error)) sendQueued();
        });
    }

    bool failed(asio::error_code error) {
        // Only the first error is recorded, so later ones cannot replace the cause.
        if (error && failure.empty()) {
            failure = error.message();
            state = state == State::Connecting ? State::ConnectFailed : State::Closed;
        }
        return static_cast<bool>(error);
    }

    std::string host_;
    bool isAddress_ = false;
    std::array<std::uint8_t, 16384> chunk_;
    std::vector<std::uint8_t> received_;
    std::vector<std::uint8_t> queued_;
    std::vector<std::uint8_t> sending_;
    // The io_context and the TLS context are declared before the members built on them, and so
    // outlive them at destruction.
    asio::io_context io_;
    tcp::resolver resolver_{io_};
    asio::ssl::context tls_{asio::ssl::context::tls_client};
    asio::ssl::stream<tcp::socket> stream_{io_, tls_};
};

TlsSocket::TlsSocket(std::string host, int port) : impl_{std::make_unique<Impl>(std::move(host), port)} {}

// Defined here because unique_ptr needs the complete Impl to delete it.
TlsSocket::~TlsSocket() = default;

void TlsSocket::startHandshake(const std::string& trustRootPem) {
    impl_->startHandshake(trustRootPem);
}

void TlsSocket::write(std::span<const std::uint8_t> bytes) {
    impl_->write(bytes);
}

std::vector<std::uint8_t> TlsSocket::poll() {
    return impl_->poll();
}

TlsSocket::State TlsSocket::state() const {
    return impl_->state;
}

const std::string& TlsSocket::failure() const {
    return impl_->failure;
}

}  // namespace morvask
