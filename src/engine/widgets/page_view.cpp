/*
 * Lines up the children one view width apart and keeps the chosen page in page_. A released drag
 * or a wheel turn goes through turnBy, which glides to the page and tells the listeners. Direct
 * calls of scrollToPage and jumpToPage tell none.
 */
#include "engine/widgets/page_view.h"

#include <algorithm>

#include "engine/scene/rel.h"

namespace morvask {

namespace {

constexpr double kTurnSeconds = 0.25;

}  // namespace

PageView::PageView(Size size) : ScrollView{size, ScrollDirection::Horizontal} {
    setBounceEnabled(true);
    setInertiaEnabled(false);
}

Vec2 PageView::choosePage(int page) {
    // The outer max comes last so that an empty view, whose last index is -1, still yields page 0.
    page_ = std::max(0, std::min(page, getPageCount() - 1));
    return {-page_ * getWidth(), 0};
}

void PageView::scrollToPage(int page) {
    scrollTo(choosePage(page), kTurnSeconds);
}

void PageView::jumpToPage(int page) {
    jumpTo(choosePage(page));
}

void PageView::onResize() {
    ScrollView::onResize();
    refreshView();
}

void PageView::refreshView() {
    setInnerContainerSize({getPageCount() * getWidth(), 0});
    double left = 0;
    for (const NodePtr& page : childHost().getChildren()) {
        REL::toParent(H::Left, V::Bottom, page, left);
        left += getWidth();
    }
    jumpToPage(page_);
}

void PageView::onReleased(Vec2 dragged) {
    turnBy(std::abs(dragged.x) < kTurnThreshold ? 0 : (dragged.x < 0 ? 1 : -1));
}

bool PageView::scrollByWheel(double notches) {
    if (!getIsScrollEnabled()) return false;
    turnBy(notches < 0 ? 1 : -1);
    return true;
}

void PageView::turnBy(int pages) {
    const int before = page_;
    scrollToPage(page_ + pages);
    // At either end the clamp leaves page_ unchanged, so the view glides back without a call.
    if (page_ == before) return;
    for (const auto& listener : std::vector{pageListeners_}) listener(page_);
}

}  // namespace morvask
