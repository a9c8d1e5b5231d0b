#include "fuzz/phone.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "engine/scene/director.h"
#include "fuzz/shown_text.h"
#include "game/sdk/aggregator_delegate.h"
#include "game/sdk/store_delegates.h"
#include "game/sdk/tavrix_delegates.h"
#include "game/sdk/weixin_delegate.h"
#include "platform/phone/android_bridge.h"
#include "platform/phone/cashier.h"
#include "platform/phone/ios_bridge.h"
#include "screens/common/screen_feedback.h"
#include "screens/store/iap_window.h"
#include "screens/store/store_texts.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask::fuzz {
namespace {

/// The App Store's products that the development server sells, and one that the store does not know.
const std::vector<std::string> kProductIds{"morvask.appstore.diamonds1", "morvask.appstore.diamonds6",
                                           "morvask.appstore.starter1", "morvask.appstore.unknown"};

/// The lines logged while it lives.
struct LogCapture : Owner {
    std::vector<std::string> lines;
    LogCapture() {
        addLogSink({this, [this](const LogLine& line) { lines.emplace_back(line.message); }});
    }
};

/// Never taken down: the process ends with it, held here so that the leak check counts it as in use.
ScreenFeedback* keptFeedback = nullptr;

void startFeedback() {
    startOffscreen();
    // The delegates put up and take down the guard over the screen; the game's own feedback does that.
    if (!Feedback::find()) keptFeedback = new ScreenFeedback;
}

/// A frame for what a message set off in the frame after it came.
void nextFrames() {
    for (int frame = 0; frame < 2; ++frame) Director::get().step();
}

/// A login's token never reaches the log: a message's text does not, nor what the delegate took from it. The lines
/// that may hold it by chance are those that name the message's number and the login's user id and name (UC's user
/// id is its token, and is left out).
void keepsTokenOutOfLog(std::string_view name, const AbstractSDKDelegate& delegate, const LogCapture& log) {
    const std::string& token = delegate.getAccessToken();
    if (token.empty()) return;
    const std::string numbered = fmt::format("\t<{}>:\tevtType\t", name);
    const std::string login = fmt::format("\t<{}>:\tlogin\t{}\t{}", name,
                                          delegate.getUid() == token ? "" : delegate.getUid(), delegate.getUserName());
    for (const std::string& line : log.lines) {
        if (line.find(token) == std::string::npos || line == login) continue;
        const bool isNumbered = line.starts_with(numbered) && line.size() > numbered.size() &&
                                std::ranges::all_of(line.substr(numbered.size()),
                                                    [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
        breaks(!isNumbered);
    }
}

/// An Android store's message, as its SDK hands it to the delegate; then the game reads what the delegate keeps.
template <class Delegate, const std::string_view& kName>
void toAndroidStore(const std::string& text, std::uint8_t) {
    LogCapture log;
    Delegate delegate;
    AndroidBridge::get().sendStoreText(text);
    nextFrames();
    keepsTokenOutOfLog(kName, delegate, log);
    (void)delegate.getPlatformCode();
    (void)delegate.getIsInited();
}

/// The iOS SDK names its message apart from the text: the first byte chooses the number.
void toIosStore(const std::string& text, std::uint8_t event) {
    LogCapture log;
    SDK_IOS_tavrix_Delegate delegate;
    IosBridge::get().sendText(static_cast<IosSdkEvent>(event % 10), text);
    nextFrames();
    keepsTokenOutOfLog("SDK_IOS_tavrix_Delegate", delegate, log);
}

void toWeChat(const std::string& text, std::uint8_t) {
    SDK_Android_weixin_Delegate delegate;
    AndroidBridge::get().sendWeChatText(text);
    nextFrames();
}

/// The names that head the delegates' log lines.
constexpr std::string_view k360 = "SDK_Android_360_Delegate";
constexpr std::string_view kTavrix = "SDK_Android_tavrix_Delegate";
constexpr std::string_view kAggregator = "SDK_Android_1_Delegate";
constexpr std::string_view kUc = "SDK_Android_uc_Delegate";
constexpr std::string_view kVivo = "SDK_Android_vivo_Delegate";
constexpr std::string_view kHuaWei = "SDK_Android_huaWei_Delegate";

constexpr void (*kReceivers[])(const std::string&, std::uint8_t) = {
    toAndroidStore<SDK_360_Delegate, k360>,
    toAndroidStore<SDK_Android_tavrix_Delegate, kTavrix>,
    toAndroidStore<SDK_Android_1_Delegate, kAggregator>,
    toAndroidStore<SDK_Android_uc_Delegate, kUc>,
    toAndroidStore<SDK_Android_vivo_Delegate, kVivo>,
    toAndroidStore<SDK_Android_huaWei_Delegate, kHuaWei>,
    toIosStore,
    toWeChat,
};

/// A price as the store's windows show it: text only, the currency's symbol among it as escaping leaves it (an
/// escaped character that the symbol already held shows as that character).
void showPrice(const char* key, const CashierProduct& product) {
    const std::string line = priceText(key, IapData{product.price, product.currencySymbol, product.isValid});
    const auto label = XMLLabel::fitted(line, CssStyles::itemTitle24);
    breaks(holdsMoreThanText(*label));
    breaks(!isWholeSize(label->getContentSize()));
    const std::string symbol = XMLDecoder::unescape(XMLDecoder::escape(product.currencySymbol));
    breaks(withoutBlanks(labelTexts(*label)).find(withoutBlanks(symbol)) == std::string::npos);
}

}  // namespace

void productList(Bytes input) {
    startOffscreen();
    const std::vector<CashierProduct> products =
        Cashier::readProducts(kProductIds, {reinterpret_cast<const char*>(input.data()), input.size()});
    breaks(products.size() != kProductIds.size());
    for (std::size_t i = 0; i < products.size(); ++i) {
        breaks(products[i].id != kProductIds[i]);
        showPrice(texts::store::kPackPrice, products[i]);
        showPrice(texts::store::kGiftPrice, products[i]);
    }
}

void sdkMessage(Bytes input) {
    if (input.size() < 2) return;
    startFeedback();
    const std::string text{reinterpret_cast<const char*>(input.data() + 2), input.size() - 2};
    kReceivers[input[0] % std::size(kReceivers)](text, input[1]);
}

}  // namespace morvask::fuzz
