/*
 * Builds a repair button whose picture, icon, layout and price wording follow from its currency
 * and scope. The constructor leaves the price label blank, and setPrice fills it and may be called
 * again whenever the price changes.
 */
#include "screens/army/repair/fix_button.h"

#include "base/unit_conversion.h"
#include "screens/army/army_texts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

struct Look {
    Vec2 icon;
    double iconSide;
    Rect price;
    const char* priceKey;
};
constexpr Look kSingleLook{{50, 64}, 40, {0, 12, 100, 26}, "uc225"};
constexpr Look kAllLook{{32, 25}, 28, {44, 12, 96, 26}, "uc223"};
constexpr Rect kAllCaption{0, 44, 156, 32};

const Look& lookOf(FixButton::Scope scope) {
    return scope == FixButton::Scope::All ? kAllLook : kSingleLook;
}

}  // namespace

FixButton::FixButton(Currency currency, Scope scope) : currency_{currency}, scope_{scope} {
    const bool isMoney = currency == Currency::Money;
    // The name is also the stem of the texture file: Money with Single gives moneyFixSingleButton
    // and moneyFixSingleButton_normal.png, so name and picture must change together.
    setName(fmt::format("{}Fix{}Button", isMoney ? "money" : "diamond", scope == Scope::All ? "All" : "Single"));
    setTextures(getName() + "_normal.png");

    const Look& look = lookOf(scope);
    popup::addIcon(*this, isMoney ? IconManager::pathOf("propIcon/coin1.png") : "diamond.png", look.icon,
                   look.iconSide);
    if (scope == Scope::All)
        popup::addText(*this, Language::get(texts::army::kRepairAll), kAllCaption, H::Center, CssStyles::buttonText);
    uiPrice_ = popup::addText(*this, "", look.price, H::Center);
}

// Money goes through unitTrans as a double, while diamonds are written out digit by digit.
void FixButton::setPrice(std::int64_t price) {
    const std::string amount =
        currency_ == Currency::Money ? UnitConversion::unitTrans(static_cast<double>(price)) : std::to_string(price);
    uiPrice_->setString(Language::get(lookOf(scope_).priceKey, amount));
}

}  // namespace morvask
