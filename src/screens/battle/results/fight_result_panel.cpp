/*
 * Grants the battle's award and builds the header that both result panels share. A subclass calls
 * frame from its init with the height it needs; this makes the emblem and the strip, so whatever
 * is put on those two must come after it. The panel can be left in two ways: choose reports where
 * the player wants to go and then hides the pop-up, while close hides it without a report.
 */
#include "screens/battle/results/fight_result_panel.h"

#include "base/log.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/guide_link.h"
#include "screens/battle/battle_texts.h"
#include "screens/common/secretary_generator.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/popups/abstract_alter.h"

namespace morvask {
namespace {

constexpr Size kBackSize{600, 360};
/// Behind what a panel adds before it knows its height.
constexpr int kBackOrder = -1;

// Centres, from the panel's top left corner.
constexpr Vec2 kStripPlace{365, 34};
constexpr Vec2 kEmblemPlace{365, 135};
constexpr Vec2 kReplayPlace{100, 234};

constexpr Rect kAdviserCut{0, 0, 388, 554};
constexpr double kAdviserScale = 0.5;
constexpr Size kCountSize{190, 36};

int aircraftOf(const protocol::BattleCamp& camp) {
    int total = 0;
    for (const protocol::BattleSlot& squad : camp.aircrafts) total += squad.count;
    return total;
}

}  // namespace

FightResultPanel::FightResultPanel(FightResult result, Callback<FightChoice> onChosen)
    : Layout{kBackSize}, result_{std::move(result)}, onChosen_{std::move(onChosen)} {
    setName("fightResult");
    // Granted through the member, because the parameter has been moved from by now. As this
    // happens in the constructor, the award does not depend on how the player leaves the panel.
    result_.award.grant();
}

void FightResultPanel::frame(double height) {
    // The height must be set before any part is placed, because fromTopLeft measures from it. At a
    // height of 460 the emblem's centre lies at 460 - 135 = 325. A smaller request, such as 300,
    // is raised to 360.
    setContentSize({kBackSize.width, std::max(height, kBackSize.height)});
    REL::relParent(
        addChild(make<Scale9Sprite>("fightEndBack.png", Rect{kBackSize.width / 2, kHeaderHeight, 1, 1}), kBackOrder));

    const bool won = result_.endData.isWinner;
    uiEmblem_ = add<Sprite>(won ? "fightVictoryIcon.png" : "fightFailIcon.png");
    uiEmblem_->setPosition(fromTopLeft(kEmblemPlace));
    uiStrip_ = add<Sprite>(won ? "fightVictoryDec.png" : "fightFailDec.png");
    uiStrip_->setPosition(fromTopLeft(kStripPlace));
    // Added before the replay button, which has to be drawn over the lower edge of this picture.
    addAdviser();
    addReplayButton();
    addCounts();

    const auto closeButton = add<Button>("", "alterCoseButton_normal.png");
    closeButton->setName("uiCloseButton");
    REL::toParent(H::Right, V::Top, closeButton, 2, 4);
    // close is virtual, so the button runs a subclass's override where there is one.
    closeButton->onClick(this, &FightResultPanel::close);
}

void FightResultPanel::captionStrip(const char* textKey) {
    const auto caption = uiStrip_->add<XMLLabel>(Language::get(textKey), CssStyles::alterTitle,
                                                 uiStrip_->getContentSize(), H::Center, V::Middle);
    caption->setPositionY(4);
}

void FightResultPanel::addAdviser() {
    const auto adviser =
        addChild(result_.endData.isWinner ? SecretaryGenerator::getBust("susy_clothing_1", kAdviserCut, 2)
                                          : SecretaryGenerator::getBust("susy_clothing_2", kAdviserCut, 1));
    // Multiplies the scale the picture came with instead of replacing it, so a size or mirroring
    // set by getBust is kept.
    adviser->setScale(adviser->getScaleX() * kAdviserScale, adviser->getScaleY() * kAdviserScale);
    // The replay button hides where the picture is cut.
    adviser->setAnchorPoint(anchor::kBottom);
    adviser->setPosition(fromTopLeft(kReplayPlace));
}

void FightResultPanel::addReplayButton() {
    const auto button = add<Button>(Language::get(texts::battle::kReplay), "fightAwardCaptionBack.png");
    button->setTextCenter();
    button->setPosition(fromTopLeft(kReplayPlace));
    // While a guide runs, the button is grey and gets no handler. This is decided once, when the
    // header is built.
    button->setIsGray(GuideLink::isRunning());
    if (!GuideLink::isRunning()) button->onClick(this, [this] { choose(FightChoice::toReplay); });
}

void FightResultPanel::addCounts() {
    const EndData::Camps& camps = result_.endData.camps;
    const auto attackers = add<XMLLabel>(Language::get(texts::battle::kAttacker, aircraftOf(camps.camp1)), std::nullopt,
                                         kCountSize, H::Left, V::Middle);
    REL::toParent(H::Left, V::Top, attackers, 204, 220);
    const auto defenders = add<XMLLabel>(Language::get(texts::battle::kDefender, aircraftOf(camps.camp2)), std::nullopt,
                                         kCountSize, H::Right, V::Middle);
    REL::toParent(H::Right, V::Top, defenders, 24, 220);
}

void FightResultPanel::onEnter() {
    logInfo("<FightResultPanel>: {} with {} stars", result_.endData.isWinner ? "won" : "lost", result_.endData.starNum);
    AudioManager::get().playEffect(result_.endData.isWinner ? SoundRes::FSND_FIGHT_WIN : SoundRes::FSND_FIGHT_LOSE);
}

// Does not pass through the virtual close, so what a subclass adds to closing does not follow a
// choice.
void FightResultPanel::choose(FightChoice choice) {
    onChosen_(choice);
    AbstractAlter::hideAround(*this);
}

void FightResultPanel::close() {
    AbstractAlter::hideAround(*this);
}

}  // namespace morvask
