/*
 * Shows one member's name and contribution over six buttons: three for posts, two for contact and
 * one to expel or leave. The viewer's post, the member's post and whether the row is the viewer's
 * own decide which buttons work. Appointing and expelling send a command and close the panel only
 * on success, while a failure shows its message and leaves it open. On the player's own row the
 * last button asks to confirm leaving instead.
 */
#include "screens/alliance/member/member_opt_cvs.h"

#include "engine/scene/rel.h"
#include "game/alliance/alliance_requests.h"
#include "game/player/user_info.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/alliance/other/alliance_other_view.h"
#include "screens/common/held_button.h"
#include "screens/common/routes/social_routes.h"
#include "services/language.h"
#include "ui/popups/abstract_alter.h"

namespace morvask {
namespace {

using namespace alliance::layout;

constexpr double kOptInset = 20;
constexpr double kOptButtonsApart = 170;

}  // namespace

void MemberOptCvs::init() {
    setName("memberOptCvs");
    setTouchEnabled(true);
    const double width = getWidth() - 2 * kOptInset;
    // The lower edge of the current text line. It starts one line below the top inset and drops by
    // kLineHeight for each line, and the buttons are then placed below the last value.
    double y = getHeight() - kOptInset - kLineHeight;
    alliance::addText(*this, Language::get(texts::alliance::kMemberName, alliance::typed(data_.name)),
                      {width, kLineHeight}, {kOptInset, y}, H::Left);
    y -= kLineHeight;
    alliance::addText(*this, Language::get(texts::alliance::kMemberContribution, data_.contribution),
                      {width, kLineHeight}, {kOptInset, y}, H::Left);
    y -= kLineHeight;
    alliance::addText(*this, Language::get(texts::alliance::kAppointAs), {width, kLineHeight}, {kOptInset, y}, H::Left,
                      CssStyles::yellow24);

    // x is counted from the panel's middle, so -170, 0 and 170 give three evenly spaced columns
    // used by both rows of buttons.
    const auto button = [this](const char* text, ButtonType type, const char* name, double x, double centreY) {
        const auto made = add<Button>(Language::get(text), type);
        made->setName(name);
        made->setPosition({getWidth() / 2 + x, centreY});
        return made;
    };
    const double postsY = y - 50;
    uiLeader_ = button(texts::alliance::kLeader, ButtonType::Blue, "optLeader", -kOptButtonsApart, postsY);
    uiViceLeader_ = button(texts::alliance::kViceChairman, ButtonType::Blue, "optViceLeader", 0, postsY);
    uiMember_ = button(texts::alliance::kMember, ButtonType::Blue, "optMember", kOptButtonsApart, postsY);
    const double contactY = postsY - 100;
    uiSendMail_ = button(texts::alliance::kWriteMail, ButtonType::Green, "optMail", -kOptButtonsApart, contactY);
    uiPriChat_ = button(texts::alliance::kPrivateChat, ButtonType::Green, "optChat", 0, contactY);
    uiQuit_ = button(texts::alliance::kExpel, ButtonType::Blue, "optQuit", kOptButtonsApart, contactY);
    uiQuit_->setTextures("button_red_normal.png", "button_general_down.png");

    onClickHeld(*uiLeader_, {this, [this] { appoint(AlliancePost::LEADER); }});
    onClickHeld(*uiViceLeader_, {this, [this] { appoint(AlliancePost::VICE_CHAIRMAN); }});
    onClickHeld(*uiMember_, {this, [this] { appoint(AlliancePost::MEMBER); }});
    uiSendMail_->onClick(this, [this] { open(routes::MailTo{data_.name}); });
    uiPriChat_->onClick(this, [this] { open(routes::Chat{routes::Chat::kPrivateTab, data_.name}); });
    onClickHeld(*uiQuit_, {this, &MemberOptCvs::optButtonHandler});
    // Needs all six buttons, so it comes after they are made.
    updateView();
}

// Sets both together, so that a button that cannot be tapped also looks grey.
void MemberOptCvs::setButtonState(Button& button, bool isEnabled) {
    button.setEnabled(isEnabled);
    button.setIsGray(!isEnabled);
}

void MemberOptCvs::updateView() {
    const MyAllianceInfo& record = alliance::mine();
    const bool isOwnRow = data_.id == UserInfo::get().id;
    const bool leads = record.hasPost(AlliancePost::LEADER);
    const bool deputy = record.hasPost(AlliancePost::VICE_CHAIRMAN);
    const auto target = static_cast<AlliancePost>(data_.post);
    const bool targetLeads = target == AlliancePost::LEADER;
    const bool targetDeputy = target == AlliancePost::VICE_CHAIRMAN;

    // Leadership can be handed to any other member, a deputy included. Only a plain member can be
    // made deputy, and only a deputy can be set back to member.
    setButtonState(*uiLeader_, !isOwnRow && leads);
    setButtonState(*uiViceLeader_, !isOwnRow && leads && !targetDeputy && !targetLeads);
    setButtonState(*uiMember_, !isOwnRow && leads && targetDeputy);
    setButtonState(*uiSendMail_, !isOwnRow);
    setButtonState(*uiPriChat_, !isOwnRow);
    // A leader may expel anyone else, a deputy only plain members. For a deputy looking at a plain
    // member the three post buttons are off and expel is on; for a deputy looking at another
    // deputy only mail and chat remain.
    const bool mayExpel = leads || (deputy && !targetLeads && !targetDeputy);
    setButtonState(*uiQuit_, isOwnRow || mayExpel);
    // The own row is tested first: there a leader reads the dismiss caption and anyone else the
    // leave caption.
    const char* quit = !isOwnRow ? texts::alliance::kExpel
                       : leads   ? texts::alliance::kDismiss
                                 : texts::alliance::kLeave;
    uiQuit_->setString(Language::get(quit));
}

// Leadership has its own command. The other two posts share one, told apart by isAppointment: true
// makes the member a deputy, false takes that post away.
void MemberOptCvs::appoint(AlliancePost post) {
    const std::string name = data_.name;
    const auto answered = [this, name, post](ReturnCode state) {
        if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
        const char* done = post == AlliancePost::LEADER          ? texts::alliance::kMadeLeader
                           : post == AlliancePost::VICE_CHAIRMAN ? texts::alliance::kMadeDeputy
                                                                 : texts::alliance::kMadeMember;
        alliance::showSuccess(Language::get(done, alliance::typed(name)));
        // changeCallback_ is not run here, as it is after an expulsion; the member pages listen
        // for EVT_TYPE_POST_CHANGE and fetch again on it.
        AbstractAlter::hideAround(*this);
    };
    if (post == AlliancePost::LEADER) {
        exec(SetChairmanCommand{data_.id, data_.name}, {this, answered});
    } else {
        exec(SetViceChairmanCommand{{.targetUserId = data_.id, .isAppointment = post == AlliancePost::VICE_CHAIRMAN}},
             {this, answered});
    }
}

void MemberOptCvs::optButtonHandler() {
    if (data_.id == UserInfo::get().id) {
        // The panel stays beneath the confirmation; both go with the alliance window.
        const Handle<Node> window = alliance::windowOf(*this);
        // The callback holds the window's handle and not this panel, so it does not depend on the
        // panel. If the window is not an AllianceWindow, the cast gives null and nothing is
        // closed.
        return confirmLeaving(Callback<>::unowned([window] {
                                  if (auto* alliance = dynamic_cast<AllianceWindow*>(window.get())) alliance->close();
                              }),
                              window);
    }
    const std::string name = data_.name;
    exec(KickOutMemberCommand{data_.id},
         {this, [this, name](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              alliance::showSuccess(Language::get(texts::alliance::kExpelled, alliance::typed(name)));
              // Redraws the page the panel was opened from, before the panel is hidden.
              changeCallback_();
              AbstractAlter::hideAround(*this);
          }});
}

}  // namespace morvask
