#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::login {

inline constexpr char kChooseServer[] = "ug_selServerTitle";

}  // namespace morvask::texts::login
