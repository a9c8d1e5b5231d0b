// The client is killed outright (SIGKILL) in the middle of what the player does with taps on its windows (the store's
// pack, the guide's pointed controls; an update comes as the loading scene starts it), started again on the same
// device and logged in, and then what it stored and what the server holds must still agree: settings old or new, an
// update whole or absent, a purchase credited once, a draw charged once with its prize held, a guide position, a mail
// and a donation done once or not at all. MORVASK_KILL_TRIALS sets the trials of each operation (`./test --kill`).

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <typeinfo>

#include "base/stand_in_contract.h"
#include "base/string_utils.h"
#include "devserver/activities/prizes.h"
#include "devserver/alliance/alliance.h"
#include "devserver/dev_server.h"
#include "devserver/mail/mailbox.h"
#include "devserver/store/purchases.h"
#include "devserver/update/package_builder.h"
#include "devserver/update/release.h"
#include "devserver/world/expedition.h"
#include "engine/scene/director.h"
#include "game/activities/fixed_requests.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/announce/announce_requests.h"
#include "game/connection/net_detector.h"
#include "game/connection/net_manager.h"
#include "game/connection/return_to_login.h"
#include "game/data_requires.h"
#include "game/guide/guide_requests.h"
#include "game/login/server_list_mgr.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "game/props/props_info_mgr.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "game/states/set_states.h"
#include "game/states/settings_requests.h"
#include "game/store/goods_manager.h"
#include "game/store/iap_mgr.h"
#include "game/store/store_requests.h"
#include "net/socket_adapter.h"
#include "platform/disk.h"
#include "platform/http_client.h"
#include "platform/phone/cashier.h"
#include "protocol/login/login.h"
#include "protocol/message.h"
#include "rules/activities/activity_tables.h"
#include "rules/alliance/alliance_tables.h"
#include "rules/game_cfg.h"
#include "rules/props/prop_table.h"
#include "screens/battle/fight_window.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/home_page_link.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/home_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/guide/create_player_window.h"
#include "screens/guide/guide_steps.h"
#include "screens/login/loading_scene.h"
#include "services/cfg.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "services/res_update.h"
#include "support/alliance_founding.h"
#include "support/game_test.h"
#include "support/mirror.h"
#include "support/peer.h"
#include "support/ports.h"
#include "support/rest.h"
#include "support/second_client.h"
#include "support/stage.h"
#include "ui/audio_manager.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_effect.h"
#include "ui/windows/window_manager.h"

extern char** environ;

namespace morvask::test {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using devserver::Context;
using devserver::Player;

constexpr int kQuickTrials = 3;
/// Far beyond a trial, even on a server whose clock keeps up with the client's: the held reply goes with the kill.
constexpr double kHeldReplySeconds = 3600;

/// A third of the trials are killed at a worst moment; where an operation has two, they take turns.
bool isFirstWorstMoment(int trial) {
    return trial % 6 == 3;
}

/// Where a random moment falls against the server's handling of the request: before it has begun (the player's taps,
/// the request on its way, or read and waiting), while its transaction is open, or once what it did is stored.
enum class Phase { Before, During, After };
constexpr std::array kPhaseNames{"before", "during", "after"};

/// How long a random moment aimed within the handling, or after it, may fall from where that begins; the program
/// killed as a program of its own takes as long before it handles a random trial's request, and again inside its
/// transaction: wide enough that a random moment aimed within either falls there, even on a busy machine.
constexpr int kSlowMillis = 40;

std::chrono::microseconds randomWithin(std::mt19937& random, std::chrono::steady_clock::duration span) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(span).count();
    return std::chrono::microseconds{
        std::uniform_int_distribution<std::int64_t>{0, std::max<std::int64_t>(0, micros - 1)}(random)};
}

int trialsOfEach() {
    const char* chosen = std::getenv("MORVASK_KILL_TRIALS");
    return chosen ? std::max(1, std::atoi(chosen)) : kQuickTrials;
}

// What the operations do on the killed side.

/// Steps until a request that the test sent has ended, however it ended.
template <class Command>
void execAndWait(SecondClientSide& side, Command command) {
    auto ended = std::make_shared<bool>(false);
    exec(std::move(command), Command::Done::unowned([ended](ReturnCode, const auto&) { *ended = true; }));
    side.waitRealTime([ended] { return *ended; });
}

/// Steps in real time until `isDone`; says what did not come.
void waitFor(SecondClientSide& side, std::string_view what, const std::function<bool()>& isDone) {
    try {
        side.waitRealTime(isDone);
    } catch (const std::runtime_error&) {
        throw std::runtime_error{fmt::format("{} did not come", what)};
    }
}

/// Frames in real time while the screen comes to rest, as between a player's taps.
void rest(SecondClientSide& side, double seconds = 0.5) {
    auto frames = static_cast<int>(seconds * kFramesPerSecond);
    side.waitRealTime([&frames] { return frames-- <= 0; });
}

/// Waits for the control to show and come to rest, and taps it.
void tapWhenShown(SecondClientSide& side, const std::string& name) {
    waitFor(side, name, [&] { return !side.stage().findAll(name).empty(); });
    rest(side);
    side.stage().tap(name);
}

/// Opens a window as its way in from the home page does, and lets it come to rest.
template <class Route>
void openWindow(SecondClientSide& side, Route route) {
    morvask::open(std::move(route));
    rest(side, WindowEffTemplate::kSeconds + 0.2);
}

/// The switches that trial `trial` chooses: the music turned over, so that its record is written in every trial, and
/// two reminders.
std::uint32_t switchesOf(std::uint32_t word, int trial) {
    ++trial;
    const auto set = [&word](std::uint32_t bit, bool isClosed) { word = isClosed ? word | bit : word & ~bit; };
    set(SetCommonState::CLOSE_BACKGROUND_MUSIC, (word & SetCommonState::CLOSE_BACKGROUND_MUSIC) == 0);
    set(SetCommonState::CLOSE_ATTACK_MINE, (trial & 2) != 0);
    set(SetCommonState::CLOSE_BUILD_FAST, (trial & 4) != 0);
    return word;
}

/// The player's taps on the game settings page: each switch that the trial changes, and the close, which sends the
/// word. The music's switch stores the sound's record on the device at once.
std::string changeSettings(SecondClientSide& side, const Words& words) {
    const int trial = std::stoi(words.at(1));
    const SetCommonState& switches = SetStates::get().setCommonState;
    const std::uint32_t wanted = switchesOf(switches.getTotalValue(), trial);
    openWindow(side, routes::Settings{});
    tapWhenShown(side, "set3");
    for (const std::uint32_t bit : {SetCommonState::CLOSE_BACKGROUND_MUSIC, SetCommonState::CLOSE_ATTACK_MINE,
                                    SetCommonState::CLOSE_BUILD_FAST}) {
        if (switches.getClosedValue(bit) != ((wanted & bit) != 0)) tapWhenShown(side, fmt::format("switch{}", bit));
    }
    if (switches.getTotalValue() != wanted) throw std::runtime_error{"the switches did not take the taps"};
    tapWhenShown(side, "closeButton");
    waitFor(side, "the word's answer", [] { return SetStates::get().unsentKeys().empty(); });
    return {};
}

std::string musicOf(const std::optional<AudioStatus>& audio) {
    return !audio ? "unreadable" : audio->isMusicEnabled ? "on" : "off";
}

std::string describeSettings(SecondClientSide&, const Words&) {
    return fmt::format("{} {}", SetStates::get().setCommonState.getTotalValue(),
                       musicOf(DataStorage::getAudioStatus()));
}

const std::vector<std::string> kPackageFiles{"res/killed/a.txt", "res/killed/b.txt", "res/killed/c.txt",
                                             "res/killed/d.txt"};

/// The times that something lands in the update's copy while it lives: each of the package's files, the record of its
/// version, and the copy itself as it takes the folder's place.
int landings() {
    return static_cast<int>(kPackageFiles.size()) + 2;
}

/// While above 0, the installing thread holds still before the landing that brings it to 0, and waits there to be
/// killed: the copy lives a few milliseconds only, which a busy machine's killer would miss.
std::atomic<int> landingsBeforeTheHold{0};

/// What marks beside the update folder that the installing thread holds still, for the killer to see.
constexpr std::string_view kHeldMark = ".held";

/// The path up to the mark of the update's copy, or nothing for a path outside the copy.
std::string_view updateFolderOf(std::string_view path) {
    const auto mark = path.find(".next");
    return mark == std::string_view::npos ? std::string_view{} : path.substr(0, mark);
}

/// Stops the whole process where it stands (all its threads, as a kill would find them), with `moment` in the mark
/// beside the update folder, for the killer to see.
void stopHere(std::string_view folder, std::string_view moment) {
    // Whole before it is seen: the killer may look between a file's making and its first byte.
    const std::string mark = std::string{folder} + std::string{kHeldMark};
    std::ofstream{mark + "-"} << moment;
    ::syscall(SYS_renameat2, AT_FDCWD, (mark + "-").c_str(), AT_FDCWD, mark.c_str(), 0);
    ::raise(SIGSTOP);
}

/// A random trial's moment, which the installing thread (or a timer of its own) stops the process at: before the
/// switch to the filled copy, `micros` after the copy's first landing, while its files land; at the switch, after
/// holding there for `micros`, while the other threads go on; or `micros` after the switch.
struct AimedStop {
    std::atomic<int> phase{-1};
    std::atomic<std::int64_t> micros{0};
};
AimedStop aimedStop;

/// The installation's times, which the killer aims its random moments by: from the copy's first landing to the
/// switch, in microseconds.
std::atomic<bool> hasCopyLanded{false};
std::atomic<bool> hasSwitched{false};
std::atomic<std::int64_t> fillMicros{0};
std::chrono::steady_clock::time_point firstLanding;

void stopLater(std::string folder, std::int64_t micros) {
    std::thread{[folder = std::move(folder), micros] {
        std::this_thread::sleep_for(std::chrono::microseconds{micros});
        stopHere(folder, hasSwitched ? "after" : "before");
    }}.detach();
}

/// Before the switch to the filled copy: the fill's time, and a moment aimed at the switch.
void atTheSwitch(std::string_view folder) {
    fillMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - firstLanding).count();
    if (aimedStop.phase != static_cast<int>(Phase::During)) return;
    std::this_thread::sleep_for(std::chrono::microseconds{aimedStop.micros});
    stopHere(folder, "during");
}

/// The copy itself, as the switch moves it, rather than a file that lands in it.
bool isTheCopy(std::string_view path, std::string_view folder) {
    return path.size() == folder.size() + std::string_view{".next"}.size();
}

void holdIfDue(const char* from, const char* to) {
    const std::string_view folder = updateFolderOf(from).empty() ? updateFolderOf(to) : updateFolderOf(from);
    if (folder.empty()) return;
    const bool isSwitch = isTheCopy(from, folder);
    if (!hasCopyLanded.exchange(true)) {
        firstLanding = std::chrono::steady_clock::now();
        if (aimedStop.phase == static_cast<int>(Phase::Before)) stopLater(std::string{folder}, aimedStop.micros);
    }
    if (isSwitch) atTheSwitch(folder);
    if (landingsBeforeTheHold.load() > 0 && --landingsBeforeTheHold == 0) {
        std::ofstream{std::string{folder} + std::string{kHeldMark}};
        std::this_thread::sleep_for(std::chrono::seconds{60});
    }
}

/// After a landing: the switch, once done, starts the timer of a moment aimed after it.
void landed(const char* from) {
    const std::string_view folder = updateFolderOf(from);
    if (folder.empty() || !isTheCopy(from, folder)) return;
    hasSwitched = true;
    if (aimedStop.phase == static_cast<int>(Phase::After)) stopLater(std::string{folder}, aimedStop.micros);
}

/// A client that installs an update as one that cannot exchange folders would: each file of the filled copy moved into
/// the folder in turn. A fault that the trials must catch.
std::atomic<bool> movesAFileAtATime{false};

/// The files of the package and the record of its version, as `landings` counts them.
constexpr int kFilesInTheCopy = 5;

int moveAFileAtATime(const char* copy, const char* folder) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator{copy, error}) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    for (const fs::path& file : files) {
        const fs::path into = fs::path{folder} / file.lexically_relative(copy);
        fs::create_directories(into.parent_path(), error);
        holdIfDue(file.c_str(), into.c_str());
        if (::syscall(SYS_renameat2, AT_FDCWD, file.c_str(), AT_FDCWD, into.c_str(), 0) != 0) return -1;
    }
    fs::remove_all(copy, error);
    return 0;
}

}  // namespace
}  // namespace morvask::test

// Every file lands by a rename, as the disk's atomic writes and the update's exchange of folders do it; these stand in
// for the system's own in this program, for the killed client to hold still where the test asks.
extern "C" int rename(const char* from, const char* to) noexcept {
    morvask::test::holdIfDue(from, to);
    const auto result = static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
    if (result == 0) morvask::test::landed(from);
    return result;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    if (morvask::test::movesAFileAtATime && (flags & RENAME_EXCHANGE) != 0 &&
        !morvask::test::updateFolderOf(from).empty()) {
        morvask::test::atTheSwitch(morvask::test::updateFolderOf(from));
        const int result = morvask::test::moveAFileAtATime(from, to);
        if (result == 0) morvask::test::landed(from);
        return result;
    }
    morvask::test::holdIfDue(from, to);
    const auto result = static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
    if (result == 0) morvask::test::landed(from);
    return result;
}

namespace morvask::test {
namespace {

/// As after a login that tells of a newer version: back to the login scene, which the game answers with a new loading
/// scene; its start fetches the server list, installs the package that the list offers and comes to the login view.
/// "update\tVERSION\tN" holds the installation before the Nth landing in the update's copy.
std::string installUpdate(SecondClientSide& side, const Words& words) {
    if (words.size() > 2) landingsBeforeTheHold = std::stoi(words[2]);
    hasCopyLanded = hasSwitched = false;
    if (words.size() > 4) {
        const auto aimed = std::ranges::find(kPhaseNames, words[3]);
        if (aimed == kPhaseNames.end()) throw std::runtime_error{fmt::format("no moment is called {}", words[3])};
        aimedStop.micros = std::stoll(words[4]);
        aimedStop.phase = static_cast<int>(aimed - kPhaseNames.begin());
    }
    Owner waiting;
    std::optional<int> failure;
    ResUpdate& updates = ResUpdate::get();
    updates.addEventListener(ResUpdate::EVT_TYPE_UPDATE_ERROR, &waiting, [&failure](int code) { failure = code; });
    ReturnToLogin::get().addEventListener(ReturnToLogin::EVT_SHOW_LOADING_SCENE, &waiting,
                                          [] { Director::get().replaceScene(make<LoadingScene>()); });
    ReturnToLogin::get().begin();
    Stage& stage = side.stage();
    waitFor(side, "the login view", [&] {
        updates.awaitInstalling(std::chrono::milliseconds{1});
        return failure || !stage.findAll("uiEnter").empty();
    });
    if (failure) throw std::runtime_error{fmt::format("the update failed with {}", *failure)};
    if (CFG::get().getVersion() != words.at(1))
        throw std::runtime_error{fmt::format("the login view came with version {}", CFG::get().getVersion())};
    return std::to_string(fillMicros);
}

/// The version, and the version that each file of the packages was written for ("-" where there is none).
std::string describeUpdate(SecondClientSide&, const Words&) {
    std::string description = CFG::get().getVersion();
    for (const std::string& file : kPackageFiles) {
        const auto bytes = readFile(CFG::get().getUpdateDir() / file);
        description += " " + (bytes ? bytes->substr(0, bytes->find('\n')) : "-");
    }
    return description;
}

/// Beside the killed client's data: how many times its player has paid the store, as a bank statement would tell.
constexpr const char* kPaymentsFile = "payments";

int paymentsIn(const fs::path& dataFolder) {
    const auto count = readFile(dataFolder / kPaymentsFile);
    return count ? std::stoi(*count) : 0;
}

/// What a pack of the table that the server sells from credits: its diamonds and its award's, its first purchase's
/// bonus being behind it.
std::int64_t packGems(const devserver::ProductRow& product) {
    return product.gems + product.award.gems;
}

/// The same of the store's first pack of a price list. Judged against what the first trial gained instead, a purchase
/// credited twice in that trial would set the value.
std::int64_t firstPackGems(devserver::PriceList list) {
    const devserver::ProductRow* first = nullptr;
    for (const devserver::ProductRow& product : devserver::kProducts.rows()) {
        if (product.priceList == list && !product.isStarterPack() && (!first || product.sid < first->sid))
            first = &product;
    }
    if (!first) throw std::runtime_error{"the server sells no diamond pack in that price list"};
    return packGems(*first);
}

/// The same of the pack that the server sells under that id.
std::int64_t packGems(std::string_view productId) {
    const devserver::ProductRow* product = devserver::findProduct(productId);
    if (!product) throw std::runtime_error{fmt::format("the server sells no {}", productId)};
    return packGems(*product);
}

/// The store's first pack, as its tile is named.
std::string firstPackName() {
    const auto& packs = GoodsManager::get().getSortGoodsList();
    return packs.empty() ? std::string{"no pack"} : fmt::format("pack{}", packs.front().sid);
}

/// The store's window as a tap on the home page's diamonds opens it, at rest with its packs priced.
std::string openStore(SecondClientSide& side, const Words&) {
    Stage& stage = side.stage();
    const std::vector<Feedback::StoreView>& views = side.rig().feedback.storeViews;
    const std::size_t asked = views.size();
    openWindow(side, routes::HomePage{});
    tapWhenShown(side, "imgVip");
    waitFor(side, "the store's goods", [&] { return views.size() > asked; });
    // Where the game's screens answer that the store may open.
    morvask::open(routes::StoreWindow{});
    waitFor(side, "the store's packs", [&stage] { return !stage.findAll(firstPackName()).empty(); });
    rest(side, WindowEffTemplate::kSeconds + 0.2);
    return {};
}

/// A tap on the store's first pack. The App Store takes the payment as the finger lifts: "buy\tpause" stops right
/// after that, before the frame in which the store reports the purchase, and waits to be killed there. Another build's
/// store pays by sending its notice to the game server, which the harness hears.
std::string buyDiamonds(SecondClientSide& side, const Words& words) {
    Stage& stage = side.stage();
    const auto before = PlayerInstance::get().getDiamond();
    const bool isAppStore = curPlatform() == TargetPlatform::Ios;
    const std::size_t payments = Cashier::get().callsOf("paymentWithProduct").size();
    const bool pauses = words.size() > 1 && words[1] == "pause";
    if (pauses) {
        const Vec2 point = stage.find(firstPackName())->getWorldBox().centre();
        stage.press(point);
        Director::get().touches().release(0, point);
    } else {
        stage.tap(firstPackName());
    }
    if (isAppStore) {
        if (Cashier::get().callsOf("paymentWithProduct").size() != payments + 1)
            throw std::runtime_error{"the tap on the pack paid nothing"};
        const fs::path folder = side.rig().device.dataFolder;
        writeFileAtomically(folder / kPaymentsFile, std::to_string(paymentsIn(folder) + 1));
    }
    if (pauses) std::this_thread::sleep_for(std::chrono::seconds{60});
    side.waitRealTime([before] {
        return PlayerInstance::get().getDiamond() > before && DataStorage::getIapReceipts(UserInfo::get().id).empty();
    });
    return {};
}

/// Once the receipts that the last run left have been answered: the diamonds, and the purchases that the store still
/// holds unfinished.
std::string describePurchases(SecondClientSide& side, const Words&) {
    side.waitRealTime([] { return DataStorage::getIapReceipts(UserInfo::get().id).empty(); });
    return fmt::format("{} {}", PlayerInstance::get().getDiamond(), Cashier::get().unfinishedCount());
}

/// From the start on, a client that keeps and sends each purchase's receipt as the game does, but never tells the store
/// that it has taken the purchase over.
std::string leavePurchasesUnfinished(SecondClientSide& side, const Words&) {
    NetManager::get().addEventListener(NET_LOGIN_SUCC, &side.rig(), [] {
        const auto keepAndSend = [](const CashierTransaction& transaction) {
            if (transaction.transactionState != TransactionState::Purchased) return;
            const IapReceipt receipt{transaction.transactionReceipt, transaction.id};
            DataStorage::addReceipt(UserInfo::get().id, receipt);
            exec(PayGoodsCommand{receipt});
        };
        Cashier::get().setPaymentWithProductCompleteCall(Callback<const CashierTransaction&>::unowned(keepAndSend));
    });
    return {};
}

/// The sids of the lucky lottery's prizes of that kind, as its table lists them.
std::vector<int> prizesOf(protocol::LotteryPrize::Type type) {
    std::vector<int> sids;
    for (const protocol::LotteryPrize& prize : LotteryData_temp)
        if (prize.type == type) sids.push_back(prize.sid);
    return sids;
}

/// The prizes of the lottery that go into the bag.
std::vector<PropSid> prizeProps() {
    std::vector<PropSid> sids;
    for (const int sid : prizesOf(protocol::LotteryPrize::Type::Prop)) sids.push_back(PropSid{sid});
    return sids;
}

/// How many of that prize a draw gives, as the development server's table of prizes has it.
int prizeAmountOf(protocol::LotteryPrize::Type type, int sid) {
    static const Table<devserver::PrizeRow> prizes{"server/LotteryPrize"};
    const auto row = std::ranges::find_if(
        prizes, [&](const devserver::PrizeRow& row) { return row.prize.type == type && row.prize.sid == sid; });
    if (row == prizes.end()) throw std::runtime_error{fmt::format("the server draws no prize of sid {}", sid)};
    return row->prize.count;
}

/// A tap on a chest of the lucky lottery, with today's free draw taken: a cap goes, and the prize shows.
std::string drawLottery(SecondClientSide& side, const Words&) {
    openWindow(side, routes::LuckyLottery{});
    tapWhenShown(side, "chest1");
    waitFor(side, "the prize", [&] { return !side.stage().findAll("lotteryResult").empty(); });
    return {};
}

std::string describeBag(SecondClientSide&, const Words&) {
    std::string counts = std::to_string(PropsInfoMgr::get().getPlayerPropByID(propSid::kBottleCap));
    for (const PropSid sid : prizeProps()) counts += " " + std::to_string(PropsInfoMgr::get().getPlayerPropByID(sid));
    return counts;
}

/// The position of the step that runs, or 0.
int runningPosition() {
    const auto running = guide::isRunning() ? BGMgr::get().runningStep() : nullptr;
    if (!running) return 0;
    const std::vector<BGMgr::Step> steps = guideSteps();
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (!steps[index].make) continue;
        const auto made = steps[index].make();
        if (typeid(*made) == typeid(*running)) return static_cast<int>(index) + 1;
    }
    return -1;
}

/// The middle of the veil's one opening, once its arrow shows: where a finger goes for the pointed control.
std::optional<Vec2> pointedAt() {
    const auto mask = BGMgr::get().getHollowMask();
    if (!mask || !mask->getParent() || !mask->followed() || !mask->arrow() || !mask->arrow()->isVisible())
        return std::nullopt;
    const auto& areas = mask->getHollowAreas();
    if (areas.size() != 1 || areas.front().empty()) return std::nullopt;
    Vec2 sum;
    for (const Vec2 point : areas.front()) sum = sum + point;
    return sum / static_cast<double>(areas.front().size());
}

/// The home page after the login, and on it the guide's step as the player sees it: its position, and whether its tip
/// or its pointer shows; "none" when no guide runs.
std::string describeGuide(SecondClientSide& side, const Words&) {
    Stage& stage = side.stage();
    morvask::open(routes::HomePage{});
    // Whether a guide runs is the login's to say; what its step shows comes in its own time.
    side.waitRealTime([rest = ComeToRest{}]() mutable { return HomePageLink::find() && rest(); });
    if (!guide::isRunning()) return "none";
    const auto isTipShown = [&stage] { return !stage.findAll("guideTipBox").empty(); };
    side.waitRealTime([&] { return BGMgr::get().runningStep() && (isTipShown() || pointedAt()); });
    const int position = runningPosition();
    if (position < 0) return "a step of no position";
    return fmt::format("{} {}", position, isTipShown() ? "tip" : "pointer");
}

/// What a player does while a step of the guide leads: each tip tapped away at the screen's middle, each pointed
/// control tapped at the middle of the veil's opening once the arrow has stood still half a second, a battle's panel
/// closed when it has ended, a reward tapped away, and the commander named when the guide asks. Nothing is done while
/// a request masks the input.
class GuideFollower {
public:
    GuideFollower(SecondClientSide& side, std::string name)
        : side_{side}, name_{std::move(name)}, taskAwards_{side.rig().feedback.taskAwards.size()} {}

    /// What to do now, or nothing while the step shows nothing to do.
    std::function<void()> next() {
        Stage& stage = side_.stage();
        // This client records what the game's screens would show; a claimed task's reward they show as the game does,
        // for the player to tap away.
        if (RecordedFeedback& feedback = side_.rig().feedback; feedback.taskAwards.size() > taskAwards_) {
            taskAwards_ = feedback.taskAwards.size();
            MUIAlter_noTitle::show({.info = AwardDataDecoder::awardSheet(feedback.taskAwards.back()),
                                    .callback = Callback<AlterFlag>::unowned(
                                        [closed = std::move(feedback.closeTaskAward)] { closed(); })});
            return {};
        }
        const auto veil = BGMgr::get().getHollowMask();
        const bool isVeiled = veil && veil->getParent();
        if (!stage.all<CommunicationWaitingMask>().empty()) {
            aim_.reset();
            return {};
        }
        if (!stage.findAll("guideTipBox").empty()) return [this] { tapAt("a tip", visibleSize().centre()); };
        if (!isNamed_ && !stage.all<CreatePlayerWindow>().empty()) {
            return [this, &stage] {
                said("the name");
                rest(side_, 1);
                stage.fillIn("roleNameInput", name_);
                stage.tap("roleOk");
                isNamed_ = true;
                rest(side_);
            };
        }
        if (!stage.all<FightWindow>().empty() && !stage.findAll("uiCloseButton").empty()) {
            return [this, &stage] {
                said("the battle's close");
                rest(side_, 1);
                if (!stage.findAll("uiCloseButton").empty()) stage.tap("uiCloseButton");
                rest(side_);
            };
        }
        if (!isVeiled && !stage.all<MUIAlter_noTitle>().empty())
            return [this] { tapAt("a reward", Vec2{visibleSize().width / 2, 100}); };
        const auto point = pointedAt();
        stillFrames_ = point && aim_ && (*point - *aim_).length() < 1 ? stillFrames_ + 1 : 0;
        aim_ = point;
        // The arrow has come to rest over the control.
        if (stillFrames_ >= kFramesPerSecond / 2) {
            return [this, at = *point] {
                said(fmt::format("the pointer at ({:.0f}, {:.0f})", at.x, at.y));
                sameTaps_ = lastTap_ && (at - *lastTap_).length() < 1 ? sameTaps_ + 1 : 1;
                lastTap_ = at;
                // A pointed control that answers no tap leaves the player stuck. The command centre's button takes
                // eight in a row, an upgrade and its free finish four times over.
                if (sameTaps_ > 12) {
                    side_.stage().screenshot("kill/guide_stuck");
                    throw std::runtime_error{fmt::format("step {} points at ({:.0f}, {:.0f}) after {} taps there",
                                                         runningPosition(), at.x, at.y, sameTaps_ - 1)};
                }
                side_.stage().tap(at);
                rest(side_);
                aim_.reset();
            };
        }
        return {};
    }

private:
    /// Into the log, which a failure shows.
    static void said(std::string_view what) {
        const auto top = WindowManager::getCurrentWindow();
        fmt::print("guide step {}: {} on {}\n", runningPosition(), what, top ? top->getClassName() : "the home page");
        std::fflush(stdout);
    }

    void tapAt(std::string_view what, Vec2 point) {
        said(what);
        lastTap_.reset();
        rest(side_);
        side_.stage().tap(point);
        rest(side_);
        aim_.reset();
    }

    SecondClientSide& side_;
    std::string name_;
    std::optional<Vec2> aim_;
    int stillFrames_ = 0;
    bool isNamed_ = false;
    std::size_t taskAwards_;
    std::optional<Vec2> lastTap_;
    int sameTaps_ = 0;
};

/// The player follows the step that runs on the home page through to its end ("guide\tNAME": the name that the
/// commander takes if the step asks for one). The step's save then stands on the server: it was sent before the step
/// ended, and the server answers in turn. Each thing to do has its own patience, as a battle plays long between two.
std::string followGuideStep(SecondClientSide& side, const Words& words) {
    // A client that has just logged in comes to the home page, where the guide starts; one whose last step has just led
    // on to this one stays where it is, as a new home page would start the step again.
    if (runningPosition() == 0) morvask::open(routes::HomePage{});
    waitFor(side, "a step of the guide", [] { return runningPosition() != 0; });
    const int position = runningPosition();
    if (position < 0) throw std::runtime_error{"a step of no position runs"};
    GuideFollower follower{side, words.size() > 1 ? words[1] : "Rehearsal"};
    for (;;) {
        std::function<void()> act;
        try {
            waitFor(side, fmt::format("what step {} shows next", position), [&] {
                if (runningPosition() != position) return true;
                act = follower.next();
                return static_cast<bool>(act);
            });
        } catch (const std::runtime_error&) {
            side.stage().screenshot("kill/guide_stuck");
            throw;
        }
        if (!act) break;
        act();
    }
    execAndWait(side, GetAnnounceInfoCommand{});
    return std::to_string(position);
}

/// As a player writes to a friend: the editor opened to the name, the subject and the body typed, send, and yes to the
/// question. The editor closes once the server has taken the letter.
std::string sendMail(SecondClientSide& side, const Words& words) {
    Stage& stage = side.stage();
    openWindow(side, routes::MailTo{words.at(1)});
    stage.fillIn("mailTheme", words.at(2));
    stage.pressKey(EditKey::Return);
    tapWhenShown(side, "mailBodyArea");
    stage.type("Sent before the crash");
    stage.pressKey(EditKey::Return);
    tapWhenShown(side, "mailSend");
    tapWhenShown(side, "uiConfirmButton");
    waitFor(side, "the editor's closing", [&stage] { return stage.findAll("mailSend").empty(); });
    return {};
}

/// Diamonds for the first science's gold, through the alliance's science window and its donation pop-up.
/// A diamond donation to the first science ("donate"); "donate\ttwice" is a deliberate fault, a donation whose request
/// goes out once more, as from a button that lets a second tap through.
std::string donate(SecondClientSide& side, const Words& words) {
    Stage& stage = side.stage();
    execAndWait(side, GetMyAllianceInfoCommand{});
    openWindow(side, routes::Alliance{});
    tapWhenShown(side, "allianceScienceButton");
    waitFor(side, "the sciences", [&stage] { return !stage.findAll("science1").empty(); });
    rest(side, 0.6);
    stage.tap(stage.find("science1")->child("scienceToggle"));
    // The row opens over a while.
    rest(side, 0.8);
    stage.tap(stage.find("need1")->child("needDonate"));
    const auto donations = [] { return AllianceManager::get().myAlliance().donateCountOf(ResourceId::Money); };
    const int before = donations();
    tapWhenShown(side, "donateDiamonds");
    const bool isTwice = words.size() > 1 && words[1] == "twice";
    if (isTwice) {
        exec(ScienceDonateCommand{{.scienceSid = 1,
                                   .resourceType = static_cast<int>(ResourceId::Money),
                                   .donateType = protocol::DonateType::Diamonds}});
    }
    waitFor(side, "the donation's answer", [&] { return donations() > before + (isTwice ? 1 : 0); });
    return {};
}

/// The rows of the mail window's sent tab that bear the title ("mail?\tTITLE"), as the player sees them after the
/// login's list has come: the newest lead.
std::string countSentMail(SecondClientSide& side, const Words& words) {
    Stage& stage = side.stage();
    execAndWait(side, GetMailListCommand{});
    openWindow(side, routes::Mail{});
    tapWhenShown(side, "tab3");
    rest(side);
    int rows = 0;
    for (const auto& title : stage.findAll("mailTitle")) rows += title->shownText() == words.at(1);
    WindowManager::clear();
    return std::to_string(rows);
}

std::string describeDiamonds(SecondClientSide&, const Words&) {
    return std::to_string(PlayerInstance::get().getDiamond());
}

[[maybe_unused]] const bool kTaught = [] {
    teachSecondClients("settings", changeSettings);
    teachSecondClients("settings?", describeSettings);
    teachSecondClients("update", installUpdate);
    teachSecondClients("update?", describeUpdate);
    teachSecondClients("fileAtATime", [](SecondClientSide&, const Words&) {
        movesAFileAtATime = true;
        return std::string{};
    });
    teachSecondClients("store", openStore);
    teachSecondClients("buy", buyDiamonds);
    teachSecondClients("buy?", describePurchases);
    teachSecondClients("unfinishing", leavePurchasesUnfinished);
    teachSecondClients("draw", drawLottery);
    teachSecondClients("bag?", describeBag);
    teachSecondClients("guide", followGuideStep);
    teachSecondClients("guide?", describeGuide);
    teachSecondClients("mail", sendMail);
    teachSecondClients("mail?", countSentMail);
    teachSecondClients("donate", donate);
    teachSecondClients("diamonds?", describeDiamonds);
    return true;
}();

// The harness, on the side that kills.

/// One thing that the player does, as the harness tries it.
struct Operation {
    std::string name;
    SecondClient::Options options;
    /// Once, when the killed client's player exists, before it logs in again.
    std::function<void()> prepare = [] {};
    /// Once, after `prepare`, with the client that the first trial will kill: to learn where the trials start from.
    std::function<void(SecondClient& victim)> rehearse = [](SecondClient&) {};
    /// How long the uncut command of that trial takes, where the trials' commands differ; the kills fall up to a tenth
    /// beyond it. Else the first trial's, which runs whole, tells.
    std::function<std::chrono::steady_clock::duration(int trial)> wholeOf;
    /// How long the uncut command of that trial takes until the server has its request (as `SecondClient::kill` counts
    /// time), where the trials' commands differ. Else the last trial that saw its request tells.
    std::function<std::chrono::steady_clock::duration(int trial)> untilRequestOf;
    /// Before each trial: what the trial starts from.
    std::function<void(int trial)> before = [](int) {};
    /// The client starts again after `before`, and so logs in to what it set.
    bool startsAfresh = false;
    /// Asked before each trial's command and never killed: the way to where the player acts.
    std::string ready;
    std::function<std::string(int trial)> command;
    /// The requests of its kind that the server has handled. A third of the trials end the moment the server has
    /// handled one more: it has done what it was asked, and the client has not heard, as its reply is held back.
    /// The random trials of an operation with a request fall in turn before the server handles it (within the time
    /// that the request takes to come), while its transaction is open, and after it is stored.
    struct Requests {
        std::function<int()> handled;
        std::function<void()> holdNextReply;
        std::function<void(devserver::Fault)> meetNext;
    } requests;
    /// The moment at which it hurts most to be killed, for an operation that sends no request, or whose reply cannot
    /// be held back. With both, the two take turns, this one first (`isFirstWorstMoment`).
    std::function<bool()> isWorstMoment;
    /// For an operation that sends the game server no request: a random trial's command, aimed in turn before, during
    /// and after the step that matters, where the other side stops for the kill (`isWorstMoment` then holds); and
    /// where it fell, read before `afterKill` (nothing: the moment never came, nor the command's end).
    std::function<std::string(int trial, Phase aim)> aimedCommand;
    std::function<std::optional<Phase>(bool answered)> fellIn;
    /// What the random moments fall before, during and after, as the test prints it.
    std::string step = "the handling";
    /// The answer of the command that ran whole, first.
    std::function<void(const std::string& answer)> heard = [](const std::string&) {};
    /// Right after each kill, before the restart.
    std::function<void(int trial)> afterKill = [](int) {};
    /// After the restart: what is wrong, or nothing. `answered` tells whether the operation had ended before the kill.
    std::function<std::string(int trial, bool answered, SecondClient& restarted)> check;
};

class KilledClient : public testing::Test, public GameRig {
protected:
    SecondClient::Options optionsOf(const Operation& operation) const {
        SecondClient::Options options = operation.options;
        options.dataFolder = victimFolder.path();
        return options;
    }

    /// Runs the operation once whole, then `trials` times with a kill, each at another point; gives what went wrong.
    std::vector<std::string> tryKilling(Operation& operation, int trials) {
        auto victim = std::make_unique<SecondClient>(*this, server, kDevice, optionsOf(operation));
        victimId = victim->playerId();
        operation.prepare();
        victim = std::make_unique<SecondClient>(*this, server, kDevice, optionsOf(operation));
        operation.rehearse(*victim);

        std::vector<std::string> failures;
        const auto checkAfterRestart = [&](int trial, bool answered) {
            victim = std::make_unique<SecondClient>(*this, server, kDevice, optionsOf(operation));
            std::string wrong = operation.check(trial, answered, *victim);
            if (const int drafts = draftsLeft(); wrong.empty() && drafts > 0)
                wrong = fmt::format("{} unfinished records lie beside the records", drafts);
            if (!wrong.empty()) failures.push_back(fmt::format("{} trial {}: {}", operation.name, trial, wrong));
        };

        const auto begin = [&](int trial) {
            // Gone before `before` changes what it would see.
            if (operation.startsAfresh) victim.reset();
            operation.before(trial);
            if (operation.startsAfresh)
                victim = std::make_unique<SecondClient>(*this, server, kDevice, optionsOf(operation));
            if (!operation.ready.empty()) victim->ask(operation.ready);
        };

        // The whole operation, to learn how long it takes, and how long until the server has its request.
        begin(0);
        const auto start = std::chrono::steady_clock::now();
        auto untilRequest = std::make_shared<std::chrono::steady_clock::duration>();
        if (operation.requests.meetNext) {
            operation.requests.meetNext(
                {.beforeStoring = [untilRequest, &victim] { *untilRequest = victim->sinceSent(); }});
        }
        operation.heard(victim->ask(operation.command(0)));
        const auto whole = std::chrono::steady_clock::now() - start;
        server.forgetFaults();
        victim->kill(std::chrono::steady_clock::now());
        operation.afterKill(0);
        checkAfterRestart(0, true);

        std::mt19937 random{static_cast<std::uint32_t>(std::hash<std::string>{}(operation.name))};
        const auto uncutOf = [&](int trial) { return operation.wholeOf ? operation.wholeOf(trial) : whole; };
        const auto untilRequestIn = [&](int trial) {
            return operation.untilRequestOf ? operation.untilRequestOf(trial) : *untilRequest;
        };
        const bool hasRequest = static_cast<bool>(operation.requests.meetNext);
        const bool isAimed = hasRequest || static_cast<bool>(operation.aimedCommand);
        int answers = 0;
        int worstTrials = 0;
        int worstMoments = 0;
        /// The random trials by where they fell against the server's handling of the request.
        std::array<int, kPhaseNames.size()> landed{};
        int randomTrials = 0;
        for (int trial = 1; trial <= trials; ++trial) {
            begin(trial);
            const bool atWorst = trial % 3 == 0;
            std::function<bool()> isTime;
            if (atWorst && operation.isWorstMoment &&
                (!operation.requests.holdNextReply || isFirstWorstMoment(trial))) {
                isTime = operation.isWorstMoment;
            } else if (atWorst) {
                operation.requests.holdNextReply();
                isTime = [&operation, handled = operation.requests.handled()] {
                    return operation.requests.handled() > handled;
                };
            }
            bool hasCome = false;
            if (isTime) isTime = [isAt = std::move(isTime), &hasCome] { return hasCome = isAt(); };
            // A random trial of an operation with a request aims in turn within the handling, after it, and before it:
            // the player's taps would else take nearly all of them. The server is polled on this thread, so a kill
            // within the handling comes from inside it.
            const Phase aim = static_cast<Phase>((randomTrials + 1) % 3);
            auto isHandling = std::make_shared<bool>(false);
            auto isKilledInside = std::make_shared<bool>(false);
            if (!atWorst && hasRequest) {
                const auto within = randomWithin(random, std::chrono::milliseconds{kSlowMillis});
                // The time until the request comes, as the last trial that saw it took it: the whole run, the first,
                // may take longer on the way, to load what the later ones find loaded.
                operation.requests.meetNext(
                    {.beforeStoring = [&victim, aim, within, isHandling, isKilledInside, untilRequest] {
                        *isHandling = true;
                        *untilRequest = victim->sinceSent();
                        if (aim != Phase::During) return;
                        std::this_thread::sleep_for(within);
                        victim->killAtOnce();
                        *isKilledInside = true;
                    }});
                if (aim == Phase::After) {
                    isTime = [&operation, within, handled = operation.requests.handled(),
                              since = std::optional<std::chrono::steady_clock::time_point>{}]() mutable {
                        if (!since && operation.requests.handled() > handled) since = std::chrono::steady_clock::now();
                        return since && std::chrono::steady_clock::now() - *since >= within;
                    };
                }
            }
            const bool isAimedWithin = !atWorst && !hasRequest && operation.aimedCommand;
            if (isAimedWithin) isTime = operation.isWorstMoment;
            victim->send(isAimedWithin ? operation.aimedCommand(trial, aim) : operation.command(trial));
            const auto now = std::chrono::steady_clock::now();
            const auto longest =
                now + std::max<std::chrono::steady_clock::duration>(std::chrono::seconds{30}, 2 * uncutOf(trial));
            const auto deadline = atWorst || isAimedWithin ? longest
                                  : !hasRequest            ? now + randomWithin(random, uncutOf(trial) * 11 / 10)
                                  : aim == Phase::Before   ? now + randomWithin(random, untilRequestIn(trial))
                                                           : longest;
            const bool answered = victim->kill(deadline, isTime).has_value();
            // A reply held for a request that never left would else meet the next trial's.
            server.forgetFaults();
            answers += answered;
            worstTrials += atWorst;
            worstMoments += hasCome;
            // A trial that waited for its worst moment and was killed elsewhere tried nothing of what it was for: the
            // operation ended without passing there, or stopped on the way.
            if (atWorst && !hasCome) {
                failures.push_back(fmt::format("{} trial {}: its worst moment did not come{}", operation.name, trial,
                                               answered ? " before its end" : ", nor its end"));
            }
            if (!atWorst && hasRequest) {
                ++randomTrials;
                const Phase fell = *isKilledInside ? Phase::During : *isHandling ? Phase::After : Phase::Before;
                ++landed[static_cast<std::size_t>(fell)];
                if (aim != Phase::Before && !*isHandling) {
                    failures.push_back(fmt::format("{} trial {}: aimed {} the handling, its request did not come",
                                                   operation.name, trial, kPhaseNames[static_cast<std::size_t>(aim)]));
                }
            }
            if (isAimedWithin) {
                ++randomTrials;
                if (const std::optional<Phase> fell = operation.fellIn(answered)) {
                    ++landed[static_cast<std::size_t>(*fell)];
                } else {
                    failures.push_back(fmt::format("{} trial {}: aimed {} {}, which never came", operation.name, trial,
                                                   kPhaseNames[static_cast<std::size_t>(aim)], operation.step));
                }
            }
            operation.afterKill(trial);
            checkAfterRestart(trial, answered);
        }
        fmt::print(
            "{}: {} trials, {} of them killed after the answer, {} at their worst moment of {} that waited for "
            "it; {:.1f} s the whole{}; {} went wrong\n",
            operation.name, trials, answers, worstMoments, worstTrials, std::chrono::duration<double>(whole).count(),
            !isAimed ? std::string{}
                     : fmt::format("{}; of those at a random moment, {} {} {}, {} {} it, {} {} it",
                                   hasRequest ? fmt::format(", {:.1f} s until the server had its request",
                                                            std::chrono::duration<double>(*untilRequest).count())
                                              : std::string{},
                                   landed[0], kPhaseNames[0], operation.step, landed[1], kPhaseNames[1], landed[2],
                                   kPhaseNames[2]),
            failures.size());
        return failures;
    }

    /// Files in the records' folder that are not records: no key has a dot, a file written half-way has.
    int draftsLeft() const {
        int drafts = 0;
        std::error_code error;
        for (const auto& file : fs::directory_iterator{victimFolder.path() / "records", error})
            drafts += file.path().filename().string().find('.') != std::string::npos;
        return drafts;
    }

    template <class Request>
    Operation::Requests handled() {
        return {.handled = [this] { return server.count<Request>(); },
                .holdNextReply = [this] { server.next<Request>({.delaySeconds = kHeldReplySeconds}); },
                .meetNext = [this](devserver::Fault fault) { server.next<Request>(std::move(fault)); }};
    }

    /// Reads the killed client's player on the server.
    template <class Read>
    auto onVictim(Read read) {
        decltype(read(std::declval<Player&>())) value{};
        server.as(victimId, [&](Context context) {
            Player player{context};
            value = read(player);
        });
        return value;
    }

    Operation settingsOperation();
    enum class UpdateFault { None, MovedAFileAtATime };
    Operation updateOperation(UpdateFault fault = UpdateFault::None);
    enum class PurchaseFault { None, CreditsTwice, LeftUnfinished, StoreForgets };
    Operation purchaseOperation(PurchaseFault fault = PurchaseFault::None);
    /// A purchase in a build whose store tells the game server by a notice of its own; only `CreditsTwice` applies.
    Operation noticedPurchaseOperation(PurchaseFault fault = PurchaseFault::None);
    enum class DrawFault { None, PrizeGivenTwice };
    Operation drawOperation(DrawFault fault = DrawFault::None);
    Operation guideOperation();
    Operation mailOperation();
    enum class DonationFault { None, MadeTwice };
    Operation donationOperation(DonationFault fault = DonationFault::None);

    static constexpr const char* kDevice = "victim";
    TempFolder victimFolder;
    devserver::Id victimId = 0;
};

/// "old or new" for a message.
std::string expected(const std::string& before, const std::string& after) {
    return fmt::format("\"{}\" or \"{}\"", before, after);
}

Operation KilledClient::settingsOperation() {
    struct State {
        std::string first;   ///< Before the trial.
        std::string second;  ///< What the trial makes of it.
        std::string killedRecord;
    };
    auto state = std::make_shared<State>();
    const fs::path record = victimFolder.path() / "records";
    auto startingBytes = std::make_shared<std::string>();
    const auto audioRecord = [record]() -> std::string {
        if (std::error_code error; fs::is_directory(record, error)) {
            for (const auto& file : fs::directory_iterator{record}) {
                if (file.path().filename().string().ends_with("key_audio")) return readFile(file.path()).value_or("");
            }
        }
        return "";
    };
    return {
        .name = "settings",
        .before =
            [state, startingBytes, audioRecord](int trial) {
                *startingBytes = audioRecord();
                if (trial == 0) return;
                const std::uint32_t word = std::stoul(state->first.substr(0, state->first.find(' ')));
                const std::uint32_t wanted = switchesOf(word, trial);
                state->second =
                    fmt::format("{} {}", wanted, (wanted & SetCommonState::CLOSE_BACKGROUND_MUSIC) != 0 ? "off" : "on");
            },
        .command = [](int trial) { return fmt::format("settings\t{}", trial); },
        .requests = handled<protocol::SetCommon>(),
        // The moment the sound's record has begun to change.
        .isWorstMoment = [startingBytes, audioRecord] { return audioRecord() != *startingBytes; },
        // The record as the kill left it: a login would put a readable one in the place of a torn one.
        .afterKill =
            [state, audioRecord](int) {
                const std::string bytes = audioRecord();
                ByteArray record{std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
                try {
                    record.readBoolean();
                    record.readFloat();
                    const bool isMusicOn = record.readBoolean();
                    record.readFloat();
                    state->killedRecord = record.remaining() != 0 ? "too long" : isMusicOn ? "on" : "off";
                } catch (const DecodeError&) {
                    state->killedRecord = fmt::format("torn, {} bytes", bytes.size());
                }
            },
        .check = [state](int trial, bool answered, SecondClient& restarted) -> std::string {
            const std::string now = restarted.ask("settings?");
            const std::string before = state->first;
            const std::string after = state->second;
            state->first = now;
            if (trial == 0) return {};
            const auto musicIn = [](const std::string& both) { return both.substr(both.find(' ') + 1); };
            if (const std::string& left = state->killedRecord;
                left != musicIn(after) && (answered || left != musicIn(before))) {
                return fmt::format("the sound's record was left {}, not {}", left,
                                   expected(musicIn(before), musicIn(after)));
            }
            // The word and the sound's record are each old or new; a kill between the two may part them.
            const auto part = [](const std::string& both, int index) {
                return StringUtils::split(both, " ").at(index);
            };
            for (const int index : {0, 1}) {
                const std::string read = part(now, index);
                if (read == part(after, index) || (!answered && read == part(before, index))) continue;
                return fmt::format("the settings read \"{}\", not {}", now,
                                   answered ? "\"" + after + "\"" : expected(before, after));
            }
            return {};
        },
    };
}

/// The name of what lies beside the update folder with that mark after its name, if anything does.
std::string besideTheUpdateFolder(const fs::path& dataFolder, std::string_view mark) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{dataFolder, error}) {
        if (entry.path().extension() == mark) return entry.path().filename().string();
    }
    return {};
}

Operation KilledClient::updateOperation(UpdateFault fault) {
    auto state = std::make_shared<std::pair<std::string, std::string>>();
    const fs::path folder = victimFolder.path();
    const bool isMovedAFileAtATime = fault == UpdateFault::MovedAFileAtATime;
    struct Aims {
        std::mt19937 random{20261231};
        /// From the copy's first landing to the switch, as the whole installation took it.
        std::chrono::microseconds fill{0};
    };
    auto aims = std::make_shared<Aims>();
    return {
        .name = isMovedAFileAtATime ? "update moved in a file at a time" : "update",
        .options = {.atStart = isMovedAFileAtATime ? "fileAtATime" : ""},
        .before =
            [this, state](int trial) {
                const std::string version = fmt::format("9.{}", trial + 1);
                devserver::PackageFiles files;
                // Large enough that unpacking takes a while.
                for (const std::string& file : kPackageFiles)
                    files[file] = version + "\n" + std::string(256 << 10, static_cast<char>('a' + trial % 26));
                const auto package = devserver::buildPackage(files, version, server->identity().updateKeys.privatePem);
                server.as(0, [&](Context world) { devserver::publishPackage(world, version, package); });
                state->second = version;
                for (std::size_t index = 0; index < kPackageFiles.size(); ++index) state->second += " " + version;
            },
        // A trial at its worst moment holds before one of the landings, each in turn; one whose files are moved into
        // the folder one by one holds with two of them moved.
        .command =
            [isMovedAFileAtATime](int trial) {
                if (trial == 0 || trial % 3 != 0) return fmt::format("update\t9.{}", trial + 1);
                const int hold = isMovedAFileAtATime ? kFilesInTheCopy + 3 : trial / 3 % landings() + 1;
                return fmt::format("update\t9.{}\t{}", trial + 1, hold);
            },
        // Where the installing thread holds, or the process stops.
        .isWorstMoment = [folder] { return !besideTheUpdateFolder(folder, kHeldMark).empty(); },
        // The random moments: while the package's files land in the copy, held at the switch to it for up to 40 ms
        // while the other threads go on, or up to 40 ms after it.
        .aimedCommand =
            [aims](int trial, Phase aim) {
                const auto span = aim == Phase::Before ? aims->fill : std::chrono::milliseconds{kSlowMillis};
                return fmt::format("update\t9.{}\t0\t{}\t{}", trial + 1, kPhaseNames[static_cast<std::size_t>(aim)],
                                   randomWithin(aims->random, span).count());
            },
        .fellIn = [folder](bool answered) -> std::optional<Phase> {
            const std::string held = besideTheUpdateFolder(folder, kHeldMark);
            if (held.empty()) return answered ? std::optional{Phase::After} : std::nullopt;
            const auto moment = std::ranges::find(kPhaseNames, readFile(folder / held).value_or(""));
            if (moment == kPhaseNames.end()) return std::nullopt;
            return static_cast<Phase>(moment - kPhaseNames.begin());
        },
        .step = "the switch to its files",
        .heard = [aims](const std::string& answer) { aims->fill = std::chrono::microseconds{std::stoll(answer)}; },
        // The restarted client logs in without the start's look for updates, and would refuse a login that offers a
        // newer version than its own: the server offers the package no more once it has been fetched.
        .afterKill =
            [this, folder](int) {
                server.as(0, [](Context world) { world.state<devserver::Release>().packageVersions.pop_back(); });
                if (const std::string held = besideTheUpdateFolder(folder, kHeldMark); !held.empty()) {
                    std::error_code ignored;
                    fs::remove(folder / held, ignored);
                }
            },
        .check = [state, folder](int trial, bool answered, SecondClient& restarted) -> std::string {
            const std::string now = restarted.ask("update?");
            const auto [before, after] = *state;
            state->first = now;
            // A copy left there would take its room on the device until some later update came.
            for (const char* mark : {".next", ".old"}) {
                if (const std::string left = besideTheUpdateFolder(folder, mark); !left.empty())
                    return fmt::format("{} is left beside the update folder", left);
            }
            if (now == after || (!answered && trial > 0 && now == before)) return {};
            return fmt::format("the update folder holds \"{}\", not {}", now,
                               answered ? "\"" + after + "\"" : expected(before, after));
        },
    };
}

Operation KilledClient::purchaseOperation(PurchaseFault fault) {
    struct State {
        std::int64_t gems = 0;
        const std::int64_t pack = firstPackGems(devserver::PriceList::AppStore);
        int payments = 0;
        bool hasPaid = false;
    };
    auto state = std::make_shared<State>();
    const fs::path folder = victimFolder.path();
    constexpr std::string_view kFaultNames[]{"purchase", "purchase credited twice", "purchase left unfinished",
                                             "purchase that the store forgets"};
    return {
        .name = std::string{kFaultNames[static_cast<int>(fault)]},
        .options = {.platform = TargetPlatform::Ios,
                    .atStart = fault == PurchaseFault::LeftUnfinished ? "unfinishing" : ""},
        // Every pack has had its first purchase, whose bonus would make the first trial gain more than a pack.
        .prepare =
            [this, fault] {
                server.as(victimId, [](Context context) {
                    Player{context}.states().setBits(protocol::StateKey::FirstPurchases, ~0U, true);
                });
                // A server that credits a receipt again when the client, not having heard, sends it again.
                server->faults.creditsPaymentsAgain = fault == PurchaseFault::CreditsTwice;
            },
        .before =
            [this, state, folder](int) {
                state->gems = onVictim([](Player& player) { return player.profile().gems; });
                state->payments = paymentsIn(folder);
            },
        .ready = "store",
        // Half the kills at a worst moment come right after the payment, before the store has told the game.
        .command = [](int trial) { return std::string{isFirstWorstMoment(trial) ? "buy\tpause" : "buy"}; },
        .requests = handled<protocol::PayGoods>(),
        .isWorstMoment = [state, folder] { return paymentsIn(folder) > state->payments; },
        .afterKill =
            [state, folder, fault](int trial) {
                state->hasPaid = paymentsIn(folder) > state->payments;
                if (trial == 0) return;
                // A store that keeps its unfinished purchases in memory only.
                if (fault == PurchaseFault::StoreForgets) fs::remove_all(folder / "cashier");
            },
        .check = [this, state](int, bool answered, SecondClient& restarted) -> std::string {
            const auto shown = StringUtils::split(restarted.ask("buy?"), " ");
            const std::int64_t gems = onVictim([](Player& player) { return player.profile().gems; });
            const std::int64_t gained = gems - state->gems;
            if (shown.at(0) != std::to_string(gems))
                return fmt::format("the client shows {} diamonds, the server holds {}", shown.at(0), gems);
            if (shown.at(1) != "0") return fmt::format("the store holds {} purchases unfinished", shown.at(1));
            // Paid, or killed between the payment and its note: the pack once; not paid: nothing.
            if (gained == state->pack && (state->hasPaid || !answered)) return {};
            if (gained == 0 && !state->hasPaid && !answered) return {};
            return fmt::format("{}the purchase credited {} diamonds, where a pack is {}",
                               state->hasPaid ? "the player paid, and " : "", gained, state->pack);
        },
    };
}

Operation KilledClient::noticedPurchaseOperation(PurchaseFault fault) {
    struct State {
        std::int64_t gems = 0;
        const std::int64_t pack = firstPackGems(devserver::PriceList::Android);
        /// The notices that the server has accepted in this trial.
        std::vector<std::string> notices;
        /// All that it has accepted, the repeats among them.
        int accepted = 0;
        /// For the next notice that comes.
        std::optional<devserver::Fault> nextNotice;
    };
    auto state = std::make_shared<State>();
    const bool isCreditedTwice = fault == PurchaseFault::CreditsTwice;
    return {
        .name = isCreditedTwice ? "purchase by a store's notice credited twice" : "purchase by a store's notice",
        .options = {.platform = TargetPlatform::Android, .store = SDKType::PLATFORM_UC},
        .prepare =
            [this, state, isCreditedTwice] {
                server.as(victimId, [](Context context) {
                    Player{context}.states().setBits(protocol::StateKey::FirstPurchases, ~0U, true);
                });
                server->faults.creditsPaymentsAgain = isCreditedTwice;
                server->heard = [state](const devserver::HttpListener::Request& request,
                                        const devserver::HttpListener::Response& response) {
                    if (request.path != stand_in::kPaymentPath || response.status != 200) return;
                    state->notices.push_back(request.body);
                    ++state->accepted;
                };
                server->interfereOnTheWeb = [state](const devserver::HttpListener::Request& request) {
                    if (request.path != stand_in::kPaymentPath || !state->nextNotice) return devserver::Fault{};
                    return *std::exchange(state->nextNotice, std::nullopt);
                };
            },
        .before =
            [this, state](int) {
                state->gems = onVictim([](Player& player) { return player.profile().gems; });
                state->notices.clear();
            },
        .ready = "store",
        .command = [](int) { return std::string{"buy"}; },
        // The notice is the request that the random moments aim at: the store sends it from the device as it takes
        // the payment, and the server credits the pack in its handling. A notice's answer goes to the store, not to
        // the client, so there is none to hold back.
        .requests = {.handled = [state] { return state->accepted; },
                     .meetNext = [state](devserver::Fault fault) { state->nextNotice = std::move(fault); }},
        // The moment the server has credited the payment, before the client has heard.
        .isWorstMoment = [state] { return !state->notices.empty(); },
        // A store sends its notice again until it sees it accepted, and the kill may have taken the acceptance with
        // it: each notice comes once more, the first trial's too.
        .afterKill =
            [this, state](int) {
                // The store's repeats are not the request that a trial aimed at.
                state->nextNotice.reset();
                const std::vector<std::string> notices = state->notices;
                for (const std::string& notice : notices) {
                    std::optional<bool> isAccepted;
                    HttpClient::get().send({.url = server->httpAddress() + std::string{stand_in::kPaymentPath},
                                            .onText = {this, [&isAccepted] { isAccepted = true; }},
                                            .onFailure = {this, [&isAccepted] { isAccepted = false; }},
                                            .jsonBody = notice});
                    runUntil("the repeated notice's answer", [&isAccepted] { return isAccepted.has_value(); });
                    if (!*isAccepted) ADD_FAILURE() << "the server refused a notice that it had accepted";
                }
                state->notices = notices;
            },
        .check = [this, state](int, bool, SecondClient& restarted) -> std::string {
            const std::int64_t gems = onVictim([](Player& player) { return player.profile().gems; });
            const std::int64_t gained = gems - state->gems;
            if (const std::string shown = restarted.ask("diamonds?"); shown != std::to_string(gems))
                return fmt::format("the client shows {} diamonds, the server holds {}", shown, gems);
            // One notice a payment, each credited once however often it comes.
            const auto paid = static_cast<std::int64_t>(std::min<std::size_t>(state->notices.size(), 1));
            if (state->notices.size() > 1) return fmt::format("one tap sent {} notices", state->notices.size());
            if (gained == paid * state->pack) return {};
            return fmt::format("{}the purchase credited {} diamonds, where a pack is {}",
                               paid ? "the store was paid, and " : "", gained, state->pack);
        },
    };
}

/// The caps, each prize prop and each prize aircraft that a player holds, in the order of the lottery's table.
using LotteryHoldings = std::vector<std::int64_t>;

LotteryHoldings lotteryHoldingsOf(const Player& player) {
    LotteryHoldings held{player.propCount(propSid::kBottleCap)};
    for (const PropSid sid : prizeProps()) held.push_back(player.propCount(sid));
    for (const int sid : prizesOf(protocol::LotteryPrize::Type::Aircraft))
        held.push_back(player.city().aircraftBox.idle.of(sid));
    return held;
}

/// What went wrong with a lucky lottery draw, by what the player held before it and holds now, if anything: a cap
/// charged and one prize given, as many of it as the server's table of prizes gives, or, unanswered, nothing at all.
std::string judgeDraw(const LotteryHoldings& before, const LotteryHoldings& now, bool answered) {
    using Type = protocol::LotteryPrize::Type;
    const std::vector<int> props = prizesOf(Type::Prop);
    const std::vector<int> aircraft = prizesOf(Type::Aircraft);
    const std::int64_t charged = before.at(0) - now.at(0);
    int gains = 0;
    for (std::size_t index = 1; index < now.size(); ++index) {
        const std::int64_t gain = now[index] - before.at(index);
        if (gain == 0) continue;
        ++gains;
        const bool isProp = index <= props.size();
        const int sid = isProp ? props[index - 1] : aircraft[index - 1 - props.size()];
        const int given = prizeAmountOf(isProp ? Type::Prop : Type::Aircraft, sid);
        if (gain != given)
            return fmt::format("the draw gave {} of the {} of sid {}, of which a draw gives {}", gain,
                               isProp ? "prop" : "aircraft", sid, given);
    }
    if ((charged == 1 && gains == 1) || (!answered && charged == 0 && gains == 0)) return {};
    return fmt::format("the draw took {} caps and changed {} prize counts", charged, gains);
}

Operation KilledClient::drawOperation(DrawFault fault) {
    const auto holdings = [this] { return onVictim([](Player& player) { return lotteryHoldingsOf(player); }); };
    auto before = std::make_shared<LotteryHoldings>();
    const bool isGivenTwice = fault == DrawFault::PrizeGivenTwice;
    return {
        .name = isGivenTwice ? "draw whose prize is given twice" : "draw",
        .prepare =
            [this] {
                server.as(victimId, [](Context context) {
                    Player player{context};
                    player.claimDayMark(protocol::StateKey::FreeLotteryDay);
                    player.addProps(propSid::kBottleCap, 1000);
                });
            },
        .before = [before, holdings](int) { *before = holdings(); },
        .command = [](int) { return std::string{"draw"}; },
        .requests = handled<protocol::Lottery>(),
        // The deliberate fault: what the draw gave is given once more on the server, as by a draw that grants its
        // prize twice.
        .afterKill =
            [this, before, holdings, isGivenTwice](int) {
                if (!isGivenTwice) return;
                const LotteryHoldings now = holdings();
                const std::vector<PropSid> props = prizeProps();
                const std::vector<int> aircraft = prizesOf(protocol::LotteryPrize::Type::Aircraft);
                server.as(victimId, [&](Context context) {
                    Player player{context};
                    for (std::size_t index = 1; index < now.size(); ++index) {
                        const auto gain = static_cast<int>(now[index] - before->at(index));
                        if (gain <= 0) continue;
                        if (index <= props.size()) {
                            player.addProps(props[index - 1], gain);
                        } else {
                            player.city().aircraftBox.idle.of(aircraft[index - 1 - props.size()]) += gain;
                        }
                    }
                });
            },
        .check = [before, holdings](int, bool answered, SecondClient& restarted) -> std::string {
            const LotteryHoldings now = holdings();
            std::string onServer = std::to_string(now.at(0));
            for (std::size_t index = 1; index <= prizeProps().size(); ++index)
                onServer += " " + std::to_string(now[index]);
            if (const std::string shown = restarted.ask("bag?"); shown != onServer)
                return fmt::format("the client's bag reads \"{}\", the server's \"{}\"", shown, onServer);
            return judgeDraw(*before, now, answered);
        },
    };
}

/// The guide's steps, each of which saves the position after its own on the way: trial 0 follows the first, each
/// further trial the next, round all of them.
int guideStepOf(int trial) {
    return 1 + trial % kGuideStepCount;
}

/// The positions that a trial of a step may leave on the server: where the step began, and what it saves. The name's
/// step leads at once to the last, which saves the position past it as it starts; the guide's stop at the last step's
/// end saves 0. A kill may fall between the two saves.
struct GuideSaves {
    int before = 0;
    int after = 0;
    std::optional<int> between;
};

GuideSaves guideSavesOf(int position) {
    if (position == kGuideStepCount - 1) return {position, position + 2, position + 1};
    if (position == kGuideStepCount) return {position, 0, position + 1};
    return {position, position + 1, std::nullopt};
}

/// What the restarted client shows of a guide saved at that position.
std::string guideShownAt(int position) {
    return position >= 1 && position <= kGuideStepCount ? std::to_string(position) : "none";
}

Operation KilledClient::guideOperation() {
    struct State {
        /// The commander as the rehearsal found it at the start of each step, the world's marches then (the
        /// commander's record lists its own, and the world keeps where each is bound and when it arrives), and how
        /// long the step took.
        std::vector<devserver::PlayerState> starts;
        std::vector<devserver::Missions> marches;
        std::vector<std::chrono::steady_clock::duration> wholes;
        /// How long each step took until the server had its first save.
        std::vector<std::chrono::steady_clock::duration> untilSaves;
        GuideSaves saves;  ///< Of the trial's step.
    };
    auto state = std::make_shared<State>();
    const auto commander = [](int trial) { return fmt::format("Pilot{}", trial); };
    return {
        .name = "guide",
        .options = {.followsTheGuide = true, .keepsTheServersTime = true},
        .prepare = [this] { server.as(victimId, [](Context context) { Player{context}.profile().guideIndex = 1; }); },
        // A new commander is led through every step, by the same taps as the trials: however few trials follow, a
        // step that leaves the player stuck is found.
        .rehearse =
            [this, state](SecondClient& victim) {
                for (int position = 1; position <= kGuideStepCount; ++position) {
                    server.as(victimId, [&](Context context) {
                        state->starts.push_back(context.state<devserver::PlayerState>());
                        state->starts.back().record.profile.guideIndex = position;
                        state->marches.push_back(context.as(0).state<devserver::Missions>());
                    });
                    const auto start = std::chrono::steady_clock::now();
                    auto untilSave = std::make_shared<std::chrono::steady_clock::duration>();
                    server.next<protocol::SetGuideStepIndex>(
                        {.beforeStoring = [untilSave, &victim] { *untilSave = victim.sinceSent(); }});
                    std::string followed;
                    try {
                        followed = victim.ask("guide\tRehearsal");
                    } catch (const std::runtime_error& error) {
                        throw std::runtime_error{fmt::format("{}; it said:\n{}", error.what(), victim.lastWords())};
                    }
                    server.forgetFaults();
                    state->untilSaves.push_back(*untilSave);
                    const int saved = onVictim([](Player& player) { return player.profile().guideIndex; });
                    if (followed != std::to_string(position) || saved != guideSavesOf(position).after) {
                        throw std::runtime_error{fmt::format(
                            "the rehearsal followed step {} for step {}, which saved {}", followed, position, saved)};
                    }
                    state->wholes.push_back(std::chrono::steady_clock::now() - start);
                    fmt::print("guide: step {} takes {:.1f} s\n", position,
                               std::chrono::duration<double>(state->wholes.back()).count());
                }
            },
        .wholeOf = [state](int trial) { return state->wholes.at(static_cast<std::size_t>(guideStepOf(trial) - 1)); },
        .untilRequestOf =
            [state](int trial) { return state->untilSaves.at(static_cast<std::size_t>(guideStepOf(trial) - 1)); },
        // Each trial's commander, and the marches of the world, are as the rehearsal found them at the start of the
        // trial's step: a march that an earlier trial sent, or sped up to hold a resource point, would else still stand
        // in the world, where the restored commander does not know of it.
        .before =
            [this, state](int trial) {
                const int position = guideStepOf(trial);
                const auto step = static_cast<std::size_t>(position - 1);
                state->saves = guideSavesOf(position);
                server.as(victimId, [&](Context context) {
                    context.state<devserver::PlayerState>() = state->starts.at(step);
                    auto& marches = context.as(0).state<devserver::Missions>().all;
                    const auto& rehearsed = state->marches.at(step).all;
                    const auto isRehearsed = [&rehearsed](const auto& march) {
                        const auto found = rehearsed.find(march.first);
                        return found != rehearsed.end() && found->second.due == march.second.due &&
                               found->second.target == march.second.target;
                    };
                    const auto isGone = [&marches](const auto& march) { return !marches.contains(march.first); };
                    if (const auto differing = std::ranges::count_if(marches, std::not_fn(isRehearsed)) +
                                               std::ranges::count_if(rehearsed, isGone)) {
                        fmt::print("guide trial {}: {} of the world's marches put back as step {} began\n", trial,
                                   differing, position);
                    }
                    context.as(0).state<devserver::Missions>() = state->marches.at(step);
                });
            },
        .startsAfresh = true,
        .command = [commander](int trial) { return "guide\t" + commander(trial); },
        .requests = handled<protocol::SetGuideStepIndex>(),
        .check = [this, state](int, bool answered, SecondClient& restarted) -> std::string {
            const int now = onVictim([](Player& player) { return player.profile().guideIndex; });
            const auto [before, after, between] = state->saves;
            if (now != after && (answered || (now != before && now != between))) {
                return fmt::format("the guide stands at {}, not {}", now,
                                   answered ? std::to_string(after) : fmt::format("{} or {}", before, after));
            }
            // Where the server stands, the restarted client leads the player on.
            const std::string shown = restarted.ask("guide?");
            if (shown.substr(0, shown.find(' ')) == guideShownAt(now)) return {};
            return fmt::format("the server holds the guide at {}, the restarted client shows \"{}\"", now, shown);
        },
    };
}

Operation KilledClient::mailOperation() {
    struct State {
        devserver::Id pal = 0;
        std::string palName;
    };
    auto state = std::make_shared<State>();
    const auto titled = [this, state](devserver::Id owner, MailBoxIndex box, const std::string& title) {
        int found = 0;
        server.as(owner, [&](Context context) {
            for (const auto& [id, header] : context.state<devserver::Mailbox>().of(box)) {
                const auto* letter = std::get_if<protocol::CommonAndSendMailInfo>(&header);
                found += letter && letter->title == title;
            }
        });
        return found;
    };
    return {
        .name = "mail",
        .prepare =
            [this, state] {
                const Peer pal{*this, server, "pal"};
                state->pal = pal.record.profile.id.number();
                state->palName = pal.record.profile.name;
            },
        .command = [state](int trial) { return fmt::format("mail\t{}\tTrial {}", state->palName, trial); },
        .requests = handled<protocol::SendMail>(),
        .check = [this, state, titled](int trial, bool answered, SecondClient& restarted) -> std::string {
            const std::string title = fmt::format("Trial {}", trial);
            const int received = titled(state->pal, MailBoxIndex::Common, title);
            const int sent = titled(victimId, MailBoxIndex::Sent, title);
            if (received != sent || (received != 1 && (answered || received != 0)))
                return fmt::format("the mail arrived {} times and was filed as sent {} times", received, sent);
            if (const std::string listed = restarted.ask("mail?\t" + title); listed != std::to_string(sent))
                return fmt::format("the sent tab lists the mail {} times, the server holds it {} times", listed, sent);
            return {};
        },
    };
}

/// What went wrong with a donation of the day's first diamonds to a science, if anything. It is made once, at the price
/// and for the points that the science window shows, or, unanswered, not at all: judged against what the first trial
/// took, a donation made twice from the first would set the price.
std::string judgeDonation(std::int64_t spent, std::int64_t earned, bool answered) {
    const AllianceDonateRow& first = AllianceDonateConsume_temp.at(1);
    const std::int64_t cost = first.diamondConsume;
    const std::int64_t points = GameCfg::ALLIANCE_DIAMOND_DONATE_TIME * first.contributionAdd;
    if ((spent == cost && earned == points) || (!answered && spent == 0 && earned == 0)) return {};
    return fmt::format("the donation took {} diamonds of {} and earned {} points of {}", spent, cost, earned, points);
}

Operation KilledClient::donationOperation(DonationFault fault) {
    struct State {
        std::int64_t gems = 0;
        std::int64_t contribution = 0;
    };
    auto state = std::make_shared<State>();
    const bool isMadeTwice = fault == DonationFault::MadeTwice;
    return {
        .name = isMadeTwice ? "donation made twice" : "donation",
        .prepare =
            [this] {
                const Peer ally{*this, server, "ally"};
                foundTogether(server, victimId, ally.record.profile.id.number(), AlliancePost::LEADER,
                              AlliancePost::MEMBER, "Survivors");
                server.as(victimId, [](Context context) {
                    Player player{context};
                    player.profile().level = 12;
                    player.profile().vipLevel = 3;
                });
            },
        .before =
            [this, state](int) {
                server.as(victimId, [&](Context context) {
                    Player player{context};
                    // A new day, so that the day's limit never stops the trials.
                    --context.state<devserver::AllianceCareer>().today.day;
                    player.profile().gems = 10'000;
                    state->gems = player.profile().gems;
                    state->contribution = devserver::AllianceCareer::of(context).totalContribution;
                });
            },
        .command = [isMadeTwice](int) { return std::string{isMadeTwice ? "donate\ttwice" : "donate"}; },
        .requests = handled<protocol::ScienceDonate>(),
        .check = [this, state](int, bool answered, SecondClient& restarted) -> std::string {
            std::int64_t gems = 0;
            std::int64_t contribution = 0;
            server.as(victimId, [&](Context context) {
                gems = Player{context}.profile().gems;
                contribution = devserver::AllianceCareer::of(context).totalContribution;
            });
            const std::int64_t spent = state->gems - gems;
            const std::int64_t earned = contribution - state->contribution;
            if (const std::string shown = restarted.ask("diamonds?"); shown != std::to_string(gems))
                return fmt::format("the client shows {} diamonds, the server holds {}", shown, gems);
            return judgeDonation(spent, earned, answered);
        },
    };
}

TEST_F(KilledClient, TheSettingsAreTheOldOrTheNew) {
    auto operation = settingsOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

TEST_F(KilledClient, AnUpdateIsWholeOrNotThere) {
    auto operation = updateOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

TEST_F(KilledClient, APurchaseIsCreditedOnce) {
    auto operation = purchaseOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

TEST_F(KilledClient, APurchaseByAStoresNoticeIsCreditedOnce) {
    auto operation = noticedPurchaseOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

TEST_F(KilledClient, ADrawIsChargedOnceAndItsPrizeIsInTheBag) {
    auto operation = drawOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

TEST_F(KilledClient, TheGuideStandsAtTheStepItSaved) {
    auto operation = guideOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

TEST_F(KilledClient, AMailIsSentOnceOrNotAtAll) {
    auto operation = mailOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

TEST_F(KilledClient, ADonationIsMadeOnceOrNotAtAll) {
    auto operation = donationOperation();
    EXPECT_THAT(tryKilling(operation, trialsOfEach()), testing::IsEmpty());
}

// The killed side waits by the wall's clock, as a device does: a harness starved so long that it serves the
// server's replies late must not meet the client's own give-ups, which count the game's clock.
TEST_F(KilledClient, AReplyLateOnTheWallMeetsNoGiveUpOfTheClientsOwn) {
    SecondClient victim{*this, server, kDevice, {.dataFolder = victimFolder.path(), .platform = TargetPlatform::Ios}};
    victim.send("store");
    // The store waits 15 s on the game's clock for its goods; the server is not polled for about half of that.
    std::this_thread::sleep_for(std::chrono::seconds{8});
    EXPECT_NO_THROW(victim.answerTo("store"));
}

// The harness must catch the faults that it exists for.

TEST_F(KilledClient, CatchesARecordThatIsNotWrittenInOneStep) {
    auto operation = settingsOperation();
    operation.options.tearsRecords = true;
    EXPECT_THAT(tryKilling(operation, 3), testing::Contains(testing::HasSubstr("the sound's record was left torn")));
}

TEST_F(KilledClient, FailsATrialThatNeverReachesItsWorstMoment) {
    auto operation = settingsOperation();
    operation.isWorstMoment = [] { return false; };
    // The third waits for it, and the settings are written meanwhile.
    EXPECT_THAT(tryKilling(operation, 3),
                testing::ElementsAre(testing::HasSubstr("trial 3: its worst moment did not come before its end")));
}

TEST_F(KilledClient, CatchesAnUpdateMovedIntoItsFolderAFileAtATime) {
    auto operation = updateOperation(UpdateFault::MovedAFileAtATime);
    // The third is held with two of its five files in the folder.
    EXPECT_THAT(tryKilling(operation, 3), testing::Contains(testing::HasSubstr("the update folder holds")));
}

TEST_F(KilledClient, CatchesAPurchaseCreditedTwice) {
    auto operation = purchaseOperation(PurchaseFault::CreditsTwice);
    // The sixth is killed the moment the server has credited it.
    EXPECT_THAT(tryKilling(operation, 6), testing::Contains(testing::HasSubstr("the purchase credited")));
}

TEST_F(KilledClient, CatchesAPurchaseByAStoresNoticeCreditedTwice) {
    auto operation = noticedPurchaseOperation(PurchaseFault::CreditsTwice);
    EXPECT_THAT(tryKilling(operation, 3), testing::Contains(testing::HasSubstr("the purchase credited")));
}

TEST_F(KilledClient, CatchesADrawWhosePrizeIsGivenTwice) {
    auto operation = drawOperation(DrawFault::PrizeGivenTwice);
    EXPECT_THAT(tryKilling(operation, 0), testing::ElementsAre(testing::HasSubstr("the draw gave")));
}

// The trial run whole, which no kill cuts short, pays for two donations: the check knows what one costs.
TEST_F(KilledClient, CatchesADonationMadeTwice) {
    auto operation = donationOperation(DonationFault::MadeTwice);
    EXPECT_THAT(tryKilling(operation, 0), testing::ElementsAre(testing::HasSubstr("the donation took")));
}

TEST_F(KilledClient, CatchesAPurchaseThatIsNeverFinished) {
    auto operation = purchaseOperation(PurchaseFault::LeftUnfinished);
    EXPECT_THAT(tryKilling(operation, 1), testing::Contains(testing::HasSubstr("purchases unfinished")));
}

TEST_F(KilledClient, CatchesAPaymentThatAKillBeforeItsReceiptLoses) {
    // Without the store's delivering it again, a kill right after the payment loses it.
    auto operation = purchaseOperation(PurchaseFault::StoreForgets);
    EXPECT_THAT(tryKilling(operation, 3), testing::Contains(testing::HasSubstr("the player paid, and the purchase "
                                                                               "credited 0 diamonds")));
}

// The development server killed while a request stands.

class KilledServer : public GameTest {
protected:
    KilledServer() {
        NetDetector::get().start();
        NetManager::get().addEventListener(NET_LOGIN_SUCC, this, [this] { ++logins; });
    }

    /// Sends the command; the server handles it and holds back the reply, or loses it unhandled, and is then killed.
    /// The client must show that it reconnects, and be logged in again once the server is back.
    template <class Command>
    void killTheServerDuring(Command command, bool isHandled) {
        server.next<typename Command::Request>(isHandled ? devserver::Fault{.delaySeconds = 600}
                                                         : devserver::Fault{.drop = true});
        exec(std::move(command));
        sync();
        server.stop();
        runFor(1.5);
        EXPECT_EQ(feedback.waitingText, Language::get("ug15"));
        server.start();
        runUntil("the login after the server's restart", [&, before = logins] { return logins > before; });
        sync();
        EXPECT_FALSE(feedback.waitingText);
    }

    template <class Read>
    auto onServer(Read read) {
        decltype(read(std::declval<Player&>())) value{};
        ServerRig::onServer([&](Context context) {
            Player player{context};
            value = read(player);
        });
        return value;
    }

    int logins = 0;
};

TEST_F(KilledServer, InTheMiddleOfARequestTheClientReconnectsAndLosesNothing) {
    const Peer pal{*this, server, "pal"};
    change([](Player& player) {
        player.claimDayMark(protocol::StateKey::FreeLotteryDay);
        player.addProps(propSid::kBottleCap, 1000);
    });
    login();

    // Each request in turn, handled and then lost.
    const int trials = std::max(8, trialsOfEach());
    for (int trial = 0; trial < trials; ++trial) {
        const bool isHandled = trial / 4 % 2 == 0;
        SCOPED_TRACE(fmt::format("trial {}, the request {}", trial, isHandled ? "handled" : "lost"));
        switch (trial % 4) {
            case 0: {
                const std::string title = fmt::format("Outage {}", trial);
                killTheServerDuring(SendMailCommand{{pal.record.profile.name, title, "Are you there?"}}, isHandled);
                int arrived = 0;
                server.as(pal.record.profile.id.number(), [&](Context context) {
                    for (const auto& [id, header] : context.state<devserver::Mailbox>().of(MailBoxIndex::Common)) {
                        const auto* letter = std::get_if<protocol::CommonAndSendMailInfo>(&header);
                        arrived += letter && letter->title == title;
                    }
                });
                EXPECT_EQ(arrived, isHandled ? 1 : 0);
                break;
            }
            case 1: {
                const int caps = PropsInfoMgr::get().getPlayerPropByID(propSid::kBottleCap);
                killTheServerDuring(LotteryCommand{}, isHandled);
                EXPECT_EQ(onServer([](Player& player) { return player.propCount(propSid::kBottleCap); }),
                          caps - (isHandled ? 1 : 0));
                EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kBottleCap), caps - (isHandled ? 1 : 0));
                break;
            }
            case 2: {
                const int saved = onServer([](Player& player) { return player.profile().guideIndex; });
                killTheServerDuring(SetGuideStepIndexCommand{100 + trial}, isHandled);
                EXPECT_EQ(onServer([](Player& player) { return player.profile().guideIndex; }),
                          isHandled ? 100 + trial : saved);
                break;
            }
            case 3: {
                // The client keeps the switches until the server has taken them, and sends them again.
                SetCommonState& switches = SetStates::get().setCommonState;
                const std::uint32_t wanted = switchesOf(switches.getTotalValue(), trial + 1);
                for (const std::uint32_t bit : {SetCommonState::CLOSE_BACKGROUND_MUSIC,
                                                SetCommonState::CLOSE_ATTACK_MINE, SetCommonState::CLOSE_BUILD_FAST}) {
                    switches.setClosedValue((wanted & bit) != 0, bit);
                }
                killTheServerDuring(SetCommonCommand{}, isHandled);
                sync();
                EXPECT_EQ(switches.getTotalValue(), wanted);
                EXPECT_TRUE(SetStates::get().unsentKeys().empty());
                break;
            }
        }
        expectMirrorMatchesLogin(*this);
        // That login went behind the watch's back, which starts afresh on the new connection.
        NetDetector::get().start();
    }
}

/// The development server as a program of its own, on ports that stay the same, so that it can be killed outright.
class ServerProgram {
public:
    explicit ServerProgram(fs::path folder) : folder_{std::move(folder)} { start(); }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;
    ~ServerProgram() { kill(); }

    /// `options` go to this run of the program, after the folder and ports.
    void start(const std::vector<std::string>& options = {}) {
        std::error_code ignored;
        fs::remove(folder_ / "address", ignored);
        for (const char* mark : {kHeldMarkName, kHandlingMark, kStoredMark}) fs::remove(folder_ / mark, ignored);
        std::vector<std::string> words{(buildFolder() / "morvask-devserver").string(),
                                       "--data",
                                       folder_.string(),
                                       "--port",
                                       std::to_string(ports_.first()),
                                       "--http-port",
                                       std::to_string(ports_.second())};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = (folder_ / "server.log").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) throw std::runtime_error{"the development server did not start"};
        const auto start = std::chrono::steady_clock::now();
        while (!fs::exists(folder_ / "address", ignored)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error{"the development server ended as it started"};
            }
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds{20})
                throw std::runtime_error{"the development server does not listen"};
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    /// Whether the program has handled the request whose reply `--hold-reply` holds back.
    bool isHolding() const { return hasMark(kHeldMarkName); }

    /// What the program writes of the request that `--slow-request` slows: its handling has begun, what it did is
    /// stored.
    static constexpr const char* kHandlingMark = "handling";
    static constexpr const char* kStoredMark = "stored";
    bool hasMark(const char* mark) const {
        std::error_code ignored;
        return fs::exists(folder_ / mark, ignored);
    }

    /// Reads or changes the players while the program is down, by the same clock as the program's.
    void whileDown(devserver::Id playerId, const std::function<void(Context)>& work) const {
        const SystemClock clock;
        devserver::DevServer{{.dataFolder = folder_}, clock}.transact(playerId, work);
    }

    const fs::path& folder() const { return folder_; }
    int gamePort() const { return ports_.first(); }
    std::string httpAddress() const { return fmt::format("http://127.0.0.1:{}", ports_.second()); }

private:
    static constexpr const char* kHeldMarkName = "held";

    fs::path folder_;
    /// Below the ports that the system hands out for connections, which could take one of these while it is down.
    PortLease ports_;
    int pid_ = -1;
};

/// One kind of request during which the program is killed, as its trials try it.
struct ProgramRequest {
    std::string name;
    /// Its channel and first byte, for the program to hold back or slow its reply; or its path, for a request that
    /// comes to the program's web port.
    protocol::Operation operation;
    std::string webPath;
    /// The build that the client is, and its store, where they matter.
    std::optional<TargetPlatform> platform;
    std::optional<SDKType> store;
    /// On the server while it is down, before the first trial.
    std::function<void(Context)> prepare = [](Context) {};
    /// On the server while it is down, before each trial.
    std::function<void(int trial, Context)> before = [](int, Context) {};
    /// After each login, before the trial's request, and waited for: where the player acts from.
    std::function<void(int trial)> ready = [](int) {};
    /// Sends the trial's request: as the player would, or the command that the player's tap sends. Gives whether the
    /// client has heard the server's answer.
    std::function<std::function<bool()>(int trial)> send;
    /// On the server while it is down after the kill: what is wrong with what it kept, or nothing.
    std::function<std::string(int trial, bool answered, Context)> kept;
    /// After the next login, once the client has sent again what it keeps until it is answered: what is wrong with
    /// what the client shows, or nothing.
    std::function<std::string(int trial)> shown = [](int) { return std::string{}; };
};

/// The moment that a trial kills the program: the moment the client has heard the answer, when what was answered
/// must already be on the disk; a random one while the request stands; the moment the server has handled it, with
/// its reply held back, when the client must do nothing twice that it sends again.
enum class Moment { Answered, Random, Handled };

Moment momentOf(int trial) {
    return static_cast<Moment>(trial % 3);
}

/// The program's random trials aim at each phase in turn.
Phase phaseOf(int trial) {
    return static_cast<Phase>(trial / 3 % 3);
}

/// The guest whose client the program's trials watch.
constexpr const char* kProgramDevice = "outright";

/// The positions that the program's guide trials save in turn: steps that show at once for a player who has done
/// none of those before them, and one past the guide, where none shows.
constexpr std::array kProgramGuidePositions{1, 2, 15, 16};

int programGuidePositionOf(int trial) {
    return kProgramGuidePositions[static_cast<std::size_t>(trial) % kProgramGuidePositions.size()];
}

/// What a refusal or a closed connection ends with never counts as an answer here.
template <class Command>
std::function<bool()> sendAndHear(Command command) {
    auto answered = std::make_shared<bool>(false);
    exec(std::move(command), Command::Done::unowned([answered](ReturnCode state, const auto&) {
             *answered = state == ReturnCode::SUCCESS;
         }));
    return [answered] { return *answered; };
}

/// "The server answered, and " where it did, to begin a line that says what it kept.
std::string answeredIf(bool answered) {
    return answered ? "the server answered, and " : "";
}

class KilledProgram : public KilledServer {
protected:
    /// Logs in to the program, then kills it outright while the request of each trial stands, at each trial's moment,
    /// and starts it again; the client must log in again by itself. Each trial checks that the client showed its
    /// reconnect path and left it with the login, that what the server answered is kept, that what it did not answer
    /// is done once or not at all, and what the client shows after its new login. `faults` go to each run of the
    /// program in the trials. Says what went wrong, a line each.
    std::vector<std::string> killDuringRequests(ServerProgram& program, const ProgramRequest& request, int trials,
                                                const std::vector<std::string>& faults = {}) {
        const auto trialsStart = std::chrono::steady_clock::now();
        std::vector<std::string> failures;
        const auto fail = [&](int trial, const std::string& what) {
            if (!what.empty()) failures.push_back(fmt::format("{} trial {}: {}", request.name, trial, what));
        };
        const auto killAndWatch = [&](int trial) {
            program.kill();
            // The client hears of the kill from its socket, in real time.
            if (!hasCome([this] { return feedback.waitingText == Language::get("ug15"); })) {
                fail(trial, fmt::format("the client did not show that it reconnects, but {}",
                                        feedback.waitingText.value_or("no waiting text")));
            }
        };
        const auto startAndWatch = [&](int trial, std::vector<std::string> options) {
            const int before = logins;
            program.start(options);
            waitForTheProgram("no login after the server's restart", [&] { return logins > before; });
            sync();
            if (feedback.waitingText) fail(trial, "the client still shows that it reconnects after its login");
        };

        killAndWatch(0);
        program.whileDown(player_, request.prepare);
        std::mt19937 random{static_cast<std::uint32_t>(std::hash<std::string>{}(request.name))};
        std::chrono::steady_clock::duration whole{};
        int answers = 0;
        /// The random trials by where they fell against the handling.
        std::array<int, kPhaseNames.size()> landed{};
        for (int trial = 0; trial <= trials; ++trial) {
            if (trial < trials) program.whileDown(player_, [&](Context context) { request.before(trial, context); });
            startAndWatch(trial, faults);
            if (trial > 0) fail(trial - 1, request.shown(trial - 1));
            if (trial == trials) break;

            const Moment moment = momentOf(trial);
            if (moment != Moment::Answered) {
                // Nothing that the client sends again at its login may be the request that is held or slowed.
                killAndWatch(trial);
                std::string kind = request.webPath;
                if (kind.empty()) kind = std::to_string(static_cast<int>(request.operation.channel));
                if (request.webPath.empty() && request.operation.type)
                    kind += fmt::format("/{}", *request.operation.type);
                std::vector<std::string> options = faults;
                if (moment == Moment::Handled) {
                    options.insert(options.end(), {"--hold-reply", kind});
                } else {
                    options.insert(options.end(), {"--slow-request", kind, std::to_string(kSlowMillis)});
                }
                startAndWatch(trial, options);
            }
            request.ready(trial);
            const auto sent = std::chrono::steady_clock::now();
            const auto isAnswered = request.send(trial);
            switch (moment) {
                case Moment::Answered:
                    if (!hasCome(isAnswered)) fail(trial, "the request was not answered");
                    if (trial == 0) whole = std::chrono::steady_clock::now() - sent;
                    break;
                case Moment::Random: {
                    // A random moment within the phase that the trial aims at, each as long as the program's pause.
                    const Phase aim = phaseOf(trial);
                    const char* mark = aim == Phase::During  ? ServerProgram::kHandlingMark
                                       : aim == Phase::After ? ServerProgram::kStoredMark
                                                             : nullptr;
                    if (mark && !hasCome([&] { return program.hasMark(mark); }))
                        fail(trial, fmt::format("the server did not come to {}", mark));
                    const auto deadline =
                        std::chrono::steady_clock::now() +
                        std::chrono::microseconds{std::uniform_int_distribution<std::int64_t>{
                            0, std::chrono::microseconds{std::chrono::milliseconds{kSlowMillis}}.count() - 1}(random)};
                    while (std::chrono::steady_clock::now() < deadline) {
                        step();
                        std::this_thread::sleep_for(std::chrono::microseconds{100});
                    }
                    break;
                }
                case Moment::Handled:
                    if (!hasCome([&program] { return program.isHolding(); }))
                        fail(trial, "the server did not handle the request");
                    break;
            }
            killAndWatch(trial);
            if (moment == Moment::Random) {
                ++landed[static_cast<std::size_t>(program.hasMark(ServerProgram::kStoredMark)     ? Phase::After
                                                  : program.hasMark(ServerProgram::kHandlingMark) ? Phase::During
                                                                                                  : Phase::Before)];
            }
            const bool wasAnswered = isAnswered();
            answers += wasAnswered;
            if (moment == Moment::Handled && wasAnswered) fail(trial, "the client heard a reply that was held back");
            program.whileDown(player_,
                              [&](Context context) { fail(trial, request.kept(trial, wasAnswered, context)); });
        }
        fmt::print(
            "{}: {} trials, {} of them killed after the answer; of those at a random moment, {} {} the handling, {} "
            "{} it, {} {} it; {:.1f} ms the whole request, {:.1f} s the trials; {} went wrong\n",
            request.name, trials, answers, landed[0], kPhaseNames[0], landed[1], kPhaseNames[1], landed[2],
            kPhaseNames[2], std::chrono::duration<double, std::milli>(whole).count(),
            std::chrono::duration<double>(std::chrono::steady_clock::now() - trialsStart).count(), failures.size());
        for (const std::string& failure : failures) fmt::print("  {}\n", failure);
        return failures;
    }

    /// Starts the client anew as that build and logs it in to the program, with the players that the request needs.
    void logInTo(ServerProgram& program, std::optional<TargetPlatform> platform = std::nullopt,
                 std::optional<SDKType> store = std::nullopt) {
        settings.serverListHost = program.httpAddress();
        settings.trustRootPem = devserver::Identity::in(programFolder.path()).certificatePem;
        if (platform) settings.platform = *platform;
        if (store) settings.store = *store;
        restart();
        if (auto* sdk = SDK_Delegate(); sdk && sdk->getAccessToken().empty()) {
            runUntil("the store's start", [sdk] { return sdk->getIsInited(); });
            runUntilRaised(*sdk, sdk->EVT_TYPE_LOGIN_SUCCESS, [sdk] { sdk->doLogin(); });
        }
        NetDetector::get().start();
        NetManager::get().addEventListener(NET_LOGIN_SUCC, this, [this] { ++logins; });
        ServerListMgr::get().serverListHandler(
            {.serverList = {{.id = 1, .name = "Program", .ip = "127.0.0.1", .port = program.gamePort()}}});
        NetManager& net = NetManager::get();
        net.init({.uid = kProgramDevice, .isTourist = true, .serverId = 1});
        // Heard at every connection after this one too.
        auto isConnected = std::make_shared<bool>(false);
        net.addEventListener(NET_INIT_COMMUNICTION_COMPLETE, this, [isConnected] { *isConnected = true; });
        net.connect();
        waitForTheProgram("no connection to the program", [isConnected] { return *isConnected; });
        DataRequires::get().load();
        const int before = logins;
        net.loginServer();
        waitForTheProgram("no login to the program", [this, before] { return logins > before; });
        player_ = UserInfo::get().id.number();
    }

    /// Where a second client finds the program.
    static SecondClientServer addressOf(const ServerProgram& program) {
        const devserver::Identity identity = devserver::Identity::in(program.folder());
        return {.gamePort = program.gamePort(),
                .httpAddress = program.httpAddress(),
                .certificatePem = identity.certificatePem,
                .updateKeyPem = identity.updateKeys.publicPem};
    }

    /// Another player of the program, made by a login as the guest of that device on a connection of its own.
    protocol::PlayerRecord anotherPlayer(ServerProgram& program, const std::string& device) {
        Owner waiting;
        SocketAdapter connection{devserver::Identity::in(programFolder.path()).certificatePem};
        bool isSecure = false;
        connection.addEventListener(SocketAdapter::NET_SOCKET_EVENT, &waiting, [&isSecure](NetCode code) {
            isSecure = isSecure || code == NetCode::NET_CODE_INIT_ENCRYPTION;
        });
        connection.connect("127.0.0.1", program.gamePort(), {&waiting, [&connection](bool isConnected) {
                                                                 if (isConnected) connection.check();
                                                             }});
        waitForTheProgram("no connection for another player", [&isSecure] { return isSecure; });
        const protocol::LoginWithTourist guest{.uid = device};
        std::optional<ByteArray> reply;
        connection.send(protocol::encodeRequest(guest), static_cast<int>(guest.kOperation.channel),
                        {&waiting, [&reply](ByteArray& bytes) { reply = bytes; }});
        waitForTheProgram("no login of another player", [&reply] { return reply.has_value(); });
        auto answer = protocol::decodeAnswer(guest, *reply);
        return protocol::decode<protocol::PlayerRecord>(answer.reply.record.player);
    }

    /// The client's own guide runs nowhere here, so that the lost connection has it reconnect silently; it saves
    /// the trial's position as a step would. What a player sees of it is asked of a client with its screens and the
    /// game's guide, started anew on the same device once the program is back.
    ProgramRequest guideRequest(ServerProgram& program) {
        struct State {
            int before = 0;
            int position = 0;  ///< What the trial saves.
            int kept = 0;
        };
        auto state = std::make_shared<State>();
        return {
            .name = "guide",
            .operation = protocol::SetGuideStepIndex::kOperation,
            // Read anew each time, as the client that looks at the guide may have saved a position of its own; the
            // trial saves another, so that a save lost shows.
            .before =
                [state](int trial, Context context) {
                    state->before = Player{context}.profile().guideIndex;
                    for (int next = trial; state->position == 0 || state->position == state->before; ++next)
                        state->position = programGuidePositionOf(next);
                },
            .send = [state](int) { return sendAndHear(SetGuideStepIndexCommand{state->position}); },
            .kept = [state](int, bool answered, Context context) -> std::string {
                const int position = std::exchange(state->position, 0);
                const int saved = state->kept = Player{context}.profile().guideIndex;
                if (answered && saved != position)
                    return fmt::format("the server answered step {}, but kept {}", position, saved);
                if (saved != position && saved != state->before) {
                    return fmt::format("the server kept step {}, neither {} nor the step before, {}", saved, position,
                                       state->before);
                }
                return {};
            },
            .shown = [this, &program, state](int) -> std::string {
                std::string shown;
                {
                    SecondClient looking{
                        *this, addressOf(program), kProgramDevice, {.followsTheGuide = resumesTheGuide}};
                    if (looking.playerId() != player_)
                        return fmt::format("the client started anew logged in as {}, not {}", looking.playerId(),
                                           player_);
                    shown = looking.ask("guide?");
                }
                // That login took the player's connection from this client, which the server then told of it.
                logInTo(program);
                if (shown.substr(0, shown.find(' ')) == guideShownAt(state->kept)) return {};
                return fmt::format("the server holds the guide at {}, a client started anew shows \"{}\"", state->kept,
                                   shown);
            },
        };
    }

    ProgramRequest mailRequest(const protocol::PlayerRecord& pal) {
        const auto titleOf = [](int trial) { return fmt::format("Outage {}", trial); };
        const auto titled = [](Context owner, MailBoxIndex box, const std::string& title) {
            int found = 0;
            for (const auto& [id, header] : owner.state<devserver::Mailbox>().of(box)) {
                const auto* letter = std::get_if<protocol::CommonAndSendMailInfo>(&header);
                found += letter && letter->title == title;
            }
            return found;
        };
        /// How often the server filed the trial's mail as sent.
        auto kept = std::make_shared<int>(0);
        return {
            .name = "mail",
            .operation = protocol::SendMail::kOperation,
            .send =
                [titleOf, name = pal.profile.name](int trial) {
                    return sendAndHear(SendMailCommand{{name, titleOf(trial), "Are you there?"}});
                },
            .kept = [titleOf, titled, kept, palId = pal.profile.id.number()](int trial, bool answered,
                                                                             Context context) -> std::string {
                const int received = titled(context.as(palId), MailBoxIndex::Common, titleOf(trial));
                const int sent = titled(context, MailBoxIndex::Sent, titleOf(trial));
                *kept = sent;
                if (received == sent && (received == 1 || (!answered && received == 0))) return {};
                return fmt::format("{}the mail arrived {} times and was filed as sent {} times", answeredIf(answered),
                                   received, sent);
            },
            // The client's sent box, which its mail window lists, holds the mail as often as the server does once the
            // login's list has come.
            .shown = [this, titleOf, kept](int trial) -> std::string {
                if (!hasCome(sendAndHear(GetMailListCommand{}))) return "the mail's list did not come";
                int listed = 0;
                for (const auto& [id, header] : MailManager::get().getMailBoxByIndex(MailBoxIndex::Sent).infos) {
                    const auto* letter = std::get_if<protocol::CommonAndSendMailInfo>(&header);
                    listed += letter && letter->title == titleOf(trial);
                }
                if (listed == *kept) return {};
                return fmt::format("the client lists the mail as sent {} times, the server holds it {} times", listed,
                                   *kept);
            },
        };
    }

    ProgramRequest drawRequest() {
        const auto holdingsOf = [](Context context) { return lotteryHoldingsOf(Player{context}); };
        struct State {
            LotteryHoldings before;
            LotteryHoldings kept;
        };
        auto state = std::make_shared<State>();
        return {
            .name = "draw",
            .operation = protocol::Lottery::kOperation,
            .prepare = [](Context context) { Player{context}.addProps(propSid::kBottleCap, 1000); },
            // Today's free draw is taken, also when a trial falls on a new day.
            .before =
                [state, holdingsOf](int, Context context) {
                    try {
                        Player{context}.claimDayMark(protocol::StateKey::FreeLotteryDay);
                    } catch (const devserver::Refusal&) {
                    }
                    state->before = holdingsOf(context);
                },
            .send = [](int) { return sendAndHear(LotteryCommand{}); },
            .kept = [state, holdingsOf](int, bool answered, Context context) -> std::string {
                state->kept = holdingsOf(context);
                const std::string wrong = judgeDraw(state->before, state->kept, answered);
                return wrong.empty() ? wrong : answeredIf(answered) + wrong;
            },
            .shown = [state](int) -> std::string {
                const std::vector<PropSid> prizes = prizeProps();
                std::string shown = std::to_string(PropsInfoMgr::get().getPlayerPropByID(propSid::kBottleCap));
                std::string kept = std::to_string(state->kept.at(0));
                for (std::size_t index = 0; index < prizes.size(); ++index) {
                    shown += " " + std::to_string(PropsInfoMgr::get().getPlayerPropByID(prizes[index]));
                    kept += " " + std::to_string(state->kept.at(index + 1));
                }
                if (shown == kept) return {};
                return fmt::format("the client's bag reads \"{}\", the server's \"{}\"", shown, kept);
            },
        };
    }

    ProgramRequest settingsRequest() {
        struct State {
            std::uint32_t old = 0;
            std::uint32_t wanted = 0;
        };
        auto state = std::make_shared<State>();
        return {
            .name = "settings",
            .operation = protocol::SetCommon::kOperation,
            // The player turns the switches as the settings page does, and its close sends the word.
            .ready =
                [state](int trial) {
                    SetCommonState& switches = SetStates::get().setCommonState;
                    state->old = switches.getTotalValue();
                    state->wanted = switchesOf(state->old, trial);
                    for (const std::uint32_t bit :
                         {SetCommonState::CLOSE_BACKGROUND_MUSIC, SetCommonState::CLOSE_ATTACK_MINE,
                          SetCommonState::CLOSE_BUILD_FAST}) {
                        switches.setClosedValue((state->wanted & bit) != 0, bit);
                    }
                },
            .send = [](int) { return sendAndHear(SetCommonCommand{}); },
            .kept = [state](int, bool answered, Context context) -> std::string {
                const auto word =
                    static_cast<std::uint32_t>(Player{context}.states().get(protocol::StateKey::CommonSwitches));
                if (word == state->wanted || (!answered && word == state->old)) return {};
                return fmt::format(
                    "{}the switches on the server are {}, not {}", answeredIf(answered), word,
                    answered ? std::to_string(state->wanted) : fmt::format("{} or {}", state->old, state->wanted));
            },
            // The client keeps the switches until the server has taken them, and sends them again.
            .shown = [this, state](int) -> std::string {
                if (!hasCome([] { return SetStates::get().unsentKeys().empty(); }))
                    return "the client did not send the switches again";
                const std::uint32_t word = SetStates::get().setCommonState.getTotalValue();
                if (word == state->wanted) return {};
                return fmt::format("the client shows the switches {}, not {}", word, state->wanted);
            },
        };
    }

    ProgramRequest donationRequest(const protocol::PlayerRecord& ally) {
        struct State {
            std::int64_t gems = 0;
            std::int64_t contribution = 0;
            std::int64_t kept = 0;
        };
        auto state = std::make_shared<State>();
        return {
            .name = "donation",
            .operation = protocol::ScienceDonate::kOperation,
            .prepare =
                [allyId = ally.profile.id.number()](Context context) {
                    const auto alliance = devserver::Alliance::found(context, "Survivors");
                    alliance.admit(allyId);
                    alliance.setPost(allyId, AlliancePost::MEMBER);
                    const Player player{context};
                    player.profile().level = 12;
                    player.profile().vipLevel = 3;
                    player.profile().gems = 1'000'000;
                },
            .before =
                [state](int, Context context) {
                    // A new day, so that the day's limit never stops the trials.
                    --context.state<devserver::AllianceCareer>().today.day;
                    state->gems = Player{context}.profile().gems;
                    state->contribution = devserver::AllianceCareer::of(context).totalContribution;
                },
            .ready =
                [this](int) {
                    waitForTheProgram("no answer about the alliance", sendAndHear(GetMyAllianceInfoCommand{}));
                },
            // Diamonds for the first science's gold, as its donation pop-up sends them.
            .send =
                [](int) {
                    return sendAndHear(ScienceDonateCommand{{.scienceSid = 1,
                                                             .resourceType = static_cast<int>(ResourceId::Money),
                                                             .donateType = protocol::DonateType::Diamonds}});
                },
            .kept = [state](int, bool answered, Context context) -> std::string {
                state->kept = Player{context}.profile().gems;
                const std::int64_t spent = state->gems - state->kept;
                const std::int64_t earned =
                    devserver::AllianceCareer::of(context).totalContribution - state->contribution;
                const std::string wrong = judgeDonation(spent, earned, answered);
                return wrong.empty() ? wrong : answeredIf(answered) + wrong;
            },
            .shown = [state](int) -> std::string {
                if (PlayerInstance::get().getDiamond() == state->kept) return {};
                return fmt::format("the client shows {} diamonds, the server holds {}",
                                   PlayerInstance::get().getDiamond(), state->kept);
            },
        };
    }

    /// A pack of the App Store, from the tap to the credit: the store takes the payment, the client keeps its receipt
    /// and sends it until the server has answered it, and the server credits it once.
    ProgramRequest purchaseRequest() {
        struct State {
            std::int64_t gems = 0;
            const std::int64_t pack = firstPackGems(devserver::PriceList::AppStore);
        };
        auto state = std::make_shared<State>();
        return {
            .name = "purchase",
            .operation = protocol::PayGoods::kOperation,
            .platform = TargetPlatform::Ios,
            // Every pack has had its first purchase, whose bonus would make the first trial gain more than a pack.
            .prepare =
                [](Context context) {
                    Player{context}.states().setBits(protocol::StateKey::FirstPurchases, ~0U, true);
                },
            .ready =
                [this, state](int trial) {
                    if (trial == 0) {
                        const std::size_t opened = feedback.storeViews.size();
                        VipManager::enterIapWindow();
                        waitForTheProgram("no store", [&] { return feedback.storeViews.size() > opened; });
                    }
                    state->gems = PlayerInstance::get().getDiamond();
                },
            .send =
                [this](int) {
                    const std::size_t awards = feedback.awards.size();
                    IAPMgr::get().pay(GoodsManager::get().getSortGoodsList().front());
                    return std::function<bool()>{[this, awards] { return feedback.awards.size() > awards; }};
                },
            .kept = [state](int, bool answered, Context context) -> std::string {
                const std::int64_t gained = Player{context}.profile().gems - state->gems;
                if (gained == state->pack || (!answered && gained == 0)) return {};
                return fmt::format("{}{} diamonds were credited, where a pack is {}", answeredIf(answered), gained,
                                   state->pack);
            },
            // Paid, and so credited once in the end, whenever the kill came.
            .shown = [this, state](int) -> std::string {
                if (!hasCome([] {
                        return DataStorage::getIapReceipts(UserInfo::get().id).empty() &&
                               Cashier::get().unfinishedCount() == 0;
                    })) {
                    return "the purchase is still unfinished";
                }
                const std::int64_t gained = PlayerInstance::get().getDiamond() - state->gems;
                if (gained == state->pack) return {};
                return fmt::format("the purchase credited {} diamonds in the end, where a pack is {}", gained,
                                   state->pack);
            },
        };
    }

    /// A pack paid in a build whose store tells the game server by a notice of its own: the harness is the store,
    /// whose notice the program credits and pushes to the client. The store sends a notice again after every kill of
    /// the program, as it has not seen it accepted or may have lost the acceptance, and it is credited once.
    ProgramRequest noticeRequest(ServerProgram& program) {
        static constexpr std::string_view kPaidProduct = "morvask.android.diamonds1";
        struct State {
            std::int64_t gems = 0;
            const std::int64_t pack = packGems(kPaidProduct);
            std::int64_t gained = 0;
        };
        auto state = std::make_shared<State>();
        const auto noticeOf = [this](int trial) {
            return stand_in::Payment{fmt::format("killed{}", trial), std::string{kPaidProduct},
                                     fmt::format("127.0.0.1:1|{}", player_)};
        };
        // True once the program has accepted it.
        const auto post = [this, address = program.httpAddress()](const stand_in::Payment& notice) {
            auto isAccepted = std::make_shared<bool>(false);
            HttpClient::get().send(
                {.url = address + std::string{stand_in::kPaymentPath},
                 .onText = Callback<const std::string&>::unowned([isAccepted] { *isAccepted = true; }),
                 .jsonBody = notice.toJson().dump()});
            return std::function<bool()>{[isAccepted] { return *isAccepted; }};
        };
        return {
            .name = "notice",
            .webPath = std::string{stand_in::kPaymentPath},
            .platform = TargetPlatform::Android,
            .store = SDKType::PLATFORM_UC,
            // Every pack has had its first purchase, whose bonus would make the first trial gain more than a pack.
            .prepare =
                [](Context context) {
                    Player{context}.states().setBits(protocol::StateKey::FirstPurchases, ~0U, true);
                },
            .ready = [state](int) { state->gems = PlayerInstance::get().getDiamond(); },
            .send = [noticeOf, post](int trial) { return post(noticeOf(trial)); },
            .kept = [state](int, bool answered, Context context) -> std::string {
                state->gained = Player{context}.profile().gems - state->gems;
                if (state->gained == state->pack || (!answered && state->gained == 0)) return {};
                return fmt::format("{}{} diamonds were credited, where a pack is {}", answeredIf(answered),
                                   state->gained, state->pack);
            },
            // The store's notice once more: the pack is then credited, once, and the client shows it.
            .shown = [this, state, noticeOf, post](int trial) -> std::string {
                if (!hasCome(post(noticeOf(trial)))) return "the program did not accept the notice sent again";
                const std::int64_t due = state->gems + state->pack;
                hasCome([due] { return PlayerInstance::get().getDiamond() >= due; });
                // Time for a second credit's push to come.
                for (int frames = 0; frames < 20; ++frames) {
                    step();
                    std::this_thread::sleep_for(std::chrono::milliseconds{2});
                }
                const std::int64_t gained = PlayerInstance::get().getDiamond() - state->gems;
                if (gained == state->pack) return {};
                return fmt::format("the notice sent again left the client {} diamonds richer, where a pack is {}",
                                   gained, state->pack);
            },
        };
    }

    /// Logs in to the program with a friend and ally of the player's there, and runs the trials of that request.
    std::vector<std::string> tryKilling(const std::string& name, int trials,
                                        const std::vector<std::string>& faults = {}) {
        ServerProgram program{programFolder.path()};
        const std::map<std::string, std::function<ProgramRequest()>> requests{
            {"guide", [&] { return guideRequest(program); }},
            {"mail", [&] { return mailRequest(anotherPlayer(program, "pal")); }},
            {"draw", [this] { return drawRequest(); }},
            {"settings", [this] { return settingsRequest(); }},
            {"donation", [&] { return donationRequest(anotherPlayer(program, "ally")); }},
            {"purchase", [this] { return purchaseRequest(); }},
            {"notice", [&] { return noticeRequest(program); }},
        };
        const ProgramRequest request = requests.at(name)();
        logInTo(program, request.platform, request.store);
        return killDuringRequests(program, request, trials, faults);
    }

    TempFolder programFolder;
    /// The client started anew to look at the guide runs it as the game does; a test of the check turns it off.
    bool resumesTheGuide = true;

private:
    /// The program answers in real time, so the frames wait for it as they would on a device. False when it does
    /// not come within the patience.
    bool hasCome(const std::function<bool()>& isDone) {
        for (const auto start = std::chrono::steady_clock::now(); !isDone();) {
            if (std::chrono::steady_clock::now() - start > kPatience) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        return true;
    }
    void waitForTheProgram(const char* what, const std::function<bool()>& isDone) {
        if (!hasCome(isDone)) throw std::runtime_error{what};
    }

    devserver::Id player_ = 0;
};

const std::array kProgramRequests{"guide", "mail", "draw", "settings", "donation", "purchase", "notice"};

class KilledProgramDuring : public KilledProgram, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, KilledProgramDuring, testing::ValuesIn(kProgramRequests),
                         [](const auto& info) { return std::string{info.param}; });

TEST_P(KilledProgramDuring, ARequestLosesNothingThatTheServerAnswered) {
    EXPECT_THAT(tryKilling(GetParam(), std::max(8, trialsOfEach())), testing::IsEmpty());
}

// The trials must catch the faults that they exist for.

TEST_P(KilledProgramDuring, ARequestFailsWhenTheServerAnswersBeforeItHasStored) {
    // The first trial is killed the moment its answer has come, which is not on the disk.
    EXPECT_THAT(tryKilling(GetParam(), 1, {"--deliberate-fault", "stores-late"}),
                testing::Contains(testing::StartsWith(fmt::format("{} trial 0: the server answered", GetParam()))));
}

TEST_F(KilledProgram, AClientThatDoesNotResumeTheGuideFailsTheGuidesTrial) {
    resumesTheGuide = false;
    EXPECT_THAT(tryKilling("guide", 1), testing::Contains(testing::HasSubstr("a client started anew shows \"none\"")));
}

TEST_F(KilledProgram, AProgramThatCreditsAReceiptAgainFailsThePurchase) {
    // The third is killed once the server has credited the receipt and before the client has heard, which sends it
    // again after its new login.
    EXPECT_THAT(tryKilling("purchase", 3, {"--deliberate-fault", "credits-again"}),
                testing::Contains(testing::StartsWith("purchase trial 2: the purchase credited")));
}

TEST_F(KilledProgram, AProgramThatCreditsANoticeAgainFailsThePurchase) {
    // The store sends the answered notice again once the program is back.
    EXPECT_THAT(tryKilling("notice", 1, {"--deliberate-fault", "credits-again"}),
                testing::Contains(testing::StartsWith("notice trial 0: the notice sent again left the client")));
}

}  // namespace
}  // namespace morvask::test
