#pragma once

#include "engine/nodes/scale9_sprite.h"

namespace morvask {

/// The panel behind a list of requirements. Two of its corners sparkle every few seconds.
class NeedBack : public Scale9Sprite {
public:
    NeedBack();

private:
    void playEff();
};

}  // namespace morvask
