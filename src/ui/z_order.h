#pragma once

namespace morvask {

/// The z order of windows on their scene; pop-ups and masks count up from it.
inline constexpr int TOP_ORDER = 1000;
inline constexpr int kPopUpOrder = TOP_ORDER + 100;
inline constexpr int kWaitingTextOrder = TOP_ORDER + 200;
inline constexpr int kGuideMaskOrder = TOP_ORDER + 200;
/// A pop-up that came up under the guide's veil without the guide pointing into it, such as a refusal.
inline constexpr int kGuideDetourOrder = TOP_ORDER + 250;
/// The question whether to skip the guide, above its veil.
inline constexpr int kGuideSkipOrder = TOP_ORDER + 300;
inline constexpr int kWaitingMaskOrder = 99'999;
/// Under the keyboard's text field; a touch on it closes the keyboard.
inline constexpr int kKeyboardMaskOrder = 99'999;
inline constexpr int kLogIconOrder = 99'999;
/// The text fields' input mask, the fight-power band and the diamond-change label.
inline constexpr int kTopmostOrder = 1'000'000;

}  // namespace morvask
