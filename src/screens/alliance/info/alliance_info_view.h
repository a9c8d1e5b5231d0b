#pragma once

#include "engine/widgets/layout.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"

namespace morvask {

/// The member window's first tab: the own alliance as the record holds it, and the ways to its science, shop, mail
/// and settings, each shown by post in a fixed slot.
class AllianceInfoView : public Layout {
public:
    explicit AllianceInfoView(Size size) : Layout{size} {}

    /// The leader's name and the buttons that depend on the post.
    void updateView();
    void showMailButton();
    void hideMailButton();
    void showEditButton();
    void hideEditButton();

    void openAllianceMailWindow();
    void openAllianceScienceWindow();
    void openAllianceShopWindow();
    void popAllianceSetBox();

private:
    void init() override;
    Handle<Button> addSlotButton(int slot, const char* caption, const std::string& icon, const std::string& name);

    Handle<XMLLabel> leaderName_;
    Handle<XMLTextArea> notice_;
    Handle<Button> mailButton_;
    Handle<Button> editButton_;
};

}  // namespace morvask
