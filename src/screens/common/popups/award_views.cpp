/*
 * Turns awards into nodes for the screen. An award is resolved into entries, each becomes a tile,
 * arrangeInLayout sets the tiles in a grid, awardSheet puts a title above it, and
 * showSuccessWindow shows the sheet in a pop-up. The strip of award2LayoutContainer is a separate
 * way that starts from entries already resolved. Tiles and strip share addEntryIcon, which makes
 * an icon tappable.
 */
#include "screens/common/popups/award_views.h"

#include "base/unit_conversion.h"
#include "screens/common/popups/item_pop_info.h"
#include "screens/common/popups/player_lvl_up_pop_window.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask::AwardDataDecoder {

namespace {

constexpr Size kTile{248, 80};
constexpr double kAwardTileGap = 10;
constexpr Vec2 kTileIcon{36, 40};
constexpr Rect kTileName{80, 40, 168, 36};
constexpr Rect kTileAmount{80, 4, 168, 36};

constexpr double kStripGap = 20;

constexpr double kSheetWidth = 580;
constexpr double kSheetMargin = 16;
constexpr double kAwardTitleHeight = 36;
/// What the pop-up's back leaves for the grid at its least size.
constexpr double kLeastGridHeight = 255;

Handle<ImageView> addEntryIcon(Node& parent, const AwardItemData& entry, Vec2 centre, double side) {
    const auto icon = popup::addIcon(parent, entry.iconUrl, centre, side);
    icon->setName("awardIcon");
    BaseButton::extend(icon);
    // The entry is captured as a copy, because the tap comes long after the loop that passed the
    // reference has ended.
    icon->onClick(&parent, [entry] {
        ItemPopInfo::show({entry.iconUrl, entry.name, entry.count,
                           entry.des.empty() ? Language::get(texts::common::kNoDescription) : entry.des});
    });
    return icon;
}

NodePtr makeTile(const AwardItemData& entry) {
    const auto tile = make<Layout>(kTile);
    addEntryIcon(*tile, entry, kTileIcon, IconManager::iconSize.width * IconManager::baseScale);
    // Gems are shown to the last digit, while other amounts go through unitTrans. The strip below
    // prints each count in full.
    const std::string amount = entry.type == "gems" ? std::to_string(entry.count)
                                                    : UnitConversion::unitTrans(static_cast<double>(entry.count));
    popup::addLine(*tile, entry.name, kTileName, CssStyles::default20);
    popup::addLine(*tile, amount, kTileAmount, CssStyles::yellow20);
    return tile;
}

}  // namespace

std::vector<NodePtr> award2LayoutList(const AwardData& award) {
    std::vector<NodePtr> tiles;
    for (const AwardItemData& entry : awardResolve(award)) tiles.push_back(makeTile(entry));
    return tiles;
}

Size arrangeInLayout(const std::vector<NodePtr>& tiles, Node& container) {
    constexpr Size kCell{kTile.width + kAwardTileGap, kTile.height + kAwardTileGap};
    const int count = static_cast<int>(tiles.size());
    // A width of 580 gives 570 / 258, so two columns. The lower bound of 1 keeps a container
    // narrower than a tile from causing a division by zero in the next line.
    const int columns = std::max(1, static_cast<int>((container.getWidth() - kAwardTileGap) / kCell.width));
    // Rounds up: five tiles in two columns need (5 + 1) / 2 = 3 rows, and no tiles need none,
    // which leaves a height of just one gap.
    const int rows = (count + columns - 1) / columns;
    const Size size{container.getWidth(), rows * kCell.height + kAwardTileGap};
    container.setContentSize(size);

    // The last column's gap is not part of the visible block, so it is added back before halving:
    // (580 - 516 + 10) / 2 = 37 on either side.
    const double left = (size.width - columns * kCell.width + kAwardTileGap) / 2;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Positions count from the bottom, so rows are taken off the height. With three rows the
        // height is 280, the first row stands at 190 and the last at 10, which leaves a gap of 10
        // above and below.
        container.addChild(tiles[index])
            ->setPosition({left + (index % columns) * kCell.width, size.height - (row + 1) * kCell.height});
    }
    return size;
}

std::shared_ptr<Layout> award2LayoutContainer(const std::vector<AwardItemData>& list) {
    constexpr Size kIcon = IconManager::iconSize;
    const auto strip = make<Layout>();
    double left = 0;
    for (const AwardItemData& entry : list) {
        const auto icon = addEntryIcon(*strip, entry, Vec2{left, 0} + kIcon.centre(), kIcon.width);
        popup::addAmount(*icon, std::to_string(entry.count));
        left += kIcon.width + kStripGap;
    }
    // The loop adds a gap after each icon, the last one too: two icons end at 240, and the strip
    // is 220 wide. Without entries the difference would be -20, hence the bound of 0.
    strip->setContentSize({std::max(0.0, left - kStripGap), kIcon.height});
    return strip;
}

std::shared_ptr<Layout> awardGrid(const AwardData& award, double width) {
    const auto tiles = award2LayoutList(award);
    const auto grid = make<Layout>(Size{width, 0});
    arrangeInLayout(tiles, *grid);
    // The grid would leave a lone tile in the left column. At a width of 580 this moves it to x
    // 166.
    if (tiles.size() == 1) tiles.front()->setPositionX((width - kTile.width) / 2);
    return grid;
}

std::shared_ptr<Layout> awardSheet(const AwardData& award, const std::optional<std::string>& title) {
    const auto sheet = make<Layout>();
    const auto grid = sheet->addChild(awardGrid(award, kSheetWidth));
    const double gridHeight = grid->getHeight();
    // A low grid is centred in the least room: one row is 100 high, so it stands at 16 + (255 -
    // 100) / 2 = 93.5. A grid higher than 255 sets the room itself and makes the sheet grow.
    const double room = std::max(gridHeight, kLeastGridHeight);
    grid->setPositionY(kSheetMargin + (room - gridHeight) / 2);

    const Rect titleBox{0, kSheetMargin + room + kAwardTileGap, kSheetWidth, kAwardTitleHeight};
    sheet->setContentSize({kSheetWidth, titleBox.top() + kSheetMargin});
    popup::addText(*sheet, title.value_or(Language::get(texts::common::kReceived)), titleBox, H::Center);
    popup::addRule(*sheet, titleBox.y - kAwardTileGap);
    return sheet;
}

void showSuccessWindow(const AwardData& award, const std::optional<std::string>& title, const std::string& sound) {
    // Unowned: it captures nothing.
    MUIAlter_noTitle::show({.info = awardSheet(award, title),
                            .callback = Callback<AlterFlag>::unowned(&PlayerLvlUpPopWindow::showIfDue),
                            .popSnd = sound});
}

}  // namespace morvask::AwardDataDecoder
