/*
 * Builds the connection singletons in the order in which they need each other: NetManager precedes
 * NetDetector, whose constructor already listens to it.
 */
#include "game/connection/connection.h"

#include "game/connection/net_detector.h"
#include "game/connection/net_manager.h"
#include "game/connection/return_to_login.h"
#include "game/connection/sdk_state_detector.h"
#include "game/data_requires.h"
#include "game/login/server_list_mgr.h"
#include "game/sdk/platform_embedded_in.h"
#include "net/request_layer.h"
#include "platform/deployment.h"

namespace morvask {

Connection::Connection() {
    singletons_.make<RequestLayer>();
    singletons_.make<PlatformEmbeddedIn>();
    singletons_.make<ServerListMgr>();
    singletons_.make<NetManager>();
    singletons_.make<ReturnToLogin>();
    // In the 360 build NetDetector::find() therefore yields null, which is why ReturnToLogin tests
    // the result before it stops the detector.
    if (CUR_SDK() != SDKType::PLATFORM_360) singletons_.make<NetDetector>();
    singletons_.make<SDKStateDetector>();
    singletons_.make<DataRequires>();
}

}  // namespace morvask
