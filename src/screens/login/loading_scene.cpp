#include "screens/login/loading_scene.h"

#include "base/log.h"
#include "engine/nodes/color_layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/chat/chat_requests.h"
#include "game/connection/net_manager.h"
#include "game/login/server_list_mgr.h"
#include "game/mail/mail_requests.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "platform/deployment.h"
#include "screens/common/routes/home_routes.h"
#include "screens/log/log_record_unlocker.h"
#include "screens/log/log_recorder_float_icon.h"
#include "screens/login/air_small_stick.h"
#include "screens/login/login_texts.h"
#include "screens/login/login_views.h"
#include "screens/login/title_art.h"
#include "services/cfg.h"
#include "services/language.h"
#include "services/res_update.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kVersionSize{620, 30};
constexpr Color kVersionStripColor = Color::rgb(0x040b12, 200);
constexpr Size kLoadingTipSize{600, 84};
constexpr double kTipBelowCentre = 80;
constexpr double kTipMargin = 40;
constexpr double kBarStepSeconds = 0.2;
constexpr double kProgressFadeSeconds = 0.6;
constexpr double kWelcomeSeconds = 0.6;
constexpr double kWelcomeFadeSeconds = 0.2;

Handle<XMLLabel> addCaption(Node& back, std::string_view textKey, double margin = 0) {
    const auto label = back.add<XMLLabel>(Language::get(textKey), CssStyles::default22, Size{}, H::Center, V::Middle);
    REL::relParent(label, margin, margin);
    return label;
}

}  // namespace

void LoadingScene::build() {
    ResLoader::get().syncLoad(TitleArt::resources());
    REL::toParent(H::Center, V::Top, add<TitleArt>());
    add<ColorLayer>(kVersionStripColor, Size{getWidth(), kVersionSize.height});
    version_ = add<XMLLabel>("", CssStyles::default20, kVersionSize, H::Right, V::Middle);
    showVersion();
    addProgress();
    REL::toParent(H::Center, V::Top, add<LogRecordUnlocker>());
    if (CUR_SDK() == SDKType::PLATFORM_TAVRIX && curPlatform() == TargetPlatform::Android) showWelcome();

    if (auto* sdk = SDK_Delegate(); sdk && !sdk->getIsInited()) {
        listen(*sdk, sdk->EVT_TYPE_INIT_COMPLETE, &LoadingScene::getServerList);
    } else {
        getServerList();
    }
}

void LoadingScene::onEnter() {
    // Not before now: the scene that this one replaces may be a loading scene too, and unloads the same resources.
    build();
    LogIcon::show();
    AudioManager::get().playMusic(SoundRes::MUSIC_LOGIN, true);
}

void LoadingScene::cleanUp() {
    ResLoader::get().unloadReses(TitleArt::resources());
}

void LoadingScene::addProgress() {
    progress_ = add<Sprite>("loadingProgressBack.png");
    REL::toParent(H::Center, V::Middle, progress_);
    bar_ = progress_->add<ProgressTimer>("loadingProgressFore.png");
    REL::toParent(H::Center, V::Middle, bar_);
    barTip_ = addCaption(*progress_, "ug2");

    loadingTip_ = add<Scale9Sprite>("singleTipBack.png");
    loadingTip_->setContentSize(kLoadingTipSize);
    REL::toParent(H::Center, V::Middle, loadingTip_, 0, -kTipBelowCentre);
    addCaption(*loadingTip_, AirSmallStick::getDes(), kTipMargin);
}

void LoadingScene::showWelcome() {
    const auto welcome = add<Sprite>("res/images/sdk_res/tavrix/welcome.png");
    welcome->setLocalZOrder(1);
    REL::relParent(welcome);
    welcome->runAction(
        act::sequence({act::delay(kWelcomeSeconds), act::fadeOut(kWelcomeFadeSeconds), act::removeSelf()}));
}

void LoadingScene::showVersion() {
    version_->setString(Language::get(texts::login::kVersion, CFG::NATIVE_VERSION, CFG::get().getVersion()));
}

void LoadingScene::getServerList() {
    if (std::exchange(hasAskedForServers_, true)) return;
    ServerListMgr& servers = ServerListMgr::get();
    listen(servers, ServerListMgr::EVT_TYPE_UPDATE_START, &LoadingScene::scriptUpdateStartHandler);
    listen(servers, ServerListMgr::EVT_TYPE_GET_SERVER_LIST_COMPLETE, &LoadingScene::loadCommonRes);
    servers.getServerListData();
}

void LoadingScene::scriptUpdateStartHandler() {
    barTip_->setString(Language::get(texts::login::kUpdatingResource));
    ResUpdate& update = ResUpdate::get();
    listen(update, ResUpdate::EVT_TYPE_UPDATE_ITEM_START, [this] { bar_->setPercentage(0); });
    listen(update, ResUpdate::EVT_TYPE_UPDATE_PROGRESS, [this](int percentage) { bar_->setPercentage(percentage); });
    listen(update, ResUpdate::EVT_TYPE_UPDATE_ITEM_COMPLETE, [this] { bar_->setPercentage(100); });
    listen(update, ResUpdate::EVT_TYPE_UPDATE_COMPLETE, &LoadingScene::showVersion);
}

void LoadingScene::loadCommonRes() {
    ServerListMgr::get().removeEventListenersOf(this);
    barTip_->setString(Language::get(texts::login::kPreparingRunway));
    bar_->setPercentage(0);

    ResLoader& loader = ResLoader::get();
    loader.loadReses(CommonRes::preResList());
    const int loadItemCount = loader.getRemaining();
    if (loadItemCount == 0) return allLoadedHandler();
    listen(loader, ResLoader::EVT_TYPE_ITEM_LOAD_COMPLETE, [this, loadItemCount] {
        moveBarTo(100.0 * (loadItemCount - ResLoader::get().getRemaining()) / loadItemCount);
    });
    listen(loader, ResLoader::EVT_TYPE_LOAD_COMPLETE, &LoadingScene::allLoadedHandler);
}

void LoadingScene::moveBarTo(double percentage) {
    const auto step = [this, from = bar_->getPercentage(), percentage](double share) {
        bar_->setPercentage(std::lerp(from, percentage, share));
    };
    bar_->stopAllActions();
    bar_->runAction(act::progress(kBarStepSeconds, {this, step}));
}

void LoadingScene::allLoadedHandler() {
    ResLoader::get().removeEventListenersOf(this);
    progress_->runAction(act::fadeOut(kProgressFadeSeconds).then(act::removeSelf()));
    loadingTip_->removeFromParent();
    logInfo("导入UI相关文件");
    addChild(makeLoginView());
    listen(CommonBroadcast::get(), NET_LOGIN_SUCC, &LoadingScene::enterMainScene);
}

void LoadingScene::enterMainScene() {
    CommonBroadcast::get().removeEventListenersOf(this);
    exec(GetAllWorldChatCommand{});
    exec(GetMailListCommand{});
    open(routes::HomePage{});
}

}  // namespace morvask
