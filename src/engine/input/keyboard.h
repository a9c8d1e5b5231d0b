#pragma once

#include <string_view>

#include "base/event_types.h"
#include "base/geometry.h"

namespace morvask {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

/// What takes the typed text while it has the focus.
class TextTarget {
public:
    virtual void insertText(std::string_view text) = 0;
    /// The input method's unfinished text; it replaces the one given before.
    virtual void compose(std::string_view text) = 0;
    virtual void editKey(EditKey key) = 0;
    virtual void focusLost() = 0;
    /// Where it is on the screen.
    virtual Rect focusArea() const = 0;

protected:
    virtual ~TextTarget() = default;
};

/// Knows which text field has the focus. A field gives it up before it leaves the scene.
class Keyboard {
public:
    /// Null when no field is being edited.
    TextTarget* focused() const { return focused_; }
    /// Null ends the editing.
    void focus(TextTarget* target);

    /// Broadcasts a key. While a field has the focus keys are not logged, and the back key only ends the editing.
    void keyChanged(KeyCode key, bool down);

    /// A touch beside the focused field ends the editing, as it does on a phone.
    void touchBeganAt(Vec2 point);

private:
    TextTarget* focused_ = nullptr;
    /// The back key went down in a field, so its release is not for the game either.
    bool backEndedEditing_ = false;
};

}  // namespace morvask
