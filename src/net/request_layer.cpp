#include "net/request_layer.h"

#include "base/log.h"
#include "net/socket_adapter.h"

namespace morvask {
namespace {

void handleReply(ChannelIds channel, PendingRequest& request, ByteArray& reply) {
    try {
        request.receive(reply);
    } catch (const std::exception& error) {
        logError("NetErr", "<解析数据器返回的数据出错>:channel={} ({})", static_cast<int>(channel), error.what());
        request.undecodable();
        CommonBroadcast::get().dispatchEvent(NET_DECODE_ERR, channel);
        return;
    }
    request.complete();
}

}  // namespace

RequestLane::~RequestLane() = default;

void RequestLane::attach(SocketAdapter& adapter) {
    detach();
    adapter_ = &adapter;
    if (auto* source = InputMaskSource::find()) uiMask_ = source->makeMask();
}

bool RequestLane::send(ChannelIds channel, ByteArray body, bool isBackground, std::shared_ptr<PendingRequest> request) {
    if (!adapter_) return false;
    const Ticket ticket = ++lastTicket_;
    if (!isBackground) addMask(ticket);
    const auto onReply = [this, ticket, channel, request = std::move(request)](ByteArray& reply) {
        rmMask(ticket);
        handleReply(channel, *request, reply);
    };
    adapter_->send(std::move(body), static_cast<int>(channel), {this, onReply});
    return true;
}

void RequestLane::detach() {
    adapter_.reset();
    while (!timeouts_.empty()) {
        logInfo("移除通讯超时");
        rmMask(timeouts_.begin()->first);
    }
}

void RequestLane::addMask(Ticket ticket) {
    if (timeouts_.empty() && uiMask_) {
        uiMask_->block();
        revealTimer_.timeOut({this, [this] { uiMask_->reveal(); }}, kMaskRevealSeconds);
    }
    const auto onTimeout = [this, ticket] {
        rmMask(ticket);
        CommonBroadcast::get().dispatchEvent(EVT_TYPE_NET_TIME_OUT);
    };
    timeouts_[ticket].timeOut({this, onTimeout}, TIMEOUT_SECOND);
}

void RequestLane::rmMask(Ticket ticket) {
    if (timeouts_.erase(ticket) == 0) return;
    revealTimer_.stop();
    if (timeouts_.empty() && uiMask_) uiMask_->lift();
}

void RequestLayer::attach(SocketAdapter& adapter) {
    for (RequestLane& each : lanes_) each.attach(adapter);
}

void RequestLayer::detach() {
    for (RequestLane& each : lanes_) each.detach();
}

}  // namespace morvask
