/*
 * Starts the client's upper layer and takes it down again. The constructor builds the singletons
 * and binds the routes, then calls startup(), which installs system callbacks and listeners before
 * showing the loading scene. The listeners are hosted by the App, so they end with it. After that,
 * control returns here through events: changed audio settings, finished update packages, a return
 * to the loading scene, and quitting. The destructor releases the controls log, the social page
 * and the scenes while the singletons still exist.
 */
#include "app/app.h"

#include "app/route_bindings.h"
#include "base/calendar.h"
#include "base/event_types.h"
#include "base/log.h"
#include "game/connection/connection.h"
#include "game/connection/return_to_login.h"
#include "platform/deployment.h"
#include "platform/files.h"
#include "rules/table.h"
#include "screens/common/controls_log.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/player_info_pages.h"
#include "screens/common/screen_feedback.h"
#include "screens/guide/guide_steps.h"
#include "screens/login/loading_scene.h"
#include "screens/social/social_routes.h"
#include "services/data_storage.h"
#include "services/language_utils.h"
#include "services/local_noti.h"
#include "services/res_update.h"
#include "ui/res/sound_res.h"
#include "ui/toolkit.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/route_table.h"

namespace morvask {
namespace {

// The platform's numeric code indexes the name array, so the array order has to follow the codes:
// code 1 prints iphone.
void printBanner() {
    constexpr std::string_view kPlatformNames[] = {"desktop", "iphone", "android"};
    const int platform = static_cast<int>(curPlatform());
    logInfo("--程序启动{:-<40}", "");
    logInfo("时间:{}", formatTime("%Y-%m-%d %H:%M:%S", TimeUtils::getCurrentMillis() / 1000));
    logInfo("目标平台:{}(code={})", kPlatformNames[platform], platform);
    logInfo("当前语言:{}", LanguageUtils::get().getDeviceLocale());
    logInfo("{:-<50}", "");
}

/// What was read before a package arrived would hide its files for the rest of the run. A package that breaks this
/// does not stop the packages after it.
void takeUpUpdatedFiles() {
    guarded("ResUpdateErr", [] {
        Media::purgeCaches();
        LanguageUtils::get().loadFirstFiles();
    });
}

// Runs once at start-up and again for each audio state event. Without a stored status the audio
// manager keeps its present settings.
void applyAudioStatus() {
    const auto status = DataStorage::getAudioStatus();
    if (!status) return;
    AudioManager& audio = AudioManager::get();
    audio.setEnabledPlayEffect(status->isEffectEnabled);
    audio.setEffectsVolume(status->effectsVolume);
    audio.setEnabledMusic(status->isMusicEnabled);
    audio.setMusicVolume(status->musicVolume);
}

}  // namespace

App::App(Engine::Options display) {
    printBanner();
    setTableReader([](const std::string& path) { return Files::get().require(path); });
    singletons_.make<Engine>(std::move(display));
    singletons_.make<Toolkit>();
    singletons_.make<ScreenFeedback>();
    singletons_.make<BGMgr>(guideSteps());
    bindRoutes(singletons_.make<RouteTable>());
    player_info_pages::setSocialPage(socialPageMaker());
    singletons_.make<Connection>();
    if (logsControls()) controlsLog_ = std::make_unique<ControlsLog>();
    // startup() reaches the engine through Engine::get(), so it has to follow the singletons.
    startup();
}

App::~App() {
    controlsLog_.reset();
    player_info_pages::setSocialPage({});
    Director::get().clearScenes();
}

void App::startup() {
    LocalNoti& notifications = LocalNoti::get();
    notifications.app2foreground();
    notifications.includeCategory(NotiCategory::CATEGORY_BUILD);
    notifications.includeCategory(NotiCategory::PVE_POINT_TIP);
    installSystemCallbacks();

    applyAudioStatus();
    // The settings are applied directly above, as this listener only hears later changes.
    CommonBroadcast::get().addEventListener(EVT_TYPE_AUDIO_STATE, this, &applyAudioStatus);
    LanguageUtils::get().init();
    LanguageUtils::get().loadFirstFiles();
    AudioManager::get().preloadEffect(SoundRes::SOUND_COMMON_BUTTON);

    // Both listeners are in place before the first scene is made, so events raised while it loads
    // find them.
    ResUpdate::get().addEventListener(ResUpdate::EVT_TYPE_UPDATE_ITEM_COMPLETE, this, &takeUpUpdatedFiles);
    ReturnToLogin::get().addEventListener(ReturnToLogin::EVT_SHOW_LOADING_SCENE, this, &App::enterLoadingScene);
    enterLoadingScene();
}

void App::installSystemCallbacks() {
    // The notification service is switched before the broadcast, so listeners of APP_2_BACKGROUND
    // run after it has been told.
    const auto toBackground = [] {
        logInfo("进入后台");
        LocalNoti::get().app2background();
        CommonBroadcast::get().dispatchEvent(APP_2_BACKGROUND);
    };
    const auto toForeground = [] {
        logInfo("进入前台");
        LocalNoti::get().app2foreground();
        CommonBroadcast::get().dispatchEvent(APP_2_FOREGROUND);
    };
    Engine::get().setSystemCallbacks({.onBackground = {this, toBackground},
                                      .onForeground = {this, toForeground},
                                      .onLowMemory = {this, [] { logError("AppErr", "触发内存警告!"); }}});
    CommonBroadcast::get().addEventListener(APP_QUIT, this, [] { Engine::get().quit(); });
}

// Serves both the first start and the later event; the scene is made anew each time.
void App::enterLoadingScene() {
    Director::get().replaceScene(make<LoadingScene>());
}

}  // namespace morvask
