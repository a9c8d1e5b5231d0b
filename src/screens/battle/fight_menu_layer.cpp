/*
 * Builds the overlay of the battle screen and animates the words that rise from a target. init
 * lays out the fixed parts, and the setters then fill in the opponents, buffs and round. Damage
 * numbers and misses share playEff for their motion but end differently: a number returns to a
 * pool for reuse, while a miss sprite removes itself.
 */
#include "screens/battle/fight_menu_layer.h"

#include "base/string_utils.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "game/battle/adapter_local.h"
#include "rules/battle/battle_tables.h"
#include "rules/props/prop_table.h"
#include "screens/battle/battle_texts.h"
#include "screens/battle/fight_cfg.h"
#include "screens/common/popups/item_pop_info.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "ui/res/icon_manager.h"
#include "ui/text/xml_decoder.h"

namespace morvask {
namespace {

constexpr double kSeparatorLength = 832;
constexpr Size kRoundSize{140, 36};
constexpr Size kMenuNameSize{210, 38};
constexpr Size kLevelSize{112, 32};
/// From the panel's outer side to both labels.
constexpr double kLabelInset = 10;

constexpr double kBuffIconSide = 50;
constexpr int kBuffIconsPerRow = 4;
/// From the screen's top corner to the first icon.
constexpr Vec2 kBuffListInset{2, 80};

constexpr const char* kDamageFont = "res/images/fight/number_attack_new.fnt";
constexpr int kWordOrder = 1;
constexpr double kDamageStartScale = 0.5;
constexpr double kWordScale = 0.75;
constexpr double kCritWordScale = 1.25;

H sideOf(Camp camp) {
    return camp == Camp::CAMP1 ? H::Left : H::Right;
}

std::string missFrame() {
    const LanguageUtils& language = LanguageUtils::get();
    // English uses the plain file name; a language with the code "de" would use attackMiss_de.png.
    return language.getId() == kEnglish ? "attackMiss.png" : fmt::format("attackMiss_{}.png", language.getCode());
}

}  // namespace

void FightMenuLayer::init() {
    setContentSize(visibleSize());
    addSeparator();
    for (const H side : {H::Left, H::Right}) {
        const auto panel = add<Sprite>("campBack.png");
        panel->setFlippedX(side == H::Right);
        REL::toParent(side, V::Top, panel);
    }
    REL::toParent(H::Center, V::Top, add<Sprite>("fightVSIcon.png"), 0, 6);
    uiRound_ = add<XMLLabel>("", std::nullopt, kRoundSize, H::Center, V::Middle);
    uiRound_->setIsSingleLine(true);
    REL::toParent(H::Center, V::Top, uiRound_, 0, 62);
    // Needs uiRound_, so it has to follow the label's creation.
    setRound(0);
    addSkipButton();
}

void FightMenuLayer::addSeparator() {
    const auto line = add<Sprite>("fightSepLine.png");
    line->stretchTo(kSeparatorLength, std::nullopt);
    line->setPosition(getContentSize().centre());
    line->setRotation(FightCfg::SEP_ROTATION);
}

void FightMenuLayer::addSkipButton() {
    uiSkipFightButton_ = add<Button>(Language::get(texts::battle::kSkip), ButtonType::Blue);
    uiSkipFightButton_->setName("uiSkipFightButton");
    // Stays hidden until setFightType knows whether this battle may be skipped.
    uiSkipFightButton_->setVisible(false);
    REL::toParent(H::Right, V::Bottom, uiSkipFightButton_, 10, 10);
    uiSkipFightButton_->onClick(this, [this] {
        // Turned off before the command runs, so a second tap cannot send it again.
        uiSkipFightButton_->setTouchEnabled(false);
        exec(SkipFightCommand{});
    });
}

void FightMenuLayer::setFightType(FightType fightType) {
    uiSkipFightButton_->setVisible(fightType != FightType::FIGHT_TYPE_FIRST);
}

// Adds new labels on each call and removes none, so call it once per camp. The name is escaped
// because the label reads markup, and a "<" in it would otherwise be taken for a tag.
void FightMenuLayer::setPlayerInfo(Camp camp, const std::string& name, int level) {
    const auto uiName = add<XMLLabel>(isBlank(name) ? Language::get(texts::battle::kUnknown) : XMLDecoder::escape(name),
                                      CssStyles::default28, kMenuNameSize, H::Center, V::Middle);
    uiName->setIsSingleLine(true);
    uiName->updateView();
    REL::toParent(sideOf(camp), V::Top, uiName, kLabelInset);
    uiName->reanchor(anchor::kCentre);
    // Shrinks a name that is too wide and leaves a shorter one alone: a text width of 300 gives
    // 210 / 300 = 0.7, while 150 gives 210 / 210 = 1. The anchor was moved to the centre first, so
    // the name shrinks towards the middle of its box.
    uiName->setScale(kMenuNameSize.width / std::max(kMenuNameSize.width, uiName->getTextWidth()));

    const auto uiLevel =
        add<XMLLabel>(Language::get(texts::battle::kLv, level), CssStyles::yellow24, kLevelSize, H::Center, V::Middle);
    REL::toParent(sideOf(camp), V::Top, uiLevel, kLabelInset, kMenuNameSize.height);
}

void FightMenuLayer::createPropBuffList(std::uint32_t playerBuffCode, Camp camp) {
    int place = 0;
    for (const PropBuffRow& buff : propBuff) {
        const PropRow* item = Prop_temp.find(buff.propId);
        // The place advances just for icons that are drawn, so a buff that is not set, or whose
        // prop is missing from the table, leaves no gap.
        if (item && buff.isSetIn(playerBuffCode)) addBuffIcon(*item, camp, place++);
    }
}

void FightMenuLayer::addBuffIcon(const PropRow& item, Camp camp, int place) {
    const auto icon = add<ImageView>(IconManager::pathOf(item.propIcon));
    icon->setName("buffIcon");
    icon->setContentSize({kBuffIconSide, kBuffIconSide});
    // Place 5 is column 1 of row 1, which gives an inset of {52, 130}. The inset is measured from
    // the camp's own side, so camp 2's rows grow leftwards.
    const Vec2 inset = kBuffListInset + Vec2{place % kBuffIconsPerRow, place / kBuffIconsPerRow} * kBuffIconSide;
    REL::toParent(sideOf(camp), V::Top, icon, inset.x, inset.y);
    BaseButton::extend(icon).touchBeganSound = SoundRes::NONE;
    icon->onClick(this, [sid = item.propSid] { ItemPopInfo::showProp(sid); });
}

void FightMenuLayer::setRound(int round) {
    uiRound_->setString(Language::get(texts::battle::kRound, round, BattleSimulation::MAX_ROUND_COUNT));
}

void FightMenuLayer::playMinHPWordEff(std::int64_t damage, Vec2 point, bool isCrit) {
    const Handle<BitmapLabel> word = takeBloodWord();
    word->setString(fmt::format("-{}", damage));
    word->setVisible(true);
    // A word from the pool is still faded out, enlarged and hidden from its last flight, so all
    // three are reset.
    word->setOpacity(255);
    word->setScale(kDamageStartScale);
    const auto putBack = [this, word] {
        word->setVisible(false);
        bloodWordPool_.push_back(word);
    };
    playEff(*word, point, isCrit, {this, putBack});
}

// The pool holds words that are idle but still children of this layer. It grows only when every
// word is in flight, so its size follows the most numbers shown at once.
Handle<BitmapLabel> FightMenuLayer::takeBloodWord() {
    if (bloodWordPool_.empty()) return addChild(make<BitmapLabel>(kDamageFont), kWordOrder);
    const Handle<BitmapLabel> word = bloodWordPool_.back();
    bloodWordPool_.pop_back();
    return word;
}

void FightMenuLayer::playMissEff(Vec2 point) {
    const auto word = addChild(make<Sprite>(missFrame()), kWordOrder);
    word->setName("missWord");
    playEff(*word, point, false, {word.get(), &Node::removeFromParent});
}

void FightMenuLayer::playEff(Node& word, Vec2 point, bool isCrit, Callback<> onComplete) {
    const double scale = isCrit ? kCritWordScale : kWordScale;
    // Two positions stand so near the screen's edge that a long number would be cut off.
    const double margin = std::min(word.getWidth() * scale, getWidth()) / 2;
    const Vec2 start = convertToNodeSpace(point);
    // The margin uses the final scale, not the starting one. On a layer 640 wide, a critical word
    // of 200 grows to 250, so a target at x = 60 moves it to 125. Because the margin is at most
    // half the layer's width, clamp's lower bound cannot pass its upper one, even for a very wide
    // word.
    word.setPosition({std::clamp(start.x, margin, getWidth() - margin), start.y});

    const Action jump = act::spawn({act::moveBy(0.15, {0, 50}), act::scaleTo(0.15, scale)});
    const Action linger = act::moveBy(0.6, {0, 25});
    const Action vanish = act::spawn({act::moveBy(0.3, {0, 90}), act::fadeOut(0.3)});
    word.runAction(act::sequence({jump, linger, vanish}).then(std::move(onComplete)));
}

}  // namespace morvask
