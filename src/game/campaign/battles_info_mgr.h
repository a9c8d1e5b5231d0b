#pragma once

#include <optional>

#include "base/event.h"
#include "rules/campaign/campaign_progress.h"

namespace morvask {

/// Campaign progress, the chapter buffs that its stars have earned, and what the campaign screens remember.
class BattlesInfoMgr : public Manager<BattlesInfoMgr> {
public:
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_TYPE_CHANGE_CHAPTER_BUFF{"evt_type_change_chapter_buff"};

    void init(const protocol::BattlesInfo& info);

    bool isBattleFinished(int battleSid) const { return campaign::isBattleFinished(info_, battleSid); }
    void setBattleFinished(int battleSid, int stars) { campaign::setBattleFinished(info_, battleSid, stars); }
    int getStar(int battleSid) const { return campaign::getStar(info_, battleSid); }
    int getStar(const std::vector<int>& battleSids) const { return campaign::getStar(info_, battleSids); }
    int getTotalStar() const { return campaign::getTotalStar(info_); }
    bool getStarAwardIsGet(int chapter, int index) const { return campaign::getStarAwardIsGet(info_, chapter, index); }
    void setStarAwardIsGet(int chapter, int index) { campaign::setStarAwardIsGet(info_, chapter, index); }

    /// Also recomputes the fight power.
    void initChapterBuffsInfo(const protocol::ChapterBuffsInfo& buffs);
    const protocol::ChapterBuffsInfo& getChapterBuffsInfo() const { return chapterBuffsInfo_; }
    /// In percent. The chapter buffs raise no other statistic.
    int getAttckAdd() const { return campaign::chapterBuffPercent(chapterBuffsInfo_, ChapterBuffRow::kAttackBuffId); }
    int getHpAdd() const { return campaign::chapterBuffPercent(chapterBuffsInfo_, ChapterBuffRow::kHpBuffId); }

    // What the screens remember; a login clears none of it.

    /// The chapter being viewed, or null.
    void setSelCampaign(const CampaignRow* chapter) { selCampaign_ = chapter; }
    const CampaignRow* getSelCampaign() const { return selCampaign_; }
    /// The battle just fought, and its stars before that fight.
    void setSelBattle(std::optional<int> battleSid) { selBattle_ = battleSid; }
    std::optional<int> getSelBattle() const { return selBattle_; }
    void setSelBattleStar(int stars) { selBattleStar_ = stars; }
    int getSelBattleStar() const { return selBattleStar_; }
    /// The squad last sent into a campaign battle.
    void setTeam(std::optional<protocol::AircraftSlotList> team) { team_ = team; }
    const std::optional<protocol::AircraftSlotList>& getTeam() const { return team_; }

private:
    protocol::BattlesInfo info_;
    protocol::ChapterBuffsInfo chapterBuffsInfo_;
    const CampaignRow* selCampaign_ = nullptr;
    std::optional<int> selBattle_;
    int selBattleStar_ = 0;
    std::optional<protocol::AircraftSlotList> team_;
};

}  // namespace morvask
