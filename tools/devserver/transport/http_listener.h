#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace morvask::devserver {

/// Serves HTTP GET and POST on loopback. Sockets are handled on threads of its own, but every answer is worked out
/// inside `poll`, so the server's state stays on one thread.
class HttpListener {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
        std::string body;

        /// Empty when the query has no such key.
        std::string parameter(const std::string& key) const;
    };

    struct Response {
        int status = 200;
        std::string body;
    };

    /// Port 0 takes any free one.
    explicit HttpListener(int port);
    ~HttpListener();

    int port() const;
    void poll(const std::function<Response(const Request&)>& answer);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace morvask::devserver
