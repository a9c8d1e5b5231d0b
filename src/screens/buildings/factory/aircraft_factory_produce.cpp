/*
 * Lists the aircraft kinds that a building can make, one folding row for each, with its name,
 * production time and the number owned. The page asks for the kinds and fills the list. Each row
 * redraws on changes to aircraft, building levels, user data or activities, and the unlock test
 * decides whether it folds or only informs. An unlocked row unfolds into an order form, which
 * receives the `onOrdered` callback handed down from the page.
 */
#include "screens/buildings/factory/aircraft_factory_produce.h"

#include "game/aircraft/aircraft_manager.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/factory/aircraft_factory_produce_open.h"
#include "screens/buildings/parts/duration_label.h"
#include "screens/buildings/parts/folding_row.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/list_items.h"
#include "screens/common/popups/aircraft_pop_info.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr Vec2 kProduceTimePlace{120, 48};
constexpr Rect kOwnedBox{120, 12, 320, 32};

/// One aircraft kind. While it is locked its button shows the statistics instead.
class AircraftFactoryProduceList : public FoldingRow {
public:
    AircraftFactoryProduceList(ListView& list, Production production, Callback<> onOrdered)
        : FoldingRow{list}, production_{production}, onOrdered_{std::move(onOrdered)} {}

private:
    void init() override {
        setName(fmt::format("aircraft{}", production_.sid));
        const auto face = add<ListItem4>();
        face->leftHead->loadTexture(IconManager::pathOf(production_.aircraft().icon));
        face->setTitle(AircraftUtils::getRichName(&production_.aircraft()));
        time_ = face->add<DurationLabel>();
        time_->setPosition(kProduceTimePlace);
        owned_ = popup::addText(*face, "", kOwnedBox);
        setFace(*face);

        // One refresh serves all four sources, since it rewrites the owned number, the time and
        // the button together.
        const auto redraw = &AircraftFactoryProduceList::refresh;
        listen(AircraftManager::get(), AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH, redraw);
        listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl, redraw);
        listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, redraw);
        DurationLabel::followActivity(this, redraw);
        refresh();
    }

    void refresh() {
        owned_->setString(
            Language::get(texts::buildings::kOwned, PlayerInstance::get().getAircraftNumBySid(production_.sid)));
        // Tested at each refresh, so a rise in building level turns a locked row into a folding
        // one in place. For an aircraft of level 5, a building level of 4 shows the level needed
        // and 5 shows the time.
        if (production_.isUnlocked()) {
            time_->showDuration("uc42", production_.duration(), production_.usualDuration());
            showFoldState();
        } else {
            time_->showText(Language::get(texts::buildings::kNeedsHangarLv, production_.aircraft().level));
            getFoldButton()->setTextures("infoButton_normal.png", "iconButton_general_down.png");
        }
    }

    // A tap on a locked row does nothing; the button is then the way to the statistics.
    void onRowTapped() override {
        if (production_.isUnlocked()) toggle();
    }

    void onButtonTapped() override {
        if (!production_.isUnlocked()) return AircraftPopInfo::show(production_.sid);
        guide::tapped(guide::TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
        toggle();
    }

    NodePtr makePanel() override { return make<AircraftFactoryProduceOpen>(production_, onOrdered_); }

    Production production_;
    Callback<> onOrdered_;
    Handle<DurationLabel> time_;
    Handle<XMLLabel> owned_;
};

}  // namespace

AircraftFactoryProduce::AircraftFactoryProduce(Size size, BuildingSite site, const Callback<>& onOrdered)
    : Layout{size} {
    const auto list = addPageList<MUIListTree>(*this);
    // The callback holds the list's handle and `onOrdered` by value, because rows may still be
    // made after the constructor has returned and its reference parameter has ended.
    fillStaggeredInSight(*list, Production::at(site), [list, onOrdered](const Production& production) {
        const auto row = list->add<AircraftFactoryProduceList>(*list, production, onOrdered);
        // The guide can point at this button only once its row exists, so it is offered as the row
        // is made.
        if (production.sid == AircraftFactoryProduceOpen::kGuidedSid) {
            guide::offer(guide::TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON, row->getFoldButton());
            guide::report(guide::EVT_AIRCRAFT_PRODUCT_1_CREATED, *list);
        }
        return row;
    });
}

}  // namespace morvask
