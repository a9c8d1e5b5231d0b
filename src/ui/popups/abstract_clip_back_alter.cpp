/*
 * Frames content that has already been measured: a subclass's `init` passes the size to
 * `frameContent`, which raises it to the least size, sizes the body, and only then hangs the back
 * and the close button on it.
 */
#include "ui/popups/abstract_clip_back_alter.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr double kCloseButtonInset = 4;

}  // namespace

AbstractClipBackAlter::AbstractClipBackAlter(AlterOptions options, CloseMethod defaultCloseMethod, double leastHeight)
    : AbstractAlter{std::move(options), {defaultCloseMethod, SoundRes::SND_TIP_POP}}, leastHeight_{leastHeight} {}

void AbstractClipBackAlter::frameContent(Size content, double topMargin, const std::string& backFrame) {
    setContainerSize({std::max(content.width, DEFAULT_WIDTH), std::max(content.height, leastHeight_)}, kSideMargin,
                     topMargin, kBottomMargin);
    // Needs the body's final size, since the back is stretched over it. Order -1 draws it beneath
    // the content.
    REL::relParent(body()->addChild(make<Scale9Sprite>(backFrame), -1));
    if (!options().isShowCloseButton) return;

    const auto closeButton = body()->add<Button>("", "alterCoseButton_normal.png");
    closeButton->setName("uiCloseButton");
    closeButton->onClick(this, &AbstractClipBackAlter::hide);
    REL::toParent(H::Right, V::Top, closeButton, kCloseButtonInset, kCloseButtonInset);
}

}  // namespace morvask
