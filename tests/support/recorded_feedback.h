#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/feedback.h"

namespace morvask::test {

/// Keeps what the models would have shown.
class RecordedFeedback : public Feedback {
public:
    void toast(const std::string& text) override { toasts.push_back(text); }
    void alert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void warningToast(const std::string& text) override { warningToasts.push_back(text); }
    void vipTips(const std::vector<std::string>& lines) override { vipTipLines = lines; }
    void offerVip(const std::string& text) override { vipOffers.push_back(text); }
    void showWaitingText(const std::string& text) override { waitingText = text; }
    void hideWaitingText() override { waitingText.reset(); }
    void showGuardMask() override { isGuardMaskShown = true; }
    void hideGuardMask() override { isGuardMaskShown = false; }

    std::vector<std::string> toasts;
    std::vector<std::string> warningToasts;
    std::vector<Alert> alerts;
    std::vector<std::string> vipTipLines;
    std::vector<std::string> vipOffers;
    std::optional<std::string> waitingText;
    bool isGuardMaskShown = false;
};

}  // namespace morvask::test
