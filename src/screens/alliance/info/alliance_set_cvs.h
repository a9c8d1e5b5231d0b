#pragma once

#include "engine/nodes/label.h"
#include "engine/widgets/layout.h"
#include "ui/input_box.h"

namespace morvask {

/// Edits the alliance's declaration and notice, and saves both at once. One field, moved under the box being edited,
/// types into either; the boxes show the texts as typed.
class AllianceSetCvs : public Layout {
public:
    static constexpr Size kSize{540, 600};

    AllianceSetCvs() : Layout{kSize} {}

    std::string getEditedDec() const { return dec_->getString(); }
    std::string getEditedNotice() const { return notice_->getString(); }
    bool isEditing() const { return editing_ != nullptr; }

private:
    void init() override;
    Handle<Label> addBox(const char* caption, const std::string& text, double& top, const std::string& name);
    void edit(const Handle<Label>& box, int limit);
    void endEditing();
    void save();

    Handle<Label> dec_;
    Handle<Label> notice_;
    Handle<InputBox> editBox_;
    Handle<Label> editing_;
};

}  // namespace morvask
