/*
 * Lays out one item's icon, name, amount and description at fixed places; `showProp()` fills an
 * `Item` from the item table and passes it to `show()`, which puts the view in a sheet.
 */
#include "screens/common/popups/item_pop_info.h"

#include "game/player/player_instance.h"
#include "rules/props/prop_table.h"
#include "screens/common/texts/store_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {

namespace {

constexpr Size kItemSize{popup::kWidth, 333};
constexpr Vec2 kIcon{82, 255};
constexpr Rect kItemName{156, 255, 364, 50};
constexpr Rect kAmount{156, 205, 364, 50};
constexpr double kItemDivide = 182;
constexpr Rect kItemDescription{32, 12, 480, 150};

}  // namespace

void ItemPopInfo::show(const Item& item) {
    MUIPop::sheet(make<ItemPopInfo>(item));
}

void ItemPopInfo::showProp(int sid, std::optional<std::int64_t> amount) {
    const PropRow& row = Prop_temp.at(sid);
    show({row.propIcon, Language::get(row.prop), amount, PlayerInstance::getPropDescripe(sid)});
}

ItemPopInfo::ItemPopInfo(const Item& item) : Layout{kItemSize} {
    // A path that holds the icon folder anywhere is used as it stands; any other goes through
    // `pathOf()`, so callers may give either form.
    const bool isFullPath = item.icon.find(IconManager::iconPath) != std::string::npos;
    popup::addIcon(*this, isFullPath ? item.icon : IconManager::pathOf(item.icon), kIcon, IconManager::iconSize.width);
    if (!item.name.empty()) popup::addText(*this, Language::get(texts::store::kItemTitle26Value, item.name), kItemName);
    // This tests presence, not value: an amount of 0 still gets its line.
    if (item.amount) popup::addText(*this, Language::get(texts::store::kAmount, *item.amount), kAmount);
    popup::addRule(*this, kItemDivide);
    popup::addText(*this, item.description, kItemDescription)->setVAlign(V::Top);
}

}  // namespace morvask
