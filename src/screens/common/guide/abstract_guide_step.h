#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "screens/common/guide/guide_events.h"
#include "screens/common/guide/guide_tip_box.h"

namespace morvask {

/// One scripted step of the beginners' guide.
///
/// A step says with `on` which reports it waits for, and points at controls through BGMgr. Once its effect on the
/// server is done it calls `BGMgr::complete`, and when its share of the screens is over, `BGMgr::next`.
class AbstractGuideStep : public Owner {
public:
    /// Skipping the guide still leads through a step that sets this.
    static constexpr bool isNotAllowSkip = false;

    /// The beginning of the script.
    virtual void start() = 0;
    /// Stops waiting, closes its tip without the tip's answer and hides the mask. A step that overrides it undoes its
    /// own changes, then calls this.
    virtual void skip();

    /// Whether it waits for the report.
    bool handles(int eventId) const { return evtHandlers_.contains(eventId); }

    /// The empty answer when the step does not wait for that report.
    template <class... Args>
    guide::Answer evtHandler(guide::Milestone<Args...> event, std::type_identity_t<Args>... args) {
        const auto found = evtHandlers_.find(event.id);
        if (found == evtHandlers_.end()) return {};
        const auto handler = std::static_pointer_cast<Handler<Args...>>(found->second);
        return (*handler)(args...);
    }

protected:
    enum class HomeView { Base, Outside };

    /// Replaces the report's handler, which takes its values and gives an Answer or nothing. It may remove itself.
    template <class... Args, class F>
    void on(guide::Milestone<Args...> event, F handler) {
        evtHandlers_[event.id] = std::make_shared<Handler<Args...>>([handler](Args... args) -> guide::Answer {
            if constexpr (std::is_void_v<std::invoke_result_t<const F&, Args...>>) {
                handler(args...);
                return {};
            } else {
                return handler(args...);
            }
        });
    }
    template <class... Args>
    void off(guide::Milestone<Args...> event) {
        evtHandlers_.erase(event.id);
    }

    /// The tip stage of every step: hides the mask and shows the adviser's word. From the tip's closing on the whole
    /// screen is veiled, so no touch reaches the game before `next`, which runs a frame after the tip has gone; without
    /// `veilsAsItCloses` the screen stays open. A skip, from the tip or from anywhere else while it is on show or
    /// closing, never runs `next`.
    Handle<GuideTipBox> showTip(const char* textKey, Callback<> next, bool veilsAsItCloses = true);
    /// Whether the last tip is on show or closing, its `next` still to come.
    bool isTipUp() const { return static_cast<bool>(tip_); }
    /// Closes every open window.
    static void closeAllWindows();
    /// Whether the player can scroll the home page's bottom bar, which holds the campaign button.
    static void setBottomBarMoveEable(bool able);

    /// Lets a registered widget take touches, or not.
    static void setUITouchState(guide::Trigger trigger, bool enabled);
    static void hollowHomepageChapterButton();
    /// Opens a chapter without the list of chapters.
    static void switchCampaignInfoWindow(int campaignIndex = 1);
    /// Scrolls a view until the control is in the middle of the screen or the view can go no further. Without such a
    /// control, or when it goes on the way, there is no callback.
    void moveObj2center(guide::Trigger trigger, Callback<> completeCallback, HomeView view = HomeView::Base);

private:
    template <class... Args>
    using Handler = std::function<guide::Answer(Args...)>;

    std::map<int, std::shared_ptr<void>> evtHandlers_;
    /// The last tip it showed, while that is on show or closing.
    Handle<GuideTipBox> tip_;
};

}  // namespace morvask
