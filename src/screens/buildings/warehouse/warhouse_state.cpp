/*
 * Builds the page as a list with one row for each sid of the status table, then a row for the show
 * type. Each status row is an offer row that also owns a countdown label and a watch on its item's
 * buff. The watch drives the label through a callback, so the page itself needs no refresh.
 */
#include "screens/buildings/warehouse/warhouse_state.h"

#include "game/player/player_instance.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/buildings/warehouse/buff_watch.h"
#include "screens/buildings/warehouse/prop_offer_row.h"
#include "screens/buildings/warehouse/show_type_state_item.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr std::array<PropSid, 8> kStatusProps{106, 107, 108, 109, 110, 111, 112, 113};
/// What a running status says of its strength, whatever the item's own percent.
constexpr int kShownPercent = 50;

/// A status item, with the countdown of its buff.
class WarhouseStateItem : public PropOfferRow {
public:
    explicit WarhouseStateItem(PropSid sid)
        : PropOfferRow{sid, {"uc276", "uc277"}, PlayerInstance::getPropDescripe(sid)} {
        const auto countdown = popup::addText(*this, "", kCountdownBox);
        countdown->setName("countdown");
        // No time left hides the label and leaves its old text alone. The percent comes from the
        // constant, so the rows differ only in their time.
        const auto show = [countdown](const std::optional<std::string>& timeLeft) {
            countdown->setVisible(timeLeft.has_value());
            if (timeLeft)
                countdown->setString(Language::get(texts::buildings::kGreen20Duration, kShownPercent, *timeLeft));
        };
        add<BuffWatch>(Prop_temp.at(sid).buffSid, BuffWatch::Report{this, show});
    }
};

}  // namespace

void WarhouseState::init() {
    const auto list = addPageList(*this);
    // The handle is captured by copy, so the callback does not lean on a local of this method.
    fillStaggered(*list, kStatusProps, [list](PropSid sid) { return list->add<WarhouseStateItem>(sid); });
    list->add<ShowTypeStateItem>();
}

}  // namespace morvask
