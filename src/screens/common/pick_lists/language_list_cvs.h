#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class Button;

/// A pop-up's content: the open languages as tiles. Confirming another one switches the texts and closes the pop-up.
class LanguageListCvs : public Layout {
public:
    explicit LanguageListCvs(Callback<> changedCallback = {}) : changedCallback_{std::move(changedCallback)} {}

private:
    class LanguageItem;

    void init() override;
    void setSelectedItem(const Handle<LanguageItem>& item);
    void changeLanguageHandler();

    Callback<> changedCallback_;
    Handle<LanguageItem> selectedItem_;
    Handle<Button> confirm_;
};

}  // namespace morvask
