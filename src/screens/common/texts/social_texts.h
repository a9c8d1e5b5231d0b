#pragma once

/// The keys of the chat's texts that other features show.
namespace morvask::texts::social {

inline constexpr char kEmptyMessage[] = "uc154";
inline constexpr char kWaitBeforeSending[] = "uc156";
inline constexpr char kNoRecipient[] = "uc158";
inline constexpr char kToOneself[] = "uc390";
inline constexpr char kShare[] = "uc1016";
inline constexpr char kTellFriendsAboutMorvask[] = "uc1017";
inline constexpr char kJoinMeMorvask[] = "ug_share";
inline constexpr char kShareFailed[] = "ug_share_failure";
inline constexpr char kBuildIslandAirBase[] = "ug_share_text";

}  // namespace morvask::texts::social
