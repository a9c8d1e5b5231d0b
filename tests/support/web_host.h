#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/scheduler.h"

namespace morvask::test {

/// A web server on loopback that answers whatever the test says, once a frame. A path it does not know gets a 404.
class WebHost : public Owner {
public:
    struct Request {
        std::string target;
        std::string body;
    };

    WebHost();
    ~WebHost() override;

    std::string hostAndPort() const;
    std::string url(const std::string& path = "") const { return "http://" + hostAndPort() + path; }

    /// The body to answer with, by path without the query.
    std::map<std::string, std::string> pages;
    std::vector<Request> requests;
    /// Takes requests and never answers.
    bool isSilent = false;

private:
    void poll();
    bool answerIfComplete(int connection, const std::string& received);

    int listener_;
    int port_ = 0;
    std::map<int, std::string> connections_;
    Timer polling_;
};

}  // namespace morvask::test
