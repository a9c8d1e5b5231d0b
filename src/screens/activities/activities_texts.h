#pragma once

/// The keys of the texts that the activity screens show from their code.
namespace morvask::texts::activities {

inline constexpr char kHubTitle[] = "uc806";
inline constexpr char kActivitiesTab[] = "uc428";
inline constexpr char kNoticesTab[] = "uc429";
/// #1: the time left, as hours:minutes:seconds.
inline constexpr char kTimeLeft[] = "uc768";
/// #1: the activity's name.
inline constexpr char kActivityName[] = "uc276";

inline constexpr char kNoticeTitle[] = "uc963";
inline constexpr char kNoticeTime[] = "uc871";
inline constexpr char kReaderTitle[] = "uc872";
inline constexpr char kReaderHeading[] = "uc945";

}  // namespace morvask::texts::activities
