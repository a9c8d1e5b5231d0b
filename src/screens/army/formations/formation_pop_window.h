#pragma once

#include <vector>

#include "engine/widgets/layout.h"
#include "protocol/aircraft/aircraft_slot_list.h"

namespace morvask {

class Button;

/// Whether the idle aircraft allow a saved formation; says so when they do not.
bool checkFormation(int id);

/// The saved formations, one to a page: makes one the default, overwrites it, or puts it on the squad board.
class FormationPopWindow : public Layout {
public:
    /// `squad` is what an overwritten formation becomes.
    static void show(const protocol::AircraftSlotList& squad);

    explicit FormationPopWindow(const protocol::AircraftSlotList& squad) : squad_{squad} {}

private:
    void init() override;
    void initPages();
    Handle<Button> addButton(Node& parent, const char* textKey, double centreX, void (FormationPopWindow::*action)());
    void refreshData();

    void setDefault();
    void overwrite();
    void use();
    void openVip();

    protocol::AircraftSlotList squad_;
    int chooseFormation_ = 0;
    std::vector<Handle<Node>> pageDots_;
    /// The buttons of a formation that is not locked.
    Handle<Node> actions_;
    Handle<Button> defaultButton_;
    Handle<Button> vipButton_;
};

}  // namespace morvask
