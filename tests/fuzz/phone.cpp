#include "fuzz/phone.h"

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
    std::string lines;
    LogCapture() {
        addLogSink({this, [this](const LogLine& line) {
                        lines += line.message;
                        lines += '\n';
                    }});
    }
};

void startFeedback() {
    startOffscreen();
    // The delegates put up and take down the guard over the screen; the game's own feedback does that.
    // Never taken down: the process ends with it.
    if (!Feedback::find()) new ScreenFeedback;
}

/// A frame for what a message set off in the frame after it came.
void nextFrames() {
    for (int frame = 0; frame < 2; ++frame) Director::get().step();
}

/// A login's token never reaches the log: a message's text does not, nor what the delegate took from it. Its user id
/// and name may be logged, and so may be a token too short to tell from the rest of a line.
void keepsTokenOutOfLog(const AbstractSDKDelegate& delegate, const LogCapture& log) {
    constexpr std::size_t kShortest = 8;
    const std::string& token = delegate.getAccessToken();
    if (token.size() < kShortest || delegate.getUid().find(token) != std::string::npos ||
        delegate.getUserName().find(token) != std::string::npos)
        return;
    breaks(log.lines.find(token) != std::string::npos);
}

/// An Android store's message, as its SDK hands it to the delegate; then the game reads what the delegate keeps.
template <class Delegate>
void toAndroidStore(const std::string& text, std::uint8_t) {
    LogCapture log;
    Delegate delegate;
    AndroidBridge::get().sendStoreText(text);
    nextFrames();
    keepsTokenOutOfLog(delegate, log);
    (void)delegate.getPlatformCode();
    (void)delegate.getIsInited();
}

/// The iOS SDK names its message apart from the text: the first byte chooses the number.
void toIosStore(const std::string& text, std::uint8_t event) {
    LogCapture log;
    SDK_IOS_tavrix_Delegate delegate;
    IosBridge::get().sendText(static_cast<IosSdkEvent>(event % 10), text);
    nextFrames();
    keepsTokenOutOfLog(delegate, log);
}

void toWeChat(const std::string& text, std::uint8_t) {
    SDK_Android_weixin_Delegate delegate;
    AndroidBridge::get().sendWeChatText(text);
    nextFrames();
}

constexpr void (*kReceivers[])(const std::string&, std::uint8_t) = {
    toAndroidStore<SDK_360_Delegate>,
    toAndroidStore<SDK_Android_tavrix_Delegate>,
    toAndroidStore<SDK_Android_1_Delegate>,
    toAndroidStore<SDK_Android_uc_Delegate>,
    toAndroidStore<SDK_Android_vivo_Delegate>,
    toAndroidStore<SDK_Android_huaWei_Delegate>,
    toIosStore,
    toWeChat,
};

/// A price as the store's windows show it: text only, the currency's symbol among it.
void showPrice(const char* key, const CashierProduct& product) {
    const std::string line = priceText(key, IapData{product.price, product.currencySymbol, product.isValid});
    const auto label = XMLLabel::fitted(line, CssStyles::itemTitle24);
    breaks(holdsMoreThanText(*label));
    breaks(!isWholeSize(label->getContentSize()));
    breaks(withoutBlanks(labelTexts(*label)).find(withoutBlanks(product.currencySymbol)) == std::string::npos);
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
