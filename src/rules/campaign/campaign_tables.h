#pragma once

#include <string>
#include <vector>

#include "rules/aircraft/aircraft_table.h"
#include "rules/table.h"

namespace morvask {

inline constexpr int kMaxBattleStars = 3;
inline constexpr int kStarBoxes = 3;

/// The stars that a chapter needs for its star box 0, 1 or 2.
constexpr int starsForBox(int index) {
    return 16 * (index + 1);
}

/// A chapter of the campaign.
struct CampaignRow {
    int sid;
    std::string name;
    std::string iconUrl;
    std::vector<int> battles;
    std::vector<SidCount> awardProps;  ///< The items of the star boxes.

    int maxStars() const { return kMaxBattleStars * static_cast<int>(battles.size()); }

    static CampaignRow fromJson(const Json& json);
};

struct BattleRow {
    int sid;
    int mainAircraftSid;  ///< The opponent that the battle's tile shows.

    static BattleRow fromJson(const Json& json);
};

/// A bonus that a chapter's stars earn, in three levels.
struct ChapterBuffRow {
    struct Need {
        int chapter;
        int stars;

        static Need fromJson(const Json& json);
    };

    /// Buff ids 1 to 5 raise the output of the resource with that id.
    static constexpr int kHpBuffId = 6;
    static constexpr int kAttackBuffId = 7;

    int sid;
    std::string name;
    int buffId;
    std::vector<int> levelEff;     ///< Percent at levels 1 to 3.
    std::vector<Need> activeNeed;  ///< For levels 1 to 3.
    std::string iconUrl;
    std::string des;

    static ChapterBuffRow fromJson(const Json& json);
};

extern template class Table<CampaignRow>;
extern template class Table<BattleRow>;
extern template class Table<ChapterBuffRow>;

inline const Table<CampaignRow> Campaign_temp{"campaign", &CampaignRow::sid};
inline const Table<BattleRow> Battle_temp{"battle", &BattleRow::sid};
inline const Table<ChapterBuffRow> ChapterBuff_temp{"chapterBuff", &ChapterBuffRow::sid};

}  // namespace morvask
