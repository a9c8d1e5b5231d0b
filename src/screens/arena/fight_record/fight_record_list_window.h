#pragma once

#include "engine/widgets/layout.h"
#include "protocol/arena/arena_records.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class ImageView;
class ListView;
class XMLLabel;

/// One arena fight: who challenged whom and how it went, the rank it moved, and when. A tap opens its report.
class FightRecordItem : public Layout {
public:
    explicit FightRecordItem(std::int64_t recordId);

    std::int64_t getRecordId() const { return recordId_; }

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void getedFightReportHandler(std::int64_t recordId);
    void updateView();
    void enterFightReportWindow();

    /// The record is read from the model on each redraw: a login replaces it.
    const protocol::ArenaFightMailInfo* record() const;

    std::int64_t recordId_;
    Handle<ImageView> uiBack_;
    Handle<XMLLabel> uiTitle_;
    Handle<XMLLabel> uiRankChange_;
    Handle<XMLLabel> uiDate_;
};

/// The player's arena fights, attacks and defences alike, newest first.
class FightRecordListWindow : public AbstractWindow {
public:
    FightRecordListWindow() : AbstractWindow{"FightRecordListWindow", 1} {}

private:
    void init() override;
    void updateRecordList();

    Handle<ListView> uiList_;
};

}  // namespace morvask
