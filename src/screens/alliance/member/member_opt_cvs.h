#pragma once

#include "engine/widgets/layout.h"
#include "game/alliance/alliance_box.h"
#include "ui/buttons/button.h"

namespace morvask {

/// What the player may do with one member: appoint, mail, chat, and expel, or on the own row leave or dismiss. The
/// buttons follow the posts as they stood when the panel was built.
class MemberOptCvs : public Layout {
public:
    static constexpr Size kSize{540, 330};

    /// `changeCallback` runs after an expulsion only.
    MemberOptCvs(AllianceMemberInfo data, Callback<> changeCallback)
        : Layout{kSize}, data_{std::move(data)}, changeCallback_{std::move(changeCallback)} {}

    void updateView();
    void optButtonHandler();

private:
    void init() override;
    static void setButtonState(Button& button, bool isEnabled);
    void appoint(AlliancePost post);

    AllianceMemberInfo data_;
    Callback<> changeCallback_;
    Handle<Button> uiLeader_;
    Handle<Button> uiViceLeader_;
    Handle<Button> uiMember_;
    Handle<Button> uiSendMail_;
    Handle<Button> uiPriChat_;
    Handle<Button> uiQuit_;
};

}  // namespace morvask
