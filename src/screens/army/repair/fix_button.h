#pragma once

#include "ui/buttons/button.h"

namespace morvask {

/// A repair button with its currency and its price. It is named as its picture: "moneyFixAllButton" and so on.
class FixButton : public Button {
public:
    enum class Currency { Money, Diamond };
    /// One aircraft kind, or all of them.
    enum class Scope { Single, All };

    FixButton(Currency currency, Scope scope);

    void setPrice(std::int64_t price);

private:
    Currency currency_;
    Scope scope_;
    Handle<XMLLabel> uiPrice_;
};

}  // namespace morvask
