#pragma once

#include <optional>

#include "engine/widgets/layout.h"
#include "protocol/return_code.h"
#include "ui/input_box.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/xml_label.h"

namespace morvask {

class AllianceListView;

/// The member window's third tab: the alliance list, and the button that leaves the alliance, or dismisses it for
/// its leader.
class AllianceOtherView : public Layout {
public:
    explicit AllianceOtherView(Size size) : Layout{size} {}

    void updateView();
    void switch2AllianceListView();
    void quitAlliance();
    Handle<AllianceListView> listView() const { return uiAllianceListView_; }

private:
    void init() override;
    void listChosen(int index);
    void leaveChosen();

    Handle<SwitchButtonContainer> tabs_;
    Handle<Node> curView_;
    Handle<AllianceListView> uiAllianceListView_;
    /// Remembered only once the list could be shown.
    std::optional<int> listIndex_;
};

/// Asks the player to type a word before a step that cannot be undone, then takes it and closes the alliance window.
class TypedWordConfirmCvs : public Layout {
public:
    static constexpr Size kSize{500, 300};
    static constexpr int kMostCharacters = 12;

    TypedWordConfirmCvs(const char* tip, std::string word, const char* success, Callback<> done)
        : Layout{kSize}, tip_{tip}, word_{std::move(word)}, success_{success}, done_{std::move(done)} {}

private:
    void init() override;
    void confirm();
    /// Repeats the tip, clear of the field.
    void showMismatch();
    virtual void send(Callback<ReturnCode> answered) = 0;

    const char* tip_;
    std::string word_;
    const char* success_;
    Callback<> done_;
    Handle<InputBox> input_;
};

/// The leader's confirmation of a dismissal: the word is "dismiss" in every language.
class DismissConfirmCvs : public TypedWordConfirmCvs {
public:
    explicit DismissConfirmCvs(Callback<> done);

private:
    void send(Callback<ReturnCode> answered) override;
};

/// A member's confirmation of leaving: the word is "ok" in every language.
class ExitConfirmCvs : public TypedWordConfirmCvs {
public:
    explicit ExitConfirmCvs(Callback<> done);

private:
    void send(Callback<ReturnCode> answered) override;
};

/// Opens the confirmation that fits the player's post over `window`; `done` runs after the request has succeeded.
void confirmLeaving(Callback<> done, const Handle<Node>& window);

}  // namespace morvask
