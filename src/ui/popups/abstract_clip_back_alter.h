#pragma once

#include "ui/popups/abstract_alter.h"

namespace morvask {

/// A pop-up on a stretched back, with a least size and an optional close button.
class AbstractClipBackAlter : public AbstractAlter {
protected:
    static constexpr double DEFAULT_WIDTH = 544;
    static constexpr double DEFAULT_HEIGHT = 226;
    static constexpr double kSideMargin = 8;
    static constexpr double kBottomMargin = 10;

    AbstractClipBackAlter(AlterOptions options, CloseMethod defaultCloseMethod, double leastHeight);

    /// The box that a text is first laid out in.
    Size textFrame() const { return {DEFAULT_WIDTH - 2 * kSideMargin, leastHeight_ - kBottomMargin}; }
    /// Sizes the body around a content area of at least the least size, then adds the back and the close button.
    void frameContent(Size content, double topMargin, const std::string& backFrame);

private:
    double leastHeight_;
};

}  // namespace morvask
