/*
 * Fills the page with a row for each resource and one for what the warehouses protect. A resource
 * row is driven from two sides: its BuffWatch calls showBoost for the title and output, and the
 * resource event calls showStock for the bar. showBoost ends with showStock, so the first report
 * fills the whole face. Unfolding a row calls makePanel, which derives the resource's items from
 * those of gold.
 */
#include "screens/buildings/warehouse/warehousestorage_resource.h"

#include <ranges>

#include "base/calendar.h"
#include "base/unit_conversion.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "rules/buildings/building_tables.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/folding_row.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/buildings/warehouse/buff_watch.h"
#include "screens/buildings/warehouse/prop_offer_row.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

using UnitConversion::unitTrans;

// Goes into both the title and the share worked out in showBoost, so the two agree.
constexpr int kBoostPercent = 50;
/// Gold's boost and its two packs; those of the other resources follow each.
constexpr std::array<PropSid, 3> kGoldProps{100, 6, 11};

constexpr Rect kProtectionBox{120, 12, 480, 72};
constexpr Rect kStockCaptionBox{120, 50, 70, 30};
constexpr Rect kOutputBox{120, 10, 400, 34};
/// From the row's left and top.
constexpr Vec2 kBarPlace{184, 52};

std::string descriptionOf(const PropRow& prop) {
    // An item without a percentage is a pack, described by the amount of its first resource, so
    // that list must not be empty. Others are boosts, described by percentage and duration.
    if (prop.percent == 0)
        return Language::get(prop.propDescription2, unitTrans(static_cast<double>(prop.resInfo.at(0).amount)));
    // Divided as a double so that part hours survive: 5400 seconds give 1.5 and not 1.
    const double hours = static_cast<double>(prop.time) / kSecondsPerHour;
    return Language::get(texts::buildings::kHours, Language::get(prop.propDescription2, prop.percent, hours));
}

NodePtr makeProtectionRow() {
    const auto row = make<ListItem4>();
    row->iconLoadTexture(IconManager::pathOf(Build_temp.at(BuildingKind::Warehouse).icon));
    row->setTitle(Language::get(texts::buildings::kWarehouseProtection));
    popup::addText(
        *row,
        Language::get(texts::buildings::kRaidersCantTakeFirst, unitTrans(PlayerInstance::get().getProtectedCapacity())),
        kProtectionBox);
    return row;
}

/// One resource. Its boost is the buff with the resource's id.
class ResourceList : public FoldingRow {
public:
    ResourceList(ListView& list, ResourceId id) : FoldingRow{list}, id_{id} {}

private:
    void init() override {
        setName(fmt::format("resource{}", static_cast<int>(id_)));
        face_ = add<ListItem4>();
        face_->leftHead->loadTexture(IconManager::pathOf(Resource_temp.at(id_).iconUrl));
        face_->addLoadingBar(kBarPlace);
        popup::addText(*face_, Language::get(texts::buildings::kStock), kStockCaptionBox);
        stock_ = popup::addText(*face_, "", face_->backImg->getBoundingBox(), H::Center, CssStyles::onBar);
        output_ = popup::addText(*face_, "", kOutputBox);
        setFace(*face_);

        // Added after the texts, because the first report comes from the watcher's own init and
        // writes to them. It also reports after a login, so the row does not listen for one
        // itself.
        add<BuffWatch>(static_cast<int>(id_), BuffWatch::Report{this, &ResourceList::showBoost});
        listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &ResourceList::showStock);
    }

    void showStock() {
        const double stored = PlayerInstance::get().getResource(id_);
        const double capacity = PlayerInstance::get().getMaxResourceCapacity(id_);
        stock_->setString(Language::get(texts::buildings::kDefault18Fraction, unitTrans(stored), unitTrans(capacity)));
        // A stock of 300 out of 1200 gives 25. The comparison keeps a stock above the capacity at
        // 100 and also catches a capacity of 0 with nothing stored, which would divide zero by
        // zero.
        face_->loadingBar->setPercentage(capacity <= stored ? 100 : stored / capacity * 100);
    }

    void showBoost(const std::optional<std::string>& timeLeft) {
        const PlayerInstance& player = PlayerInstance::get();
        const std::string name = Language::get(Resource_temp.at(id_).name);
        // Outputs are kept per minute and shown per hour, hence the factor here and below.
        const double output = player.getAllTrueOutput(id_) * kMinutesPerHour;
        const double plainOutput =
            (player.getCapacityAndOutput(id_).output + player.getNoResOutput()) * kMinutesPerHour;
        // The boost counts on the plain output and not on the total. With a plain output of 600 an
        // hour the share is 300, so a total of 1000 is shown as 700 and 300.
        const double share = plainOutput * kBoostPercent / 100;
        face_->setTitle(timeLeft ? Language::get(texts::buildings::kGreen20Percent, name, kBoostPercent, *timeLeft)
                                 : name);
        output_->setString(timeLeft ? Language::get(texts::buildings::kOutputWithBonus, unitTrans(output),
                                                    unitTrans(output - share), unitTrans(share))
                                    : Language::get(texts::buildings::kOutputH, unitTrans(output)));
        // Shows the stock on each report too, which also gives the bar its first value.
        showStock();
    }

    // Heights count from the bottom, so the rows are stacked from the last item to the first. With
    // rows of height h, the second pack lies at 0, the first pack at h and the boost on top at 2h.
    NodePtr makePanel() override {
        const auto panel = make<Layout>();
        double height = 0;
        // Iterators and not a reversed view, which the fuzzing build's Clang cannot compile.
        for (auto gold = std::rbegin(kGoldProps); gold != std::rend(kGoldProps); ++gold) {
            const PropSid goldProp = *gold;
            // The resource's distance from Money is added to gold's item: a resource one after
            // Money gets 101, 7 and 12. The item table must therefore keep the resources in the
            // order of their ids.
            const PropRow& prop = Prop_temp.at(goldProp + static_cast<int>(id_) - static_cast<int>(ResourceId::Money));
            const auto row =
                panel->add<PropOfferRow>(prop.propSid, PropOfferRow::Keys{"uc278", "uc123"}, descriptionOf(prop));
            row->back->setVisible(false);
            popup::addRule(*row, 1);
            row->setPositionY(height);
            height += row->getHeight();
        }
        // The size can be set only now, as the height is the sum of the rows added.
        panel->setContentSize({kRowWidth, height});
        return panel;
    }

    ResourceId id_;
    Handle<ListItem4> face_;
    Handle<XMLLabel> stock_;
    Handle<XMLLabel> output_;
};

}  // namespace

void WarehousestorageResource::init() {
    const auto list = addPageList<MUIListTree>(*this);
    // The handle is captured by value, so the callback does not refer to a local of init, should
    // it run after init has returned.
    fillStaggered(*list, kResourceIds, [list](ResourceId id) { return list->add<ResourceList>(*list, id); });
    list->addChild(makeProtectionRow());
}

}  // namespace morvask
