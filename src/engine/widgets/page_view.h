#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"

namespace morvask {

/// Shows its children one at a time, side by side, each on a page as large as the view. Pages count from 0.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {});

    int getPageCount() const { return static_cast<int>(getInnerContainer()->getChildren().size()); }
    void scrollToPage(int page);
    void jumpToPage(int page);
    /// Lines the pages up again, after one has changed its size.
    void refreshView();

    /// Called with the new page when the player has turned to it.
    void addPageListener(Callback<int> listener) { pageListeners_.push_back(std::move(listener)); }

protected:
    void onResize() override;
    void onContentChanged() override { refreshView(); }
    void onReleased(Vec2 dragged) override;
    bool scrollByWheel(double notches) override;

private:
    /// How far a drag must go to turn the page.
    static constexpr double kTurnThreshold = 60;

    Vec2 choosePage(int page);
    void turnBy(int pages);

    std::vector<Callback<int>> pageListeners_;
    int page_ = 0;
};

}  // namespace morvask
