#pragma once

/// The keys of the chat's texts that other features show.
namespace morvask::texts::social {

inline constexpr char kEmptyMessage[] = "uc154";
inline constexpr char kWaitBeforeSending[] = "uc156";
inline constexpr char kNoRecipient[] = "uc158";
inline constexpr char kToOneself[] = "uc390";

}  // namespace morvask::texts::social
