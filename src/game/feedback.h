#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/singleton.h"

namespace morvask::protocol {
struct AwardData;
}

namespace morvask {

/// How a model tells the player something. screens/common shows it; tests record it. Texts may hold markup.
class Feedback : public Singleton<Feedback> {
public:
    struct Alert {
        std::string text;
        /// Runs a frame after the alert has left; true when it was left by its confirm button.
        Callback<bool> onClosed;
        bool hasCancelButton = false;
        /// A touch outside does not close it.
        bool closesOnlyByButton = false;
        /// How far above the windows it lies; absent for where pop-ups usually do.
        std::optional<int> aboveTopOrder;
        /// Styles of the general button; absent for the usual ones.
        std::optional<int> confirmButtonStyle;
        std::optional<int> cancelButtonStyle;
        bool hasTitle = true;
        /// Absent for the usual size.
        std::optional<int> textSize;
    };

    enum class StoreView { Window, WindowInPlaceOfTop, ResetDoubleRecharge };

    virtual ~Feedback() = default;

    virtual void toast(const std::string& text) = 0;
    /// A toast that stays for 1.5 seconds.
    virtual void longToast(const std::string& text) = 0;
    /// A toast with the warning sound.
    virtual void warningToast(const std::string& text) = 0;
    /// A toast with the award sound.
    virtual void awardToast(const std::string& text) = 0;
    virtual void alert(Alert alert) = 0;
    /// The titled pop-up that explains a limit of the player's VIP level, in these lines.
    virtual void vipTips(const std::vector<std::string>& lines) = 0;
    /// An alert about a limit that a higher VIP level raises. Only its buttons close it: the close button, and
    /// "uc332", which opens the VIP window.
    virtual void offerVip(const std::string& text) = 0;
    /// The pop-up of an award that has been granted.
    virtual void showAward(const protocol::AwardData& award) = 0;
    /// The goods are ready to be shown.
    virtual void openStore(StoreView view) = 0;

    /// The pop-up of a claimed main task: the caption "uy68" above the award's items, with the award sound.
    virtual void showTaskAward(const protocol::AwardData& award, Callback<> onClosed) = 0;
    /// The pop-up that announces the player's new level.
    virtual void showLevelUp() = 0;

    /// A modal text that stays until it is hidden. There is at most one.
    virtual void showWaitingText(const std::string& text) = 0;
    virtual void hideWaitingText() = 0;

    /// A dim layer that swallows every touch while a store SDK's own page is open. There is at most one.
    virtual void showGuardMask() = 0;
    virtual void hideGuardMask() = 0;
};

}  // namespace morvask
