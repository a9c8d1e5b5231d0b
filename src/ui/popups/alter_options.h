#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/scene/alignment.h"
#include "engine/scene/node.h"
#include "ui/buttons/button.h"

namespace morvask {

/// How a titled pop-up ended: by its confirm button, or in any other way.
enum AlterFlag { FLAG_OK = 0, FLAG_NO = 1 };

enum class AlterButtons { Confirm, CancelAndConfirm, None };

/// Which release closes a pop-up. Under every rule but `None`, nothing beneath the pop-up can be touched.
enum class CloseMethod {
    Any,
    /// On the body.
    Content,
    /// Beside the body.
    Outside,
    /// Only the pop-up's own controls close it.
    Buttons,
    /// It takes no touches but those on its controls.
    None,
};

/// What every kind of pop-up is opened with; each reads the fields that concern it.
///
///     MUIAlter::show({.info = Language::get("ug80"), .flag = AlterButtons::CancelAndConfirm,
///                     .callback = {this, [this](AlterFlag flag) { if (flag == FLAG_OK) buy(); }}});
struct AlterOptions {
    /// Markup, or a ready-made node with its size set.
    std::variant<std::string, NodePtr> info;

    // For MUIAlter. The texts default to "Notice", "OK" and "Cancel" in the player's language.
    std::optional<std::string> title;
    AlterButtons flag = AlterButtons::Confirm;
    std::optional<std::string> confirmText;
    std::optional<std::string> cancelText;
    ButtonType confirTtype = ButtonType::LongYellow;
    ButtonType cancelType = ButtonType::LongGray;
    /// For every kind: the pop-up's z order on its parent, by default `kPopUpOrder`.
    std::optional<int> zOrder;

    /// For MUIAlter and MUIAlter_noTitle.
    bool isShowCloseButton = false;
    /// By default `Outside` for MUIAlter and `Any` for the others; a toast goes by `showSecond` instead.
    std::optional<CloseMethod> triggerCloseMethod;

    /// Runs once, a frame after the pop-up has left the scene, even when it went with its parent.
    Callback<AlterFlag> callback;
    /// Runs when the closing effect starts.
    Callback<> beforeCloseCallback;
    std::optional<std::string> popSnd;

    // For markup as `info`.
    double lineSpacing = 2;
    H hAlign = H::Center;
    V vAlign = V::Middle;

    /// How long a toast stays. At 0 it stays until a touch, below 0 until `hide`.
    double showSecond = 1;
    /// A toast's shift from the centre of the screen.
    double offsetX = 0;
    double offsetY = 0;
};

}  // namespace morvask
