#pragma once

#include <functional>

#include "engine/widgets/layout.h"

namespace morvask {

class AccessorySystemWindow;

/// The three ways to an accessory: the supply line, the blueprints of the warehouse and the blueprint draw. Each acts
/// on the accessory window whose slot opened it.
class InstallAccessoryChoosePopWindow : public Layout {
public:
    static constexpr Size kSize{400, 400};

    static void show(Handle<AccessorySystemWindow> window);

    explicit InstallAccessoryChoosePopWindow(Handle<AccessorySystemWindow> window)
        : Layout{kSize}, window_{std::move(window)} {}

private:
    void init() override;
    void addRow(int row, const char* text, std::function<void()> go);

    Handle<AccessorySystemWindow> window_;
};

}  // namespace morvask
