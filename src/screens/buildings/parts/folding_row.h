#pragma once

#include "ui/buttons/button.h"
#include "ui/lists/mui_list_tree.h"

namespace morvask {

/// An accordion's row that a tap on it, or on its button, unfolds. The panel is made anew for each opening.
class FoldingRow : public RootNode {
public:
    Handle<Button> getFoldButton() const { return foldButton_; }

protected:
    explicit FoldingRow(ListView& list);

    /// Takes the size of `face`, which shows the row, and puts the button at its lower right.
    void setFace(const Node& face);
    /// Shows on the button what a tap will do.
    void showFoldState();
    void toggle();

    /// With its size set.
    virtual NodePtr makePanel() = 0;
    virtual void onRowTapped() { toggle(); }
    virtual void onButtonTapped() { toggle(); }

private:
    Handle<Button> foldButton_;
};

}  // namespace morvask
