#pragma once

#include <array>
#include <optional>

#include "engine/widgets/list_view.h"
#include "game/tasks/daily_task_box.h"
#include "ui/buttons/button.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The personal and the alliance daily lists on two inner tabs, above a bar that refreshes the list on show: free
/// once its refresh time has come, for diamonds before.
class TaskDailyNode : public Layout {
public:
    explicit TaskDailyNode(Size size);

    /// The diamonds that refresh a list with so many seconds left.
    static std::int64_t refreshPrice(double secondsLeft);

private:
    enum class BarState { Begin, End };

    void init() override;
    void showList(DailyList list);
    void updateListContent(DailyList list);
    void switchListViewTimeShow(DailyList list);
    void setBar(DailyList list, BarState state);
    void tick();
    void onRefresh();
    void freshEvent(DailyList list, bool pay);
    void askPaidRefresh(DailyList list);
    void sendFreshCommand(DailyList list, bool pay);
    void updateTips();

    Handle<SwitchButtonContainer> tabs_;
    std::array<Handle<ListView>, 2> lists_;
    Handle<Node> bar_;
    Handle<Button> freshBtn_;
    Handle<XMLLabel> needDiamond_;
    Handle<XMLLabel> countdown_;
    Handle<Node> freeTag_;
    /// The list on show and its bar; none before a list has been shown.
    std::optional<DailyList> barList_;
    BarState barState_ = BarState::End;
    /// From sending a refresh until its request has ended: a paid one is confirmed on a question, out of the
    /// button's own hold.
    bool refreshing_ = false;
    std::optional<ActionId> countdownId_;
};

}  // namespace morvask
