#pragma once

#include "ui/popups/abstract_clip_back_alter.h"

/// The four kinds of pop-up. `show` lays one over the whole of `parent`, with which it then goes, or else over the
/// running scene.
namespace morvask {

/// A message or a question: a title, the content, and up to two buttons ("uiCancelButton", "uiConfirmButton").
class MUIAlter : public AbstractClipBackAlter {
public:
    static Handle<MUIAlter> show(AlterOptions options, const Handle<Node>& parent = {});

    explicit MUIAlter(AlterOptions options);

private:
    void init() override;
    void addTitle();
    void addButton(AlterFlag result, double offsetX);
};

/// A panel with its own layout, on a plain back.
class MUIAlter_noTitle : public AbstractClipBackAlter {
public:
    static Handle<MUIAlter_noTitle> show(AlterOptions options, const Handle<Node>& parent = {});

    explicit MUIAlter_noTitle(AlterOptions options);

private:
    void init() override;
};

/// The caller's node alone.
class MUIAlter_custom : public AbstractAlter {
public:
    static Handle<MUIAlter_custom> show(AlterOptions options, const Handle<Node>& parent = {});

    explicit MUIAlter_custom(AlterOptions options);

private:
    void init() override;
};

/// A toast. It dims nothing and, unless it waits for a touch, blocks none.
class MUIAlter_singleLine : public AbstractAlter {
public:
    static Handle<MUIAlter_singleLine> show(AlterOptions options, const Handle<Node>& parent = {});

    explicit MUIAlter_singleLine(AlterOptions options);

    /// Moves the toast up or down so that its top edge stands at that height of the screen, as under a pop-up whose
    /// field it must leave in sight.
    void placeTopAt(double screenY);

private:
    void init() override;
    void onEnter() override;
};

}  // namespace morvask
