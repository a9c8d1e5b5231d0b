/*
 * Builds settings pages as lists of switches, each tied to one bit of a shared state word.
 * SwitchTipView lays out the rows, shows each bit and writes changes back, while the derived pages
 * supply the title, the rows, the word and the command that sends it. The bits record what is
 * closed, so a switch that is on stands for a bit that is not set. A change reaches the word at
 * once, but send() runs only when the page starts to close. CommonTipView also steps in through
 * writes(), since its music and effect switches must act on the sound immediately.
 */
#include "screens/profile/set/switch_tip_views.h"

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/states/set_states.h"
#include "screens/common/actions/profile_command.h"
#include "screens/profile/profile_texts.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/toggle_button.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kSwitchPanelTop = 80;
constexpr double kSwitchFirstRow = 80;
constexpr double kSwitchRowStep = 60;
constexpr double kSwitchLabelLeft = 30;
constexpr Size kSwitchLabelSize{380, 50};
constexpr double kSwitchSwitchRight = 90;
constexpr Size kSwitchRowLine{540, 2};
constexpr double kSwitchLineBelow = 28;

// Reads both flags back from AudioManager, so it must run after the change has been applied there.
// Starting from the stored status keeps whatever else that record holds.
void storeAudio() {
    AudioStatus status = DataStorage::getAudioStatus().value_or(AudioStatus{});
    status.isMusicEnabled = AudioManager::get().getEnabledMusic();
    status.isEffectEnabled = AudioManager::get().getEnabledPlayEffect();
    DataStorage::putAudioStatus(status);
}

}  // namespace

void SwitchTipView::init() {
    setWindowTitle(Language::get(title_));
    REL::relParent(add<ImageView>("viewBack.png", Stretch::Nine));
    const auto panel = add<ImageView>("setBottom.png");
    REL::toParent(H::Center, V::Top, panel, 0, kSwitchPanelTop);

    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Row row = rows_[index];
        // Rows run downwards from the panel's top: the first at height - 80, the third at height -
        // 80 - 2 * 60 = height - 200. The label, the dividing line and the switch are all placed
        // from this y.
        const double y = panel->getHeight() - kSwitchFirstRow - kSwitchRowStep * static_cast<double>(index);
        const auto label =
            panel->add<XMLLabel>(Language::get(row.label), CssStyles::default24, kSwitchLabelSize, H::Left, V::Middle);
        label->setPosition({kSwitchLabelLeft, y - kSwitchLabelSize.height / 2});
        const auto line = panel->add<ImageView>("seqLine1.png");
        line->setContentSize(kSwitchRowLine);
        line->setPosition({panel->getWidth() / 2, y - kSwitchLineBelow});

        const auto toggle = panel->add<SwitchButton>(Language::get(texts::profile::kSwitchOff),
                                                     Language::get(texts::profile::kSwitchOn));
        // The name is built from the bit, not the row's index, so reordering the rows does not
        // change it.
        toggle->setName("switch" + std::to_string(row.bit));
        toggle->setPosition({panel->getWidth() - kSwitchSwitchRight, y});
        // Shown before the listener comes, so that showing the word writes nothing.
        toggle->setIsSelected(!word().getClosedValue(row.bit));
        // The bit is copied into the listener because the row is local to this pass of the loop.
        // writes() is asked first, and true means that it has stored the bit itself; otherwise the
        // word is set here. Turning a switch off gives isOn = false, so the closed value becomes
        // true.
        listen(*toggle, ToggleButton::CHANGE, [this, bit = row.bit](ToggleButton& button) {
            const bool isOn = button.getIsSelected();
            if (!writes(bit, isOn)) word().setClosedValue(!isOn, bit);
        });
    }
    // Once, when the page closes: a page that another window covers stays open and sends nothing.
    listen(*this, EVENT_START_CLOSE, [this] { send(); });
}

// Each row pairs a bit with its label, and the list's order is the order on the page. The last two
// bits are the ones that writes() handles itself; the other six are left to the general listener.
CommonTipView::CommonTipView()
    : SwitchTipView{"CommonTipView",
                    texts::profile::kGameSettingsTitle,
                    {{SetCommonState::CLOSE_ATTACK_MINE, texts::profile::kStayAfterAttack},
                     {SetCommonState::CLOSE_OPEN_NEW_RESOURCE, texts::profile::kEmptyPlotReminder},
                     {SetCommonState::CLOSE_SCIENCE_FAST, texts::profile::kIdleResearchReminder},
                     {SetCommonState::CLOSE_PRODUCE_FAST, texts::profile::kIdleProductionReminder},
                     {SetCommonState::CLOSE_BUILD_FAST, texts::profile::kIdleBuildingReminder},
                     {SetCommonState::CLOSE_BUILD_NAME, texts::profile::kBuildingNames},
                     {SetCommonState::CLOSE_BACKGROUND_MUSIC, texts::profile::kMusic},
                     {SetCommonState::CLOSE_MUSIC_EFFECT, texts::profile::kSoundEffects}}} {}

// Returns a reference into the shared SetStates, so a switch changes the state there and not a
// copy held by the page.
SwitchWord& CommonTipView::word() const {
    return SetStates::get().setCommonState;
}

bool CommonTipView::writes(std::uint32_t bit, bool isOn) {
    // The sound follows first, then the word, then the device's own record of it.
    if (bit == SetCommonState::CLOSE_BACKGROUND_MUSIC) {
        AudioManager::get().setEnabledMusic(isOn);
    } else if (bit == SetCommonState::CLOSE_MUSIC_EFFECT) {
        AudioManager::get().setEnabledPlayEffect(isOn);
    } else {
        // Nothing has been changed for these bits, so the listener in SwitchTipView must still
        // write the word.
        return false;
    }
    // Needed here because returning true makes the listener skip its own write. Switching the
    // music off sets its closed value to true.
    word().setClosedValue(!isOn, bit);
    // Saves both sound flags, although only one of them has just changed.
    storeAudio();
    return true;
}

// Passes no values along: the changes are already in the shared word by the time the page closes.
void CommonTipView::send() const {
    Command::SetCommonCommand();
}

// These switches govern prompts, with the same inverted sense: while a bit is closed, its switch
// shows off. A new row needs a bit of SetPayState, because word() below selects that word for
// reading and writing.
PayTipView::PayTipView()
    : SwitchTipView{"PayTipView",
                    texts::profile::kPayPromptsTitle,
                    {{SetPayState::CLOSE_UPGRADE_COMMAND, texts::profile::kAskRaisingCommand},
                     {SetPayState::CLOSE_BUY_POINT, texts::profile::kAskBuyingEnergy},
                     {SetPayState::CLOSE_BUY_GOODS, texts::profile::kAskBuyingItems},
                     {SetPayState::CLOSE_TIME_BUILDIGN, texts::profile::kAskFinishingNow},
                     {SetPayState::CLOSE_BUILD_SPEED, texts::profile::kAskSpeedingBuilding},
                     {SetPayState::CLOSE_PRODECE_SPEED, texts::profile::kAskSpeedingProduction},
                     {SetPayState::CLOSE_SCIENCE_SPEED, texts::profile::kAskSpeedingResearch},
                     {SetPayState::CLOSE_MARCH_SPEED, texts::profile::kAskSpeedingMarches},
                     {SetPayState::CLOSE_DIAMOND_REPAIR, texts::profile::kAskRepairing},
                     {SetPayState::CLOSE_SKILL_LEVELUP, texts::profile::kAskRaisingSkills}}} {}

SwitchWord& PayTipView::word() const {
    return SetStates::get().setPayState;
}

void PayTipView::send() const {
    Command::SetPayCommand();
}

// The bits must come from SetNoticeState, the word that this page reads and writes; a bit of
// another page's state would address the wrong switch.
NoticeTipView::NoticeTipView()
    : SwitchTipView{"NoticeTipView",
                    texts::profile::kNotificationsTitle,
                    {{SetNoticeState::CLOSE_CITY_ATTACKED, texts::profile::kNotifyAttacked},
                     {SetNoticeState::CLOSE_BUILD_CONSTRUCE, texts::profile::kNotifyBuildingDone},
                     {SetNoticeState::CLOSE_POINT_RECOVERY, texts::profile::kNotifyEnergyFull},
                     {SetNoticeState::CLOSE_AWARD, texts::profile::kNotifyGift},
                     {SetNoticeState::CLOSE_PROTECTION_COVER, texts::profile::kNotifyShieldEnded},
                     {SetNoticeState::CLOSE_RESOURCE_COLLECT, texts::profile::kNotifySquadLoaded}}} {}

SwitchWord& NoticeTipView::word() const {
    // Its own switches include and exclude the device's categories of notifications.
    return SetStates::get().setNoticeState;
}

// Called once at closing, so several switches changed on one visit go out through a single
// command.
void NoticeTipView::send() const {
    Command::SetNoticeCommand();
}

}  // namespace morvask
