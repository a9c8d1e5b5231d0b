#pragma once

#include "engine/render/texture_cache.h"
#include "engine/widgets/image_view.h"
#include "ui/res/icon_manager.h"

namespace morvask {

/// A rule table's icon at a given size, whose texture is not kept once the icon has gone.
class TransientIcon : public ImageView {
public:
    TransientIcon(std::string_view icon, Size size) : ImageView{IconManager::pathOf(icon)} { setContentSize(size); }

private:
    void cleanUp() override { TextureCache::get().remove(getSource()); }
};

}  // namespace morvask
