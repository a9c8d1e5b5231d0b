/*
 * Gives names to the keys that the task screens hand to Language::get(), which returns the text to
 * show.
 */
#pragma once

/// The keys of the texts that the task window shows.
namespace morvask::texts::tasks {

inline constexpr char kTitle[] = "uy115";
inline constexpr char kMainTab[] = "uy52";
inline constexpr char kDailyTab[] = "uy53";

// TaskMainNode stacks its groups in this order, each header only while its group has tasks.
inline constexpr char kRoleGroup[] = "uy55";
inline constexpr char kBaseGroup[] = "uy56";
inline constexpr char kResourceGroup[] = "uy57";
// A row's button reads kGo while its task is unmet and kClaim once it is met; both are set in
// TaskItem::initView().
inline constexpr char kGo[] = "uy58";
inline constexpr char kClaim[] = "uy59";
inline constexpr char kRecommended[] = "uy60";
inline constexpr char kRewards[] = "uy67";
inline constexpr char kYouReceived[] = "uy68";

inline constexpr char kPersonalList[] = "uy156";
inline constexpr char kAllianceList[] = "uy157";
inline constexpr char kStart[] = "uy159";
inline constexpr char kClaimDaily[] = "uy160";
/// With the diamonds.
inline constexpr char kSpendDiamonds[] = "uy161";
inline constexpr char kRefreshDropsRunning[] = "uy162";
inline constexpr char kRefreshDropsFinished[] = "uy163";
inline constexpr char kFreeRefreshIn[] = "uy187";
inline constexpr char kRefresh[] = "uy188";

/// With a duration.
inline constexpr char kDuration[] = "uc172";
/// With a price.
inline constexpr char kPrice[] = "uc102";

}  // namespace morvask::texts::tasks
