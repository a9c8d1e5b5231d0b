/*
 * Turns each standard form into a set of `AlterOptions` and shows it without a parent, so it lands
 * on the running scene. Fields left out keep their defaults, which these forms rely on.
 */
#include "ui/popups/mui_pop.h"

namespace morvask::MUIPop {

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

Handle<MUIAlter> panel(const std::string& title, NodePtr layout) {
    // No close method is given, so the default of `MUIAlter` holds and a release beside the body
    // closes the panel too.
    return MUIAlter::show(
        {.info = std::move(layout), .title = title, .flag = AlterButtons::None, .isShowCloseButton = true});
}

Handle<MUIAlter_noTitle> sheet(NodePtr layout) {
    return MUIAlter_noTitle::show({.info = std::move(layout)});
}

Callback<AlterFlag> whenConfirmed(Callback<> confirm) {
    // Unowned: it holds only the caller's callback, which checks its own owner.
    return Callback<AlterFlag>::unowned([confirm = std::move(confirm)](AlterFlag flag) {
        if (flag == FLAG_OK) confirm();
    });
}

void askWithOneButton(NodePtr layout, const std::string& confirmText, Callback<> confirm) {
    // The button comes from the default flag, `Confirm`. Leaving in another way gives `FLAG_NO`,
    // and `confirm` does not run.
    MUIAlter::show(
        {.info = std::move(layout), .confirmText = confirmText, .callback = whenConfirmed(std::move(confirm))});
}

}  // namespace morvask::MUIPop
