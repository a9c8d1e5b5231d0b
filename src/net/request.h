#pragma once

#include "net/ending_watch.h"
#include "net/request_layer.h"
#include "protocol/message.h"

namespace morvask {

/// A request together with what its reply does to the models:
///
///     struct CancelResearchCommand : AbstractC2SCommand<protocol::CancelResearch> {
///         explicit CancelResearchCommand(const QueueItem& item) : C2SCommand{{.queueId = item.id}}, sid{item.sid} {}
///         void apply(const Reply&) const;
///         int sid;
///     };
///
///     exec(CancelResearchCommand{item}, {this, [this](ReturnCode state) { ... }});
///
/// A command whose arguments are just its record says `using C2SCommand::C2SCommand;`, and one that changes no model
/// is an alias. It replaces the members below by declaring its own of the same name.
template <class RequestRecord, int laneNumber>
struct C2SCommand {
    using Request = RequestRecord;
    using Reply = typename Request::Reply;
    /// Takes `(ReturnCode state)` or `(ReturnCode state, const Reply&)`; after a refusal the reply holds its defaults.
    using Done = Callback<ReturnCode, const Reply&>;

    static constexpr int kLane = laneNumber;
    /// A background request shows no input mask and has no time-out. May also be a plain member.
    static constexpr bool isBackground = false;

    C2SCommand() = default;
    explicit C2SCommand(Request sent) : request{std::move(sent)} {}

    /// Runs on SUCCESS once the whole reply is decoded, before the callback, and also when its owner is gone.
    void apply(const Reply&) const {}
    /// Runs on any other state, before the callback.
    void refused(ReturnCode) const {}
    /// Runs instead of the callback when the reply is undecodable.
    void undecodable() const {}

    Request request{};
};

template <class Request>
using AbstractC2SCommand = C2SCommand<Request, 0>;
template <class Request>
using AbstractC2SCommand1 = C2SCommand<Request, 1>;

namespace detail {

template <class Command>
class PendingCommand final : public PendingRequest {
public:
    PendingCommand(Command command, typename Command::Done done, Callback<Ending> ended)
        : command_{std::move(command)}, done_{std::move(done)}, ended_{std::move(ended)} {}

    void receive(ByteArray& reply) override {
        answer_ = protocol::decodeAnswer(command_.request, reply);
        if (answer_.state == ReturnCode::SUCCESS) {
            command_.apply(answer_.reply);
        } else {
            command_.refused(answer_.state);
        }
    }
    Ending complete() override {
        done_(answer_.state, answer_.reply);
        return answer_.state == ReturnCode::SUCCESS ? Ending::Answered : Ending::Refused;
    }
    void undecodable() override { command_.undecodable(); }
    void ended(Ending ending) override { ended_(ending); }

private:
    Command command_;
    typename Command::Done done_;
    Callback<Ending> ended_;
    protocol::Answer<typename Command::Request> answer_;
};

}  // namespace detail

/// Sends the command. `done` is called on a reply that decodes; `ended` once whatever happens, after `done` (see
/// Ending), and so is the ending hook of the `whenEnded` around the call. Without a connection nothing is sent, `done`
/// is never called, `ended` is called at once with Closed and the result is false.
template <class Command>
bool exec(Command command, typename Command::Done done = {}, Callback<Ending> ended = {}) {
    ByteArray body = protocol::encodeRequest(command.request);
    const bool isBackground = command.isBackground;
    std::shared_ptr<PendingRequest> pending{static_cast<PendingRequest*>(
        new detail::PendingCommand<Command>{std::move(command), std::move(done), EndingWatch::join(std::move(ended))})};
    return RequestLayer::get()
        .lane(Command::kLane)
        .send(Command::Request::kOperation.channel, std::move(body), isBackground, std::move(pending));
}

}  // namespace morvask
