#pragma once

#include <string>
#include <vector>

#include "engine/widgets/layout.h"

namespace morvask {

struct AccessoryInfo;

/// An owned accessory: its kind, levels and bonuses, with install or unload, decompose, level up and reform. It closes
/// on any install and on any decomposition.
class AccessoryPopWindow : public Layout {
public:
    enum class Opener { Slot = 1, Warehouse = 2 };
    enum class Mode { Install = 1, Unload = 2 };

    /// From the warehouse no slot is given: the accessory goes to the first class with that slot empty, or to the
    /// class the player picks.
    static void show(Opener tag, int id, Mode mode, int airType = 0, int slotType = 0);

    AccessoryPopWindow(Opener tag, int id, Mode mode, int airType, int slotType);

    std::string getTitle() const;

private:
    void init() override;
    /// The main bonus, then the second and the hit or dodge where the kind has them.
    static std::vector<std::string> bonusLinesOf(const AccessoryInfo& info);
    void addButtons();
    void installOrUnload();
    void decompose();
    void openLevelUp(int tab);
    void hide();

    Opener tag_;
    int id_;
    Mode installOrUnload_;
    int airType_;
    int slotType_;
    bool hasOpened_ = false;
};

}  // namespace morvask
