#pragma once

#include "ui/audio_manager.h"
#include "ui/input/ime_tools.h"
#include "ui/res/res_loader.h"
#include "ui/windows/scene_manager.h"

namespace morvask {

/// The singletons of the toolkit. They need an Engine; clear its scenes before they go.
struct Toolkit {
    AudioManager audio;
    ResLoader resources;
    SceneManager scenes;
    IMETools imeTools;
};

}  // namespace morvask
