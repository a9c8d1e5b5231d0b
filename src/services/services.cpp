#include "services/services.h"

#include "platform/byte_records.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/key_chain_utils.h"
#include "platform/open_url.h"
#include "platform/phone/android_bridge.h"
#include "platform/phone/cashier.h"
#include "platform/phone/ios_bridge.h"
#include "platform/phone/local_push_proxy.h"
#include "platform/phone/stand_in_store.h"
#include "platform/run_log.h"
#include "services/cfg.h"
#include "services/game_utils.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "services/local_notification.h"
#include "services/local_notification_android.h"
#include "services/res_update.h"
#include "services/words_filters.h"

namespace morvask {

Services::Services(DeploymentSettings settings, const Device& device) {
    makePlatform(std::move(settings), device);
    makePhoneStandIns(device);
    makeServices(device);
}

void Services::makePlatform(DeploymentSettings settings, const Device& device) {
    // Comes first because the settings are moved in here; from now on they are read through
    // `Deployment::settings()`, as for `HttpClient` below, and not from the parameter.
    singletons_.make<Deployment>(std::move(settings));
    // Other platforms, and a desktop run without a log path, have no `RunLog` at all.
    if (curPlatform() == TargetPlatform::Desktop && !device.runLog.empty()) singletons_.make<RunLog>(device.runLog);
    singletons_.make<Files>(device.appFolder);
    singletons_.make<ByteRecords>(device.dataFolder / "records", device.writeRecord);
    singletons_.make<KeyChainUtils>(device.keyRing, device.dataFolder / "key_chain");
    singletons_.make<HttpClient>(Deployment::settings().trustRootPem);
    singletons_.make<OpenURL>(device.browser);
}

void Services::makePhoneStandIns(const Device& device) {
    singletons_.make<StandInStore>();
    singletons_.make<AndroidBridge>();
    singletons_.make<IosBridge>();
    // The phone's store keeps what it has not been told is done beside the game's data.
    singletons_.make<Cashier>(device.dataFolder.empty() ? std::filesystem::path{} : device.dataFolder / "cashier");
    singletons_.make<LocalPushProxy>();
}

void Services::makeServices(const Device& device) {
    singletons_.make<CFG>(device.dataFolder);
    singletons_.make<Language>();
    singletons_.make<LanguageUtils>(device.locale);
    singletons_.make<GameUtils>();
    singletons_.make<WordsFilters>();
    singletons_.make<ResUpdate>();
    // One of the two is made, chosen once for the whole run.
    if (curPlatform() == TargetPlatform::Android) {
        singletons_.make<LocalNotification_android>();
    } else {
        singletons_.make<LocalNotification>();
    }
}

}  // namespace morvask
