#pragma once

#include <array>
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

/// A request on its way, as the request layer sees it. Features use net/request.h.
class PendingRequest {
public:
    virtual ~PendingRequest() = default;

    /// Decodes the reply and updates the models; throws when the reply is undecodable.
    virtual void receive(ByteArray& reply) = 0;
    virtual void complete() = 0;
    virtual void undecodable() = 0;
};

/// Sends requests and guards the wait for them: one input mask for all that wait, and a time-out for each.
/// A close drops the waiting requests; their callbacks are never called.
class RequestLane : public Owner {
public:
    static constexpr double TIMEOUT_SECOND = 15;
    static constexpr double kMaskRevealSeconds = 0.5;

    ~RequestLane() override;

    void attach(SocketAdapter& adapter);
    void detach();

    /// False, and nothing happens, without a connection.
    bool send(ChannelIds channel, ByteArray body, bool isBackground, std::shared_ptr<PendingRequest> request);

    int maskCount() const { return static_cast<int>(timeouts_.size()); }

private:
    using Ticket = std::uint64_t;

    void addMask(Ticket ticket);
    void rmMask(Ticket ticket);

    Handle<SocketAdapter> adapter_;
    std::unique_ptr<InputMask> uiMask_;
    Timer revealTimer_;
    /// One entry for each request that holds the mask.
    std::map<Ticket, Timer> timeouts_;
    Ticket lastTicket_ = 0;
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
