/*
 * Builds the VIP block's nodes inside a parent given by the caller and fills them from the
 * player's current level. The constructor places what never moves; refresh sets the texts and then
 * places the parts whose size depends on them. Nothing here listens for changes, so the owner has
 * to call refresh once after construction and again whenever the points change.
 */
#include "screens/store/vip_progress.h"

#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "rules/player/vip_table.h"
#include "screens/common/vip_points_bar.h"
#include "screens/store/store_texts.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kLevelGap = 6;
constexpr const char* kVipFont = "res/images/activity/vipFont.fnt";

bool inChinese() {
    const int id = LanguageUtils::get().getId();
    return id == kSimplifiedChinese || id == kTraditionalChinese;
}

Handle<XMLLabel> addHint(Node& block, const std::string& text, double width) {
    // The two lines stand one under the other, centred in Chinese.
    const auto label =
        block.add<XMLLabel>(text, CssStyles::default20, Size{width, 0}, inChinese() ? H::Center : H::Left);
    // The width is fixed and the height follows the wrapped text. The update gives the label its
    // real size before a caller places it.
    label->setAutoSizeLabel(AutoSize::Height);
    label->updateView();
    return label;
}

}  // namespace

VipProgress::VipProgress(Node& block, const Places& places) : places_{places} {
    emblem_ = block.add<Sprite>("vip.png");
    REL::toParent(H::Left, V::Top, emblem_, places.emblem.x, places.emblem.y);
    level_ = block.add<BitmapLabel>(kVipFont, "0");
    level_->setName("vipLevel");
    bar_ = block.add<VipPointsBar>("vipBottomBack.png", "vipBottomBack2.png");
    REL::toParent(H::Left, V::Top, bar_, places.bar.x, places.bar.y);

    stillNeeded_ = addHint(block, "", places.hintWidth);
    stillNeeded_->setName("vipStillNeeded");
    hint_ = addHint(block, Language::get(texts::store::kPointPerDiamond), places.hintWidth);
    REL::toParent(H::Left, V::Top, hint_, places.hint.x, places.hint.y + places.hintSpacing);
}

void VipProgress::refresh() {
    const int level = UserInfo::get().vipLevel;
    level_->setString(std::to_string(level));
    const Size emblem = emblem_->getContentSize();
    // Placed after the text is set, because the digits' height decides the offset: beside an
    // emblem 40 high, digits 24 high start 8 below its top.
    REL::toParent(H::Left, V::Top, level_, places_.emblem.x + emblem.width + kLevelGap,
                  places_.emblem.y + (emblem.height - level_->getContentSize().height) / 2);
    bar_->showPlayer();

    // Relies on the table starting at level 0 with no gaps: with 13 rows the top level is 12.
    const bool isTop = level >= Vip.size() - 1;
    stillNeeded_->setVisible(!isTop);
    hint_->setVisible(!isTop);
    stillNeeded_->setString(Language::get(texts::store::kMoreToNextVip, VipManager::pointsStillNeeded(), level + 1));
    stillNeeded_->updateView();
    REL::toParent(H::Left, V::Top, stillNeeded_, places_.hint.x, places_.hint.y);
}

}  // namespace morvask
