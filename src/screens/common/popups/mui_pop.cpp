/*
 * Turns each game situation into one of a few pop-up forms with a fixed text key. Questions pass
 * their callback through `whenConfirmed()`, which reduces the pop-up's closing flag to a plain
 * confirmation. Plain notices end in `message()` or `toast()`, so a change to either form reaches
 * every notice that uses it. Functions that return a handle let the caller keep hold of the
 * pop-up; the others drop it.
 */
#include "screens/common/popups/mui_pop.h"

#include "game/guide_link.h"
#include "screens/common/routes/store_routes.h"
#include "services/language.h"

namespace morvask::MUIPop {

namespace {

/// Just above the chat's input line.
constexpr double kChatToastOffset = -240;

// Shared by the questions whose body is a caller's layout. It names only the confirm button's text
// and leaves the button set at the pop-up's default. The caller reads its layout's fields inside
// `confirm`.
void askWithOneButton(NodePtr layout, std::string_view buttonKey, Callback<> confirm) {
    MUIAlter::show({.info = std::move(layout),
                    .confirmText = Language::get(buttonKey),
                    .callback = whenConfirmed(std::move(confirm))});
}

}  // namespace

void message(const std::string& text) {
    MUIAlter::show({.info = text});
}

void toast(const std::string& text) {
    MUIAlter_singleLine::show({.info = text});
}

Handle<MUIAlter> MUIImmediate(const std::string& info, Callback<> confirm) {
    return MUIAlter::show(
        {.info = info, .flag = AlterButtons::CancelAndConfirm, .callback = whenConfirmed(std::move(confirm))});
}

// `AlterButtons::None` removes the confirm and cancel buttons, so the close button has to be
// switched on here. There is no callback: the layout itself must act on whatever the player does
// in it.
Handle<MUIAlter> panel(const std::string& title, NodePtr layout) {
    return MUIAlter::show(
        {.info = std::move(layout), .title = title, .flag = AlterButtons::None, .isShowCloseButton = true});
}

Handle<MUIAlter_noTitle> sheet(NodePtr layout) {
    return MUIAlter_noTitle::show({.info = std::move(layout)});
}

Callback<AlterFlag> whenConfirmed(Callback<> confirm) {
    // Unowned: it holds only the caller's callback, which checks its own owner.
    return Callback<AlterFlag>::unowned([confirm = std::move(confirm)](AlterFlag flag) {
        // Any other flag, such as that of a cancel, is dropped without a call, so callers get no
        // notice of a refusal.
        if (flag == FLAG_OK) confirm();
    });
}

// Confirming runs `beforeStore` and then opens the store, in that order, so the caller can finish
// its own work while the store is not yet open. On a cancel neither happens.
void MUIToReCharge(Callback<> beforeStore) {
    const auto openStore = [beforeStore = std::move(beforeStore)] {
        beforeStore();
        open(routes::Store{});
    };
    // Unowned: it holds only the caller's callback.
    MUIAlter::show({.info = Language::get("uc15"),
                    .flag = AlterButtons::CancelAndConfirm,
                    .confirmText = Language::get("ug103"),
                    .cancelText = Language::get("ug104"),
                    .callback = whenConfirmed(Callback<>::unowned(openStore))});
}

// The guide is checked once, when the pop-up opens; a guide that starts or ends later does not
// change how this one closes.
Handle<MUIAlter> DiamondPopInfo(NodePtr layout, Callback<> confirm) {
    return MUIAlter::show({.info = std::move(layout),
                           .flag = AlterButtons::CancelAndConfirm,
                           .triggerCloseMethod = GuideLink::isRunning() ? CloseMethod::Buttons : CloseMethod::Outside,
                           .callback = whenConfirmed(std::move(confirm))});
}

void HighFly(NodePtr layout, Callback<> confirm) {
    askWithOneButton(std::move(layout), "uc448", std::move(confirm));
}

void AllianceSocialPopInfo(NodePtr layout, Callback<> confirm) {
    askWithOneButton(std::move(layout), "uc465", std::move(confirm));
}

// The handle is dropped, so a caller that must close its question itself has to use
// `MUIImmediate()` directly.
void AttackAlliance(Callback<> confirm) {
    MUIImmediate(Language::get("uc273"), std::move(confirm));
}

// Raised by a negative offset, unlike `toast()`, which keeps the default place.
void SendNextChatTime(int seconds) {
    MUIAlter_singleLine::show({.info = Language::get("uc156", seconds), .offsetY = kChatToastOffset});
}

// The server's code goes into the text as a number, so the player sees which failure it was.
void SpeedUpGradeFail(ReturnCode state) {
    message(Language::get("uc21", static_cast<int>(state)));
}

void UsePropFail(ReturnCode state) {
    message(Language::get("uc34", static_cast<int>(state)));
}

// Purchases that succeed are told in a toast, which needs no tap, while the failures above use
// `message()`.
void BuyAndUsePropSuccess(const std::string& name) {
    toast(Language::get("uc36", name));
}

void BuyPropSuccess(const std::string& name) {
    toast(Language::get("uc64", name));
}

void UpGradeSuccessNotClick() {
    message(Language::get("uc107"));
}

void buildQueueFull() {
    message(Language::get("uc516"));
}

void ResourceNotEnough() {
    message(Language::get("uc49"));
}

void lastLevelNotFull() {
    message(Language::get("uc560"));
}

void PropNumNotEnough() {
    message(Language::get("uc152"));
}

void CannotSubmitDailyTask() {
    message(Language::get("uy165"));
}

void PlayerIsProtect() {
    message(Language::get("uc211"));
}

void NotSendArmyAgain() {
    message(Language::get("uc450"));
}

void selfIsArmyTast() {
    message(Language::get("uc451"));
}

void NotNeedScout() {
    message(Language::get("uc459"));
}

// Has its own text key, apart from the one in `MoneyIsNotEnough()`; the two are not
// interchangeable.
void MoneyIsNotEnough2() {
    message(Language::get("uc305"));
}

void TargetNotAuto() {
    message(Language::get("uc442"));
}

void DiamondIsNotEnough() {
    message(Language::get("uc226"));
}

void MoneyIsNotEnough() {
    message(Language::get("uc227"));
}

void NotReapairAircraft() {
    message(Language::get("uc228"));
}

void InputEmptyChat() {
    message(Language::get("uc154"));
}

void InputUserName() {
    message(Language::get("uc158"));
}

void NotSendSelf() {
    message(Language::get("uc390"));
}

void FriendHasReachMax() {
    message(Language::get("uc467"));
}

void EnemyHasReachMax() {
    message(Language::get("uc468"));
}

}  // namespace morvask::MUIPop
