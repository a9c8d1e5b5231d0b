/*
 * Declares one object that serves both the models, as Feedback, and the request layer, as the
 * source of its input masks. Its only state is two handles, for the waiting text and the guard
 * mask, which separate calls show and hide.
 */
#pragma once

#include "game/feedback.h"
#include "net/input_mask.h"

namespace morvask {

class Node;
class WaitingMessageText;

/// Shows on the running scene what the models and the request layer ask for.
class ScreenFeedback : public Feedback, public InputMaskSource {
public:
    void toast(const std::string& text) override;
    void longToast(const std::string& text) override;
    void warningToast(const std::string& text) override;
    void awardToast(const std::string& text) override;
    void alert(Alert alert) override;
    void vipTips(const std::vector<std::string>& lines) override;
    void offerVip(const std::string& text) override;
    void showTaskAward(const protocol::AwardData& award, Callback<> onClosed) override;
    void showLevelUp() override;
    void showAward(const protocol::AwardData& award) override;
    void openStore(StoreView view) override;
    void showWaitingText(const std::string& text) override;
    void hideWaitingText() override;
    void showGuardMask() override;
    void hideGuardMask() override;

    // The caller owns the mask, and destroying it also lifts it.
    std::unique_ptr<InputMask> makeMask() override;

private:
    // Holds at most one text, as a new one replaces it.
    Handle<WaitingMessageText> waitingText_;
    Handle<Node> guardMask_;
};

}  // namespace morvask
