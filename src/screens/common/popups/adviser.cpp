/*
 * Places a bust by its lower left corner.
 */
#include "screens/common/popups/adviser.h"

#include "screens/common/secretary_generator.h"
#include "ui/res/icon_manager.h"

namespace morvask::popup {

void addAdviser(Node& parent, std::string_view name, Vec2 bottomLeft, bool isMirrored) {
    const auto bust = parent.addChild(SecretaryGenerator::getBust(name));
    // Multiplies the scale the bust comes with instead of replacing it, so any scaling done by its
    // generator is kept.
    bust->setScale(bust->getScaleX() * IconManager::halfScale, bust->getScaleY() * IconManager::halfScale);
    bust->setFlippedX(isMirrored);
    bust->setAnchorPoint(anchor::kBottomLeft);
    bust->setPosition(bottomLeft);
}

}  // namespace morvask::popup
