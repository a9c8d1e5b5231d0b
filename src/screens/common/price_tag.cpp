/*
 * Puts a small price plate on a button as its child. `attachTo` creates and places it, and `init`
 * makes the label that `setPrice` fills afterwards.
 */
#include "screens/common/price_tag.h"

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kTagSize{84, 26};
constexpr double kOverhang = 6;
constexpr double kGapAbove = 4;
constexpr const char* kDiamond = "<img src='diamond.png' width=20 height=20/>";

}  // namespace

Handle<PriceTag> PriceTag::attachTo(Node& button, V edge) {
    const auto tag = button.add<PriceTag>();
    // At the top edge the offset is -30, the height of 26 plus the gap of 4, which clears the
    // button; otherwise it is -6, a slight overhang.
    REL::toParent(H::Center, edge, tag, 0, edge == V::Top ? -kTagSize.height - kGapAbove : -kOverhang);
    return tag;
}

void PriceTag::init() {
    setName("priceTag");
    setContentSize(kTagSize);
    REL::relParent(add<ImageView>("timeBack.png", Stretch::H3));
    label_ = add<XMLLabel>("", std::nullopt, kTagSize, H::Center, V::Middle);
    label_->setIsSingleLine(true);
}

// A price below 0 reads as free too.
void PriceTag::setPrice(std::int64_t diamonds) {
    label_->setString(diamonds > 0 ? kDiamond + Language::get(texts::common::kGesNum20ValueUc111, diamonds)
                                   : Language::get(texts::common::kFree));
}

}  // namespace morvask
