/*
 * Shows one battle report taken from the mailbox, the arena or chat, and runs the actions offered
 * below it. The from... makers pack the fight into a FightReportSource, which the window owns and
 * reads for its sections, its choice of buttons and the ids it sends. init() either shows one
 * explanation for an invalid attack or builds the button row first and the list of sections above
 * it. Replay, revenge and writing lead to other screens, while deleting and sharing go through
 * BuildingCommand. Their callbacks may arrive after the window has gone, so they hold a handle and
 * test it. chatTime_ ties shareTo() back to share(), which refuses to share again too soon.
 */
#include "screens/social/report/fight_report_window.h"

#include <cmath>

#include "base/time_utils.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "game/alliance/alliance_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/mail/report_names.h"
#include "screens/common/actions/social_command.h"
#include "screens/common/popups/social_pops.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/world_routes.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

namespace txt = texts::social;
using protocol::FightResultType;

// The most that addButtons() reports as the row's height, and the fixed foot left free under the
// text of an invalid attack.
constexpr double kButtonStrip = 100;
/// The icon stands on the button's key, above its reflection.
constexpr double kIconRaise = 15;
constexpr double kSharePopupWidth = 420;
/// Left of a channel's button, for its picture.
constexpr double kChannelPictureRoom = 80;

}  // namespace

// Header and report are copied into the source, so the window does not depend on the caller's
// objects staying alive.
FightReportSource FightReportSource::fromMail(const protocol::FightMailInfo& header, const MailFightReport& report) {
    return {.kind = Kind::Mail, .header = header, .time = header.time, .content = report};
}

FightReportSource FightReportSource::fromArena(const protocol::ArenaFightMailInfo& header,
                                               const MailFightReport& report) {
    return {.kind = Kind::Arena, .header = header, .time = header.time, .content = report};
}

// The message must not be null. The time stays unset, and without fightInfo the content keeps its
// default values. The message itself is kept because isArena() and replay() read it later.
FightReportSource FightReportSource::fromChat(const ChatInfoPtr& message) {
    FightReportSource source{.kind = Kind::Chat, .header = message->reportHeader(), .message = message};
    if (message->fightInfo) source.content = *message->fightInfo;
    return source;
}

// The message is read only for the Chat kind; the other two makers leave it empty, so the order of
// the tests matters.
bool FightReportSource::isArena() const {
    return kind == Kind::Arena || (kind == Kind::Chat && message->fightReportType == MailBoxIndex::ArenaReports);
}

bool FightReportSource::isAboutResourcePoint() const {
    return morvask::isAboutResourcePoint(header);
}

// An unknown result equals neither value and so counts as no attack, just like an invalid one or a
// defence.
bool FightReportSource::isAttack() const {
    const auto type = header.resultType();
    return type == FightResultType::AttackWon || type == FightResultType::AttackLost;
}

void FightReportWindow::init() {
    // Starting the clock a full gap in the past lets the first share through: pressed at once, it
    // finds 15 seconds elapsed, which is not less than 15.
    chatTime_ = TimeUtils::getSyncMillis() - static_cast<std::int64_t>(kShareGapSeconds * 1000);
    const protocol::MailFightReportContent& report = source_.content;
    if (source_.header.resultType() == FightResultType::AttackInvalid) {
        setWindowTitle(Language::get(txt::kInvalidTitle));
        // Whatever is neither TargetMoved nor TargetProtected ends in the last text, so a new
        // reason added to InvalidAttack would show that one until it gets its own branch.
        const char* key = report.invalidType == protocol::InvalidAttack::TargetMoved       ? txt::kTargetMoved
                          : report.invalidType == protocol::InvalidAttack::TargetProtected ? txt::kTargetProtected
                                                                                           : txt::kHeldByOwnTroops;
        const Size area = uiContainer()->getContentSize();
        // The place name is escaped because the label parses its text as markup. The box leaves 30
        // free on either side and 40 above, over the strip for the buttons.
        const auto text = add<XMLLabel>(
            Language::get(key, XMLDecoder::escape(realBattleField(report, source_.isAboutResourcePoint())),
                          report.battleFieldX, report.battleFieldY),
            CssStyles::default24, Size{area.width - 60, area.height - kButtonStrip - 40}, H::Center, V::Middle);
        text->setName("invalidText");
        text->setPosition({30, kButtonStrip});
        addButtons();
    } else {
        setWindowTitle(Language::get(txt::kReportTitle));
        // The buttons are built first, since the height they return decides where the list begins.
        addSections(addButtons());
    }
}

void FightReportWindow::addSections(double buttonsTop) {
    // The list reaches down to the buttons, so that a section scrolled past its edge runs under them rather than
    // leaving a sliver of its letters over a blank band.
    const Size area = uiContainer()->getContentSize();
    // With an area 800 high and buttons reaching up to 90, the list is 710 high and starts at 90,
    // so it ends exactly at the area's top.
    const auto list = add<ListView>(Size{area.width, area.height - buttonsTop});
    list->setName("reportSections");
    list->setPosition({0, buttonsTop});
    list->setItemsMargin(6);
    list->setGravity(ListGravity::Center);
    list->pushBackCustomItem(report::makeFightInfo(source_));
    list->pushBackCustomItem(report::makeFightAward(source_.content.awardData));
    list->pushBackCustomItem(report::makeFightResInfo(source_.content.resources));
    list->pushBackCustomItem(report::makeFightLossInfo(source_));
}

// Picks the buttons that suit the report, builds them in order and then places them in a second
// pass, because the scale depends on how many there are.
double FightReportWindow::addButtons() {
    struct Choice {
        const char* name;
        ButtonType type;
        const char* icon;
        void (FightReportWindow::*action)();
    };
    const Choice play{"btnPlay", ButtonType::Green, "playIcon.png", &FightReportWindow::replay};
    const Choice revenge{"reAttack", ButtonType::Yellow, "reBackAttack.png", &FightReportWindow::revenge};
    const Choice writeTo{"btnWrite", ButtonType::Green, "sendEMailIcon.png", &FightReportWindow::write};
    const Choice deleting{"btnDeleteMail", ButtonType::Gray, "delete.png", &FightReportWindow::remove};
    const Choice sharing{"btnSendChat", ButtonType::Yellow, "sendEMailIcon.png", &FightReportWindow::share};

    const auto type = source_.header.resultType();
    std::vector<Choice> shown;
    // Chat is tested before the result, so a shared report offers the replay alone, whatever its
    // result: it is not the reader's to delete or to share on.
    if (source_.kind == FightReportSource::Kind::Chat) {
        shown = {play};
    } else if (type == FightResultType::AttackInvalid) {
        shown = {deleting};
    } else if (source_.isAboutResourcePoint() || !type) {
        // A result this client does not know names no opponent to write to or to take revenge on.
        shown = {play, deleting, sharing};
    } else if (source_.isAttack() || source_.isArena()) {
        // Revenge is left out for the player's own attacks, and for arena fights even when the
        // player was the one attacked.
        shown = {play, writeTo, deleting, sharing};
    } else {
        shown = {play, revenge, writeTo, deleting, sharing};
    }
    // Side by side without gaps, centred on the bottom edge; five stock buttons are shrunk alike to fit the screen.
    std::vector<Handle<Button>> buttons;
    for (const Choice& choice : shown) {
        const auto button = add<Button>("", choice.type, choice.icon);
        // The delete button is red.
        if (choice.action == &FightReportWindow::remove)
            button->setTextures("button_red_normal.png", "button_general_down.png");
        button->setName(choice.name);
        button->onClick(this, choice.action);
        REL::toParent(H::Center, V::Middle, button->uiIcon(), 0, kIconRaise);
        buttons.push_back(button);
    }
    const double buttonWidth = buttons.front()->getWidth();
    const double rowWidth = buttonWidth * static_cast<double>(buttons.size());
    const double scale = std::min(1.0, uiContainer()->getWidth() / rowWidth);
    // Positions are button centres. With a width of 640 and five buttons of 160, the row is 800
    // and the scale 0.8; the first centre is at 64, the next ones follow 128 apart, and the last
    // button ends at 640.
    double x = (uiContainer()->getWidth() - rowWidth * scale + buttonWidth * scale) / 2;
    for (const Handle<Button>& button : buttons) {
        button->setScale(scale);
        button->setPosition({x, buttons.front()->getHeight() * scale / 2});
        x += buttonWidth * scale;
    }
    // Grey but touchable: a press says why there is no replay.
    if (!source_.content.isplayBack && shown.front().action == &FightReportWindow::replay)
        buttons.front()->setIsGray(true);
    // Scaled buttons of 80 return 80, and ones of 120 return 100, in which case the list overlaps
    // the top 20 of the row.
    return std::min(buttons.front()->getHeight() * scale, kButtonStrip);
}

// The check is repeated here because the grey button still takes presses. Past it, the kind
// decides which route fetches the battle: chat needs the message's own ids, the other two just the
// header's id.
void FightReportWindow::replay() {
    if (!source_.content.isplayBack) return MUIPop::toast(Language::get(txt::kNoReplay));
    switch (source_.kind) {
        case FightReportSource::Kind::Chat: {
            // A copy of the pointer goes into the callback, so the message outlives this window.
            // Data it already holds is handed to the route, and fetched data is stored back into
            // the same field.
            const ChatInfoPtr message = source_.message;
            // Unowned: the chat line keeps the battle for the next replay, whoever is still open.
            open(routes::SharedReplayFight{
                .report = {message->sourceId, message->battleReportId, message->fightReportType},
                .fightData = message->fightData,
                .onFetched = Callback<const protocol::FightInitData&>::unowned(
                    [message](const protocol::FightInitData& data) { message->fightData = data; })});
            return;
        }
        case FightReportSource::Kind::Arena: return open(routes::ArenaReplayFight{source_.header.id});
        case FightReportSource::Kind::Mail: return open(routes::MailReplayFight{source_.header.id});
    }
}

void FightReportWindow::revenge() {
    const protocol::MailFightReportContent& report = source_.content;
    // Asks for the field the attacker came from, together with the attacker's id, and opens the
    // cell that the answer describes. This callback belongs to the window, unlike the unowned ones
    // used for replay, deletion and sharing.
    BuildingCommand::RevengeLogic({report.attackFieldX, report.attackFieldY}, report.attackerId,
                                  {this, [](const protocol::NodeInfo& node) { open(routes::WorldCellInfo{node}); }});
}

// The opponent is the defender if the player attacked and the attacker otherwise. addButtons()
// keeps this action away from reports with an unknown result, where that choice would mean
// nothing.
void FightReportWindow::write() {
    replaceWith(make<SendMailWindow>(SendMailWindow::Mode::ToPlayer,
                                     source_.isAttack() ? source_.content.defenderName : source_.content.attackerName));
}

// The box and the id are read before the question is asked and captured by value, so the later
// steps need nothing from the window but the handle used to close it.
void FightReportWindow::remove() {
    const bool arena = source_.isArena();
    const std::int64_t id = source_.header.id;
    const Handle<FightReportWindow> self{this};
    MUIPop::MUIImmediate(Language::get(txt::kAskDeleteMail),
                         {this, [arena, id, self] {
                              // Unowned: a late success still closes the window.
                              const auto deleted = Callback<>::unowned([arena, id, self] {
                                  // An arena record is dropped from the local list even if the
                                  // window is gone by then; only the closing depends on the
                                  // handle.
                                  if (arena) ArenaInfoMgr::get().clearFightRecord(id);
                                  if (self) self->close();
                              });
                              BuildingCommand::DeleteMail(arena ? MailBoxIndex::ArenaReports : MailBoxIndex::Reports,
                                                          id, deleted);
                          }});
}

void FightReportWindow::share() {
    const double elapsed = static_cast<double>(TimeUtils::getSyncMillis() - chatTime_) / 1000;
    // Rounding the elapsed time down rounds the wait up: after 4.2 seconds the player is told 11,
    // and after 14.9 still 1, never 0.
    if (elapsed < kShareGapSeconds)
        return MUIPop::SendNextChatTime(static_cast<int>(kShareGapSeconds - std::floor(elapsed)));
    const bool alliance = AllianceManager::get().hasAlliance();
    const auto layout = make<Layout>(Size{kSharePopupWidth, alliance ? 220.0 : 120.0});
    // Each channel's picture stands beside its button, level with the caption on the button's key.
    const auto channel = [this, &layout](const char* key, ButtonType type, const char* picture, const char* name,
                                         V side, protocol::ShareChannel chosen) {
        const auto button = layout->add<Button>(Language::get(key), type);
        button->setName(name);
        // Half the picture's room shifts the button aside so that picture and button are centred
        // as a pair. With a button 200 wide in the 420 layout, its centre is at 250, its left edge
        // at 150 and the picture at 110; the pair spans 70 to 350.
        REL::toParent(H::Center, side, button, kChannelPictureRoom / 2, 10);
        button->onClick(this, [this, chosen] { shareTo(chosen); });
        const auto icon = layout->add<Sprite>(picture);
        icon->setName(std::string{name} + "Picture");
        // The caption is measured only after the button has been placed, since its world box moves
        // with the button.
        const Vec2 caption = layout->convertToNodeSpace(button->uiText()->getWorldBox().centre());
        icon->setPosition({button->getPosition().x - button->getWidth() / 2 - kChannelPictureRoom / 2, caption.y});
    };
    channel(txt::kWorldChannel, ButtonType::LongBlue, "worldChannel.png", "shareWorld", V::Top,
            protocol::ShareChannel::World);
    if (alliance)
        channel(txt::kAllianceChannel, ButtonType::LongGreen, "groupChannel.png", "shareAlliance", V::Bottom,
                protocol::ShareChannel::Alliance);
    sharePopup_ = MUIAlter::show({.info = layout, .title = Language::get(txt::kShareTo), .flag = AlterButtons::None});
}

// Hides the channel choice, if it is still there, before sending. The time of the share is not
// noted here but in the callback, so an attempt that never reaches it does not start the waiting
// time.
void FightReportWindow::shareTo(protocol::ShareChannel channel) {
    if (sharePopup_) sharePopup_->hide();
    const MailBoxIndex type = source_.isArena() ? MailBoxIndex::ArenaReports : MailBoxIndex::Reports;
    const Handle<FightReportWindow> self{this};
    // Unowned: a share that the server took is told of also when its window has closed meanwhile.
    BuildingCommand::ShareReport(channel, source_.header.id, type, Callback<>::unowned([self] {
                                     if (self) self->chatTime_ = TimeUtils::getSyncMillis();
                                     MUIPop::toast(Language::get(txt::kShared));
                                 }));
}

}  // namespace morvask
