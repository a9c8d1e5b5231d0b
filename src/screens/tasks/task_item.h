#pragma once

#include "engine/widgets/layout.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// One main task: its name, progress and icon, an info button with its reward, and a button that claims the task
/// when it is met and otherwise goes where it is done. The layout is loaded once, when the row is first shown.
class TaskItem : public Layout {
public:
    static constexpr Size kPlaceholder{619, 129};
    static constexpr Size kExtraPlaceholder{620, 185};

    /// `delay` loads the layout at once.
    TaskItem(int sid, bool finish, bool extra, bool delay);

    void delayShow();
    void updateView(int sid, bool finish, bool extra);
    bool isLoaded() const { return finishButton_ != nullptr; }
    int taskSid() const { return taskSid_; }
    bool finish() const { return finish_; }
    Handle<Button> getFinishBtnObject() const { return finishButton_; }
    /// Fades the loaded parts in from transparent.
    void fadeIn();

private:
    void onEnter() override;
    void load();
    void initView();
    void onFinish();
    void onInfo();

    int taskSid_;
    bool finish_;
    bool extra_;
    Handle<Button> finishButton_;
    Handle<Button> infoButton_;
    Handle<XMLLabel> finishInfo_;
    Handle<Node> shine_;
};

}  // namespace morvask
