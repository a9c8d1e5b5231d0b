#include "screens/buildings/research/science_research.h"

#include "game/player/user_info_mgr.h"
#include "rules/research/research_table.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/buildings/research/science_research_item.h"
#include "screens/common/staggered_fill.h"

namespace morvask {

void ScienceResearch::init() {
    list_ = addPageList(*this);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ScienceResearch::updateScienceList);
    updateScienceList();
}

void ScienceResearch::updateScienceList() {
    std::vector<int> sids;
    for (const ResearchRow& research : Science_research_temp) sids.push_back(research.id);
    std::ranges::stable_sort(sids, {}, [](int sid) { return Science_research_temp.at(sid).hostLevelNeed; });
    // Rows below the view come at once with the first that reaches past it, so that a long list opens quickly.
    fillStaggeredInSight(*list_, sids, [this](int sid) { return list_->add<ScienceResearchItem>(sid); });
}

}  // namespace morvask
