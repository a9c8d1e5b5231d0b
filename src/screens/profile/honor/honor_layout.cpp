/*
 * Shows the player's military rank, honour, revenge and senior level, with buttons to the shop,
 * the leaderboards, the rank list and the upgrade. init() builds the widgets with empty texts and
 * then fills them through refreshAll(). While the panel is on stage, each event of HonorManager
 * runs the refresh method for its value. Those methods read the manager afresh, so the panel keeps
 * no numbers of its own.
 */
#include "screens/profile/honor/honor_layout.h"

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/honour/honor_manager.h"
#include "game/rank/rank_manager.h"
#include "rules/honour/honour_tables.h"
#include "rules/props/prop_table.h"
#include "screens/common/actions/perform.h"
#include "screens/common/actions/profile_command.h"
#include "screens/common/popups/sd_level_pop_window.h"
#include "screens/common/routes/social_routes.h"
#include "screens/profile/honor/honor_shop_window.h"
#include "screens/profile/honor/military_rank_window.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/res/icon_manager.h"
#include "ui/text/xml_label.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr double kBackInset = 8;
/// The badge is drawn so large that the gaps of HonorManager clear it.
constexpr double kRankBadgeSide = 84;
// The centre of the badge, whose left edge is thus at 76 - 42 = 34. The rank line is placed from
// that edge and this height.
constexpr Vec2 kBadgeAt{76, 262};
constexpr Size kRankSize{400, 40};
constexpr double kNoRankTop = 30;

constexpr Size kBoxCaptionSize{170, 30};
constexpr Size kValueSize{170, 34};
constexpr Vec2 kHonourAt{40, 168};
constexpr Vec2 kRevengeAt{220, 168};
// How far a value lies under its caption: with captions at 168, the values are at 132.
constexpr double kValueBelow = 36;

constexpr Vec2 kMedalAt{70, 64};
constexpr double kPanelMedalScale = 0.6;
constexpr Rect kSeniorLevelBox{114, 74, 380, 32};
constexpr Rect kSeniorExtraBox{114, 34, 380, 32};

constexpr Vec2 kShopAt{490, 262};
constexpr Vec2 kBoardsAt{584, 262};
constexpr Vec2 kRanksAt{538, 160};
constexpr Vec2 kUpgradeAt{584, 64};

// The box gives both the label's size and its lower left corner. Captions ignore the returned
// handle, as their text does not change; the labels for values keep it for the refresh methods.
Handle<XMLLabel> addLabel(Layout& parent, const std::string& text, const CssStyle& style, Rect box, H align = H::Left) {
    const auto label = parent.add<XMLLabel>(text, style, box.size(), align, V::Middle);
    label->setPosition(box.origin());
    return label;
}

}  // namespace

void HonorLayout::init() {
    setName("honorLayout");
    const auto back = add<ImageView>("panelBack.png", Stretch::Nine);
    REL::relParent(back, kBackInset, kBackInset, kBackInset, 0);

    const MilitaryRankRow* firstRank = MilitaryRank_temp.find(1);
    // The first rank's picture is only a beginning: refreshAll() below puts in the player's own or
    // hides the badge.
    badge_ = add<ImageView>(firstRank ? IconManager::pathOf(firstRank->icon) : std::string{});
    badge_->setName("rankBadge");
    badge_->setContentSize({kRankBadgeSide, kRankBadgeSide});
    badge_->setPosition(kBadgeAt);
    // No position is given here because refreshMilitaryName() chooses between two, depending on
    // whether there is a badge.
    rank_ = add<XMLLabel>("", CssStyles::default24, kRankSize);
    rank_->setName("rankLine");

    addLabel(*this, Language::get(texts::profile::kHonour), CssStyles::itemTitle22, {kHonourAt, kBoxCaptionSize});
    honour_ = addLabel(*this, "", CssStyles::yellow24, {{kHonourAt.x, kHonourAt.y - kValueBelow}, kValueSize});
    honour_->setName("honourValue");
    addLabel(*this, Language::get(texts::profile::kRevenge), CssStyles::itemTitle22, {kRevengeAt, kBoxCaptionSize});
    revenge_ = addLabel(*this, "", CssStyles::yellow24, {{kRevengeAt.x, kRevengeAt.y - kValueBelow}, kValueSize});
    revenge_->setName("revengeValue");

    // Without a row for the medal only the icon is left out; the senior level lines beside it are
    // still made.
    if (const PropRow* medal = Prop_temp.find(propSid::kMedal)) {
        const auto icon = add<ImageView>(IconManager::pathOf(medal->propIcon));
        icon->setScale(kPanelMedalScale);
        icon->setPosition(kMedalAt);
    }
    seniorLevel_ = addLabel(*this, "", CssStyles::default24, kSeniorLevelBox);
    seniorLevel_->setName("seniorLevel");
    seniorExtra_ = addLabel(*this, "", CssStyles::default22, kSeniorExtraBox);

    const auto shop = add<Button>("", "honorShop.png");
    shop->setName("honourShop");
    shop->setPosition(kShopAt);
    shop->onClick(this, &HonorLayout::openShop);
    const auto boards = add<Button>("", "honorRank.png");
    boards->setName("honourBoards");
    boards->setPosition(kBoardsAt);
    boards->onClick(this, &HonorLayout::openBoards);
    const auto ranks = add<Button>(Language::get(texts::profile::kRanks), ButtonType::Green);
    ranks->setName("militaryRanks");
    ranks->setPosition(kRanksAt);
    // This window opens at once, while the shop and the leaderboards first fetch their data.
    ranks->onClick(this, [] { WindowManager::open<MilitaryRankWindow>(); });
    // Decided once: the panel is not rebuilt when the level reaches the top.
    if (HonorManager::get().getSeniorDLevel() < topSeniorDLevel()) {
        const auto upgrade = add<Button>("", "playerInfoUpgrade.png");
        upgrade->setName("seniorUpgrade");
        upgrade->setPosition(kUpgradeAt);
        upgrade->onClick(this, [] { SDlevelPopWindow::show(); });
    }
    // Must stay after the creation of all the labels, since the refresh methods write to every one
    // of them.
    refreshAll();
}

// Only subscribes; the first values come from init(). A reset may change anything, so it refreshes
// all four parts.
void HonorLayout::onEnter() {
    HonorManager& honour = HonorManager::get();
    listen(honour, HonorManager::EVT_TYPE_MILITARYRANK_REFRESH, &HonorLayout::refreshMilitaryName);
    listen(honour, HonorManager::EVT_TYPE_HONOR_REFRESH, &HonorLayout::refreshHonor);
    listen(honour, HonorManager::EVT_TYPE_REVENGE_REFRESH, &HonorLayout::refreshRevenge);
    listen(honour, HonorManager::EVT_TYPE_SENIORDLEVEL_REFRESH, &HonorLayout::refreshSeniorDLevel);
    listen(honour, HonorManager::EVT_TYPE_RESET, &HonorLayout::refreshAll);
}

void HonorLayout::onExit() {
    // Undoes all of onEnter() in one call. The manager is shared and would otherwise go on calling
    // a panel that has left the stage, and a second entry would double each listener.
    HonorManager::get().removeEventListenersOf(this);
}

void HonorLayout::refreshAll() {
    refreshMilitaryName();
    refreshHonor();
    refreshRevenge();
    refreshSeniorDLevel();
}

void HonorLayout::refreshMilitaryName() {
    const int rank = HonorManager::get().getMilitaryRank();
    rank_->setString(Language::get(texts::profile::kRankLine, Language::get(HonorManager::getMilitaryRankName(rank))));
    // A rank without a row, 0 among them, is no rank.
    const MilitaryRankRow* row = MilitaryRank_temp.find(rank);
    badge_->setVisible(row != nullptr);
    if (!row) {
        // With no badge to stand beside, the line is centred across the panel, its top edge 30
        // below the panel's top.
        rank_->setAlign(H::Center, V::Top);
        rank_->setPosition({(getWidth() - kRankSize.width) / 2, getHeight() - kNoRankTop - kRankSize.height});
        return;
    }
    badge_->showInPlace(IconManager::pathOf(row->icon));
    // The size is set again after the swap, so that the badge stays 84 on a side whatever the new
    // picture measures.
    badge_->setContentSize({kRankBadgeSide, kRankBadgeSide});
    // The same label may have been centred while there was no rank, so alignment and position are
    // both set again.
    rank_->setAlign(H::Left, V::Middle);
    // The offset for this rank counts from the badge's left edge: with an offset of 90 the line
    // would start at 34 + 90 = 124. Its lower edge is at 262 - 20 = 242, which puts its middle
    // level with the badge's centre.
    rank_->setPosition({kBadgeAt.x - kRankBadgeSide / 2 + HonorManager::getShowMilitaryOffset(rank),
                        kBadgeAt.y - kRankSize.height / 2});
}

void HonorLayout::refreshHonor() {
    honour_->setString(std::to_string(HonorManager::get().getHonor()));
}

void HonorLayout::refreshRevenge() {
    revenge_->setString(std::to_string(HonorManager::get().getRevenge()));
}

// The level and the extra aircraft are written together, as one event serves for both.
void HonorLayout::refreshSeniorDLevel() {
    const int level = HonorManager::get().getSeniorDLevel();
    seniorLevel_->setString(Language::get(texts::profile::kSeniorLevel, level));
    // As the squads count it: a level beyond the table counts as its nearest row.
    seniorExtra_->setString(Language::get(texts::profile::kSeniorExtraAircraft, HonorManager::get().getAddSoliders()));
}

// The window is built from the list of goods, so it opens from the reply and not from the press of
// the button.
void HonorLayout::openShop() {
    Command::getHonorGoodsInfo(
        {this, [](const std::vector<protocol::HonorGoods>& goods) { WindowManager::open<HonorShopWindow>(goods); }});
}

// The screen opens from the command's callback, on the honour tab rather than the first one.
void HonorLayout::openBoards() {
    // The leaderboards load only the board of the tab that they show; the power board, under the first tab, is
    // fetched here.
    perform(SendRankCommand{{BoardKind::Fight, 1}}, [] { open(routes::Rank{.tab = routes::Rank::kHonourTab}); });
}

}  // namespace morvask
