/*
 * Passes HTTP requests from the library's threads to the thread that calls `poll`, and the replies
 * back. A library thread leaves a question in `waiting_` and blocks on its future until `poll`
 * fulfils the promise, so a request hangs for as long as nobody polls. `mutex_` guards `waiting_`
 * and `isStopping_`, which both sides use.
 */
#include "devserver/transport/http_listener.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace morvask::devserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// A request occupies its thread until `poll` has answered it.
constexpr int kThreads = 2;
constexpr int kUnavailable = 503;
/// A client on a busy machine may connect and send its request only frames later; the library's own 5 s would close
/// the connection on it without a reply.
constexpr int kReadSeconds = 30;

}  // namespace

class HttpListener::Impl {
public:
    explicit Impl(int wantedPort) {
        server_.new_task_queue = [] { return new httplib::ThreadPool{kThreads}; };
        // One request per connection, since an idle connection kept open would hold one of the few
        // threads.
        server_.set_keep_alive_max_count(1);
        server_.set_keep_alive_timeout(kReadSeconds);
        server_.set_read_timeout(kReadSeconds);
        // The library's default shares the port, and its requests, with any other server that is on it.
        server_.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Response answer = ask({request.path, {request.params.begin(), request.params.end()}, request.body});
            response.status = answer.status;
            response.set_content(answer.body, "application/octet-stream");
        };
        server_.Get(".*", handler).Post(".*", handler);
        // Bound here and not on the new thread, so that a port already taken throws to whoever
        // makes the listener, and `port` is known from then on.
        port = wantedPort == 0 ? server_.bind_to_any_port(kLoopback)
                               : (server_.bind_to_port(kLoopback, wantedPort) ? wantedPort : -1);
        if (port < 0) throw std::runtime_error{fmt::format("cannot listen for HTTP on port {}", wantedPort)};

        thread_ = std::thread{[this] { server_.listen_after_bind(); }};
        // A stop that comes before the listening began would be lost.
        while (!server_.is_running()) std::this_thread::yield();
    }

    // The order matters. The flag keeps new questions out of the queue, then the last poll answers
    // those already in it: a library thread still blocked in `ask` would keep the join from
    // ending.
    ~Impl() {
        {
            const std::lock_guard lock{mutex_};
            isStopping_ = true;
        }
        poll([](const Request&) { return Response{kUnavailable}; });
        server_.stop();
        thread_.join();
    }

    void poll(const std::function<Response(const Request&)>& answer) {
        std::unique_lock lock{mutex_};
        // Takes the whole queue under the lock and answers without it, so that new questions can
        // come in meanwhile. Those wait for the next poll.
        std::vector<Question> questions = std::exchange(waiting_, {});
        lock.unlock();
        for (Question& question : questions) question.answer.set_value(answer(question.request));
    }

    int port = 0;

private:
    struct Question {
        Request request;
        std::promise<Response> answer;
    };

    Response ask(Request request) {
        std::unique_lock lock{mutex_};
        if (isStopping_) return {kUnavailable};
        // The future is taken under the lock, because `poll` may move the question away as soon as
        // it is released.
        std::future<Response> answer = waiting_.emplace_back(Question{std::move(request)}).answer.get_future();
        lock.unlock();
        return answer.get();
    }

    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Question> waiting_;
    bool isStopping_ = false;
};

std::string HttpListener::Request::parameter(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? "" : found->second;
}

HttpListener::HttpListener(int port) : impl_{std::make_unique<Impl>(port)} {}

// Defined here, where `Impl` is complete, as `unique_ptr` needs that to delete it.
HttpListener::~HttpListener() = default;

int HttpListener::port() const {
    return impl_->port;
}

void HttpListener::poll(const std::function<Response(const Request&)>& answer) {
    impl_->poll(answer);
}

}  // namespace morvask::devserver
