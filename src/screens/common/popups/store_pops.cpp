/*
 * Builds the standard answers to buying and using goods. Two functions ask through MUIAlter and
 * give `whenConfirmed` what follows a yes. The others only show a text, with `message` for
 * failures and `toast` for successes.
 */
#include "screens/common/popups/store_pops.h"

#include "game/guide_link.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/texts/store_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

void MUIToReCharge(Callback<> beforeStore) {
    // The lambda takes the callback over, as it runs after this function has returned.
    const auto openStore = [beforeStore = std::move(beforeStore)] {
        beforeStore();
        open(routes::Store{});
    };
    // Unowned: it holds only the caller's callback.
    MUIAlter::show({.info = Language::get(texts::store::kDiamondsShort),
                    .flag = AlterButtons::CancelAndConfirm,
                    .confirmText = Language::get(texts::store::kToTheStore),
                    .cancelText = Language::get(texts::store::kNotNow),
                    .callback = whenConfirmed(Callback<>::unowned(openStore))});
}

// The close method is chosen when the pop-up is shown; a guide that starts or ends later does not
// change it.
Handle<MUIAlter> DiamondPopInfo(NodePtr layout, Callback<> confirm) {
    return MUIAlter::show({.info = std::move(layout),
                           .flag = AlterButtons::CancelAndConfirm,
                           .triggerCloseMethod = GuideLink::isRunning() ? CloseMethod::Buttons : CloseMethod::Outside,
                           .callback = whenConfirmed(std::move(confirm))});
}

// The text carries the return code as its plain number.
void UsePropFail(ReturnCode state) {
    message(Language::get(texts::store::kUseFailed, static_cast<int>(state)));
}

void PropNumNotEnough() {
    message(Language::get(texts::store::kNoneLeft));
}

void BuyAndUsePropSuccess(const std::string& name) {
    toast(Language::get(texts::store::kBoughtAndUsed, name));
}

void BuyPropSuccess(const std::string& name) {
    toast(Language::get(texts::store::kBought, name));
}

}  // namespace morvask::MUIPop
