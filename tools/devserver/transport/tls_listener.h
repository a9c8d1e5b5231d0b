#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/frame.h"

namespace morvask::devserver {

/// Accepts TLS 1.3 connections on loopback and cuts them into frames. It works only while it is polled.
class TlsListener {
public:
    using ConnectionId = std::uint64_t;

    struct Arrival {
        ConnectionId connection;
        /// Absent when the connection has ended.
        std::optional<protocol::Frame> frame;
    };

    /// Port 0 takes any free one.
    TlsListener(int port, const std::string& certificatePem, const std::string& privateKeyPem);
    ~TlsListener();

    int port() const;

    /// What has come in, waiting up to `waitMillis` for the first of it.
    std::vector<Arrival> poll(int waitMillis);
    void send(ConnectionId connection, const protocol::Frame& frame);
    void closeAll();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace morvask::devserver
