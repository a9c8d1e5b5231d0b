/*
 * Follows each request from `send` to its ending and blocks input meanwhile. `send` files the
 * request under a ticket; a reply, the give-up timer or `detach` takes it out of `waiting_`, and
 * whichever comes first decides the ending. `maskCount_` belongs to one lane, but
 * `foregroundWaiting_` is shared by all lanes, so each must take back exactly what it added.
 */
#include "net/request_layer.h"

#include <utility>

#include "base/log.h"
#include "net/socket_adapter.h"

namespace morvask {

RequestLane::~RequestLane() {
    // The counter is static and outlives this lane.
    for (const auto& [ticket, waiting] : waiting_) {
        if (waiting.isForeground) --foregroundWaiting_;
    }
}

void RequestLane::attach(SocketAdapter& adapter) {
    // Requests of the former connection end here, while no adapter is set, so a request that their
    // callbacks send on this lane ends as Closed too.
    detach();
    adapter_ = &adapter;
    if (auto* source = InputMaskSource::find()) uiMask_ = source->makeMask();
}

bool RequestLane::send(ChannelIds channel, ByteArray body, bool isBackground, std::shared_ptr<PendingRequest> request) {
    if (!adapter_) {
        request->ended(Ending::Closed);
        return false;
    }
    const Ticket ticket = ++lastTicket_;
    Waiting& waiting = waiting_[ticket];
    waiting.request = request;
    if (!isBackground) {
        waiting.isForeground = true;
        ++foregroundWaiting_;
        addMask();
        waiting.holdsMask = true;
        waiting.timeout.timeOut({this, [this, ticket] { onTimeout(ticket); }}, TIMEOUT_SECOND);
    }
    waiting.giveUp.timeOut({this, [this, ticket] { onGiveUp(ticket); }}, kGiveUpSeconds);
    // The callback shares ownership of the request, so a reply that comes after the give-up can
    // still update the models.
    const auto onReply = [this, ticket, channel, request = std::move(request)](ByteArray& reply) {
        this->onReply(ticket, channel, *request, reply);
    };
    adapter_->send(std::move(body), static_cast<int>(channel), {this, onReply});
    if (requestSent) requestSent(channel, isBackground);
    return true;
}

void RequestLane::onReply(Ticket ticket, ChannelIds channel, PendingRequest& request, ByteArray& reply) {
    // Behind the input mask still: a foreground request that has not reached its time-out.
    const auto waiting = waiting_.find(ticket);
    // Must be read before `stopWaiting`, which erases the entry.
    const bool isAwaited = waiting != waiting_.end() && waiting->second.holdsMask;
    const bool isWaited = stopWaiting(ticket);
    try {
        // Runs even for a request that was given up; only the calls back to its sender depend on
        // `isWaited`.
        request.receive(reply);
    } catch (const std::exception& error) {
        logError("NetErr", "<解析数据器返回的数据出错>:channel={} ({})", static_cast<int>(channel), error.what());
        if (isWaited) request.undecodable();
        CommonBroadcast::get().dispatchEvent(NET_DECODE_ERR, channel);
        if (isWaited) request.ended(Ending::Undecodable);
        if (isAwaited) CommonBroadcast::get().dispatchEvent(EVT_TYPE_NET_ANSWER_UNREADABLE);
        return;
    }
    if (!isWaited) {
        logWarning("a reply on channel {} came after its request was given up", static_cast<int>(channel));
        return;
    }
    request.ended(request.complete());
}

void RequestLane::onTimeout(Ticket ticket) {
    Waiting& waiting = waiting_.at(ticket);
    // Cleared so that `stopWaiting` does not later release a mask that another request holds.
    waiting.holdsMask = false;
    rmMask();
    CommonBroadcast::get().dispatchEvent(EVT_TYPE_NET_TIME_OUT);
}

void RequestLane::onGiveUp(Ticket ticket) {
    // A copy, because `stopWaiting` erases the entry that holds the request.
    const std::shared_ptr<PendingRequest> request = waiting_.at(ticket).request;
    stopWaiting(ticket);
    logWarning("no reply came in {} s", kGiveUpSeconds);
    request->ended(Ending::NoReply);
}

bool RequestLane::stopWaiting(Ticket ticket) {
    const auto waiting = waiting_.find(ticket);
    if (waiting == waiting_.end()) return false;
    const bool holdsMask = waiting->second.holdsMask;
    if (waiting->second.isForeground) --foregroundWaiting_;
    waiting_.erase(waiting);
    if (holdsMask) rmMask();
    return true;
}

void RequestLane::detach() {
    adapter_.reset();
    // Emptied before any callback runs, so the loops below work on a map that callbacks cannot
    // change.
    const std::map<Ticket, Waiting> dropped = std::exchange(waiting_, {});
    for (const auto& [ticket, waiting] : dropped) {
        if (waiting.holdsMask) logInfo("移除通讯超时");
        if (waiting.isForeground) --foregroundWaiting_;
    }
    if (maskCount_ > 0) {
        logInfo("强制移除通讯时的防误操作遮罩了!");
        rmMask(true);
    }
    // Comes last, so the callbacks see the adapter, mask and counters already cleared.
    for (const auto& [ticket, waiting] : dropped) waiting.request->ended(Ending::Closed);
}

void RequestLane::addMask() {
    if (maskCount_ == 0 && uiMask_) {
        uiMask_->block();
        revealTimer_.timeOut({this, [this] { uiMask_->reveal(); }}, kMaskRevealSeconds);
    }
    ++maskCount_;
}

void RequestLane::rmMask(bool isForce) {
    // With two requests waiting, the first release goes from 2 to 1 and input stays blocked; the
    // second reaches 0 and lifts the mask.
    maskCount_ = isForce ? 0 : std::max(maskCount_ - 1, 0);
    revealTimer_.stop();
    if (maskCount_ == 0 && uiMask_) uiMask_->lift();
}

void RequestLayer::attach(SocketAdapter& adapter) {
    for (RequestLane& each : lanes_) each.attach(adapter);
}

void RequestLayer::detach() {
    for (RequestLane& each : lanes_) each.detach();
}

}  // namespace morvask
