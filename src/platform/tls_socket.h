#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morvask {

/// One outgoing TLS 1.3 connection. It never blocks and never calls back: its owner polls it once a frame.
class TlsSocket {
public:
    enum class State { Connecting, ConnectFailed, Connected, Handshaking, Secure, Closed };

    /// Starts to open the TCP connection.
    TlsSocket(std::string host, int port);
    ~TlsSocket();

    /// Once Connected. The server must prove with a certificate under `trustRootPem` that it is the host.
    void startHandshake(const std::string& trustRootPem);

    /// Dropped unless Secure, so nothing ever leaves in the clear or to an unproven server.
    void write(std::span<const std::uint8_t> bytes);

    /// Does the work that is ready, and gives what has been received since the last call.
    std::vector<std::uint8_t> poll();

    State state() const;
    /// Why it failed or closed.
    const std::string& failure() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace morvask
