/*
 * Loads the bar from a layout and fills its named nodes from the player's data. Events are sorted
 * by what they change, so a new diamond count redraws one label, while init() and a reset redraw
 * the player's data as a whole through updateAllState(). The clock stands apart, on a timer of one
 * second. The nodes are looked up by name at each update, so the layout has to be loaded before
 * the updates run, and its names must match the strings here.
 */
#include "screens/home/bar/home_page_top_bar.h"

#include "base/calendar.h"
#include "base/unit_conversion.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/common/texts/army_texts.h"
#include "services/language.h"
#include "ui/effect_sprites.h"
#include "ui/layout_file.h"
#include "ui/res/res_loader.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {
namespace {

using Player = PlayerInstance::noticeMessage;

constexpr Color kNormalCapacityColor{255, 255, 255};
constexpr Color kAboveProtectColor{255, 153, 0};
constexpr Color kMaxCapacityColor{255, 0, 0};

/// The widths that the layout leaves for the texts.
constexpr double kLevelRoom = 56;
constexpr double kNameRoom = 214;
constexpr double kFightingRoom = 128;
constexpr double kDiamondRoom = 88;
constexpr double kResourceRoom = 78;

constexpr double kFlashRise = 10;
constexpr double kFlashScale = 0.6;
/// Thickens the amounts, so that red ones can be read on the dark bar.
constexpr double kAmountOutline = 0.6;

/// With the word by which the layout names each one's label and bar.
constexpr std::pair<ResourceId, const char*> kResources[] = {{ResourceId::Money, "Gold"},
                                                             {ResourceId::Steel, "Steel"},
                                                             {ResourceId::Oil, "Oil"},
                                                             {ResourceId::Aluminium, "Silicon"},
                                                             {ResourceId::Titanium, "Tati"}};

// "Gold" gives labelGoldNum; init() and updateRes() share this so that both reach the same label.
std::string amountLabel(const char* word) {
    return fmt::format("label{}Num", word);
}

// The maximum is tested first, so a full store is red even if the protected amount is higher. With
// 1000 protected and room for 5000, 999 is white, 1000 orange and 5000 red.
Color getResourceColor(double amount, double maximum) {
    if (amount >= maximum) return kMaxCapacityColor;
    return amount >= PlayerInstance::get().getProtectedCapacity() ? kAboveProtectColor : kNormalCapacityColor;
}

// Converts before dividing, so whole numbers keep their fraction: 1 of 8 gives 12.5. The maximum
// must not be zero.
void fill(const Handle<ProgressTimer>& bar, auto amount, auto maximum) {
    bar->setPercentage(100 * static_cast<double>(amount) / static_cast<double>(maximum));
}

void onEventHeadClick() {
    guide::tapped(guide::TGR_HOMEPAGE_PLAYER_PHOTO);
    open(routes::PlayerInfo{});
}

}  // namespace

void HomePageTopBar::init() {
    const auto widget = addChild(loadLayout(UIJsonMgr::homePageTopBar));
    setContentSize(widget->getContentSize());
    for (const auto& [resource, word] : kResources)
        child<Label>(amountLabel(word))->enableOutline(kNormalCapacityColor, kAmountOutline);
    registerTaps();
    registerDispatchEvent();
    // Fills the labels now, as the events report only later changes.
    updateAllState();

    const auto flash = child("panelVip")->addChild(ResLoader::get().createAnimationSprite("diamondFlashEff"));
    flash->setScale(kFlashScale);
    REL::toParent(H::Center, V::Middle, flash, 0, kFlashRise);
    updateTime();
    clock_.interval({this, &HomePageTopBar::updateTime}, 1);

    const auto activityPanel = child("panelActivity");
    activityIcons_.emplace(activityPanel);
    joinEntryEffect(*widget, activityPanel, {0, activityPanel->getHeight() + kEnterEffectGap});
}

void HomePageTopBar::registerTaps() {
    // Hands back the button behaviour, so that a caller can change its sounds, as the resource
    // panel does below.
    const auto extend = [this](const char* name, void (*onTap)()) -> BaseButton& {
        const auto area = child<Widget>(name);
        area->onClick(this, onTap);
        return BaseButton::extend(area);
    };
    extend("panelHead", &onEventHeadClick);
    guide::offer(guide::TGR_HOMEPAGE_PLAYER_PHOTO, child("panelHead"));
    extend("imgVip", &follow<routes::Store>);
    BaseButton& resources = extend("resourcePanel", &follow<routes::Warehouse>);
    resources.touchBeganSound = SoundRes::NONE;
    resources.touchEndedSound = SoundRes::OPEN_FUNC_OF_BAR;
}

void HomePageTopBar::registerDispatchEvent() {
    PlayerInstance& player = PlayerInstance::get();
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &HomePageTopBar::updateRes);
    // updateRes() also reads the capacities, so a building level redraws the colours and bars
    // along with the amounts.
    listen(player, Player::buildingLvl, &HomePageTopBar::updateRes);
    listen(player, Player::fighting, &HomePageTopBar::updateFighting);
    listen(player, Player::diamond, &HomePageTopBar::updateDiamond);
    for (const auto& event : {Player::name, Player::headId, Player::playerLvl})
        listen(player, event, &HomePageTopBar::updateCommander);
    for (const auto& event : {Player::exp, Player::energy}) listen(player, event, &HomePageTopBar::updateGauges);
    for (const auto& event : {Player::playerLvl, Player::dominanceLvl})
        listen(player, event, &HomePageTopBar::updateUpgradeDominance);
    // The hint depends on the stock of books too, not only on levels.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kCommandBook),
           &HomePageTopBar::updateUpgradeDominance);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &HomePageTopBar::updateAllState);
}

void HomePageTopBar::updateAllState() {
    updateCommander();
    updateGauges();
    updateRes();
    updateDiamond();
    updateFighting();
    updateUpgradeDominance();
}

void HomePageTopBar::updateCommander() {
    const PlayerInstance& player = PlayerInstance::get();
    setText("labelLvl", fmt::format("LV.{}", player.getPlayerLevel()), kLevelRoom);
    setText("labelName", player.getPlayerName(), kNameRoom);
    child<ImageView>("imgPlayerHead")->loadTexture(PlayerInstance::getPlayerHead(player.getPlayerHeadId()));
}

void HomePageTopBar::updateGauges() {
    const PlayerInstance& player = PlayerInstance::get();
    fill(child<ProgressTimer>("barExp"), player.getPlayerExp(), player.getPlayerMaxExp());
    fill(child<ProgressTimer>("barEnergy"), player.getPlayerEnergy(), player.getPlayerMaxEnergy());
}

void HomePageTopBar::updateRes() {
    for (const auto& [resource, word] : kResources) {
        const double amount = PlayerInstance::get().getResource(resource);
        const double maximum = PlayerInstance::get().getMaxResourceCapacity(resource);
        const std::string labelName = amountLabel(word);
        setText(labelName, UnitConversion::unitTrans(amount), kResourceRoom);
        // The colour goes by the exact amount and not by the shortened text, so 4999 of 5000 is
        // not yet red.
        child(labelName)->setColor(getResourceColor(amount, maximum));
        fill(child<ProgressTimer>(fmt::format("bar{}", word)), amount, maximum);
    }
}

// Diamonds are written out in full, unlike the resources, and rely on the shrinking in setText()
// when the number grows long.
void HomePageTopBar::updateDiamond() {
    setText("diamondNum", std::to_string(PlayerInstance::get().getDiamond()), kDiamondRoom);
}

void HomePageTopBar::updateFighting() {
    const auto power = static_cast<double>(PlayerInstance::get().getPlayerFight());
    // The room is for the whole translated text, so a longer word in some language shrinks the
    // number with it.
    setText("labelFighting", Language::get(texts::army::kPowerUy193, UnitConversion::unitTrans(power)), kFightingRoom);
}

void HomePageTopBar::updateUpgradeDominance() {
    const PlayerInstance& player = PlayerInstance::get();
    // Both are needed: the right to rise and at least one book. The effect hangs on the portrait,
    // and upgradeHint_ keeps hold of it.
    keepWhile(player.canRaiseDominance() && player.getDominanceBook() > 0, upgradeHint_,
              [this] { return Effects::addEffect(child("imgPlayerHead"), Effects::Kind::RolePhotoTip); });
}

void HomePageTopBar::updateTime() {
    // Shows only hours and minutes, but runs each second, so the minute turns about a second late
    // at most.
    child<Label>("hour")->setString(formatTime("%H:%M", static_cast<Seconds>(TimeUtils::getSyncSeconds())));
}

// Only ever shrinks: with room for 88, a width of 110 gives a scale of 0.8, and a width of 60
// gives 1. The string has to be set first, because the width must be that of the new text. An
// empty label also ends at 1, since the divisor is at least the room.
void HomePageTopBar::setText(std::string_view labelName, std::string text, double room) {
    const auto label = child<Label>(labelName);
    label->setString(std::move(text));
    label->setScale(room / std::max(room, label->getWidth()));
}

}  // namespace morvask
