/*
 * Shows a ring of prize cells and plays a draw on it as a light that runs round, slows down and
 * stops. A press passes the checks in drawPressed and sends a command; drawn stores the reply in
 * reply_ and starts the light. Control then goes from fastStep to slowStep to stopped to shown, by
 * actions and timeouts, with steps_ counting the cells passed. reply_ stays set from the start of
 * the light until shown, which blocks a second draw and tells the steps where to stop.
 */
#include "screens/activities/draws/big_wheel_window.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/player/user_info.h"
#include "game/states/daily_states.h"
#include "screens/activities/activities_texts.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/secretary_generator.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/res/sound_res.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kCellGap = 11;
constexpr double kRingSide = 4 * LotteryItem::kSize.width + 3 * kCellGap;
constexpr double kRingBottom = 140;
constexpr double kButtonBottom = 20;
constexpr double kCounterBottom = 96;
constexpr Size kCounterSize{400, 36};
constexpr double kAdviserScale = 0.42;
/// How far her feet stand behind the ring's top row.
constexpr double kAdviserBehindRing = 120;
constexpr Size kSpeechSize{360, 150};
constexpr double kSpeechRight = 10;
constexpr double kSpeechGap = 6;
constexpr double kLightScale = 1.3;

// Drawing order within the ring, lowest first. The centre picture moves between two of these: it
// runs at kCentreLayer, under the highlight, and is raised to kShownLayer when the light stops,
// which puts it over the glow and under the star.
enum Layer { kCellLayer, kCentreLayer, kHighlightLayer, kLightLayer, kShownLayer, kStarLayer };

BigWheelNumState& draws() {
    return DailyStates::get().bigWheelNumState;
}

}  // namespace

void LotteryItem::init() {
    const auto back = add<Sprite>("normalProp.png");
    REL::toParent(H::Center, V::Middle, back);
    // A cell without a prize, or whose prize resolves to no entries, stays a bare background; of
    // several entries the first is shown.
    if (!prize_) return;
    setName("prize" + std::to_string(prize_->id));
    const auto entries = AwardDataDecoder::awardResolve(prize_->awardOf(prize_->count));
    if (entries.empty()) return;
    const auto tile = add<AwardItem>(AwardItem::Options{
        .awardData = entries.front(), .sizeScale = IconManager::baseScale, .effType = prize_->effType});
    REL::toParent(H::Center, V::Middle, tile);
}

void BigWheelWindow::init() {
    setWindowTitle(Language::get(texts::activities::kBigWheelTitle));
    const auto frame = add<ImageView>("viewBack.png", Stretch::Nine);
    REL::relParent(frame);
    const Size area = uiContainer()->getContentSize();

    // The adviser, her speech, the ring, the counter and the button stand together in the middle of the window's
    // height, so that a tall screen leaves its room above and below them alike.
    const double speechHeight = std::min(kSpeechSize.height, area.height - kRingBottom - kRingSide - 12);
    const auto adviser = SecretaryGenerator::getFelt("susy_clothing_1");
    // Her top is measured from the ring's bottom, as is the speech's in the next line, so that the
    // taller of the two sets the height of the whole group. Without an adviser it is 0 and the
    // speech decides.
    const double adviserTop = adviser ? kRingSide - kAdviserBehindRing + adviser->getHeight() * kAdviserScale : 0;
    const double composed = kRingBottom + std::max(kRingSide + kSpeechGap + speechHeight, adviserTop);
    // Half the spare height goes below the group. With an area of 1000 and a composed height of
    // 900, lift is (1000 - 900 - 20) / 2 = 40: the button stands 20 + 40 = 60 above the bottom,
    // and 1000 - 900 - 40 = 60 stays free at the top. With no height to spare, lift is 0.
    const double lift = std::max(0.0, (area.height - composed - kButtonBottom) / 2);
    const double ringBottom = kRingBottom + lift;
    const double ringTop = ringBottom + kRingSide;
    if (adviser) {
        adviser->setScale(kAdviserScale);
        adviser->setAnchorPoint({0, 0});
        adviser->setPosition({0, ringTop - kAdviserBehindRing});
        addChild(adviser);
    }
    const auto bubble = add<ImageView>("chatBack2.png", Stretch::Nine);
    bubble->setContentSize({kSpeechSize.width + 20, speechHeight});
    bubble->setPosition(
        {area.width - kSpeechRight - bubble->getWidth() / 2, ringTop + kSpeechGap + bubble->getHeight() / 2});
    const auto speech = bubble->add<XMLLabel>(
        Language::get(texts::activities::kBigWheelSpeech) + "<br/>" + Language::get(texts::activities::kBigWheelRule),
        CssStyles::default20, Size{kSpeechSize.width - 20, bubble->getHeight() - 16}, H::Left, V::Middle);
    speech->setName("wheelSpeech");
    speech->setPosition({26, 8});

    ring_ = add<Layout>(Size{kRingSide, kRingSide});
    ring_->setName("wheelRing");
    ring_->setPosition({(area.width - kRingSide) / 2, ringBottom});
    for (int number = 1; number <= kCells; ++number) {
        // A number with no entry in lotteryData_ still gets a cell, an empty one, so the ring has
        // no hole and cells_ stays indexed by number - 1.
        const auto found = lotteryData_.find(number);
        const auto item = ring_->addChild(
            make<LotteryItem>(found == lotteryData_.end() ? std::nullopt : std::optional{found->second}), kCellLayer);
        item->setName("cell" + std::to_string(number));
        item->setPosition(cellCentre(number) - Vec2{LotteryItem::kSize.width / 2, LotteryItem::kSize.height / 2});
        cells_.at(static_cast<std::size_t>(number - 1)) = item;
    }
    const auto centre = ring_->addChild(make<Sprite>("centerProp.png"), kCentreLayer);
    centre->setPosition({kRingSide / 2, kRingSide / 2});

    counter_ = add<XMLLabel>("", CssStyles::default22, kCounterSize, H::Center, V::Middle);
    counter_->setName("wheelCounter");
    counter_->setPosition({(area.width - kCounterSize.width) / 2, kCounterBottom + lift});
    draw_ = add<Button>(Language::get(texts::activities::kBigWheelFree), ButtonType::BigYellow, "diamond.png");
    draw_->setName("wheelDraw");
    REL::toParent(H::Center, V::Bottom, draw_, 0, kButtonBottom + lift);
    onClickHeld(*draw_, {this, &BigWheelWindow::drawPressed});

    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &BigWheelWindow::activityChanged);
    listen(draws(), BigWheelNumState::EVT_BIG_WHEEL_NUM_REFRESH, &BigWheelWindow::redraw);
    listen(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, &BigWheelWindow::redraw);
    redraw();
}

Vec2 BigWheelWindow::cellCentre(int number) const {
    // Clockwise from the top left corner.
    int column = 0;
    int row = 0;
    // Numbers 1 to 4 fill the top row, 5 to 7 go down the right side, 8 to 10 go back along the
    // bottom and the rest climb the left. So 7 is column 3, row 3, 10 is column 0, row 3, and 12
    // is column 0, row 1; beyond 12 the formula no longer gives a cell of its own.
    if (number <= 4) {
        column = number - 1;
    } else if (number <= 7) {
        column = 3;
        row = number - 4;
    } else if (number <= 10) {
        column = 10 - number;
        row = 3;
    } else {
        row = 13 - number;
    }
    const double pitch = LotteryItem::kSize.width + kCellGap;
    return {column * pitch + LotteryItem::kSize.width / 2, kRingSide - row * pitch - LotteryItem::kSize.height / 2};
}

void BigWheelWindow::activityChanged() {
    if (!info_.getOpenValue()) close();
}

void BigWheelWindow::redraw() {
    const bool free = draws().getNum() == 0;
    draw_->setPicVisible(!free);
    draw_->setString(free ? Language::get(texts::activities::kBigWheelFree) : std::to_string(info_.getCostDiamond()));
    counter_->setString(Language::get(texts::activities::kBigWheelDraws, draws().getNum()));
}

void BigWheelWindow::drawPressed() {
    if (reply_) return;
    if (UserInfo::get().level < kBigWheelLevel)
        return MUIPop::message(Language::get(texts::activities::kBigWheelLevel));
    if (!draws().judgeIsLottery()) return MUIPop::message(Language::get(texts::activities::kBigWheelNoMore));
    // A count of 0 is the free draw, so the gems are looked at from the second draw on.
    if (draws().getNum() > 0 && UserInfo::get().gems < info_.getCostDiamond()) return MUIPop::MUIToReCharge();
    Command::joinDynamicAct(info_, info_.choose(), {this, &BigWheelWindow::drawn});
}

void BigWheelWindow::drawn(const BigWheelInfo::Result& result) {
    // A prize that has no cell has nothing to stop on: its award shows at once.
    if (result.id < 1 || result.id > kCells || !cell(result.id)->prize()) {
        // The range test comes first, so cell() is not asked for an id outside the ring. reply_
        // stays unset on this way, so the next press is not turned away.
        AwardDataDecoder::showSuccessWindow(result.awardData);
        return;
    }
    reply_ = result;
    setControlsEnabled(false);
    if (light_) light_->removeFromParent();
    if (star_) star_->removeFromParent();
    if (!centreImage_) {
        centreImage_ = ring_->addChild(make<Sprite>(), kShownLayer);
        centreImage_->setPosition({kRingSide / 2, kRingSide / 2});
    }
    centreImage_->setLocalZOrder(kCentreLayer);
    highlight_ = ring_->addChild(make<Sprite>("activeProp.png"), kHighlightLayer);
    steps_ = 0;
    slowIndex_ = 0;
    step();
    highlight_->runAction(
        act::forever(act::sequence({act::delay(kFastStep), act::call({this, &BigWheelWindow::fastStep})})));
}

void BigWheelWindow::setControlsEnabled(bool enabled) {
    // The close button is held too, so that it cannot take the window away while the award is
    // still to be shown; a missing button is skipped.
    for (const Handle<Button>& button : {uiTopBorder()->getCloseButton(), uiTopBorder()->getDiamondButton(), draw_}) {
        if (!button) continue;
        button->setEnabled(enabled);
        button->setIsGray(!enabled);
    }
}

void BigWheelWindow::step() {
    ++steps_;
    lit_ = cellAtStep(steps_);
    highlight_->setPosition(cellCentre(lit_));
    const auto prize = lotteryData_.find(lit_);
    // A cell without a prize leaves the picture of the one before it in the centre.
    if (prize != lotteryData_.end()) centreImage_->setSpriteFrame(prize->second.iconUrl);
}

void BigWheelWindow::fastStep() {
    step();
    AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
    // Equality lets one step of the run through, so a single timer is set. The fast steps carry on
    // until it fires.
    if (steps_ != kArmedAfter + reply_->id) return;
    timeout({this,
             [this] {
                 highlight_->stopAllActions();
                 // The first entry of kSlowDown was spent on the timeout, so the slow steps begin
                 // with the second.
                 slowIndex_ = 1;
                 slowStep();
             }},
            kSlowDown.front());
}

void BigWheelWindow::slowStep() {
    step();
    // The stop is counted in steps, not found by comparing cells: the highlight rests on the prize
    // as long as cellAtStep(kStopAfter + id) gives id. With >=, a run that the fast steps carried
    // past that count stops at its next slow step instead of going on for ever.
    if (steps_ >= kStopAfter + reply_->id) {
        AudioManager::get().playEffect(SoundRes::SOUND_LOTTERY_STOP);
        return stopped();
    }
    AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
    // Should the fast steps have stopped early, the last wait repeats.
    const double wait = kSlowDown.at(std::min(slowIndex_++, kSlowDown.size() - 1));
    highlight_->runAction(act::sequence({act::delay(wait), act::call({this, &BigWheelWindow::slowStep})}));
}

void BigWheelWindow::stopped() {
    centreImage_->setLocalZOrder(kShownLayer);
    const Vec2 at = centreImage_->getPosition();
    if (const auto light = Effects::getEffWithOutRandom("iconLight")) {
        light->setScale(kLightScale);
        light->setBlend(Blend::Additive);
        light->setPosition(at);
        light_ = ring_->addChild(light, kLightLayer);
    }
    if (const auto star = Effects::getEffWithOutRandom("iconStar")) {
        star->setBlend(Blend::Additive);
        star->setPosition(at);
        star_ = ring_->addChild(star, kStarLayer);
    }
    timeout({this, &BigWheelWindow::shown}, kShowSeconds);
}

void BigWheelWindow::shown() {
    setControlsEnabled(true);
    if (highlight_) highlight_->removeFromParent();
    if (light_) light_->removeFromParent();
    if (star_) star_->removeFromParent();
    highlight_ = {};
    // Copied out because the reset below destroys the stored reply. The reset comes before the
    // award opens, and from then on drawPressed accepts a new draw.
    const protocol::AwardData award = reply_->awardData;
    reply_.reset();
    AwardDataDecoder::showSuccessWindow(award);
}

}  // namespace morvask
