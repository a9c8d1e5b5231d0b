/*
 * Fetches the day's award first and builds the window from the reply, because the height depends
 * on the award grid. The constructor stacks button, grid, caption and rank from the bottom up. The
 * claim button sends a second request, whose reply supplies the award that the success window
 * shows.
 */
#include "screens/common/popups/medal_award_pop_window.h"

#include "game/honour/honor_manager.h"
#include "screens/common/actions/profile_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/texts/profile_texts.h"
#include "screens/common/texts/world_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {

namespace {

constexpr Vec2 kMedalButton{popup::kWidth / 2, 40};
constexpr double kGridBottom = 96;
constexpr double kMedalCaptionHeight = 48;
constexpr double kRankHeight = 112;
constexpr double kRankIconX = 150;
constexpr double kRankIconSide = 88;
constexpr double kRankTextLeft = 210;

}  // namespace

void MedalAwardPopWindow::show() {
    // Unowned: it captures nothing.
    Command::checklGetMedal(Command::AwardCallback::unowned(
        [](const protocol::AwardData& award) { MUIPop::sheet(make<MedalAwardPopWindow>(award)); }));
}

MedalAwardPopWindow::MedalAwardPopWindow(const protocol::AwardData& award) {
    const auto grid = addChild(AwardDataDecoder::awardGrid(award, popup::kWidth));
    grid->setPositionY(kGridBottom);
    // Everything above the grid is placed from its height. With a grid 100 high the caption spans
    // 196 to 244 and the window is 356 high.
    const Rect caption{0, kGridBottom + grid->getHeight(), popup::kWidth, kMedalCaptionHeight};
    setContentSize({popup::kWidth, caption.top() + kRankHeight});

    addRank(caption.top());
    popup::addRule(*this, caption.top());
    popup::addText(*this, Language::get(texts::profile::kRewards), caption, H::Center);

    const auto button = add<Button>(Language::get(texts::profile::kClaim), ButtonType::LongGreen);
    button->setPosition(kMedalButton);
    onClickHeld(*button, {this, &MedalAwardPopWindow::claim});
}

// `bottom` is the upper edge of the caption. Without a rank icon the text is centred over the full
// width; with one it starts at `kRankTextLeft`, clear of the picture.
void MedalAwardPopWindow::addRank(double bottom) {
    const int rank = HonorManager::get().getMilitaryRank();
    const std::string text = Language::get(texts::world::kRank, Language::get(HonorManager::getMilitaryRankName(rank)));
    const std::string icon = HonorManager::getMilitaryRankIcon(rank);
    if (!icon.empty()) popup::addIcon(*this, icon, {kRankIconX, bottom + kRankHeight / 2}, kRankIconSide);
    const double left = icon.empty() ? 0 : kRankTextLeft;
    popup::addText(*this, text, {left, bottom, getWidth() - left, kRankHeight}, icon.empty() ? H::Center : H::Left);
}

// Nothing closes until the server has answered. The success window comes first and closing this
// one is the last step, so nothing here touches the window after that.
void MedalAwardPopWindow::claim() {
    Command::getMedal({this, [this](const protocol::AwardData& award) {
                           AwardDataDecoder::showSuccessWindow(award);
                           AbstractAlter::hideAround(*this);
                       }});
}

}  // namespace morvask
