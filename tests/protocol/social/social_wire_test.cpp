/*
 * Checks the social records in two ways: the static_asserts stop the build when a player's id and
 * an alliance's id can be swapped, and the tests compare requests and decoded records with hex
 * written out by hand. The read helper decodes a record and requires that it used up the whole
 * input, so a field left unread fails the test even when the checked values are right.
 */
#include "protocol/alliance/alliance_messages.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/rank/rank_messages.h"
#include "protocol/social/social_messages.h"
#include "protocol/world/node_info.h"

namespace morvask::test {
namespace {

using namespace protocol;

// An initialiser that does not compile makes the concept false instead of breaking the build,
// which lets the asserts below demand a refusal.
template <class Record, class Value>
concept TakesPlayerId = requires(Value value) {
    Record{.playerId = value};
};
template <class Value>
concept TakesAllianceId = requires(OtherPlayerData card, Value value) {
    card.allianceId = value;
};

// The card holds a player's id and an alliance's: neither is taken for the other.
static_assert(TakesPlayerId<CheckChatInfo, PlayerId>);
static_assert(!TakesPlayerId<CheckChatInfo, AllianceId>);
static_assert(!TakesPlayerId<OtherPlayerData, AllianceId>);
static_assert(TakesAllianceId<AllianceId>);
static_assert(!TakesAllianceId<PlayerId>);

// So do a city on the map, the alliance requests about a player or an alliance, and the alliance lists.
static_assert(!std::is_assignable_v<decltype(NodeInfoPlayer::playerId)&, AllianceId>);
static_assert(!std::is_assignable_v<decltype(NodeInfoPlayer::allianceId)&, PlayerId>);
static_assert(std::is_constructible_v<AcceptApply, PlayerId> && !std::is_constructible_v<AcceptApply, AllianceId>);
static_assert(std::is_constructible_v<ApplyJoinAlliance, AllianceId> &&
              !std::is_constructible_v<ApplyJoinAlliance, PlayerId>);
static_assert(!std::is_assignable_v<decltype(AllianceMemberInfo::id)&, AllianceId>);
static_assert(!std::is_assignable_v<decltype(AllianceRankRow::id)&, PlayerId>);

/// Reads all of the bytes.
template <class Record>
Record read(std::string_view hex) {
    ByteArray bytes = ByteArray::fromHex(hex);
    Record record = decode<Record>(bytes);
    // One more read must throw; a leftover byte would be returned instead.
    EXPECT_THROW(bytes.readUnsignedByte(), DecodeError);
    return record;
}

TEST(SocialWire, RequestsMatchBytesWrittenByHand) {
    // Numbers have the width of their field: 241 is the single byte f1, the science 4 is 0004 and
    // the player -2 is fffffffe. A text is preceded by its length in four bytes.
    const std::pair<ByteArray, std::string_view> cases[] = {
        {encodeRequest(GetMyAllianceInfo{}), "01 00000000"},
        {encodeRequest(GetAllianceRankList{241, true}), "05 f1 01"},
        {encodeRequest(SetChairman{PlayerId{0x102}}), "15 00000102"},
        {encodeRequest(ScienceDonate{4, 3, DonateType::Diamonds}), "19 0004 03 01"},
        {encodeRequest(PrivateChat{"a", "b"}), "05 00000001 61 00000001 62"},
        {encodeRequest(ShareReport{ShareChannel::Alliance, 9, MailBoxIndex::ArenaReports}), "06 01 00000009 04"},
        {encodeRequest(AddBlackList{"b", PlayerId{7}}), "04 00000001 62 00000007"},
        {encodeRequest(CheckChatInfo{PlayerId{-2}}), "01 fffffffe"},
        {encodeRequest(SendRank{BoardKind::Achieve, 21}), "03 15"},
    };
    for (const auto& [bytes, hex] : cases) EXPECT_EQ(bytes.toHex(), ByteArray::fromHex(hex).toHex());
}

TEST(SocialWire, ChatMessageCarriesItsOptionalParts) {
    // After the text "t" come the battle result 11, the report id 9 and the report type 04.
    const auto report = read<ChatMessage>("00000001 00000002 03 04 02 00000001 6e 05 00000001 74 11 00000009 04 00");
    EXPECT_EQ(report.militaryRank, 5);
    EXPECT_EQ(report.battleResult, 0x11);
    EXPECT_EQ(report.battleReportId, 9);
    EXPECT_EQ(report.fightReportType, MailBoxIndex::ArenaReports);

    // This message has no report part: its empty text is followed by 01, and then by the language
    // list that each read below appends.
    const std::string system = "00000001 00000000 00 ff 01 00000000 00 00000000 01 ";
    const auto translated = read<ChatMessage>(system + "01 13 00000001 78");
    ASSERT_EQ(translated.languageList.size(), 1U);
    EXPECT_EQ(translated.languageList[0].key, 19);
    // A count of ff means no list, not 255 entries.
    EXPECT_TRUE(read<ChatMessage>(system + "ff").languageList.empty());
}

TEST(SocialWire, CardNamesAnAllianceOnlyForAnIdAboveZero) {
    const auto card = read<OtherPlayerData>("05 01 00000000 00000002 00000001 61 00000064 00 00000003");
    EXPECT_EQ(card.allianceId, AllianceId{2});
    EXPECT_EQ(card.allianceName, "a");
    // Without a name, 00000064 follows the id at once. Read as a name's length it would ask for
    // 100 bytes where five are left.
    for (const char* none : {"00000000", "ffffffff"}) {
        const auto without = read<OtherPlayerData>(std::string{"05 01 00000000 "} + none + " 00000064 00 00000003");
        EXPECT_EQ(without.combatEffectiveness, 100) << none;
        EXPECT_EQ(without.allianceName, std::nullopt) << none;
    }
}

TEST(SocialWire, AllianceRecordsKeepTheirOddOrders) {
    EXPECT_EQ(
        read<AllianceMemberInfo>("00000001 07 00000001 61 00000064 00000002 03 00000009 fffffffe").weekContribution,
        -2);
    EXPECT_EQ(read<AllianceApplyInfo>("00000001 00000001 61 07 00000064").level, 7);
    EXPECT_EQ(read<AllianceMoreDetail>("02 0a 14 00000001 61 00000001 62").dec, "b");
    // Five one-byte counts, 0102 as the day's points, then one science: key 0004, 07, and 0020 for
    // 32 points. The list has a single entry, so at(4) finds it by key and not by index.
    const auto info = read<AllianceDonateInfo>("01 02 03 04 05 0102 01 0004 07 0020");
    EXPECT_EQ(info.donations.donateCounts[4], 5);
    EXPECT_EQ(info.donations.todayContributionPoint, 0x102);
    EXPECT_EQ(info.sciences.at(4).sciencePoint, 32);
}

}  // namespace
}  // namespace morvask::test
