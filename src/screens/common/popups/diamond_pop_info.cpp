#include "screens/common/popups/diamond_pop_info.h"

#include "game/states/set_states.h"
#include "screens/common/actions/profile_command.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/texts/store_texts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {

namespace {

constexpr Size kDiamondSize{popup::kWidth, 196};
constexpr Rect kQuestion{24, 76, 496, 112};
constexpr Vec2 kBox{188, 44};
constexpr Rect kCaption{220, 14, 240, 60};
constexpr Rect kTapArea{150, 14, 260, 60};

}  // namespace

DiamondPopInfo::DiamondPopInfo(const std::string& info) : Layout{kDiamondSize} {
    popup::addText(*this, info, kQuestion, H::Center, CssStyles::default26);
    popup::addText(*this, Language::get(texts::store::kDontAskAgain), kCaption);
    const auto tick = popup::addCheckBox(*this, kBox);
    const auto toggle = [this, tick] {
        judge_ = !judge_;
        tick->setVisible(judge_);
        logChoice("CheckBox", "dontAskAgain", judge_);
    };
    popup::addTapArea(*this, "dontAskAgain", kTapArea, {this, toggle});
}

Handle<MUIAlter> askPrice(std::uint32_t kind, const std::string& question, Callback<> action) {
    if (SetStates::get().setPayState.getClosedValue(kind)) {
        action();
        return {};
    }
    const auto layout = make<DiamondPopInfo>(question);
    const auto confirm = [=] {
        // Only a tick writes: the switch was on when this question was asked, and a question answered meanwhile may
        // have turned it off, which a yes without the tick must leave as the server now has it.
        if (layout->judge()) {
            SetStates::get().setPayState.setClosedValue(true, kind);
            Command::SetPayCommand();
        }
        action();
    };
    // Unowned: it runs after the pop-up has gone, and holds the layout itself and the caller's callback.
    return MUIPop::DiamondPopInfo(layout, Callback<>::unowned(confirm));
}

}  // namespace morvask
