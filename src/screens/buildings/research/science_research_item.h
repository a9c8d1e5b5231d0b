#pragma once

#include "rules/research/research_table.h"
#include "screens/buildings/parts/order_row.h"

namespace morvask {

/// One research: its level, and its next step or its running order.
class ScienceResearchItem : public OrderRow {
public:
    explicit ScienceResearchItem(int sid) : research_{Science_research_temp.at(sid)} {}

private:
    void init() override;
    void refresh();
    void showIdle();
    void forbid(const std::string& reason);

    void showInformation() override;
    void start() override;
    void cancel() override;
    void speedUp() override;
    void finishFree() override;

    int level() const;
    double baseSeconds() const { return static_cast<double>(research_.timeFrom(level())); }

    const ResearchRow& research_;
};

}  // namespace morvask
