#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "base/event.h"
#include "base/scheduler.h"
#include "net/input_mask.h"
#include "protocol/channel_ids.h"

namespace morvask {

class ByteArray;
class SocketAdapter;

/// On CommonBroadcast: a foreground request has waited 15 s. It is not cancelled; a late reply still counts.
inline constexpr Event<> EVT_TYPE_NET_TIME_OUT{"evt_type_net_time_out"};
/// On CommonBroadcast: a reply on that channel could not be decoded; its callback is never called.
inline constexpr Event<ChannelIds> NET_DECODE_ERR{"net_decode_err"};
/// On CommonBroadcast, after NET_DECODE_ERR: the reply that could not be decoded was one that the player waited for, a
/// foreground request's within its time-out. The screens cannot know what the server did.
inline constexpr Event<> EVT_TYPE_NET_ANSWER_UNREADABLE{"evt_type_net_answer_unreadable"};

/// How a request ended. Every request sent ends exactly once, with one of the first five.
enum class Ending {
    /// The server did it.
    Answered,
    /// The reply's state was not SUCCESS.
    Refused,
    /// No reply came within RequestLane::kGiveUpSeconds. One that comes later still updates the models.
    NoReply,
    Undecodable,
    /// The connection closed before the reply, or there was none.
    Closed,
    /// From `whenEnded` alone: the action sent no request.
    NotSent,
};

/// A request on its way, as the request layer sees it. Features use net/request.h.
class PendingRequest {
public:
    virtual ~PendingRequest() = default;

    /// Decodes the reply and updates the models; throws when the reply is undecodable.
    virtual void receive(ByteArray& reply) = 0;
    /// Calls the caller back with the reply received, and says whether the server did it.
    virtual Ending complete() = 0;
    virtual void undecodable() = 0;
    /// Called once, last.
    virtual void ended(Ending ending) = 0;
};

/// Sends requests and guards the wait for them: one input mask for all that wait, and a time-out for each. The
/// time-out only lifts the mask and tells the screens; the request still stands until its reply, until it is given up
/// or until the connection closes, and then it ends.
class RequestLane : public Owner {
public:
    static constexpr double TIMEOUT_SECOND = 15;
    static constexpr double kMaskRevealSeconds = 0.5;
    /// After this a request ends without its reply, background requests too.
    static constexpr double kGiveUpSeconds = 60;

    ~RequestLane() override;

    void attach(SocketAdapter& adapter);
    /// Every request still waiting ends as Closed.
    void detach();

    /// False without a connection: nothing is sent and the request ends as Closed at once.
    bool send(ChannelIds channel, ByteArray body, bool isBackground, std::shared_ptr<PendingRequest> request);

    int maskCount() const { return maskCount_; }
    /// Requests of every lane that wait for their reply and are not background ones, those past their time-out too.
    static int foregroundWaiting() { return foregroundWaiting_; }
    /// Hears each request as it goes out, with its channel and whether it is a background one (the controls' log).
    static inline std::function<void(ChannelIds, bool)> requestSent;

private:
    using Ticket = std::uint64_t;

    struct Waiting {
        std::shared_ptr<PendingRequest> request;
        bool isForeground = false;
        bool holdsMask = false;
        Timer timeout;
        Timer giveUp;
    };

    void onReply(Ticket ticket, ChannelIds channel, PendingRequest& request, ByteArray& reply);
    void onTimeout(Ticket ticket);
    void onGiveUp(Ticket ticket);
    /// Stops waiting for the request; false when it has ended already.
    bool stopWaiting(Ticket ticket);
    void addMask();
    void rmMask(bool isForce = false);

    Handle<SocketAdapter> adapter_;
    std::unique_ptr<InputMask> uiMask_;
    Timer revealTimer_;
    std::map<Ticket, Waiting> waiting_;
    int maskCount_ = 0;
    Ticket lastTicket_ = 0;
    static inline int foregroundWaiting_ = 0;
};

/// The two lanes, one for each request base. They differ in nothing but having a mask and a count of their own.
class RequestLayer : public Singleton<RequestLayer> {
public:
    void attach(SocketAdapter& adapter);
    /// The connection has closed.
    void detach();
    RequestLane& lane(int number) { return lanes_.at(number); }
    bool isMasked() const { return lanes_[0].maskCount() + lanes_[1].maskCount() > 0; }

private:
    std::array<RequestLane, 2> lanes_;
};

}  // namespace morvask
