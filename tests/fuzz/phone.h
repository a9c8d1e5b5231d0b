#pragma once

#include "fuzz/decoders.h"

/// What the phone's side hands the game: the store's prices and the store SDKs' messages. They run on the offscreen
/// engine of shown_text.h.
namespace morvask::fuzz {

/// The App Store's answer to a list of prices, each price then shown as the store's windows show it.
void productList(Bytes input);

/// A store SDK's message: the first byte chooses the SDK (an Android store's, the iOS one's or WeChat's), the second
/// the iOS SDK's number for the message, the rest is the message's text. The delegate handles it in the next frame.
void sdkMessage(Bytes input);

}  // namespace morvask::fuzz
