/*
 * Carries out HTTP requests with libcurl's multi interface, without threads of its own. Sending
 * puts a Transfer on the list and starts a timer; each poll moves all transfers forward, reports
 * progress and results, and drops those that are over. The await methods may block, but they call
 * no callbacks: a result that arrives during awaitEnds is kept in its Transfer until the next poll
 * reports it.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace morvask {
namespace {

// Keeps a redirect from leading to any other scheme that libcurl knows.
constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
/// Large, because a transfer reads only a few times a frame.
constexpr long kBufferSize = 512 << 10;

}  // namespace

struct HttpClient::Pool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

// One request and its curl handle. Curl holds pointers to this object and to strings inside it, so
// a Transfer must stay at one address for life; the list therefore holds it by pointer.
class HttpClient::Transfer {
public:
    Transfer(HttpRequest request, CURLM* multi, std::string& trustRootPem)
        : request_{std::move(request)}, multi_{multi} {
        configure();
        if (request_.jsonBody) configurePost();
        if (!trustRootPem.empty()) {
            // Curl reads the certificate in place, so the client's string must stay unchanged
            // while transfers exist.
            curl_blob root{trustRootPem.data(), trustRootPem.size(), CURL_BLOB_NOCOPY};
            set(CURLOPT_CAINFO_BLOB, &root);
        }
        curl_multi_add_handle(multi_, easy_.get());
    }
    // The handle has to leave the multi handle before it is cleaned up. This body runs before the
    // members are destroyed, which gives that order.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    // A message is offered to each transfer, and the handle tells whose it is. The result is
    // copied because curl's message does not last.
    void finishIfItIs(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == easy_.get()) result_ = message.data.result;
    }

    // A transfer with neither callback left has nobody to report to. It counts as over without a
    // result, and dropping it aborts the download.
    bool isOver() const { return result_ || (!request_.onText && !request_.onFailure); }

    void reportProgress() {
        curl_off_t length = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server names none, and there is then no percentage to give.
        // The body of an error page is not reported as progress either.
        if (length <= 0 || !hasGoodStatus()) return;
        // The product is taken in 64 bits, since 256 MiB times 100 does not fit in 32. With 300 of
        // 1200 bytes the result is 25.
        const int percent = static_cast<int>(static_cast<curl_off_t>(body_.size()) * 100 / length);
        // Only a change is reported. Starting from -1 lets 0 percent through as the first report.
        if (std::exchange(reportedPercent_, percent) != percent) request_.onProgress(percent);
    }

    void reportResult() const {
        if (!result_) return;
        // CURLE_OK means only that the exchange was completed: a 404 ends that way too, so the
        // status is checked separately. The failure code is curl's own in the first case and the
        // HTTP status in the second.
        if (*result_ != CURLE_OK) {
            request_.onFailure(*result_, curl_easy_strerror(*result_));
        } else if (!hasGoodStatus()) {
            request_.onFailure(status(), fmt::format("HTTP status {}", status()));
        } else {
            request_.onText(body_);
        }
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long: hence
    // 1L and long{...} at the calls.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    // A request that starts on https may only be redirected to https. The read timeout limits a
    // stall, not the whole download: the transfer fails when it stays below one byte a second for
    // that many seconds.
    void configure() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        // Requests are few and far between: an idle connection would only tie the server up.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_CONNECTTIMEOUT, long{request_.connectTimeOutSec});
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, long{request_.readTimeOutSec});
        set(CURLOPT_BUFFERSIZE, kBufferSize);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (isLoopback()) set(CURLOPT_NOPROXY, "*");
    }

    void configurePost() {
        // Curl copies neither the header list nor the body, so both stay in members. It measures
        // the body as a C string, which must therefore contain no NUL.
        headers_.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDS, request_.jsonBody->c_str());
    }

    /// A proxy named in the environment cannot reach a server on this machine.
    bool isLoopback() const {
        // The colon after the host keeps "localhost.example.org" from matching, and means that a
        // URL must name its port to count.
        return request_.url.find("://127.0.0.1:") != std::string::npos ||
               request_.url.find("://localhost:") != std::string::npos;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than were offered makes curl abort with a write error, which
        // reaches the caller through onFailure. The limit counts bytes received, whatever length
        // the server announced.
        if (transfer.body_.size() + count > transfer.request_.largestBody) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    int status() const {
        // Stays 0 until a response has arrived, which hasGoodStatus takes as not good.
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    bool hasGoodStatus() const { return status() / 100 == 2; }

    HttpRequest request_;
    CURLM* multi_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    // Declared after the request and the headers so that it is destroyed before them, as it points
    // into both.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::string body_;
    std::optional<CURLcode> result_;
    int reportedPercent_ = -1;
};

HttpClient::HttpClient(std::string trustRootPem) : trustRootPem_{std::move(trustRootPem)} {}

// Defined here, where Pool and Transfer are complete types; their owning pointers could not delete
// them otherwise.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    if (!pool_) {
        // A static local runs the global setup once per process, however many clients there are.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        pool_ = std::make_unique<Pool>();
    }
    transfers_.push_back(std::make_unique<Transfer>(std::move(request), pool_->multi.get(), trustRootPem_));
    if (!polling_.isRunning()) polling_.interval({this, &HttpClient::poll}, 0);
}

void HttpClient::awaitActivity(std::chrono::milliseconds longest) {
    if (!isBusy()) return;
    int ignored = 0;
    curl_multi_poll(pool_->multi.get(), nullptr, 0, static_cast<int>(longest.count()), &ignored);
}

// Returns at the first activity, perhaps well before `longest` and with transfers still running,
// so a caller that needs them all ended must call again. An empty list counts as ended, which
// keeps this from touching the pool before the first request.
bool HttpClient::awaitEnds(std::chrono::milliseconds longest) {
    if (haveAllEnded()) return true;
    perform();
    if (haveAllEnded()) return true;
    int ignored = 0;
    curl_multi_poll(pool_->multi.get(), nullptr, 0, static_cast<int>(longest.count()), &ignored);
    perform();
    return haveAllEnded();
}

void HttpClient::perform() {
    int ignored = 0;
    curl_multi_perform(pool_->multi.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &ignored)) {
        for (const auto& transfer : transfers_) transfer->finishIfItIs(*message);
    }
}

bool HttpClient::haveAllEnded() const {
    return std::ranges::all_of(transfers_, [](const auto& transfer) { return transfer->isOver(); });
}

void HttpClient::poll() {
    perform();

    // Callbacks may send further requests, so the list is walked outside its member.
    for (auto& transfer : std::exchange(transfers_, {})) {
        // Progress comes before the result, so a transfer that has just ended still reports its
        // last percentage first.
        guarded([&] { transfer->reportProgress(); });
        if (transfer->isOver()) {
            guarded([&] { transfer->reportResult(); });
        } else {
            transfers_.push_back(std::move(transfer));
        }
    }
    // Tested after the walk, so that a request sent from a callback keeps the timer running.
    if (transfers_.empty()) polling_.stop();
}

}  // namespace morvask
