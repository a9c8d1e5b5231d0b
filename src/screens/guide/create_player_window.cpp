/*
 * Lets a new player pick one of two commanders and a name, and sends both to the server. init
 * builds the window and selects the first role, so uiRole_ is set before the button can be tapped.
 * A tap goes to okButtonHandler, which checks the name and sends the request; answered handles the
 * reply, and ended how the request came to its close. sent_ holds the try under way and lostTry_
 * the first whose answer was lost, so that a later reply can be matched to the name the server
 * took.
 */
#include "screens/guide/create_player_window.h"

#include "base/string_utils.h"
#include "engine/scene/rel.h"
#include "game/error_code.h"
#include "game/feedback.h"
#include "game/player/profile_requests.h"
#include "game/player/user_info_mgr.h"
#include "rules/game_cfg.h"
#include "screens/common/guide/profile_guide.h"
#include "screens/common/held_button.h"
#include "screens/guide/guide_texts.h"
#include "services/language.h"
#include "services/words_filters.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/res/res_loader.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"
#include "ui/windows/window_effect.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr double kRoleX = 140;
constexpr double kRoleY = 100;
constexpr double kAsideScale = 0.75;
constexpr int kAsideTint = 150;
constexpr int kFullTint = 255;
// From 150 to 255 takes 27 frames: 26 steps of 4, then one of 1.
constexpr int kTintPerFrame = 4;
constexpr double kTurnSeconds = 0.2;
constexpr Size kNoticeSize{480, 72};
constexpr double kNoticeY = -180;
constexpr double kNamedToastSeconds = 1.5;
constexpr Size kInputBackSize{300, 60};
constexpr Size kInputSize{280, 50};
constexpr double kInputY = -280;
constexpr double kOkY = -380;

/// Moves the tile's shade towards `target` a step a frame, from where it was left.
void shadeTowards(const Handle<RoleItem>& tile, int target, double scale) {
    tile->stopAllActions();
    tile->runAction(act::scaleTo(kTurnSeconds, scale));
    // A tile shaded for the first time has no tint yet and starts from the opposite shade, which
    // for a first selection is the one addRole gave it.
    const int from = tile->tint.value_or(target == kFullTint ? kAsideTint : kFullTint);
    // The id is known only once interval returns, while the callback needs it to stop itself, so
    // both share this slot.
    const auto shading = std::make_shared<ActionId>();
    *shading = tile->interval({tile.get(),
                               [tile = tile.get(), target, shading] {
                                   const int now = *tile->tint;
                                   // Stops at the target: 254 goes to 255, not 258, which would
                                   // not fit the byte below.
                                   const int next = target > now ? std::min(target, now + kTintPerFrame)
                                                                 : std::max(target, now - kTintPerFrame);
                                   tile->tint = next;
                                   const auto grey = static_cast<std::uint8_t>(next);
                                   tile->setColor({grey, grey, grey});
                                   if (next == target) tile->clearScheduler(*shading);
                               }},
                              0);
    // The callback reads the tint, so it needs a value before the first tick.
    tile->tint = from;
}

}  // namespace

void CreatePlayerWindow::init() {
    // Loaded at once, ahead of the widgets built below; cleanUp unloads the same list, so the two
    // must stay in step.
    ResLoader::get().syncLoad({PRE_RES_LIST});
    const auto back = add<ImageView>("windowBack4.jpg");
    back->setContentSize(getContentSize());
    back->setAnchorPoint({0, 0});

    const auto border = add<Sprite>("roleSelectTopBorder.png");
    REL::toParent(H::Center, V::Top, border);
    const auto title = border->add<XMLLabel>(Language::get(texts::guide::kCreateCommander), CssStyles::windowTitle);
    title->setAutoSizeLabel(AutoSize::Both);
    title->updateView();
    REL::toParent(H::Center, V::Middle, title);

    const Vec2 middle = getContentSize().centre();
    const auto first = addRole(RoleItem::ROLES[0].id, {-kRoleX, kRoleY});
    addRole(RoleItem::ROLES[1].id, {kRoleX, kRoleY});

    const auto notice =
        add<XMLLabel>(Language::get(texts::guide::kNameNotice), CssStyles::red24, kNoticeSize, H::Center, V::Middle);
    notice->setAnchorPoint({0.5, 0.5});
    notice->setPosition(middle + Vec2{0, kNoticeY});

    const auto inputBack = add<ImageView>("roleNameInputBox.png", Stretch::Nine);
    inputBack->setContentSize(kInputBackSize);
    inputBack->setAnchorPoint({0.5, 0.5});
    inputBack->setPosition(middle + Vec2{0, kInputY});
    uiNameInput = inputBack->add<InputBox>(kInputSize, make<ImageView>("editBoxBack.png", Stretch::Nine));
    uiNameInput->setName("roleNameInput");
    uiNameInput->setMaxLength(GameCfg::PLAYER_NAME_LIMIT.max);
    uiNameInput->setAnchorPoint({0.5, 0.5});
    uiNameInput->setPosition(kInputBackSize.centre());

    const auto ok = add<Button>(Language::get(texts::guide::kConfirmName), "roleOkButton_normal.png");
    ok->setName("roleOk");
    ok->setPosition(middle + Vec2{0, kOkY});
    // Held until the request has ended: a tap after the input mask has lifted sends nothing more.
    onClickHeld(*ok, {this, &CreatePlayerWindow::okButtonHandler}, {this, &CreatePlayerWindow::ended});

    setEffectParts({.topBorder = border, .back = back});
    // Turns the first tile to the front, as addRole leaves both aside.
    selectRole(first);
}

Handle<RoleItem> CreatePlayerWindow::addRole(int roleId, Vec2 offset) {
    const auto tile = add<RoleItem>(roleId);
    tile->setAnchorPoint({0.5, 0.5});
    tile->setPosition(getContentSize().centre() + offset);
    tile->setScale(kAsideScale);
    tile->setColor({kAsideTint, kAsideTint, kAsideTint});
    tile->setTouchEnabled(true);
    tile->onClick(this, [this, tile] { selectRole(tile); });
    return tile;
}

void CreatePlayerWindow::selectRole(const Handle<RoleItem>& role) {
    // A second tap on the chosen tile does nothing, so its turn does not start over.
    if (!role || role == uiRole_) return;
    if (uiRole_) shadeTowards(uiRole_, kAsideTint, kAsideScale);
    uiRole_ = role;
    shadeTowards(uiRole_, kFullTint, 1);
}

// Gives the message to show for a refused name, or nothing for one that may be sent. The first
// test to fail decides.
std::optional<std::string> CreatePlayerWindow::checkName(const std::string& name) {
    if (trim(name).empty()) return Language::get(texts::guide::kNoName);
    if (!GameCfg::PLAYER_NAME_LIMIT.allows(StringUtils::getCount(name))) {
        return Language::get(texts::guide::kNameLength, GameCfg::PLAYER_NAME_LIMIT.min, GameCfg::PLAYER_NAME_LIMIT.max);
    }
    if (WordsFilters::get().contains(name)) return Language::get(texts::guide::kForbiddenWord);
    return std::nullopt;
}

void CreatePlayerWindow::okButtonHandler() {
    // A login since an earlier try says that it named the commander: nothing is sent twice.
    if (UserInfoMgr::get().getIsChangeName()) return named();
    // Sent as typed: only the test for an empty name looks past the spaces.
    const std::string name = uiNameInput->getText();
    if (const auto refusal = checkName(name)) {
        MUIAlter::show({.info = *refusal}, Handle<Node>{this});
        return;
    }
    const NameTry naming{name, uiRole_->getId()};
    // sent_ is set only when exec gives true; otherwise ended finds no try to keep.
    if (exec(ChangePlayerNameCommand{naming.name, naming.photoId}, {this, &CreatePlayerWindow::answered})) {
        sent_ = naming;
    }
}

void CreatePlayerWindow::ended(Ending ending) {
    // In these endings no usable answer came, so the server may have taken the name all the same.
    const bool isLost = ending == Ending::NoReply || ending == Ending::Undecodable || ending == Ending::Closed;
    // The first try that reached the server is the one that named the commander.
    if (isLost && sent_ && !lostTry_) lostTry_ = sent_;
    // Cleared on every ending, so that a later one can't take this try for its own.
    sent_.reset();
}

void CreatePlayerWindow::answered(ReturnCode state) {
    if (state == ReturnCode::SUCCESS) return named();
    if (state == ReturnCode::ALREADY_CLAIMED) {
        // An earlier try whose answer was lost has named the commander; the reply does not say how, but that try
        // does.
        UserInfoMgr& player = UserInfoMgr::get();
        player.setIsChangeName(true);
        // If Fox was sent first and its answer lost, and Wolf then gets ALREADY_CLAIMED, the
        // player becomes Fox, with the photo of that try. With no lost try, the name and photo
        // stay as they are.
        if (lostTry_) {
            player.setPlayerName(lostTry_->name);
            player.setPhotoId(lostTry_->photoId);
        }
        return named();
    }
    Feedback::get().toast(ErrorCode::getErrInfo(state));
}

void CreatePlayerWindow::named() {
    // A step above the other pop-ups: the guide's last tip, which opens at once, would cover it. Like every timed
    // toast it takes no touch, so nothing beneath it is kept from the player.
    MUIAlter_singleLine::show(
        {.info = Language::get(texts::guide::kNamed), .zOrder = kPopUpOrder + 1, .showSecond = kNamedToastSeconds});
    // The window closes before the report, since the guide may open its next tip at once.
    close();
    guide::report(guide::EVT_PLAYER_NAME_CHANGED);
}

void CreatePlayerWindow::cleanUp() {
    ResLoader::get().unloadReses({PRE_RES_LIST});
}

}  // namespace morvask
