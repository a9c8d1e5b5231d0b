#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devserver/context.h"
#include "devserver/transport/http_listener.h"

namespace morvask::protocol {
struct PlayerRecord;
}

namespace morvask::devserver {

/// What the features answer and when they run. Each feature has one function that fills it in:
///
///     CancelResearch::Reply cancel(Context context, const CancelResearch& request) { ... }
///
///     void registerResearch(Router& router) {
///         router.on(cancel);
///         router.onAdvance.push_back(finishDueResearch);
///         router.onLogin.push_back(describeResearch);
///     }
///
/// Hooks run in the order of features.cpp.
class Router {
public:
    using Hook = void (*)(Context);

    struct Route {
        /// Reads the request's fields and gives the whole reply.
        std::function<ByteArray(Context, ByteArray&)> handle;
        bool needsLogin;
        /// The whole reply that refuses the request with a code. A reply without a state byte in front holds the code
        /// in its own state, or, like a login's, says no in its own fields.
        ByteArray (*refuse)(ReturnCode);
    };

    template <class Request>
    void on(typename Request::Reply (*handler)(Context, const Request&)) {
        add(Request::kOperation, {bind(handler), true, &refusal<Request>});
    }

    /// For requests whose reply is the state alone.
    template <class Request>
    void on(void (*handler)(Context, const Request&)) {
        add(Request::kOperation, {bind(handler), true, &refusal<Request>});
    }

    template <class Request>
    void onWithoutLogin(typename Request::Reply (*handler)(Context, const Request&)) {
        add(Request::kOperation, {bind(handler), false, &refusal<Request>});
    }

    /// The route of a request's body, which it leaves at the first field; null for an unknown request.
    const Route* find(int channel, ByteArray& body) const;

    /// Once, when the database is new; for the world.
    std::vector<Hook> onCreateWorld;
    /// Once a second; for the world.
    std::vector<Hook> onTick;
    std::vector<Hook> onCreatePlayer;
    /// Before each of the player's requests and logins, and once a second while they are online.
    std::vector<Hook> onAdvance;
    /// Fills the feature's slice of the login record.
    std::vector<void (*)(Context, protocol::PlayerRecord&)> onLogin;
    /// HTTP requests by path, for the world; gives the body. A Refusal answers 400.
    std::map<std::string, std::string (*)(Context, const HttpListener::Request&)> onHttp;

private:
    template <class Request, class Result>
    static auto bind(Result (*handler)(Context, const Request&)) {
        return [handler](Context context, ByteArray& body) {
            protocol::Answer<Request> answer;
            if constexpr (std::is_void_v<Result>) {
                static_assert(std::is_empty_v<typename Request::Reply>, "this request's reply has fields");
                handler(context, protocol::decode<Request>(body));
            } else {
                answer.reply = handler(context, protocol::decode<Request>(body));
            }
            return protocol::encode(answer);
        };
    }

    template <class Request>
    static ByteArray refusal(ReturnCode code) {
        protocol::Answer<Request> answer;
        if constexpr (Request::kOperation.hasState) {
            answer.state = code;
        } else if constexpr (requires { answer.reply.state; }) {
            answer.reply.state = code;
        }
        return protocol::encode(answer);
    }

    void add(const protocol::Operation& operation, Route route);

    std::map<std::pair<int, std::optional<int>>, Route> routes_;
};

/// Every feature's handlers and hooks.
Router makeRouter();

}  // namespace morvask::devserver
