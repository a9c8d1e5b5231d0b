#pragma once

#include <optional>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/widgets/layout.h"

namespace morvask {

class Label;

/// Which keyboard a phone shows. `Numeric` also refuses all but digits.
enum class InputMode { SingleLine, EmailAddress, Numeric };

/// A single-line text field, anchored at its centre. A tap starts the editing; Return, the back key, a touch beside
/// it or leaving the scene ends it.
class EditBox : public Widget, public EventDispatcher, public TextTarget {
public:
    static constexpr Event<EditBox&> BEGAN{"began"};
    /// The player changed the text; `setText` does not raise it.
    static constexpr Event<EditBox&> CHANGED{"changed"};
    static constexpr Event<EditBox&> ENDED{"ended"};
    /// Follows ENDED when the return key ended the editing.
    static constexpr Event<EditBox&> RETURN{"return"};

    /// The background, if any, is stretched over the box.
    EditBox(Size size, NodePtr background);

    void setText(std::string_view text);
    std::string getText() const;
    /// Shown in gray while there is no text.
    void setPlaceHolder(std::string text);

    /// The most characters that can be typed.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    /// Shows a dot for each character.
    void setPassword(bool masked);
    void setFontSize(double size);

    /// Does nothing off the scene.
    void beginEditing();
    void endEditing();
    bool isEditing() const;

    void insertText(std::string_view text) override;
    void compose(std::string_view text) override;
    void editKey(EditKey key) override;
    void focusLost() override;
    Rect focusArea() const override { return getWorldBox(); }

protected:
    void onResize() override;
    void leftScene() override;
    /// Every event passes through here.
    virtual void raise(const Event<EditBox&>& event) { dispatchEvent(event, *this); }

private:
    void tapped();
    void erase(std::size_t index);
    bool accepts(char32_t character) const;
    std::u32string shownCharacters() const;
    void refresh();

    Handle<Node> background_;
    Handle<Layout> textArea_;
    Handle<Label> label_;
    Handle<Layout> caret_;

    std::u32string text_;
    std::u32string composition_;
    std::string placeHolder_;
    std::size_t caretIndex_ = 0;
    std::optional<int> maxLength_;
    InputMode mode_ = InputMode::SingleLine;
    bool masked_ = false;
};

}  // namespace morvask
