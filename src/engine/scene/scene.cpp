#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace morvask {

Scene::Scene() {
    setContentSize(visibleSize());
}

}  // namespace morvask
