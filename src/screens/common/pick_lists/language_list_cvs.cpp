/*
 * Shows the open languages as tiles above a confirm button. A tap on a tile only moves the
 * selection, and the button works only while the selected language differs from the present one.
 * Confirming switches the language, reloads the texts, hides the pop-up and then calls back.
 */
#include "screens/common/pick_lists/language_list_cvs.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "screens/common/pick_lists/tile_grid.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/ui_texts.h"

namespace morvask {
namespace {

constexpr Size kPanelSize{500, 280};
constexpr double kButtonBand = 96;
constexpr double kBorder = 14;
constexpr Size kTileSize{124, 136};
constexpr Size kLanguageTileGap{8, 6};
constexpr double kNameHeight = 44;
constexpr double kSelectedScale = 1.2;

}  // namespace

class LanguageListCvs::LanguageItem : public Layout {
public:
    // `row` has been moved from once the body runs, so the body reads the member `language`.
    explicit LanguageItem(LanguageRow row) : Layout{kTileSize}, language{std::move(row)} {
        setAnchorPoint(anchor::kCentre);
        icon_ = add<Sprite>(language.iconUrl);
        // Raised by 44 / 2 = 22, the icon is centred in the space above the name's strip.
        icon_->setPosition(kTileSize.centre() + Vec2{0, kNameHeight / 2});
        name_ = add<XMLLabel>(Language::get(language.name), CssStyles::default24, Size{kTileSize.width, kNameHeight},
                              H::Center, V::Middle);
    }

    void setIsSelected(bool isSelected) {
        icon_->setScale(isSelected ? kSelectedScale : 1);
        name_->setCssStyle(isSelected ? CssStyles::red24 : CssStyles::default24);
    }

    const LanguageRow language;

private:
    Handle<Node> icon_;
    Handle<XMLLabel> name_;
};

void LanguageListCvs::init() {
    setContentSize(kPanelSize);
    REL::relParent(add<Scale9Sprite>("worldPopMiddleFrame.png"), 0, 0, 0, kButtonBand);
    // Made before the tiles, because selecting the present language in the loop below already sets
    // this button's state.
    confirm_ = add<Button>(Language::get(texts::ui::kOk), ButtonType::BigGreen);
    confirm_->onClick(this, &LanguageListCvs::changeLanguageHandler);
    REL::toParent(H::Center, V::Bottom, confirm_, 0, kBorder / 2);

    const auto list = add<ScrollView>();
    REL::relParent(list, kBorder, kBorder, kBorder, kButtonBand + kBorder);
    for (const LanguageRow& language : openLanguages()) {
        const auto item = list->add<LanguageItem>(language);
        item->onClick(this, [this, item] { setSelectedItem(item); });
        // The present language starts out selected, which leaves the button grey until another is
        // tapped.
        if (language.id == LanguageUtils::get().getId()) setSelectedItem(item);
    }
    // The list is 500 - 2 * 14 = 472 wide, so (472 - 8) / 132 gives three tiles to a row.
    layOutTiles(*list, kLanguageTileGap);
}

void LanguageListCvs::setSelectedItem(const Handle<LanguageItem>& item) {
    if (selectedItem_) selectedItem_->setIsSelected(false);
    selectedItem_ = item;
    item->setIsSelected(true);
    const bool isAnother = item->language.id != LanguageUtils::get().getId();
    confirm_->setEnabled(isAnother);
    confirm_->setIsGray(!isAnother);
}

void LanguageListCvs::changeLanguageHandler() {
    if (!selectedItem_) return;
    LanguageUtils::get().init(selectedItem_->language);
    LanguageUtils::get().reloadFirstFiles();
    AbstractAlter::hideAround(*this);
    changedCallback_();
}

}  // namespace morvask
