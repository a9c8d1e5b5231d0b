/*
 * Fetches the server list and decides what must happen before the player may choose a server. A
 * reply leads to one of four ends: a request to update the native client, a retry, a script
 * update, or completion at once. EVT_TYPE_GET_SERVER_LIST_COMPLETE marks the last two as finished,
 * and from then on the lookups have a list to work on. Failures loop through an alert back to the
 * step that failed.
 */
#include "game/login/server_list_mgr.h"

#include <algorithm>

#include "base/log.h"
#include "base/scheduler.h"
#include "base/string_utils.h"
#include "base/version.h"
#include "game/feedback.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "platform/deployment.h"
#include "platform/open_url.h"
#include "services/cfg.h"
#include "services/data_storage.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr std::string_view kErrorCategory = "GetServerListErr";
constexpr std::string_view kNoServersText = "ug_getServerListErr1";
constexpr std::string_view kRequestFailedText = "ug3";
constexpr std::string_view kNativeUpdateText = "ug_needUpdateCpp";

std::string_view updateErrorText(int code) {
    switch (code) {
        case ResUpdate::ERR_CODE_CREATE_FILE: return "ug_updatingCreateFileErr";
        case ResUpdate::ERR_CODE_NETWORK: return "ug_updatingNetworkErr";
        case ResUpdate::ERR_CODE_NO_NEW_VERSION: return "ug_updatingVersionErr";
        case ResUpdate::ERR_CODE_UNCOMPRESS: return "ug_updatingUncompressErr";
        default: return "ug_updatingUnknowErr";
    }
}

// With a store SDK the answer depends on the SDK alone: true for all but PLATFORM_360. Without
// one, it is true only while no unique id is stored on the device.
bool needsSign() {
    return CUR_SDK() ? CUR_SDK() != SDKType::PLATFORM_360 : !DataStorage::getUniqueId();
}

// A blank link falls back to the deployment's own page. A store SDK, where there is one, opens the
// page in place of the platform.
void openUpdatePage(const std::string& link) {
    const std::string& page = isBlank(link) ? Deployment::settings().nativeUpdateUrl : link;
    SDK_Delegate() ? SDK_Delegate()->doOpenUrl(page) : OpenURL::get().open(page);
}

}  // namespace

void ServerListMgr::getServerListData() {
    const GetServerListCommand request{
        .nativeVersion = std::string{CFG::NATIVE_VERSION},
        .scriptVersion = CFG::get().getVersion(),
        .isStaging = Deployment::settings().isStaging,
        .isNeedSign = needsSign(),
        .platformCode = SDK_Delegate() ? SDK_Delegate()->getPlatformCode() : std::nullopt};
    request.exec({this, &ServerListMgr::handleReply}, {this, &ServerListMgr::handleFailure});
}

// A request can succeed and still bring no data; that is treated like a failure, with its own
// text.
void ServerListMgr::handleReply(const std::optional<ServerListData>& data) {
    if (data) return serverListHandler(*data);
    logError(kErrorCategory, "get server list is empty");
    offerRetry(kNoServersText);
}

void ServerListMgr::handleFailure(int code, const std::string& description) {
    logError(kErrorCategory, "get server list failure, code={} , errInfo={}", code, description);
    offerRetry(kRequestFailedText);
}

void ServerListMgr::offerRetry(std::string_view textKey) {
    Feedback::get().alert(
        {.text = Language::get(textKey), .onClosed = {this, [this] {
                                                          // The alert's bool is ignored, so closing it in any
                                                          // way sends the request again.
                                                          nextFrame({this, &ServerListMgr::getServerListData});
                                                      }}});
}

void ServerListMgr::serverListHandler(const ServerListData& data) {
    // Stored before any branch, so it is kept even if this reply ends in an update or a retry. In
    // a build without an SDK, needsSign() then gives false for the next request.
    if (!isBlank(data.uniqueId)) DataStorage::putUniqueId(data.uniqueId);

    const bool hasNotice = !isBlank(data.notice);
    // Only a newer native version on the server stops the flow here. The list is not stored and no
    // completion is raised, since a script update cannot replace the native part.
    if (compareVersion(data.nativeVersion, CFG::NATIVE_VERSION) > 0) {
        const auto ask = [this, link = data.cppUpdateUrl] { askForNativeUpdate(link); };
        // With a notice, the update question waits until the notice is closed; otherwise it comes
        // at once.
        return hasNotice ? Feedback::get().alert({.text = data.notice, .onClosed = {this, ask}}) : ask();
    }
    // This notice holds nothing up: the steps below run while it is still open.
    if (hasNotice) Feedback::get().alert({.text = data.notice});
    // Leaves before the assignment, so a list from an earlier reply is not overwritten by an empty
    // one.
    if (data.serverList.empty()) return offerRetry(kNoServersText);

    serverList_ = data.serverList;
    // The list is already stored at this point, but completion waits for the packages if there are
    // any.
    if (data.updateList.empty()) {
        dispatchEvent(EVT_TYPE_GET_SERVER_LIST_COMPLETE);
    } else {
        updateScript(data.updateList);
    }
}

void ServerListMgr::askForNativeUpdate(const std::string& link) {
    Feedback::get().alert(
        {.text = Language::get(kNativeUpdateText), .onClosed = {this, [link] { openUpdatePage(link); }}});
}

void ServerListMgr::updateScript(const std::vector<UpdateItem>& packages) {
    dispatchEvent(EVT_TYPE_UPDATE_START);
    // Both listeners are in place before execUpdate(), so an event raised during that call is not
    // missed.
    listen(ResUpdate::get(), ResUpdate::EVT_TYPE_UPDATE_ERROR, &ServerListMgr::handleUpdateError);
    listen(ResUpdate::get(), ResUpdate::EVT_TYPE_UPDATE_COMPLETE, &ServerListMgr::handleUpdateComplete);
    ResUpdate::get().execUpdate(packages);
}

// Closing the alert calls ResUpdate's update() again. The listeners stay attached, so a repeated
// failure comes back here and a success still reaches handleUpdateComplete().
void ServerListMgr::handleUpdateError(int code) {
    Feedback::get().alert(
        {.text = Language::get(updateErrorText(code)), .onClosed = {&ResUpdate::get(), &ResUpdate::update}});
}

void ServerListMgr::handleUpdateComplete() {
    // Without this, a later updateScript() would add its listeners on top of the old ones.
    ResUpdate::get().removeEventListenersOf(this);
    dispatchEvent(EVT_TYPE_GET_SERVER_LIST_COMPLETE);
}

// The first recommended server wins; with none, the highest id does, so ids 3, 7 and 5 give 7. The
// reference points into serverList_ and must not be kept across a new reply, which replaces the
// list.
const ServerData& ServerListMgr::getDefaultServerData() const {
    if (serverList_.empty()) throw std::logic_error{"no server list is stored yet"};
    const auto recommended = std::ranges::find(serverList_, SERVER_STATE_RECOM, &ServerData::state);
    return recommended != serverList_.end() ? *recommended
                                            : *std::ranges::max_element(serverList_, {}, &ServerData::id);
}

const ServerData& ServerListMgr::getServerData(int id) const {
    const auto found = std::ranges::find(serverList_, id, &ServerData::id);
    // An id that is no longer listed falls back to the default server, and so throws when no list
    // is stored.
    return found != serverList_.end() ? *found : getDefaultServerData();
}

std::optional<std::string> ServerListMgr::getUniqueId() const {
    return DataStorage::getUniqueId();
}

}  // namespace morvask
