#pragma once

/// The keys of the texts that game/research shows from its code.
namespace morvask::texts::research {

inline constexpr char kReachedLv[] = "uc184";

}  // namespace morvask::texts::research
