#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/scheduler.h"

namespace morvask {

struct HttpRequest {
    std::string url;
    /// Receives the whole body of a 2xx reply.
    Callback<const std::string&> onText;
    /// Receives the HTTP status, or a transport error's code (below 100), and a description.
    Callback<int, const std::string&> onFailure;
    /// Receives the percentage of the body that has arrived, when its length is known.
    Callback<int> onProgress;

    /// Makes the request a POST of this JSON text.
    std::optional<std::string> jsonBody;
    int connectTimeOutSec = 5;
    /// How long the server may stay silent.
    int readTimeOutSec = 5;
    std::size_t largestBody = 4 << 20;
};

/// HTTP and verified HTTPS, polled on the frame thread. A request ends with exactly one call of `onText` or
/// `onFailure`, in a later frame; it is abandoned when neither has an owner left. Time-outs run on the real clock.
class HttpClient : public Owner, public Singleton<HttpClient> {
public:
    /// `trustRootPem` is trusted besides the system's certificates; it may be empty.
    explicit HttpClient(std::string trustRootPem);
    ~HttpClient() override;

    void send(HttpRequest request);
    bool isBusy() const { return !transfers_.empty(); }
    /// Blocks until the connections of the transfers under way have something to do, or for `longest` at most. For a
    /// program, such as a test, that has nothing to do but wait for the network.
    void awaitActivity(std::chrono::milliseconds longest);
    /// Works on the transfers under way without reporting them and, while one has not ended, waits on their
    /// connections for `longest` at most. Whether every one has ended, its report waiting for the next frame. For a
    /// program that lets no frame pass while a transfer is on its way, so that each ends in the same frame however
    /// loaded the machine is.
    bool awaitEnds(std::chrono::milliseconds longest);

private:
    class Transfer;
    struct Pool;

    void poll();
    /// Moves the transfers on as far as their connections let them, and notes those that have ended.
    void perform();
    bool haveAllEnded() const;

    std::string trustRootPem_;
    std::unique_ptr<Pool> pool_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    Timer polling_;
};

}  // namespace morvask
