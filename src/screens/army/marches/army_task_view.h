#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class ListView;
class XMLLabel;

/// The army window's marches tab: a row for each march that was under way when the tab was made.
class ArmyTaskView : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
    void onEnter() override;
    void rebuild();
    void updateHeader();

    Handle<XMLLabel> header_;
    Handle<ListView> list_;
};

}  // namespace morvask
