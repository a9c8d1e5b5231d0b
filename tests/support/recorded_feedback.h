/*
 * Takes the place of the game's feedback in tests: each call is written to a public field, which
 * the test reads afterwards. Messages, awards and store views pile up in order of arrival, while
 * the waiting text, the guard mask and the VIP tips keep just their latest state.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/feedback.h"
#include "protocol/award/award_data.h"

namespace morvask::test {

/// Keeps what the models would have shown.
class RecordedFeedback : public Feedback {
public:
    void toast(const std::string& text) override { toasts.push_back(text); }
    // Long toasts land among the ordinary ones, so a test cannot tell the two apart.
    void longToast(const std::string& text) override { toast(text); }
    // `onClosed` is kept, not called, so what follows the closing waits until the test calls
    // `closeTaskAward`. A second award replaces the callback of the first, though both awards stay
    // in the list.
    void showTaskAward(const protocol::AwardData& award, Callback<> onClosed) override {
        taskAwards.push_back(award);
        closeTaskAward = std::move(onClosed);
    }
    void showLevelUp() override { ++levelUps; }
    void alert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void warningToast(const std::string& text) override { warningToasts.push_back(text); }
    void vipTips(const std::vector<std::string>& lines) override { vipTipLines = lines; }
    void offerVip(const std::string& text) override { vipOffers.push_back(text); }
    void awardToast(const std::string& text) override { awardToasts.push_back(text); }
    void showAward(const protocol::AwardData& award) override { awards.push_back(award); }
    void openStore(StoreView view) override { storeViews.push_back(view); }
    void showWaitingText(const std::string& text) override { waitingText = text; }
    // Empty again after hiding, which differs from a waiting text that is shown but blank.
    void hideWaitingText() override { waitingText.reset(); }
    void showGuardMask() override { isGuardMaskShown = true; }
    // Shows are not counted: after two shows a single hide clears the flag.
    void hideGuardMask() override { isGuardMaskShown = false; }

    std::vector<std::string> toasts;
    std::vector<std::string> warningToasts;
    std::vector<std::string> awardToasts;
    std::vector<Alert> alerts;
    std::vector<protocol::AwardData> awards;
    std::vector<StoreView> storeViews;
    std::vector<std::string> vipTipLines;
    std::vector<std::string> vipOffers;
    std::vector<protocol::AwardData> taskAwards;
    Callback<> closeTaskAward;
    int levelUps = 0;
    std::optional<std::string> waitingText;
    bool isGuardMaskShown = false;
};

}  // namespace morvask::test
