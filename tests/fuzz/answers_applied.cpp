#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "fuzz/logged_in.h"
#include "game/accessory/accessory_requests.h"
#include "game/activities/activity_manager.h"
#include "game/activities/dynamic_requests.h"
#include "game/activities/fixed_requests.h"
#include "game/aircraft/aircraft_requests.h"
#include "game/alliance/alliance_requests.h"
#include "game/announce/announce_requests.h"
#include "game/arena/arena_requests.h"
#include "game/buildings/building_requests.h"
#include "game/campaign/campaign_requests.h"
#include "game/chat/chat_requests.h"
#include "game/formation/formation_requests.h"
#include "game/guide/guide_requests.h"
#include "game/honour/honour_requests.h"
#include "game/mail/mail_requests.h"
#include "game/player/profile_requests.h"
#include "game/production/production_requests.h"
#include "game/props/prop_requests.h"
#include "game/rank/rank_manager.h"
#include "game/research/research_requests.h"
#include "game/share/share_requests.h"
#include "game/social/social_requests.h"
#include "game/states/settings_requests.h"
#include "game/store/store_requests.h"
#include "game/strengthening/strengthening_requests.h"
#include "game/supply/supply_requests.h"
#include "game/tasks/task_requests.h"
#include "game/world/world_collection_store.h"
#include "game/world/world_requests.h"
#include "rules/props/prop_table.h"
#include "support/mirror_facts.h"

namespace morvask::fuzz {
namespace {

/// An activity's command is made from the activity that its request names, which the game holds by its number; the
/// requests of all activities of a kind look the same.
template <class Command>
struct OfActivity : std::false_type {};
template <class Info>
struct OfActivity<GetDynamicDataCommand<Info>> : std::true_type {
    using Activity = Info;
    static GetDynamicDataCommand<Info> make(Info& activity, const typename GetDynamicDataCommand<Info>::Request&) {
        return GetDynamicDataCommand<Info>{activity};
    }
};
template <class Info>
struct OfActivity<JoinDynamicCommand<Info, protocol::ActivityChoice>> : std::true_type {
    using Activity = Info;
    using Command = JoinDynamicCommand<Info, protocol::ActivityChoice>;
    static Command make(Info& activity, const typename Command::Request& request) {
        return Command{activity, static_cast<const protocol::ActivityChoice&>(request)};
    }
};

/// A time-limited offer's purchase: the reply does not say what was bought, and the request names only the goods, so
/// what the player is given is left empty.
template <>
struct OfActivity<JoinDynamicCommand<TimeLimitBuyInfo, TimeLimitBuyInfo::Purchase>> : std::true_type {
    using Activity = TimeLimitBuyInfo;
    using Command = JoinDynamicCommand<TimeLimitBuyInfo, TimeLimitBuyInfo::Purchase>;
    static Command make(TimeLimitBuyInfo& activity, const Command::Request& request) {
        return Command{activity, {static_cast<const protocol::ActivityChoice&>(request), {}}};
    }
};

/// A claim of one award of a series, or of a tier, is made from the number that its request sends.
template <class Command>
concept MadeFromAwardIndex = requires(const typename Command::Request& request) {
    Command{request.awardIndex};
};
template <class Command>
concept MadeFromTier = requires(const typename Command::Request& request) {
    Command{request.tier};
};

/// Commands that their screens make from other arguments than the request: made from placeholders for these, then
/// given the request, their other members left as the placeholders made them.
DeleteMailCommand blank(std::type_identity<DeleteMailCommand>) {
    return {MailBoxIndex::Common, 0};
}
BatchDeleteMailCommand blank(std::type_identity<BatchDeleteMailCommand>) {
    return {MailBoxIndex::Common, {}};
}
DeleteAllMailCommand blank(std::type_identity<DeleteAllMailCommand>) {
    return DeleteAllMailCommand{MailBoxIndex::Common};
}
GetTenMailCommand blank(std::type_identity<GetTenMailCommand>) {
    return {MailBoxIndex::Common, 0};
}
GetSysAwardCommand blank(std::type_identity<GetSysAwardCommand>) {
    return GetSysAwardCommand{0};
}
ReadAnnounceInfoCommand blank(std::type_identity<ReadAnnounceInfoCommand>) {
    return ReadAnnounceInfoCommand{0};
}
UsePropCommand blank(std::type_identity<UsePropCommand>) {
    return UsePropCommand{0};
}
BuyPropCommand blank(std::type_identity<BuyPropCommand>) {
    return BuyPropCommand{0};
}
UseAndBuyPropCommand blank(std::type_identity<UseAndBuyPropCommand>) {
    return UseAndBuyPropCommand{0};
}
InstallAccessoryCommand blank(std::type_identity<InstallAccessoryCommand>) {
    return {0, 1, 1};
}
MakeAndInstallAccessoryCommand blank(std::type_identity<MakeAndInstallAccessoryCommand>) {
    return {0, 1, 1};
}
BatchDecomposeAccessoryCommand blank(std::type_identity<BatchDecomposeAccessoryCommand>) {
    return BatchDecomposeAccessoryCommand{QualitySelection{}};
}
SetChairmanCommand blank(std::type_identity<SetChairmanCommand>) {
    return {PlayerId{}, ""};
}
ChangeHeadCommand blank(std::type_identity<ChangeHeadCommand>) {
    return ChangeHeadCommand{0};
}
ChangePlayerNameCommand blank(std::type_identity<ChangePlayerNameCommand>) {
    return {"", 0};
}
SkillLevelUpCommand blank(std::type_identity<SkillLevelUpCommand>) {
    return SkillLevelUpCommand{0};
}
SetGuideStepIndexCommand blank(std::type_identity<SetGuideStepIndexCommand>) {
    return SetGuideStepIndexCommand{0};
}
ExchangeCommand blank(std::type_identity<ExchangeCommand>) {
    return ExchangeCommand{""};
}

ReadMailCommand blank(std::type_identity<ReadMailCommand>) {
    return {MailBoxIndex::Common, 0};
}
WithdrawCommand blank(std::type_identity<WithdrawCommand>) {
    return WithdrawCommand{0};
}
WorldMapFlyCommand blank(std::type_identity<WorldMapFlyCommand>) {
    return {MapCell{}, false};
}
ChangeCityShowTypeCommand blank(std::type_identity<ChangeCityShowTypeCommand>) {
    return ChangeCityShowTypeCommand{0};
}
ConstructCommand blank(std::type_identity<ConstructCommand>) {
    return {BuildingKind{}, 0, false};
}
RecruitCommand blank(std::type_identity<RecruitCommand>) {
    return {0, BuildingId{}, 0};
}
GemsRecruitCommand blank(std::type_identity<GemsRecruitCommand>) {
    return {0, BuildingId{}, 0};
}
RefitCommand blank(std::type_identity<RefitCommand>) {
    return {0, BuildingId{}, 0};
}
SpeedRecruitCommand blank(std::type_identity<SpeedRecruitCommand>) {
    return SpeedRecruitCommand{0};
}
LevelUpTechnologyCommand blank(std::type_identity<LevelUpTechnologyCommand>) {
    return {0, false};
}

template <class Command>
concept MadeBlank = requires {
    blank(std::type_identity<Command>{});
};

/// The item that a shop's goods of this number give: one of the props table's, chosen by the number. The shops' lists
/// come in replies of their own, so none is held when another reply comes.
PropSid itemOfGoods(std::int64_t id) {
    const auto& rows = Prop_temp.rows();
    const auto place = static_cast<std::size_t>(id < 0 ? -id : id) % rows.size();
    return rows[place].propSid;
}

/// Commands that their screens make from a model's item, which the request names: made from that item as the models
/// hold it, or from one made up as the model would hold it.
honour::ExchangeGoodsCommand made(std::type_identity<honour::ExchangeGoodsCommand>,
                                  const protocol::ExchangeHonorGoods& request) {
    return honour::ExchangeGoodsCommand{{.id = request.id, .sid = itemOfGoods(request.id), .num = 1}};
}
alliance::ExchangeGoodsCommand made(std::type_identity<alliance::ExchangeGoodsCommand>,
                                    const protocol::ExchangeAllianceGoods& request) {
    return alliance::ExchangeGoodsCommand{{.id = request.id, .propSid = itemOfGoods(request.id), .propCount = 1}};
}
arena::ExchangeGoodsCommand made(std::type_identity<arena::ExchangeGoodsCommand>,
                                 const protocol::ExchangeArenaGoods& request) {
    return arena::ExchangeGoodsCommand{{.id = request.id, .propSid = itemOfGoods(request.id), .propCount = 1}};
}
/// The diamond pack whose triple bonus the card sets again: the listed one, or one with the mark of its place in the
/// list, as the server numbers them.
UseDoubleRechargePropCommand made(std::type_identity<UseDoubleRechargePropCommand>,
                                  const protocol::UseDoubleRechargeProp& request) {
    GoodsInfo pack;
    pack.sid = request.packSid;
    pack.threeMarkValue = 1U << ((request.packSid - 1) & 31);
    for (const GoodsInfo& listed : GoodsManager::get().getGoodsList()) {
        if (listed.sid == request.packSid) pack = listed;
    }
    UseDoubleRechargePropCommand command{pack};
    command.request = request;
    return command;
}
/// A march or a production order, looked up by the constructor as the screen's tap does.
SpeedCollectCommand made(std::type_identity<SpeedCollectCommand>, const protocol::SpeedCollect& request) {
    return SpeedCollectCommand{request.id};
}
CancleRecruitCommand made(std::type_identity<CancleRecruitCommand>, const protocol::CancelRecruit& request) {
    return CancleRecruitCommand{request.queueId};
}

template <class Command>
concept MadeFromItem = requires(const typename Command::Request& request) {
    made(std::type_identity<Command>{}, request);
};

template <class Command>
auto* activityOf(const typename Command::Request& request) {
    return ActivityManager::get().getActInfoBySid<typename OfActivity<Command>::Activity>(request.sid);
}

/// The command as the game makes it from its request. One that takes a model's item (a shop's goods, a diamond pack)
/// for more than its request is made from the item that the request names, or from the request alone, its other
/// members left as they start; those that take a model's record whole (a building to upgrade, a queue's order to
/// speed up) are left out.
template <class Command>
constexpr bool kMadeFromRequest =
    OfActivity<Command>::value || std::is_constructible_v<Command, typename Command::Request> ||
    MadeFromAwardIndex<Command> || MadeFromTier<Command> || MadeBlank<Command> || MadeFromItem<Command> ||
    std::is_same_v<Command, PayGoodsCommand> || std::is_default_constructible_v<Command>;

template <class Command>
Command commandFor(typename Command::Request request) {
    if constexpr (OfActivity<Command>::value) {
        return OfActivity<Command>::make(*activityOf<Command>(request), request);
    } else if constexpr (std::is_constructible_v<Command, typename Command::Request>) {
        return Command{std::move(request)};
    } else if constexpr (MadeFromAwardIndex<Command>) {
        return Command{request.awardIndex};
    } else if constexpr (MadeFromTier<Command>) {
        return Command{request.tier};
    } else if constexpr (MadeFromItem<Command>) {
        return made(std::type_identity<Command>{}, request);
    } else if constexpr (MadeBlank<Command>) {
        Command command = blank(std::type_identity<Command>{});
        command.request = std::move(request);
        return command;
    } else if constexpr (std::is_same_v<Command, PayGoodsCommand>) {
        // The receipt that the device keeps for the purchase is the one the request hands in.
        return PayGoodsCommand{IapReceipt{.verifyInfo = request.verifyInfo}};
    } else {
        Command command;
        command.request = std::move(request);
        return command;
    }
}

/// The models that the random games compare against a fresh login, and what the windows fetched that they compare
/// against a fetch anew: the alliance's contributions, donations and science points, the arena's ranks and fights, the
/// mailboxes' headers and bodies, the goods of the store and of the shops.
struct Models {
    test::Mirror held = test::Mirror::take();
    test::Mirror fetched = test::Mirror::takeFetched();
};

/// A reply that the request layer refuses, its decoding or its applying ended by what it threw, leaves the models as
/// they were before it came, as far as the random games compare them: one half applied is lost or corrupted, and
/// aborts.
void expectUnchanged(std::string_view command, const Models& before) {
    const Models after;
    std::vector<std::string> differences = before.held.differencesTo(after.held, {});
    std::ranges::move(before.fetched.differencesTo(after.fetched, {}), std::back_inserter(differences));
    if (differences.empty()) return;
    std::fprintf(stderr, "a refused reply to %.*s changed the models:\n", static_cast<int>(command.size()),
                 command.data());
    for (const std::string& difference : differences) std::fprintf(stderr, "  %s\n", difference.c_str());
    std::abort();
}

/// The reply as the request layer hands it on: decoded, applied to the models, then completed. The layer catches what
/// the decoding or the applying throws and tells the player that the reply was unreadable; a reply that decodes but
/// is not applied is told once, and must have changed nothing. One that does not decode is refused before any of it
/// is applied, so the models are taken only for a reply that decodes.
template <class Command>
void applyReply(ByteArray& request, ByteArray& reply) {
    using Request = typename Command::Request;
    constexpr protocol::Operation kOperation = Request::kOperation;
    if (kOperation.type && request.readUnsignedByte() != *kOperation.type) return;
    Command command = commandFor<Command>(protocol::decode<Request>(request));
    // Read as the command reads it, since a request may decide the layout of its reply.
    bool isWhole = true;
    try {
        ByteArray copy = reply;
        protocol::decodeAnswer(command.request, copy);
    } catch (const DecodeError&) {
        isWhole = false;
    }
    detail::PendingCommand<Command> pending{std::move(command), {}, {}};
    std::optional<Models> before;
    if (isWhole) before.emplace();
    try {
        pending.receive(reply);
    } catch (const std::exception& error) {
        if (isWhole) noteOnce(typeid(Command).name(), error.what());
        pending.undecodable();
        pending.ended(Ending::Undecodable);
        if (before) expectUnchanged(typeid(Command).name(), *before);
        return;
    }
    pending.ended(pending.complete());
}

template <class Command>
bool isFor(int channel, const ByteArray& request) {
    constexpr protocol::Operation kOperation = Command::Request::kOperation;
    if (static_cast<int>(kOperation.channel) != channel) return false;
    if (kOperation.type && (request.remaining() == 0 || request.bytes()[request.getPosition()] != *kOperation.type))
        return false;
    if constexpr (OfActivity<Command>::value) {
        ByteArray fields = request;
        if (kOperation.type) fields.readUnsignedByte();
        try {
            return activityOf<Command>(protocol::decode<typename Command::Request>(fields)) != nullptr;
        } catch (const DecodeError&) {
            return false;
        }
    }
    return true;
}

template <class... Commands>
void answers(int channel, ByteArray& request, ByteArray& reply) {
    static_assert((kMadeFromRequest<Commands> && ...));
    bool taken = false;
    ((!taken && isFor<Commands>(channel, request) ? (taken = true, applyReply<Commands>(request, reply)) : void()),
     ...);
}

}  // namespace

void answersApplied(Bytes input) {
    if (input.size() < 4) return;
    const int channel = input[0] << 8 | input[1];
    const std::size_t length = std::min<std::size_t>(input[2] << 8 | input[3], input.size() - 4);
    ByteArray request{input.subspan(4, length)};
    ByteArray reply{input.subspan(4 + length)};
    enterLoggedInWithEveryItem();
    answers<
        // The accessories.
        UnloadAccessoryCommand, LevelUpAccessoryCommand, ReformAccessoryCommand, DecomposeAccessoryCommand,
        DecomposeBluePrintCommand, ExchangeBluePrintCommand, MakeAccessoryCommand, AccessoryDrawCardCommand,
        InstallAccessoryCommand, MakeAndInstallAccessoryCommand, BatchDecomposeAccessoryCommand,
        // The shops' exchanges, each made from the goods that its request names.
        honour::ExchangeGoodsCommand, alliance::ExchangeGoodsCommand, arena::ExchangeGoodsCommand,
        // The activities: the events of the hub, each made from the activity that its request names, and the offers
        // that are always there.
        GetDynamicDataCommand<BigWheelInfo>, GetDynamicDataCommand<DrawDiamondInfo>,
        GetDynamicDataCommand<TimeLimitBuyInfo>, GetDynamicDataCommand<RechargeInfo>,
        GetDynamicDataCommand<GameOfWarInfo>, GetDynamicDataCommand<CollectResourceInfo>,
        GetDynamicDataCommand<ArmsRaceInfo>, JoinDynamicCommand<BigWheelInfo, protocol::ActivityChoice>,
        JoinDynamicCommand<DrawDiamondInfo, protocol::ActivityChoice>,
        JoinDynamicCommand<TimeLimitBuyInfo, TimeLimitBuyInfo::Purchase>,
        JoinDynamicCommand<RechargeInfo, protocol::ActivityChoice>,
        JoinDynamicCommand<GameOfWarInfo, protocol::ActivityChoice>,
        JoinDynamicCommand<CollectResourceInfo, protocol::ActivityChoice>,
        JoinDynamicCommand<ArmsRaceInfo, protocol::ActivityChoice>, DailyAttendanceCommand, ContinueAttendanceCommand,
        GetOpenServerAwardCommand, GetGradePackageAwardCommand, BuyGrowthPlanCommand, GetGrowthPlanAwardCommand,
        CheckFirstRechargeCommand, GetFirstRechargeCommand, BuyBottleCapCommand, LotteryCommand,
        CheckMysteriousGiftCommand, GetMysteriousGiftCommand, CheckReinforceCommand, GetReinforceCommand,
        // The alliance.
        GetMyAllianceInfoCommand, GetAlliacneMemberListCommand, CreateAllianceCommand, SetAlliacneInfoCommand,
        ExitAllianceCommand, DismissAllianceCommand, SendAllianceMailCommand, GetAllianceAwardCommand,
        GetAllianceRankListCommand, SearchAllianceCommand, GetAllianceDetailCommand, GetAllianceMoreDetailCommand,
        AddFriendAllianceCommand, DeleteFriendAllianceCommand, AddEnemyAllianceCommand, DeleteEnemyAllianceCommand,
        ApplyJoinAllianceCommand, CancelApplyJoinAllianceCommand, GetApplyListCommand, AcceptApplyCommand,
        RefuseApplyCommand, RefuseAllApplyCommand, SendAllianceInviteCommand, GetAllianceInviteListCommand,
        AcceptAllianceInviteCommand, RefuseAllianceInviteCommand, SetViceChairmanCommand, KickOutMemberCommand,
        GetAllianceScienceInfoCommand, ScienceDonateCommand, SetAllianceDonateNotiCommand, GetAllianceShopInfoCommand,
        SetChairmanCommand,
        // The arena.
        GetArenaInfoCommand, GetArenaTeamCommand, SaveArenaTeamCommand, ChallengeCommand, GetChallengeRecordListCommand,
        GetChallengeFightReportCommand, BuyChallengePointCommand, ClearArenaFailCooldownCommand,
        AreanChallengeFightPlayBackCommand, GetArenaRankListCommand, GetIntegralShopInfoCommand,
        GetArenaRankAwardCommand,
        // Chat, mail, friends and the notices.
        GetAllWorldChatCommand, WorldChatCommand, GroupChatCommand, PrivateChatCommand, ShareReportCommand,
        GetMailListCommand, SendMailCommand, PlayBackCommand, PlayBackOtherCommand, ReadOtherReportCommand,
        SendRankCommand, CheckChatInfoCommand, AddFriendCommand, DeleteFriendCommand, AddBlackListCommand,
        DeleteBlackListCommand, FaceBookShareCommand, GetAnnounceInfoCommand, DeleteMailCommand, BatchDeleteMailCommand,
        DeleteAllMailCommand, GetTenMailCommand, GetSysAwardCommand, ReadAnnounceInfoCommand,
        // The profile, the guide and the tasks.
        honour::ChecklGetMedalCommand, honour::GetMedalCommand, honour::UpgradeSeniorDLevelCommand,
        honour::GetGoodsInfoCommand, DominanceLevelUpCommand, SkillResetCommand, BuyEnergyCommand, ReputationAddCommand,
        BuyReputationCommand, SetPayTipCommand, SetNoticeCommand, SetCommonCommand, FinishTaskCommand, GetTaskCommand,
        StartDailyTaskCommand, FinishDailyTaskCommand, FreshDailyTaskCommand, SpeedDailyTaskCommand, ChangeHeadCommand,
        ChangePlayerNameCommand, SkillLevelUpCommand, SetGuideStepIndexCommand, ExchangeCommand,
        ChangeCityShowTypeCommand,
        // The store.
        GetGoodsListInfoCommand<ChannelIds::PAY_PORT>, GetGoodsListInfoCommand<ChannelIds::PAY_PORT_TAVRIX>,
        GetNewRechargeCommand, PayGoodsCommand, UsePropCommand, BuyPropCommand, UseAndBuyPropCommand,
        UseDoubleRechargePropCommand,
        // The base.
        RepairAllArmyCommand, RepairSingleArmyCommand, SetDefenceCommand, BuyBuildingQueueCommand,
        SendBuildQueueCommand, GetChapterFightDataCommand, GetChapterAwardCommand, SetFormationCommand,
        SetDefalutFormationCommand, SendAircraftQueueCommand, SendScienceQueueCommand, StrengthUpgradeAttrCommand,
        GetTransInfoCommand, ChallengeTransCommand, ChallengeSupplyLineCommand, ResetSupplyLineCommand,
        ConstructCommand, RecruitCommand, GemsRecruitCommand, RefitCommand, SpeedRecruitCommand, CancleRecruitCommand,
        LevelUpTechnologyCommand, ReadMailCommand,
        // The world.
        WorldMapGetCollectionCommand, WorldMapAddCollectionCommand, WorldMapRemoveCollectionCommand,
        WorldMapModifyCollectionCommand, WorldMapFlyRandomCommand, RevengeCommand, WorldMapFlyCommand, WithdrawCommand,
        SpeedCollectCommand>(channel, request, reply);
    leaveLoggedIn();
}

}  // namespace morvask::fuzz
