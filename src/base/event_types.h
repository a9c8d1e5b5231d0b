#pragma once

#include "base/event.h"

/// The events of CommonBroadcast that several layers share. Those of the connection, the windows and the battle stand
/// beside the types they carry.
namespace morvask {

/// The keys that the game tells apart. On the desktop Escape is the back key.
enum class KeyCode { Other, Back };

inline constexpr Event<KeyCode> EVT_TYPE_KEY_PRESSED{"evt_type_key_pressed"};
inline constexpr Event<KeyCode> EVT_TYPE_KEY_RELEASED{"evt_type_key_released"};

inline constexpr Event<> APP_2_BACKGROUND{"app_2_background"};
inline constexpr Event<> APP_2_FOREGROUND{"app_2_foreground"};
/// The phone's side ends the application.
inline constexpr Event<> APP_QUIT{"app_quit"};

/// The device's stored AudioStatus has taken the player's switches.
inline constexpr Event<> EVT_TYPE_AUDIO_STATE{"evt_type_audio_state"};

/// The home page scene has entered.
inline constexpr Event<> MAINSCENE_ENTER{"mainscene_enter"};
/// The client returns to login; the new loading scene does not exist yet.
inline constexpr Event<> BACK_2_LOGIN_SCENCE{"back_2_login_scence"};

/// The purchase of a diamond pack, or of a gift pack, has ended, successfully or not.
inline constexpr Event<> EVENT_IAP_BUY_GOODS_COMPLETE{"event_iap_buy_goods_complete"};
inline constexpr Event<> EVENT_IAP_BUY_NEW_RECHARGE_COMPLETE{"event_iap_buy_new_recharge_complete"};

/// The reels of the diamond draw have stopped.
inline constexpr Event<> EVENT_DRAW_DIAMOND_COMPLETE{"event_draw_diamond_complete"};
/// Asks the arena window to show the tab of this index, counted from 1.
inline constexpr Event<int> EVT_TYPE_SWITCH_VIEW{"evt_type_switch_view"};

}  // namespace morvask
