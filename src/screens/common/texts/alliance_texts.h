#pragma once

/// The keys of the alliances' texts that other features show.
namespace morvask::texts::alliance {

inline constexpr char kSetRelation[] = "uc465";
inline constexpr char kFriendlyListFull[] = "uc467";
inline constexpr char kHostileListFull[] = "uc468";

}  // namespace morvask::texts::alliance
