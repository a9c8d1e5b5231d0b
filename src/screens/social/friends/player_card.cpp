/*
 * Fetches a player's record, shows it as a card in a pop-up and wires its buttons to chat, mail,
 * the two social lists and the alliance. The record stays as fetched, while friend, block and
 * alliance relation are read from the local models and read again on their events. Taps on the
 * list buttons change nothing on the card themselves: they ask, and the captions turn when the
 * model reports the change. The card keeps two names, the opener's and the record's, and its
 * actions differ in which they use.
 */
#include "screens/social/friends/player_card.h"

#include "base/unit_conversion.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/error_code.h"
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/social/social_manager.h"
#include "rules/game_cfg.h"
#include "screens/common/actions/social_command.h"
#include "screens/common/popups/alliance_pop_social.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/contact_actions.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

namespace txt = texts::social;

constexpr double kHeadX = 90;
constexpr double kHeadY = 330;
constexpr double kLinesLeft = 190;
constexpr double kLinesTop = 30;
// Leaves 4 between lines that are 40 high.
constexpr double kLineSpacing = 44;
constexpr Size kLineSize{330, 40};
constexpr double kRankIconScale = 0.5;
constexpr double kRankGap = 6;
constexpr double kInviteToastSeconds = 1.5;

const MyAllianceInfo& mine() {
    return AllianceManager::get().myAlliance();
}

// An id above zero means that the player is in an alliance; of its members only the leader and the
// vice chairman may invite.
bool canInvite() {
    return mine().id.number() > 0 &&
           (mine().hasPost(AlliancePost::LEADER) || mine().hasPost(AlliancePost::VICE_CHAIRMAN));
}

}  // namespace

void ChatInfoPopView::open(PlayerId playerId, const std::string& name, Handle<ChatWindow> chat) {
    // Unowned: the card opens even when its opener's row is gone by the reply.
    BuildingCommand::CheckChatInfo(
        playerId,
        Callback<const protocol::OtherPlayerData&>::unowned([name, chat](const protocol::OtherPlayerData& data) {
            // Made only in the reply, so the card has its whole record from the start and needs no
            // waiting state.
            const auto card = make<ChatInfoPopView>(data, chat, name);
            // popup_ is set after show() has returned; until then hide() does nothing.
            card->setMUIAlter2(
                MUIAlter::show({.info = card, .title = XMLDecoder::escape(data.name), .flag = AlterButtons::None}));
        }));
}

void ChatInfoPopView::init() {
    setName("playerCard");
    setTouchEnabled(true);
    const auto head = add<Sprite>(PlayerInstance::getPlayerHead(record_.head));
    head->setPosition({kHeadX, kHeadY});
    addLines();
    // Calls updateAlliace() itself when it makes a badge, so init() has to refresh only the two
    // list buttons.
    addRelation();
    addButtons();
    // Must follow addButtons(), because update() writes to both list buttons without testing them.
    update();
    SocialManager& social = SocialManager::get();
    // The add events carry an entry that update() has no use for; it asks the model again instead.
    listen(social, SocialManager::EVT_ADD_FRIEND_REFRESH, [this](const SocialInfo&) { update(); });
    listen(social, SocialManager::EVT_DELETE_FRIEND_REFRESH, &ChatInfoPopView::update);
    listen(social, SocialManager::EVT_ADD_BLACK_REFRESH, [this](const SocialInfo&) { update(); });
    listen(social, SocialManager::EVT_DELETE_BLACK_REFRESH, &ChatInfoPopView::update);
    listen(social, SocialManager::EVT_TYPE_RESET, &ChatInfoPopView::update);
    // The alliance's relation events share two texts with the friend events above, on a dispatcher of their own.
    AllianceSocial& relations = AllianceManager::get().allianceSocial;
    listen(relations, AllianceSocial::EVT_ADD_FRIEND_REFRESH, [this](AllianceId) { updateAlliace(); });
    listen(relations, AllianceSocial::EVT_DELETE_FRIEND_REFRESH, &ChatInfoPopView::updateAlliace);
    listen(relations, AllianceSocial::EVT_ADD_ENEMY_REFRESH, [this](AllianceId) { updateAlliace(); });
    listen(relations, AllianceSocial::EVT_DELETE_ENEMY_REFRESH, &ChatInfoPopView::updateAlliace);
}

// Index 0 is the top line. On the 420 high card it lies at 420 - 30 - 44 = 346, and the alliance
// line, index 4, at 170.
void ChatInfoPopView::addLines() {
    const auto line = [this](int index, const std::string& text, const std::string& name) {
        const auto label = add<XMLLabel>(text, CssStyles::default24, kLineSize, H::Left, V::Middle);
        label->setName(name);
        label->setPosition({kLinesLeft, getHeight() - kLinesTop - kLineSpacing * (index + 1)});
        return label;
    };
    // The caption once, then the rank's badge and name, or the words for no rank.
    const auto caption = line(0, Language::get(txt::kRankLabel), "cardRankLabel");
    // The badge starts where the caption's text ends, not where its 330 wide box does, so the
    // caption is laid out before its width is read.
    caption->updateView();
    double x = kLinesLeft + caption->getTextWidth() + kRankGap;
    const double middle = caption->getPosition().y + kLineSize.height / 2;
    const std::string rankName = Language::get(HonorManager::getMilitaryRankName(record_.militaryRank));
    const std::string badge = HonorManager::getMilitaryRankIcon(record_.militaryRank);
    if (!badge.empty()) {
        const auto icon = add<Sprite>(badge);
        icon->setName("cardRankIcon");
        icon->setScale(kRankIconScale);
        // The content size is unscaled. A badge 80 wide takes 40 here: its centre goes to x + 20,
        // and the name starts at x + 46.
        const double width = icon->getContentSize().width * kRankIconScale;
        icon->setPosition({x + width / 2, middle});
        x += width + kRankGap;
    }
    // An empty badge path marks a player without a rank, whose words stand bare. The label takes
    // the width that is left: with x at 256 on the 540 wide card it gets 278.
    const auto rank =
        add<XMLLabel>(badge.empty() ? rankName : Language::get(txt::kRankName, rankName), CssStyles::default24,
                      Size{getWidth() - x - kRankGap, kLineSize.height}, H::Left, V::Middle);
    rank->setName("cardRank");
    rank->setPosition({x, caption->getPosition().y});
    line(1, Language::get(txt::kLevel, record_.playerLevel), "cardLevel");
    // The short form has no text for a negative power.
    line(2, Language::get(txt::kPower, UnitConversion::unitTrans(std::max<double>(0, record_.combatEffectiveness))),
         "cardPower");
    line(3, Language::get(txt::kHonour, record_.honor), "cardHonour");
    line(4,
         record_.allianceName ? Language::get(txt::kAllianceName, XMLDecoder::escape(*record_.allianceName))
                              : Language::get(txt::kNoAlliance),
         "cardAlliance");
}

void ChatInfoPopView::addRelation() {
    // The middle of the alliance line: 420 - 30 - 220 + 20 = 190. The factor 5 is that line's
    // index 4 plus one, so it must change if the lines are reordered.
    const double y = getHeight() - kLinesTop - kLineSpacing * 5 + kLineSize.height / 2;
    // Only a card that names an alliance shows the relation to it.
    if (record_.allianceName) {
        badge_ = add<ImageView>("allicanceCenter.png");
        badge_->setName("cardRelation");
        badge_->setPosition({getWidth() - 40, y});
        updateAlliace();
        // The badge of the player's own alliance is a picture only. On another's, the leader's tap
        // opens the choice of relation and anyone else's tells the present one; which of the two
        // is settled here, once for the life of the card.
        if (record_.allianceId != mine().id) {
            choosesRelation_ = mine().hasPost(AlliancePost::LEADER);
            BaseButton::extend(badge_);
            badge_->onClick(this, &ChatInfoPopView::relationTapped);
        }
    } else if (canInvite()) {
        const auto invite = add<ImageView>("allianceInvite.png");
        invite->setName("cardInvite");
        invite->setPosition({getWidth() - 40, y});
        BaseButton::extend(invite);
        invite->onClick(this, &ChatInfoPopView::invite);
    }
}

void ChatInfoPopView::addButtons() {
    // Compares the name that the opener gave, not the one in the record.
    const bool own = name_ == UserInfo::get().name;
    const auto button = [this, own](const char* key, ButtonType type, const std::string& name, double x, double y,
                                    void (ChatInfoPopView::*tapped)()) {
        const auto made = add<Button>(Language::get(key), type);
        made->setName(name);
        made->setPosition({x, y});
        made->onClick(this, tapped);
        // On the player's own card all four buttons stay in place, grey and without effect, so the
        // layout is the same for everyone.
        if (own) {
            made->setIsGray(true);
            made->setEnabled(false);
        }
        return made;
    };
    // On the 540 wide card the two columns lie at 140 and 400.
    const double left = getWidth() / 2 - 130;
    const double right = getWidth() / 2 + 130;
    button(txt::kPrivateChat, ButtonType::LongBlue, "cardChat", left, 110, &ChatInfoPopView::privateChat);
    button(txt::kWriteMail, ButtonType::LongBlue, "cardMail", right, 110, &ChatInfoPopView::writeMail);
    friendButton_ =
        button(txt::kAddFriend, ButtonType::LongGreen, "cardFriend", left, 30, &ChatInfoPopView::friendTapped);
    blackButton_ = button(txt::kBlock, ButtonType::LongRed, "cardBlack", right, 30, &ChatInfoPopView::blackTapped);
}

// The flags set here choose the captions and also what friendTapped() and blackTapped() ask, so a
// button always does what it says. Setting a caption elsewhere would break that.
void ChatInfoPopView::update() {
    const SocialManager& social = SocialManager::get();
    isFriend_ = social.judgeIsAtFrendList(record_.playerId);
    isBlack_ = social.judgeIsAtBlackList(record_.playerId);
    friendButton_->setString(Language::get(isFriend_ ? txt::kUnfriend : txt::kAddFriend));
    blackButton_->setString(Language::get(isBlack_ ? txt::kUnblock : txt::kBlock));
}

void ChatInfoPopView::updateAlliace() {
    // The relation listeners are registered for every card, but a card without an alliance name
    // has no badge.
    if (!badge_) return;
    const AllianceSocial& relations = AllianceManager::get().allianceSocial;
    const AllianceId id = record_.allianceId;
    // The first match wins: own, hostile, friendly, then neutral. relationTapped() tests hostile
    // before friendly too, so its toast agrees with the picture.
    if (id == mine().id) return badge_->showInPlace("allianceLabel_my.png");
    if (relations.judgeIsAtEnemyList(id)) return badge_->showInPlace("allianceLabel_hostile.png");
    if (relations.judgeIsAtFrendList(id)) return badge_->showInPlace("allianceLabel_friendly.png");
    badge_->showInPlace("allicanceCenter.png");
}

void ChatInfoPopView::hide() {
    if (popup_) popup_->hide();
}

// Uses the chat window that the card lies over when there is one, which avoids a second chat on
// top of it; otherwise opens a new one on the private tab. Either way the recipient is the
// opener's name for the player.
void ChatInfoPopView::privateChat() {
    hide();
    if (const auto chat = chat_) {
        // Switches only from another tab, and before the recipient is set.
        if (chat->currentTab() != ChatTab::Private) chat->switchToTab(ChatTab::Private);
        chat->setPrivateText(name_);
        return;
    }
    WindowManager::open<ChatWindow>(ChatTab::Private, name_);
}

void ChatInfoPopView::writeMail() {
    hide();
    // Mail is addressed by the record's name, not by the opener's.
    WindowManager::open<SendMailWindow>(SendMailWindow::Mode::ToPlayer, record_.name);
}

void ChatInfoPopView::friendTapped() {
    // Both functions have the same signature, so the state picks one and the call below serves
    // adding and removing alike.
    const auto ask = isFriend_ ? &contacts::askToRemove : &contacts::askToAdd;
    ask(contacts::SocialList::Friends, record_.playerId, record_.name);
}

void ChatInfoPopView::blackTapped() {
    const auto ask = isBlack_ ? &contacts::askToRemove : &contacts::askToAdd;
    ask(contacts::SocialList::BlackList, record_.playerId, record_.name);
}

void ChatInfoPopView::invite() {
    // Judged again at the tap, since the player's post may have changed after the button was made.
    if (!canInvite()) return;
    exec(SendAllianceInviteCommand{{record_.playerId}},
         {this, [this](ReturnCode state) {
              // A refusal leaves the card open, so the player can try again; only success closes
              // it.
              if (state != ReturnCode::SUCCESS) return MUIPop::toast(ErrorCode::getErrInfo(state));
              MUIAlter_singleLine::show(
                  {.info = Language::get(txt::kInvitationSent), .showSecond = kInviteToastSeconds});
              hide();
          }});
}

void ChatInfoPopView::relationTapped() {
    // Reached only for an alliance other than the player's own, as addRelation() wires no tap for
    // that one, so no case for it is needed here.
    const AllianceId id = record_.allianceId;
    if (choosesRelation_) return AlliancePopSocial::choose(id);
    // The relation is read at the tap, not taken from the badge.
    const AllianceSocial& relations = AllianceManager::get().allianceSocial;
    const char* key = relations.judgeIsAtEnemyList(id)   ? txt::kHostileToast
                      : relations.judgeIsAtFrendList(id) ? txt::kFriendlyToast
                                                         : txt::kNeutralToast;
    MUIPop::toast(Language::get(key));
}

}  // namespace morvask
