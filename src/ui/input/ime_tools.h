#pragma once

#include <string>

#include "engine/widgets/edit_box.h"

namespace morvask {

/// Helps with a soft keyboard that covers part of the screen.
class IMETools : public Owner, public Singleton<IMETools> {
public:
    /// Covers the scene with a mask whose tap calls `hide`, and raises the scene by `height`. One mask shows at a time.
    void show(const Handle<EditBox>& target, double height = 0);
    /// The same mask as a child of `parent`, without raising anything.
    void showWithAppointFather(const Handle<EditBox>& target, Node& parent);
    /// Removes the mask, ends the editing and lowers the scene.
    void hide();

    /// Dims the screen and edits one line on it; a tap beside the line hands over the text.
    static void showFullScreenEdit(Callback<const std::string&> onEntered);

private:
    Handle<Layout> mask_;
    Handle<EditBox> target_;
    bool isRaised_ = false;
};

}  // namespace morvask
