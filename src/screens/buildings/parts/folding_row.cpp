/*
 * Joins an accordion row to its face, fold button and panel. A subclass calls setFace once its
 * face exists; this creates the button that showFoldState and toggle rely on.
 */
#include "screens/buildings/parts/folding_row.h"

#include "engine/scene/rel.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr Vec2 kFoldingButtonInset{15, 10};

}  // namespace

FoldingRow::FoldingRow(ListView& list) : RootNode{list} {
    removeTouchEventListeners();
    onClick(this, &FoldingRow::onRowTapped);
    // The leaf takes its size from the new panel, so makePanel must return one already sized.
    addListener({this, [this](Layout& leaf) { leaf.setContentSize(leaf.addChild(makePanel())->getContentSize()); }});
}

void FoldingRow::setFace(const Node& face) {
    setContentSize(face.getContentSize());
    foldButton_ = add<Button>();
    foldButton_->setName("fold");
    foldButton_->onClick(this, &FoldingRow::onButtonTapped);
    showFoldState();
    REL::toParent(H::Right, V::Bottom, foldButton_, kFoldingButtonInset.x, kFoldingButtonInset.y);
}

void FoldingRow::showFoldState() {
    const bool isOpen = getState() == State::Opening || getState() == State::Opened;
    foldButton_->setTextures(isOpen ? "scaleIn_normal.png" : "scaleOut_normal.png", "iconButton_general_down.png");
}

void FoldingRow::toggle() {
    AudioManager::get().playEffect(SoundRes::SND_LIST_SCALE_IN_OUT);
    // Comes before showFoldState, which picks the icon from the state this leaves.
    dispachEvent();
    showFoldState();
}

}  // namespace morvask
