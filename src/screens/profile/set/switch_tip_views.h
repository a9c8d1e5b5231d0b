#pragma once

#include <cstdint>
#include <vector>

#include "screens/common/abstract_window.h"

namespace morvask {

class SwitchWord;

/// A page of on and off switches over one word of the permanent state list, where a set bit means off. Each flip
/// writes the word at once; closing the page sends the whole word once, changed or not.
class SwitchTipView : public AbstractWindow {
public:
    struct Row {
        std::uint32_t bit;
        const char* label;
    };

protected:
    SwitchTipView(std::string className, const char* title, std::vector<Row> rows)
        : AbstractWindow{std::move(className), 2}, title_{title}, rows_{std::move(rows)} {}

    virtual SwitchWord& word() const = 0;
    /// A page that writes a flip itself, with what goes with it, says so.
    virtual bool writes(std::uint32_t /*bit*/, bool /*isOn*/) { return false; }
    virtual void send() const = 0;

private:
    void init() override;

    const char* title_;
    std::vector<Row> rows_;
};

/// The game's own switches, music and effects among them.
class CommonTipView final : public SwitchTipView {
public:
    CommonTipView();

private:
    SwitchWord& word() const override;
    bool writes(std::uint32_t bit, bool isOn) override;
    void send() const override;
};

/// The price questions that the player has switched off.
class PayTipView final : public SwitchTipView {
public:
    PayTipView();

private:
    SwitchWord& word() const override;
    void send() const override;
};

/// The notifications; three of them also switch a kind of this device's notifications.
class NoticeTipView final : public SwitchTipView {
public:
    NoticeTipView();

private:
    SwitchWord& word() const override;
    void send() const override;
};

}  // namespace morvask
