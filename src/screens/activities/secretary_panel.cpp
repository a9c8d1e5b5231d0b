/*
 * Builds the top panel that activity windows share and returns it, so that the caller can add its
 * own content.
 */
#include "screens/activities/secretary_panel.h"

#include "engine/scene/rel.h"
#include "screens/common/secretary_generator.h"

namespace morvask::activities {
namespace {

constexpr double kBustScale = 0.5;
constexpr double kBustInset = 4;

}  // namespace

Handle<ImageView> addSecretaryPanel(Node& window) {
    const auto top = window.add<ImageView>("viewBack.png", Stretch::Nine);
    top->setContentSize(kTopPanel);
    REL::toParent(H::Center, V::Top, top, 0, kTopGap);
    if (const auto bust = SecretaryGenerator::getBust("susy_clothing_1")) {
        bust->setFlippedX(true);
        bust->setScale(kBustScale);
        // The anchor is the lower right corner, so the scaled bust keeps that corner at 616, 4.
        bust->setAnchorPoint({1, 0});
        bust->setPosition({kTopPanel.width - kBustInset, kBustInset});
        top->addChild(bust);
    }
    return top;
}

}  // namespace morvask::activities
