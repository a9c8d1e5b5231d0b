
#include "fuzz/decoders.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/crypto.h"
#include "base/json.h"
#include "base/signed_package.h"
#include "base/stand_in_contract.h"
#include "base/string_utils.h"
#include "base/version.h"
#include "fuzz/logged_in.h"
#include "fuzz/phone.h"
#include "fuzz/shown_text.h"
#include "net/get_server_list_command.h"
#include "platform/archive.h"
#include "platform/byte_records.h"
#include "platform/deployment.h"
#include "platform/key_chain_utils.h"
#include "protocol/accessory/accessory_messages.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/activities/fixed_messages.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "protocol/alliance/alliance_messages.h"
#include "protocol/announce/announce_messages.h"
#include "protocol/arena/arena_messages.h"
#include "protocol/battle/fight_init_data.h"
#include "protocol/buildings/building_messages.h"
#include "protocol/campaign/campaign_messages.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/formation/formation_messages.h"
#include "protocol/frame.h"
#include "protocol/guide/guide_messages.h"
#include "protocol/honour/honour_messages.h"
#include "protocol/login/login.h"
#include "protocol/mail/mail_messages.h"
#include "protocol/message.h"
#include "protocol/player/player_pushes.h"
#include "protocol/player/player_record.h"
#include "protocol/player/profile_messages.h"
#include "protocol/production/production_messages.h"
#include "protocol/props/prop_messages.h"
#include "protocol/rank/rank_messages.h"
#include "protocol/research/research_messages.h"
#include "protocol/share/share_messages.h"
#include "protocol/social/social_messages.h"
#include "protocol/states/settings_messages.h"
#include "protocol/store/store_messages.h"
#include "protocol/strengthening/strengthening_messages.h"
#include "protocol/supply/supply_messages.h"
#include "protocol/tasks/task_messages.h"
#include "protocol/world/bookmark_messages.h"
#include "protocol/world/march_messages.h"
#include "protocol/world/world_messages.h"
#include "rules/battle/battle_simulation.h"
#include "rules/game_cfg.h"
#include "screens/battle/weapons/attack_effect_list.h"
#include "screens/social/chat/chat_line.h"
#include "services/cfg.h"
#include "services/data_storage.h"
#include "services/serialization.h"
#include "services/words_filters.h"
#include "ui/text/xml_decoder.h"

namespace morvask::fuzz {
namespace {

using namespace morvask::protocol;
namespace fs = std::filesystem;

std::string_view asText(Bytes input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

/// The folders of this process's own, in memory where the system offers a folder there: the decoders that touch files
/// write one or more of them for every input, and an update's files are flushed to the disk as the game flushes them.
/// They go when the process ends normally.
struct ScratchRoot {
    fs::path path;
    ScratchRoot() {
        std::error_code error;
        const fs::path memory{"/dev/shm"};
        const fs::path parent = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
        path = parent / ("morvask-fuzz-" + std::to_string(::getpid()));
    }
    ~ScratchRoot() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

void breaks(bool broken) {
    if (broken) std::abort();
}

const fs::path& scratch(std::string_view name) {
    static const ScratchRoot root;
    static std::map<std::string, fs::path, std::less<>> folders;
    auto found = folders.find(name);
    if (found == folders.end()) found = folders.emplace(std::string{name}, root.path / name).first;
    fs::remove_all(found->second);
    fs::create_directories(found->second);
    return found->second;
}

namespace {

template <class Record>
void record(Bytes input) {
    ByteArray bytes{input};
    decode<Record>(bytes);
}

/// A battle's record, as the battle window plays it: the effects of its aircraft are loaded, then it is stepped to its
/// end, every attack coming from a position and landing on positions, its damage and the counts it leaves never
/// below nothing.
void fightInit(Bytes input) {
    ByteArray bytes{input};
    const auto record = decode<FightInitData>(bytes);
    startOffscreen();
    AttackEffectList::getAircraftReses(record);
    BattleSimulation battle{record};
    const auto isPosition = [](int loc) { return loc >= 0 && loc < kBattlePositions; };
    for (auto step = battle.advance(); step != BattleSimulation::Step::End; step = battle.advance()) {
        if (step != BattleSimulation::Step::Attack) continue;
        const AttackRecord& attack = battle.lastAttack();
        breaks(!isPosition(attack.src.loc));
        for (const TargetRecord& target : attack.desList) {
            breaks(!isPosition(target.loc) || target.damage < 0 || target.count < 0);
        }
    }
    breaks(!battle.failureCamp());
}

void frames(Bytes input) {
    FrameReader reader;
    for (const Bytes half : {input.first(input.size() / 2), input.subspan(input.size() / 2)}) {
        reader.append(half);
        while (reader.next()) {
        }
    }
}

/// Pushes are chosen by the kind that they start with.
template <class... Pushes>
void pushes(Bytes input) {
    ByteArray bytes{input};
    const auto kind = static_cast<PushKind>(bytes.readUnsignedShort());
    ((kind == Pushes::kKind ? void(decode<Pushes>(bytes)) : void()), ...);
}

template <class Request>
void answerTo(ByteArray& bytes) {
    decodeAnswer(Request{}, bytes);
}

/// The reply to one of the requests, chosen by the first byte; the state byte leads where the request has one.
template <class... Requests>
void answers(Bytes input) {
    if (input.empty()) return;
    constexpr void (*kEach[])(ByteArray&) = {answerTo<Requests>...};
    ByteArray bytes{input.subspan(1)};
    kEach[input[0] % std::size(kEach)](bytes);
}

bool holdsElements(const MarkupElement& element) {
    for (const MarkupChild& child : element.children) {
        if (std::holds_alternative<MarkupElement>(child)) return true;
    }
    return false;
}

/// Another player's text, escaped, stays text: alone and inside the markup of a line that shows it.
void markup(Bytes input) {
    XMLDecoder::decode(asText(input));
    const std::string escaped = XMLDecoder::escape(asText(input));
    breaks(holdsElements(XMLDecoder::decode(escaped)));
    breaks(XMLDecoder::escape(escaped) != escaped);
    const MarkupElement line = XMLDecoder::decode("<span class='chatName22'>" + escaped + "</span>");
    breaks(line.children.size() != 1 || !std::holds_alternative<MarkupElement>(line.children.front()));
    breaks(holdsElements(std::get<MarkupElement>(line.children.front())));
}

/// Whether the text is whole UTF-8, as the text input and the clipboard hand it over.
bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xe  ? 3
                                   : lead >> 3 == 0x1e ? 4
                                                       : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t next = at + 1; next < at + length; ++next) {
            if ((static_cast<unsigned char>(text[next]) & 0xc0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

/// A chat line as typed: what is sent is escaped and within the limit, and so is a private line's recipient. Bytes
/// that are no UTF-8 cannot be typed; they must only do no harm.
void chatLine(Bytes input) {
    static WordsFilters filters;
    static const bool once = (filters.setWords({"bad", "\xe5\x9d\x8f\xe8\x9b\x8b"}), true);
    (void)once;
    const chat::TypedLine line = chat::prepareLine(asText(input));
    const std::string target = chat::prepareTarget(asText(input));
    if (!isUtf8(asText(input))) return;
    breaks(StringUtils::getCount(line.pending) > GameCfg::CHAT_INPUT_LIMIT);
    breaks(holdsElements(XMLDecoder::decode(line.pending)));
    breaks(StringUtils::getCount(target) > GameCfg::PLAYER_NAME_LIMIT.max);
}

void serialisedText(Bytes input) {
    str2obj(obj2str(str2obj(asText(input))));
}

void json(Bytes input) {
    Json::parse(asText(input));
}

/// The server list's answer, as the start takes it: the newest program's version against this one's, the notice shown
/// as markup, each package's version against the installed one, and a server to connect to.
void serverList(Bytes input) {
    const auto data = GetServerListCommand::readReply(asText(input));
    if (!data) return;
    compareVersion(data->nativeVersion, CFG::NATIVE_VERSION);
    XMLDecoder::decode(data->notice);
    for (const UpdateItem& item : data->updateList) compareVersion(item.sversion, CFG::SCRIPT_VERSION);
    for (const ServerData& server : data->serverList) breaks(server.port < 1 || server.port > 65535);
}

/// A store's receipt or a payment notice: what parses prints back as itself.
void storeReceipt(Bytes input) {
    if (const auto receipt = stand_in::Receipt::parse(asText(input))) {
        const auto again = stand_in::Receipt::parse(receipt->text());
        breaks(!again || again->transactionId != receipt->transactionId || again->productId != receipt->productId);
    }
    try {
        const stand_in::Payment payment = stand_in::Payment::fromJson(Json::parse(asText(input)));
        payment.playerId();
    } catch (const JsonError&) {
    }
}

/// The deployment's settings file, as a player's disk may hold it.
void settingsFile(Bytes input) {
    const fs::path file = scratch("settings") / "settings.json";
    std::ofstream{file, std::ios::binary}.write(reinterpret_cast<const char*>(input.data()),
                                                static_cast<std::streamsize>(input.size()));
    try {
        DeploymentSettings::load(file);
    } catch (const std::runtime_error&) {
    }
}

constexpr PlayerId kPlayer{7};

void writeSwitches() {
    DataStorage::putUnsentSwitches(kPlayer, {{1, 2}});
}

void writeReceipt() {
    DataStorage::addReceipt(kPlayer, {"receipt", "product"});
}

void writeAccount() {
    DataStorage::putUniqueId("device-7");
    DataStorage::putLoginData(LoginData{.uid = "device-7", .isTourist = true, .serverId = 3});
}

void writeAccounts() {
    DataStorage::putHistoryLoginData({{.uid = "a@b.c", .serverId = 1}, {.uid = "device-7", .isTourist = true}});
}

void writeNotifications() {
    DataStorage::putLocalNotificationInfo({{"a", {"a", 1, "text", 2}}});
}

/// Each of the game's records, written once as the game writes it, then read back.
constexpr std::pair<void (*)(), void (*)()> kRecords[] = {
    {[] { DataStorage::putAPPLang(2); }, [] { DataStorage::getAPPLang(); }},
    {[] { DataStorage::putAudioStatus({}); }, [] { DataStorage::getAudioStatus(); }},
    {[] { DataStorage::putAnnounceSrc(kPlayer, 5); }, [] { DataStorage::getAnnounceSrc(kPlayer); }},
    {writeSwitches, [] { DataStorage::getUnsentSwitches(kPlayer); }},
    {writeReceipt, [] { DataStorage::getIapReceipts(kPlayer); }},
    {[] { DataStorage::getIapOrderId(); }, [] { DataStorage::getIapOrderId(); }},
    {writeNotifications, [] { DataStorage::getLocalNotificationInfo(); }},
    // These four live in the key ring, and in files of their own where no ring answers.
    {[] { DataStorage::putUniqueId("device-7"); }, [] { DataStorage::getUniqueId(); }},
    {[] { DataStorage::putTestSwitchData({true}); }, [] { DataStorage::getTestSwitchData(); }},
    {writeAccount, [] { DataStorage::getLoginData(); }},
    {writeAccounts, [] { DataStorage::getHistoryLoginData(); }},
};

/// What the game keeps between runs, after a crash or a full disk left any bytes in one of its records: the first
/// byte chooses the record, the others replace its file (the key ring's files too, as kept where no ring answers).
void storedRecords(Bytes input) {
    if (input.empty()) return;
    const fs::path& folder = scratch("records");
    static std::optional<ByteRecords> records;
    static std::optional<KeyChainUtils> keyChain;
    records.reset();
    keyChain.reset();
    records.emplace(folder);
    keyChain.emplace(nullptr, folder / "key_chain");
    const auto& [write, read] = kRecords[input[0] % std::size(kRecords)];
    write();
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (!entry.is_regular_file()) continue;
        std::ofstream{entry.path(), std::ios::binary | std::ios::trunc}.write(
            reinterpret_cast<const char*>(input.data() + 1), static_cast<std::streamsize>(input.size() - 1));
    }
    read();
}

/// The names of an archive's entries as a zip reader lists them, or none where it cannot open the archive.
std::vector<std::string> entryNames(std::string_view archive) {
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
    if (!source) return {};
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!zip) {
        zip_source_free(source);
        return {};
    }
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &entry) == 0 && (entry.valid & ZIP_STAT_NAME))
            names.emplace_back(entry.name);
    }
    zip_discard(zip);
    return names;
}

/// Whether a path, its dots and slashes taken away, lies inside the folder.
bool liesInside(const fs::path& path, const fs::path& folder) {
    const fs::path normal = path.lexically_normal();
    const fs::path inside = folder.lexically_normal();
    return std::ranges::mismatch(inside, normal).in1 == inside.end();
}

/// An update package: signed, it opens for its version only (an empty archive makes no package); its archive unpacks
/// inside "res/" of its folder, or is refused.
void updatePackage(Bytes input) {
    static const crypto::SigningKeys keys = crypto::makeSigningKeys();
    const std::string archive{asText(input)};
    verifiedArchive(archive, "4.2", keys.publicPem);
    const std::string package = signPackage(archive, "4.2", keys.privatePem);
    const auto opened = verifiedArchive(package, "4.2", keys.publicPem);
    breaks(!archive.empty() && (!opened || *opened != archive));
    breaks(verifiedArchive(package, "4.3", keys.publicPem).has_value());

    const fs::path& folder = scratch("package");
    const UnpackResult unpacked = unpackResources(archive, folder);
    // An entry that leads out of "res/" is never unpacked: the archive is refused at it, unless a write failed before
    // it and ended the unpacking there. Written, it would lie where the walk below never looks.
    for (const std::string& name : entryNames(archive))
        breaks(!liesInside(folder / name, folder / "res") && unpacked == UnpackResult::Done);
    for (auto entry = fs::recursive_directory_iterator{folder}; entry != fs::recursive_directory_iterator{}; ++entry) {
        const fs::path relative = fs::relative(entry->path(), folder);
        breaks(entry->is_symlink());
        breaks(relative.empty() || *relative.begin() != "res");
    }
}

}  // namespace

const std::vector<Decoder>& decoders() {
    static const std::vector<Decoder> all{
        Decoder{"frames", &frames},
        Decoder{"markup", &markup},
        Decoder{"chatLine", &chatLine},
        Decoder{"serialisedText", &serialisedText},
        Decoder{"json", &json},
        Decoder{"loginReply", &record<StoreLoginReply>},
        Decoder{"playerRecord", &record<PlayerRecord>},
        Decoder{"fightInit", &fightInit},
        Decoder{"pushes",
                &pushes<AccessoryPush, ActivityListPush, DefenceTroopPush, SingleForcePush, RepairForcePush,
                        ContributionPush, AlliancePostPush, AllianceTechPush, JoinedAlliancePush, AllianceChangePush,
                        AllianceRelationsPush, ArenaPointPush, ArenaTopNamePush, ChapterBuffPush, WorldChatPush,
                        GroupChatPush, PrivateChatPush, RepeatLoginPush, MailPush, GemsPush, DailyStatesPush,
                        NewDayPush, ResourcePush, SkillPointPush, EnergyPush, PropPush, AttackedNpcPush, LevelPush,
                        VipPush, BuffPush, PurchaseAwardPush, HonorPush, RevengePush, MilitaryRankPush, ThirdPayPush,
                        BattleForcePush, BackForcePush, AddWarningPush, RemoveWarningPush, CityShieldPush>},
        Decoder{"accessoryAnswers",
                &answers<InstallAccessory, UnloadAccessory, LevelUpAccessory, ReformAccessory, DecomposeAccessory,
                         DecomposeBluePrint, ExchangeBluePrint, BatchDecomposeAccessory, MakeAccessory,
                         AccessoryDrawCard, MakeAndInstallAccessory>},
        Decoder{"activityAnswers",
                &answers<GetDynamicData<BigWheelDetail>, GetDynamicData<DrawDiamondDetail>,
                         GetDynamicData<TimeLimitBuyDetail>, GetDynamicData<RechargeDetail>,
                         GetDynamicData<GameOfWarDetail>, GetDynamicData<CollectResourceDetail>,
                         GetDynamicData<ArmsRaceDetail>, JoinDynamic<BigWheelResult>, JoinDynamic<DrawDiamondResult>,
                         JoinDynamic<DiamondsLeft>, JoinDynamic<TierClaim>, JoinDynamic<AwardData>, DailyAttendance,
                         CheckMysteriousGift, GetMysteriousGift, CheckReinforce, GetReinforce, BuyGrowthPlan,
                         BuyBottleCap, Lottery, CheckFirstRecharge, ContinueAttendance, GetGradePackageAward,
                         GetGrowthPlanAward, GetOpenServerAward, GetFirstRecharge>},
        Decoder{"allianceAnswers",
                &answers<RefuseAllApply, GetApplyList, ExitAlliance, GetAllianceInviteList, DismissAlliance,
                         GetAllianceShopInfo, GetAllianceAward, GetAllianceScienceInfo, GetAllianceDetail,
                         ApplyJoinAlliance, CancelApplyJoinAlliance, AcceptAllianceInvite, RefuseAllianceInvite,
                         GetAllianceMoreDetail, AddFriendAlliance, DeleteFriendAlliance, AddEnemyAlliance,
                         DeleteEnemyAlliance, AcceptApply, RefuseApply, SendAllianceInvite, KickOutMember, SetChairman,
                         GetMyAllianceInfo, GetAllianceMemberList, CreateAlliance, SetAllianceInfo, GetAllianceRankList,
                         SetViceChairman, SearchAlliance, ScienceDonate, SendAllianceMail, SetAllianceDonateNoti,
                         ExchangeAllianceGoods>},
        Decoder{
            "arenaAnswers",
            &answers<GetArenaInfo, GetArenaTeam, SaveArenaTeam, ArenaChallenge, GetChallengeRecordList,
                     GetChallengeFightReport, BuyChallengePoint, ClearArenaFailCooldown, ArenaChallengeFightPlayBack,
                     GetArenaRankList, GetIntegralShopInfo, ExchangeArenaGoods, GetArenaRankAward>},
        Decoder{"socialAnswers",
                &answers<GetAllWorldChat, WorldChat, GroupChat, PrivateChat, ShareReport, GetMailList, ReadMail,
                         PlayBack, DeleteMail, SendMail, GetSysAward, PlayBackOther, DeleteAllMail, GetTenMail,
                         ReadOtherReport, BatchDeleteMail, SendRank, CheckChatInfo, AddFriend, AddBlackList,
                         DeleteFriend, DeleteBlackList, FaceBookShare, GetAnnounceInfo, ReadAnnounceInfo>},
        Decoder{
            "profileAnswers",
            &answers<SetGuideStepIndex, GetMedal, UpgradeSeniorDLevel, GetHonorGoods, ExchangeHonorGoods, PreviewMedal,
                     DominanceLevelUp, SkillLevelUp, SkillReset, BuyEnergy, ChangeHead, ReputationAdd, BuyReputation,
                     ChangeCityShowType, ChangePlayerName, ExchangeGiftCode, SetPayTip, SetNotice, SetCommon,
                     FinishTask, StartDailyTask, FinishDailyTask, SpeedDailyTask, GetTask, FreshDailyTask>},
        Decoder{"storeAnswers", &answers<GetGoodsListInfo<ChannelIds::PAY_PORT>,
                                         GetGoodsListInfo<ChannelIds::PAY_PORT_TAVRIX>, GetNewRecharge, GetIapInfo_vivo,
                                         PayGoods, UseDoubleRechargeProp, UseProp, UseAndBuyProp, BuyProp>},
        Decoder{"loginAnswers", &answers<HeartBeat, LoginWithTourist, Login, LoginWith360, LoginWithTavrix, LoginWith1,
                                         LoginWithUC, LoginWithHuaWei, LoginWithVivo, BindingAccount, ChangePassword>},
        Decoder{"baseAnswers",
                &answers<RepairAllArmy, RepairSingleArmy, SetDefence, Upgrade, UpgradeImmediately, SpeedUpgrade,
                         CancelUpgrade, Construct, BuyBuildingQueue, BuildQueueFinished, GetChapterFightData,
                         GetChapterAward, SetFormation, SetDefaultFormation, Recruit, Refit, GemsRecruit, SpeedRecruit,
                         CancelRecruit, AircraftQueueFinished, LevelUpTechnology, ClearTechnologyTime,
                         CancelLevelUpTechnology, ScienceQueueFinished, StrengthUpgradeAttr, GetTransInfo,
                         ChallengeTrans, ChallengeSupplyLine, ResetSupplyLine>},
        Decoder{"worldAnswers",
                &answers<WorldMapGetCollection, WorldMapAddCollection, WorldMapRemoveCollection,
                         WorldMapModifyCollection, SendArmy, Withdraw, SpeedCollect, GetMapNodeBlockData,
                         GetMapNodeListData, WorldMapFly, WorldMapFlyRandom, WorldMapScout, Revenge>},
        Decoder{"storeReceipt", &storeReceipt},
        Decoder{"serverList", &serverList},
        Decoder{"productList", &productList},
        Decoder{"sdkMessage", &sdkMessage},
        Decoder{"settingsFile", &settingsFile},
        Decoder{"storedRecords", &storedRecords},
        Decoder{"updatePackage", &updatePackage},
        Decoder{"textLayout", &textLayout},
        Decoder{"chatRow", &chatRow},
        Decoder{"pushesApplied", &pushesApplied, &enterLoggedIn},
        Decoder{"answersApplied", &answersApplied, &enterLoggedIn},
        Decoder{"playerRecordApplied", &playerRecordApplied, &enterLoggedIn},
        Decoder{"guideResumed", &guideResumed, &enterLoggedIn},
        Decoder{"settingsApplied", &settingsApplied, &enterLoggedIn},
    };
    // The decoder that MORVASK_FUZZ_DECODER names makes what it needs here, before the fuzzer's first input and so
    // outside the time limit of each input.
    static const bool prepared = [] {
        const char* chosen = std::getenv("MORVASK_FUZZ_DECODER");
        for (const Decoder& decoder : all) {
            if (chosen && decoder.name == chosen && decoder.prepare) decoder.prepare();
        }
        return true;
    }();
    (void)prepared;
    return all;
}

void feed(const Decoder& decoder, Bytes input) {
    try {
        decoder.feed(input);
    } catch (const DecodeError&) {
    } catch (const JsonError&) {
    }
}

}  // namespace morvask::fuzz
