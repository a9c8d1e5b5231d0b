#pragma once

/// The keys of the laboratory's texts that other features show.
namespace morvask::texts::strengthening {

inline constexpr char kPreviousTierNotFull[] = "uc560";

}  // namespace morvask::texts::strengthening
