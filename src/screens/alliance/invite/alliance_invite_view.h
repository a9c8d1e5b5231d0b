/*
 * Declares the invitations tab, its rows and the details window. Data and the change callback
 * travel by value from view to row to window, so each level holds its own copies.
 */
#pragma once

#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "game/alliance/alliance_box.h"
#include "protocol/return_code.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"

namespace morvask {

/// The invitations that alliances have sent the player, fetched once when the tab is first shown.
class AllianceInviteView : public Layout {
public:
    explicit AllianceInviteView(Size size) : Layout{size} {}

    void updateInviteList();
    void showNoInviteTip();
    void hideNoInviteTip();
    Handle<ListView> list() const { return list_; }

private:
    void init() override;

    Handle<ListView> list_;
    // Set only while the tip is on screen; both tip methods decide by it.
    Handle<XMLLabel> noInviteTip_;
};

// One invitation as a line of cells, which init creates empty and updateView fills from data_.
class AllianceInviteItem : public Layout {
public:
    static constexpr Size kSize{600, 72};

    AllianceInviteItem(AllianceInviteInfo data, Callback<> changeCallback)
        : Layout{kSize}, data_{std::move(data)}, changeCallback_{std::move(changeCallback)} {}

    void setData(const AllianceInviteInfo& data);
    const AllianceInviteInfo& getData() const { return data_; }
    void updateView();

private:
    void init() override;
    void look();

    AllianceInviteInfo data_;
    // The row never calls this itself; it hands it to the details window.
    Callback<> changeCallback_;
    Handle<XMLLabel> level_;
    Handle<XMLLabel> name_;
    Handle<XMLLabel> inviter_;
    Handle<XMLLabel> time_;
};

namespace invite {

/// The details of an inviting alliance, with the buttons that accept and refuse.
class AllianceLookCvs : public Layout {
public:
    static constexpr Size kSize{522, 518};

    AllianceLookCvs(AllianceInviteInfo data, Callback<> changeCallback)
        : Layout{kSize}, data_{std::move(data)}, changeCallback_{std::move(changeCallback)} {}

private:
    void init() override;
    void drawDetail();
    void accept();
    void refuse();

    // Starts as the row's or the model's record; the detail reply then replaces its base part.
    AllianceInviteInfo data_;
    // Run after a successful refusal only.
    Callback<> changeCallback_;
    Handle<XMLLabel> members_;
    Handle<XMLLabel> rank_;
    Handle<XMLLabel> leader_;
    Handle<XMLTextArea> dec_;
};

}  // namespace invite
}  // namespace morvask
