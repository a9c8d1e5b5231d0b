#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/widgets/layout.h"
#include "ui/text/xml_text_creator.h"

namespace morvask {

/// What XMLLabel and XMLTextArea share: a markup text, its base style, and its layout within the widget `Base`.
///
/// Changes are gathered and laid out once, before the next frame is drawn; off the scene they wait until the widget
/// enters it. Call `updateView` to have the text's size at once.
template <class Base>
class RichTextWidget : public Base, public EventDispatcher {
public:
    /// After every layout that produced lines.
    static constexpr Event<> EVENT_CHANGE_TEXT_SIZE{"event_change_text_size"};

    /// The text is markup: pass what a player wrote through `XMLDecoder::escape`.
    void setString(std::string text);
    void setString(std::integral auto number) { setString(std::to_string(number)); }
    const std::string& getString() const { return text_; }
    std::string shownText() const override;

    /// The base style. While there is one, `setFontSize` and `setColor` have no effect.
    void setCssStyle(const std::optional<CssStyle>& style);
    void setFontSize(double fontSize);
    /// The colour of the text, not a tint.
    void setColor(Color color) override;

    void setHAlign(H align);
    void setVAlign(V align);
    void setAlign(H horizontal, V vertical);
    void setLineSpacing(double spacing);
    void setWidth(double width) { this->setContentSize({width, this->getHeight()}); }
    void setHeight(double height) { this->setContentSize({this->getWidth(), height}); }

    /// Does the pending layout now.
    void updateView();
    /// As of the last layout.
    Size getTextSize() const { return textBlock_->getContentSize(); }
    double getTextWidth() const { return getTextSize().width; }
    double getTextHeight() const { return getTextSize().height; }
    /// Where the laid-out lines are drawn on the screen.
    Rect getTextWorldBox() const { return textBlock_->getWorldBox(); }

protected:
    /// Each includes the ones before it.
    enum class Work { None, Place, Arrange, Rebuild };

    RichTextWidget(std::string text, const std::optional<CssStyle>& style, Size size, H hAlign, V vAlign);

    /// The width of a line; nothing is shown unless it is above 0.
    virtual double widthLimit() const = 0;
    virtual LinkHandler linkHandler() { return {}; }
    /// Adapts the widget to the laid-out text and says in which box the text is aligned.
    virtual Size fitToText() = 0;

    void request(Work work);
    /// For a change that may have altered the width limit.
    void requestAtLeast(Work work) { request(widthLimit() == builtWidth_ ? work : Work::Rebuild); }

    void onEnter() override;
    void onResize() override;

private:
    template <class T>
    void change(T& setting, const std::type_identity_t<T>& value, Work work);
    void schedule();
    void rebuild();

    std::string text_;
    std::optional<CssStyle> cssStyle_;
    CssStyle plainStyle_;
    H hAlign_;
    V vAlign_;
    double lineSpacing_ = 2;

    Handle<Node> textBlock_;
    TextLines lines_;
    double builtWidth_ = 0;
    Work pending_ = Work::Rebuild;
    bool isScheduled_ = false;
    bool isFitting_ = false;
};

}  // namespace morvask
