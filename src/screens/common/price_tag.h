#pragma once

#include "engine/scene/alignment.h"
#include "engine/widgets/layout.h"

namespace morvask {

class XMLLabel;

/// A diamond price on a small plate, for the edge of the button that spends it. It takes no touches.
class PriceTag : public Layout {
public:
    /// Hangs a tag on the lower edge of a button, or with `V::Top` stands it above.
    static Handle<PriceTag> attachTo(Node& button, V edge = V::Bottom);

    /// A price of 0 reads "Free".
    void setPrice(std::int64_t diamonds);

private:
    void init() override;

    Handle<XMLLabel> label_;
};

}  // namespace morvask
