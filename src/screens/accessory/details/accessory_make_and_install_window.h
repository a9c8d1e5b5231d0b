#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// Asks to spend a blueprint on an accessory that goes straight into a slot.
class AccessoryMakeAndInstallWindow : public Layout {
public:
    static void show(int blueSid, int airType, int slotType);

    AccessoryMakeAndInstallWindow(int blueSid, int airType, int slotType);

private:
    void init() override;

    int blueSid_;
    int airType_;
    int slotType_;
};

/// Picks the class that takes a free accessory when every class has that slot filled.
class InstallAccessoryPopWindow : public Layout {
public:
    static void show(int id);

    explicit InstallAccessoryPopWindow(int id);

private:
    void init() override;
    void choose(int airType);
    void confirm();

    int id_;
    int chooseAirType_ = 0;
    Handle<Node> tick_;
    std::vector<Vec2> boxes_;
};

}  // namespace morvask
