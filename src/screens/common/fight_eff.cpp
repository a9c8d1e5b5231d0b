/*
 * Turns an old number into a new one under a passing light, then raises a label with the
 * difference. A per-frame check builds a showing or tears it down, depending on whether a pop-up
 * covers the scene. The nodes of a showing share one parent, but its timers run on the band, so a
 * teardown has to end both. The two numbers never change, so an interrupted showing can start
 * again from the old digits.
 */
#include "screens/common/fight_eff.h"

#include "engine/nodes/bitmap_label.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "screens/common/texts/battle_texts.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "ui/popups/abstract_alter.h"
#include "ui/z_order.h"

namespace morvask {

namespace {

constexpr Size kBandSize{640, 120};
constexpr Size kStripSize{200, 120};
constexpr double kCaptionGap = 5;
constexpr double kCellWidth = 35;
constexpr std::size_t kMostCells = 9;

constexpr double kLightOverrun = 200;
constexpr double kSweepSeconds = 1;
/// A digit turns when the light's left edge has come this near to its own.
constexpr double kLightLead = 5;

// The light's centre goes from 840 to -200 in one second. After 0.7 s it is at 112, left of the
// strip that begins at 220, so the digits have turned before the difference appears.
constexpr double kDifferenceDelay = 0.7;
constexpr double kDifferenceLift = 30;
constexpr double kRiseDistance = 100;
constexpr double kRiseSeconds = 0.8;

}  // namespace

void FightEff::init() {
    setName(kName);
    setContentSize(kBandSize);
    setLocalZOrder(kTopmostOrder);
    setVisible(false);
    watch();
    // The timer sits on the band, not on the parts, so it goes on checking between showings.
    interval({this, &FightEff::watch}, 0);
}

void FightEff::watch() {
    const bool isCovered = AbstractAlter::isShownUnder(runningScene());
    if (isCovered && isPlaying_) stop();
    if (!isCovered && !isPlaying_) play();
}

void FightEff::play() {
    isPlaying_ = true;
    setVisible(true);
    parts_ = add<Layout>(kBandSize);
    REL::toParent(H::Center, V::Middle, parts_->add<Sprite>("digitalBottom.png"));
    strip_ = parts_->add<Layout>(kStripSize);
    REL::toParent(H::Center, V::Middle, strip_);
    const auto caption =
        strip_->add<Sprite>(fmt::format("res/images/lang/{}/fighting.png", LanguageUtils::get().getCode()));
    caption->setName(kCaptionName);
    REL::toParent(H::Left, V::Middle, caption);

    cellsLeft_ = caption->getWidth() + kCaptionGap;
    addCells(cellsLeft_);
    addEff();
    differenceDelay_ = timeout({this, &FightEff::showDifference}, kDifferenceDelay);
}

void FightEff::stop() {
    isPlaying_ = false;
    setVisible(false);
    // Timers go before the parts: the sweep reads the light, which is removed with them.
    if (sweep_) stopAction(*std::exchange(sweep_, std::nullopt));
    if (differenceDelay_) stopAction(*std::exchange(differenceDelay_, std::nullopt));
    cells_.clear();
    strip_ = {};
    if (parts_) std::exchange(parts_, {})->removeFromParent();
}

void FightEff::addCells(double left) {
    const std::int64_t before = std::max<std::int64_t>(lastFight_, 0);
    // Both numbers are padded to the longer one's width: 950 to 1200 gives " 950" and "1200", so
    // the first cell goes from blank to 1 and the last keeps its 0.
    const std::size_t places = std::to_string(std::max(before, nowFight_)).size();
    const std::string beforeDigits = fmt::format("{:>{}}", before, places);
    const std::string afterDigits = fmt::format("{:>{}}", nowFight_, places);
    for (std::size_t i = 0; i < std::min(places, kMostCells); ++i) {
        Cell& cell = cells_.emplace_back(Cell{strip_->add<Sprite>(), ' ', afterDigits[i]});
        cell.sprite->setPosition({left + kCellWidth * (i + 0.5), kStripSize.height / 2});
        show(cell, beforeDigits[i]);
    }
}

void FightEff::show(Cell& cell, char digit) {
    cell.shown = digit;
    cell.sprite->setVisible(digit != ' ');
    if (digit != ' ') cell.sprite->setSpriteFrame(fmt::format("{}.png", digit));
}

std::string FightEff::shownDigits() const {
    std::string digits;
    for (const Cell& cell : cells_) digits += cell.shown;
    return digits;
}

void FightEff::addEff() {
    const auto light = parts_->add<Sprite>("fightValue.png");
    light->setBlend(Blend::Additive);
    light->setPosition({kBandSize.width + kLightOverrun, kBandSize.height / 2});
    light->runAction(act::moveTo(kSweepSeconds, {-kLightOverrun, kBandSize.height / 2}));
    sweep_ = interval({this, [this, light] { turnDigitsUnder(*light); }}, 0);
}

void FightEff::turnDigitsUnder(const Node& light) {
    // Brings the light's edge into the strip's coordinates, which the cells use. With the edge at
    // 80, a cell beginning at 76 turns and one at 74 waits. The light moves left, so the rightmost
    // digits turn first.
    const double lightLeft = light.getBoundingBox().x - strip_->getBoundingBox().x;
    for (Cell& cell : cells_) {
        const double cellLeft = cell.sprite->getPosition().x - kCellWidth / 2;
        if (cell.shown != cell.after && cellLeft > lightLeft - kLightLead) show(cell, cell.after);
    }
}

void FightEff::showDifference() {
    differenceDelay_.reset();
    const std::int64_t change = nowFight_ - lastFight_;
    const auto label =
        change > 0
            ? strip_->add<BitmapLabel>("res/images/fight/fightAdd.fnt", Language::get(texts::battle::kGain, change))
            : strip_->add<BitmapLabel>("res/images/fight/fightMinus.fnt", Language::get(texts::battle::kLoss, -change));
    label->setName(kDifferenceName);
    // Over the new value's digits, which stand right-aligned in the cells: a long number runs past the strip's end.
    // However short the number, the label keeps clear of the caption on its way up.
    const double cellsRight = cellsLeft_ + kCellWidth * static_cast<double>(cells_.size());
    const double digitsWidth = kCellWidth * static_cast<double>(std::min(std::to_string(nowFight_).size(), kMostCells));
    // The label is anchored at its bottom middle, so half its width must clear the caption. With
    // cells from 85 to 225 and 950 in the last three, the digits' middle is 172.5; a label 200
    // wide goes to 185 instead.
    const double clearOfCaption = cellsLeft_ + label->getWidth() / 2;
    label->setAnchorPoint(anchor::kBottom);
    label->setPosition({std::max(cellsRight - digitsWidth / 2, clearOfCaption), kDifferenceLift});
    // The callback removes the whole band. The action belongs to the label, so if stop() takes the
    // parts away midway, the band stays to play again.
    label->runAction(act::moveBy(kRiseSeconds, {0, kRiseDistance}).then({this, &Node::removeFromParent}));
}

}  // namespace morvask
