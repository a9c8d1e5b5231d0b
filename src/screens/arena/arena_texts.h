/*
 * Names the keys that the arena's windows hand to Language::get, which answers with the text to
 * show; some texts take further values, such as a rank or a time, after the key.
 */
#pragma once

/// The keys of the texts that the arena's screens show.
namespace morvask::texts::arena {

inline constexpr char kArena[] = "ug1299";
inline constexpr char kChallengeTab[] = "ug1300";
inline constexpr char kSquadTab[] = "ug1301";
inline constexpr char kRankingTab[] = "ug1302";
// Toasted when a tab is refused because the arena's base information is not there yet.
inline constexpr char kSetUpSquadFirst[] = "ug1317";

// The squad tab.
inline constexpr char kMaxPower[] = "ug320";
inline constexpr char kEmptySquad[] = "ug327";
inline constexpr char kSave[] = "ug1313";
inline constexpr char kMuchWeaker[] = "ug1314";
inline constexpr char kSquadSaved[] = "ug1315";

// The challenge tab.
inline constexpr char kChallengesLeft[] = "ug1303";
inline constexpr char kRankColumn[] = "ug1304";
inline constexpr char kNameColumn[] = "ug1305";
inline constexpr char kLevelColumn[] = "ug1306";
inline constexpr char kRules[] = "ug1308";
// Takes the integral that ArenaInfoMgr holds.
inline constexpr char kPoints[] = "ug1310";
inline constexpr char kExchange[] = "ug1311";
inline constexpr char kRecords[] = "ug1312";
// Takes the remaining time as text. The result goes into kChallengesLeft as its third value, after
// the challenges left and their limit; that value is empty when no cooldown runs.
inline constexpr char kCooldown[] = "ug1318";
inline constexpr char kClaim[] = "ug1337";
// Takes the rank and is shown for a rank above 0; otherwise kYesterdayUnranked is shown, which
// takes no value.
inline constexpr char kYesterdayRank[] = "ug1338";
inline constexpr char kYesterdayUnranked[] = "ug1339";

// The fight records.
inline constexpr char kRecordsTitle[] = "ug1329";
inline constexpr char kBeatYou[] = "ug1322";
inline constexpr char kYouBeat[] = "ug1323";
inline constexpr char kYouHeldOff[] = "ug1324";
inline constexpr char kYouLostTo[] = "ug1325";
inline constexpr char kRankUp[] = "ug1326";
inline constexpr char kRankDown[] = "ug1327";
inline constexpr char kRankKept[] = "ug1328";
inline constexpr char kSeeReport[] = "uc82";
inline constexpr char kRecordDate[] = "uc78";

// The points shop.
inline constexpr char kShopTitle[] = "ug1340";
inline constexpr char kExchangeGoods[] = "ug1341";
inline constexpr char kGoodsTitle[] = "ug1342";
inline constexpr char kGoodsPrice[] = "ug1343";
inline constexpr char kRankLocked[] = "ug1344";
inline constexpr char kShopPoints[] = "ug1345";
inline constexpr char kTooFewPoints[] = "ug1346";
inline constexpr char kExchanged[] = "ug1347";

// The ranking.
inline constexpr char kLoadMore[] = "ug786";

}  // namespace morvask::texts::arena
