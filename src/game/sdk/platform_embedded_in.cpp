/*
 * Decides once, at construction, which delegates exist. The store's delegate depends on the device
 * and then on the SDK type. The WeChat delegate depends on Android and its own setting, so it can
 * exist beside a store's delegate or without one.
 */
#include "game/sdk/platform_embedded_in.h"

#include "game/sdk/aggregator_delegate.h"
#include "game/sdk/store_delegates.h"
#include "game/sdk/tavrix_delegates.h"
#include "game/sdk/weixin_delegate.h"
#include "platform/deployment.h"

namespace morvask {

PlatformEmbeddedIn::PlatformEmbeddedIn() {
    if (CUR_SDK()) makeStoreDelegate();
    if (curPlatform() == TargetPlatform::Android && Deployment::settings().weChatShare) {
        delegates_.make<SDK_Android_weixin_Delegate>();
    }
}

void PlatformEmbeddedIn::makeStoreDelegate() {
    using enum SDKType;
    // Only two SDK types have a delegate on iOS. The return keeps the others from reaching the
    // Android classes below.
    if (curPlatform() == TargetPlatform::Ios) {
        if (CUR_SDK() == PLATFORM_TAVRIX) delegates_.make<SDK_IOS_tavrix_Delegate>();
        if (CUR_SDK() == PLATFORM_360) delegates_.make<SDK_360_Delegate>();
        return;
    }
    // The constructor calls this only when an SDK type is set, so the dereference has a value.
    switch (*CUR_SDK()) {
        case PLATFORM_360: delegates_.make<SDK_360_Delegate>(); break;
        case PLATFORM_TAVRIX: delegates_.make<SDK_Android_tavrix_Delegate>(); break;
        case PLATFORM_KESTRAND_1: delegates_.make<SDK_Android_1_Delegate>(); break;
        case PLATFORM_UC: delegates_.make<SDK_Android_uc_Delegate>(); break;
        case PLATFORM_VIVO: delegates_.make<SDK_Android_vivo_Delegate>(); break;
        case PLATFORM_HUA_WEI: delegates_.make<SDK_Android_huaWei_Delegate>(); break;
    }
}

}  // namespace morvask
