#pragma once

#include "engine/widgets/layout.h"
#include "game/award/award_data_decoder.h"
#include "ui/res/sound_res.h"

/// Awards on the screen. A tap on any of their icons says what it is.
namespace morvask::AwardDataDecoder {

/// A tile for each entry, 248 by 80: icon, name and amount.
std::vector<NodePtr> award2LayoutList(const AwardData& award);
/// Adds tiles as a centred grid, as wide as the container allows, and gives the container the grid's height.
Size arrangeInLayout(const std::vector<NodePtr>& tiles, Node& container);
/// An award's tiles in a container of their own; a single one stands in the middle.
std::shared_ptr<Layout> awardGrid(const AwardData& award, double width);
/// A row of icons with their amounts, 100 high.
std::shared_ptr<Layout> award2LayoutContainer(const std::vector<AwardItemData>& list);

/// The content of the award pop-up.
std::shared_ptr<Layout> awardSheet(const AwardData& award, const std::optional<std::string>& title = {});
/// The award pop-up. When the player's level has risen, the level-up pop-up follows it.
void showSuccessWindow(const AwardData& award, const std::optional<std::string>& title = {},
                       const std::string& sound = SoundRes::SND_SND_GET_AWARD);

}  // namespace morvask::AwardDataDecoder
