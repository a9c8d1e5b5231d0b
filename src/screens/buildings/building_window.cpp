/*
 * Assembles the tabs of a building's window: construction first, then one more page for the
 * command centre or the research centre. Other kinds get the single construction tab.
 */
#include "screens/buildings/building_window.h"

#include "engine/scene/rel.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/research/science_research.h"
#include "services/language.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_text_area.h"

namespace morvask {
namespace {

constexpr double kExplanationMargin = 36;
constexpr double kExplanationLineSpacing = 7;

NodePtr makeExplanation(Size size) {
    const auto page = make<Layout>(size);
    const auto text =
        page->add<XMLTextArea>(Language::get(texts::buildings::kCommandCenterNoOther), CssStyles::default24);
    text->setLineSpacing(kExplanationLineSpacing);
    REL::relParent(text, kExplanationMargin, kExplanationMargin, 0, kExplanationMargin);
    return page;
}

}  // namespace

void BuildingWindow::init() {
    // Tabs are numbered by their place in this list, so a page inserted ahead of the others would
    // shift what `startTab_` opens.
    std::vector<Tab> tabs{constructTab()};
    if (site().sid == BuildingKind::CommandCentre)
        tabs.push_back({Language::get(texts::buildings::kAbout), makeExplanation});
    if (site().sid == BuildingKind::ResearchCentre)
        tabs.push_back({Language::get(texts::buildings::kResearch), pageOf<ScienceResearch>()});
    initTabs(std::move(tabs), startTab_);
    // The base class calls this on level and reset events, so the first title has to be set here.
    showLevel();
}

}  // namespace morvask
