/*
 * Serves a test's pages over loopback sockets, driven by a timer instead of a thread. Each poll
 * accepts at most one connection, reads up to 4096 bytes from each open one and answers those
 * whose request is whole. A connection carries one request and is closed after the reply.
 */
#include "support/web_host.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/string_utils.h"

namespace morvask::test {

WebHost::WebHost() : listener_{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)} {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at zero, so the system picks a free one and getsockname writes it into the
    // address.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error{"cannot listen on loopback"};
    }
    port_ = ntohs(address.sin_port);
    polling_.interval({this, &WebHost::poll}, 0);
}

WebHost::~WebHost() {
    for (const auto& [connection, received] : connections_) close(connection);
    close(listener_);
}

std::string WebHost::hostAndPort() const {
    return fmt::format("127.0.0.1:{}", port_);
}

void WebHost::poll() {
    if (const int connection = accept(listener_, nullptr, nullptr); connection >= 0) connections_[connection];
    for (auto& [connection, received] : connections_) {
        std::array<char, 4096> chunk;
        const auto count = recv(connection, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (count > 0) received.append(chunk.data(), static_cast<std::size_t>(count));
    }
    // Connections stay open with what they have sent, so clearing the flag lets a later poll
    // answer them.
    if (isSilent) return;
    // An answered connection's descriptor is already closed, and the system may reuse its number,
    // so its entry must go.
    std::erase_if(connections_, [this](const auto& entry) { return answerIfComplete(entry.first, entry.second); });
}

bool WebHost::answerIfComplete(int connection, const std::string& received) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const auto endOfHead = received.find(kEndOfHead);
    if (endOfHead == received.npos) return false;
    const auto length = received.find(kLength);
    const Request request{StringUtils::split(received, " ").at(1), received.substr(endOfHead + kEndOfHead.size())};
    // Without a length header the search gives npos, and the request ends with its head. With a
    // length of 12 and 5 bytes here, it waits for another poll.
    if (length < endOfHead && request.body.size() < std::stoul(received.substr(length + kLength.size()))) return false;

    requests.push_back(request);
    const auto page = pages.find(request.target.substr(0, request.target.find('?')));
    const std::string body = page == pages.end() ? "" : page->second;
    const auto reply = fmt::format("HTTP/1.1 {}\r\n{}{}{}{}", page == pages.end() ? "404 Not Found" : "200 OK", kLength,
                                   body.size(), kEndOfHead, body);
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
    return true;
}

}  // namespace morvask::test
