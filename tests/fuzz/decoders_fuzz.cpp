// Feeds the decoders of outside input; the first byte chooses one. Refusing the input is fine. A crash, a hang, an
// exception of another kind or a sanitizer's report is a fault.

#include <cstdlib>
#include <span>

#include "base/json.h"
#include "protocol/accessory/accessory_messages.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "protocol/alliance/alliance_messages.h"
#include "protocol/arena/arena_messages.h"
#include "protocol/battle/fight_init_data.h"
#include "protocol/campaign/campaign_messages.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/frame.h"
#include "protocol/login/login.h"
#include "protocol/mail/mail_messages.h"
#include "protocol/player/player_pushes.h"
#include "protocol/player/player_record.h"
#include "protocol/store/store_messages.h"
#include "protocol/world/march_messages.h"
#include "protocol/world/world_messages.h"
#include "services/serialization.h"
#include "ui/text/xml_decoder.h"

namespace {

using namespace morvask;
using namespace morvask::protocol;
using Bytes = std::span<const std::uint8_t>;

// The view borrows the fuzzer's buffer and has no terminating zero, so it must not outlive the
// call.
std::string_view asText(Bytes input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// The decoded record is dropped: what counts is whether decoding returns, throws a refusal that
// the entry catches, or fails in another way.
template <class Record>
void record(Bytes input) {
    ByteArray bytes{input};
    decode<Record>(bytes);
}

void frames(Bytes input) {
    FrameReader reader;
    // Cut in two so that a frame can arrive in pieces: five bytes come as two, then three.
    for (const Bytes half : {input.first(input.size() / 2), input.subspan(input.size() / 2)}) {
        reader.append(half);
        // Drained before the second half is appended, so the reader also meets the state of having
        // run dry midway.
        while (reader.next()) {
        }
    }
}

/// Pushes are chosen by the kind that they start with.
template <class... Pushes>
void pushes(Bytes input) {
    ByteArray bytes{input};
    // Reading the kind moves past it, so the chosen push decodes from the third byte on. A kind
    // that matches none decodes nothing.
    const auto kind = static_cast<PushKind>(bytes.readUnsignedShort());
    ((kind == Pushes::kKind ? void(decode<Pushes>(bytes)) : void()), ...);
}

void markup(Bytes input) {
    XMLDecoder::decode(asText(input));
    const MarkupElement escaped = XMLDecoder::decode(XMLDecoder::escape(asText(input)));
    for (const MarkupChild& child : escaped.children) {
        // Looking at the direct children is enough, since a nested element would need a parent
        // element among them.
        if (std::holds_alternative<MarkupElement>(child)) std::abort();
    }
}

void serialisedText(Bytes input) {
    // The second parse reads text that the game's own writer made. The results are not compared.
    str2obj(obj2str(str2obj(asText(input))));
}

void json(Bytes input) {
    Json::parse(asText(input));
}

// The order gives kept inputs their meaning: with eight entries, a first byte of 9 picks index 1,
// the markup. Adding or moving an entry sends old inputs elsewhere.
constexpr void (*kDecoders[])(Bytes) = {
    frames,
    markup,
    serialisedText,
    json,
    record<StoreLoginReply>,
    record<PlayerRecord>,
    record<FightInitData>,
    pushes<AccessoryPush, ActivityListPush, DefenceTroopPush, SingleForcePush, RepairForcePush, ContributionPush,
           AlliancePostPush, AllianceTechPush, JoinedAlliancePush, AllianceChangePush, AllianceRelationsPush,
           ArenaPointPush, ArenaTopNamePush, ChapterBuffPush, WorldChatPush, GroupChatPush, PrivateChatPush,
           RepeatLoginPush, MailPush, GemsPush, DailyStatesPush, NewDayPush, ResourcePush, SkillPointPush, EnergyPush,
           PropPush, AttackedNpcPush, LevelPush, VipPush, BuffPush, PurchaseAwardPush, HonorPush, RevengePush,
           MilitaryRankPush, ThirdPayPush, BattleForcePush, BackForcePush, AddWarningPush, RemoveWarningPush,
           CityShieldPush>};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to choose by, and size - 1 would wrap around.
    if (size == 0) return 0;
    try {
        kDecoders[data[0] % std::size(kDecoders)]({data + 1, size - 1});
    } catch (const DecodeError&) {
    } catch (const JsonError&) {
    }
    // A refused input also returns 0, so libFuzzer may still keep it for its coverage.
    return 0;
}
