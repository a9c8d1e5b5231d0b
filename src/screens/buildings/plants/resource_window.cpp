#include "screens/buildings/plants/resource_window.h"

#include "rules/buildings/locations.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/buildings/plants/resource_open_list.h"
#include "services/language.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr double kPlantRowGap = 34;
constexpr double kPlantListTop = 42;

}  // namespace

void ResourceWindow::init() {
    initTabs({{Language::get(texts::buildings::kBuild), [this](Size size) { return makeList(size); }}});
    setWindowTitle(Language::get(texts::buildings::kBuildPlant));
}

NodePtr ResourceWindow::makeList(Size size) {
    const auto page = make<Layout>(size);
    const auto list = addPageList<MUIListTree>(*page);
    // Room for the guide's arrow between two rows' fold buttons, and for its tip under the title bar above the first.
    list->setItemsMargin(kPlantRowGap);
    REL::relParent(list, kRowMargin, kRowMargin, kPlantListTop, kRowGap);
    for (const BuildingKind sid : buildableKinds(location_)) {
        list->add<ResourceOpenList>(*list, list->getItemCount(), BuildingSite{location_, sid},
                                    Callback<>{this, &ResourceWindow::onBuilt});
    }
    return page;
}

void ResourceWindow::onBuilt() {
    close();
}

}  // namespace morvask
