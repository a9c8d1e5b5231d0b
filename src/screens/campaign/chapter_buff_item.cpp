/*
 * Shows a chapter buff as an icon and, on a tap, as a sheet with its present level and a block of
 * text for each level. Both read the level from BattlesInfoMgr when they are built and do not
 * follow later changes, so a new level shows once they are made again.
 */
#include "screens/campaign/chapter_buff_item.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/campaign/battles_info_mgr.h"
#include "screens/campaign/campaign_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask {
namespace {

constexpr Size kBarIconSize{68, 68};

constexpr double kTipWidth = 528;
constexpr double kBuffMargin = 10;
constexpr double kBlockGap = 20;
constexpr Size kTipIconSize{80, 80};
constexpr Size kHeadlineSize{360, 36};

int levelOf(const ChapterBuffRow& buff) {
    return BattlesInfoMgr::get().getChapterBuffsInfo().levelOf(buff.buffId);
}

std::string describeLevel(const ChapterBuffRow& buff, int level) {
    // Levels count from 1 and the lists from 0, so level 2 reads entry 1. Level 0, a buff not yet
    // active, must not be passed.
    const ChapterBuffRow::Need& need = buff.activeNeed.at(level - 1);
    return Language::get(
        level == levelOf(buff) ? texts::campaign::kLvActiveEarnStars : texts::campaign::kLvEarnStarsChapter,
        Language::get(buff.name), level, need.chapter, Language::get(Campaign_temp.at(need.chapter).name), need.stars,
        Language::get(buff.des, buff.levelEff.at(level - 1)));
}

}  // namespace

ChapterBuffItem::ChapterBuffItem(const ChapterBuffRow& buff) : TransientIcon{buff.iconUrl, kBarIconSize} {
    setIsGray(levelOf(buff) <= 0);
    // The capture refers to the caller's row itself, not to a copy, so the row must outlive the
    // icon.
    onClick(this, [&buff] { MUIPop::sheet(make<ChapterBuffInfoTip>(buff)); });
}

ChapterBuffInfoTip::ChapterBuffInfoTip(const ChapterBuffRow& buff) {
    // The height is known only at the end, so the parts hang from the origin of a node that then moves to the top.
    const auto parts = add<Node>();
    // Depth is measured downwards while y grows upwards, hence the minus: a depth of 110 becomes y
    // = -110.
    const auto hang = [](const Handle<Node>& part, double left, double depth) {
        part->setAnchorPoint(anchor::kTopLeft);
        part->setPosition({left, -depth});
    };

    const auto icon = parts->add<TransientIcon>(buff.iconUrl, kTipIconSize);
    hang(icon, kBuffMargin, kBuffMargin);
    const auto addHeadline = [&](const std::string& text, V edge) {
        REL::toOther(H::Left, edge, parts->add<XMLLabel>(text, std::nullopt, kHeadlineSize, H::Left, V::Middle), icon,
                     kTipIconSize.width + kBlockGap);
    };
    addHeadline(Language::get(texts::campaign::kItemTitle26Value, Language::get(buff.name)), V::Top);
    addHeadline(levelOf(buff) == 0 ? Language::get(texts::campaign::kNotActiveYet)
                                   : Language::get(texts::campaign::kLv, levelOf(buff)),
                V::Bottom);

    const double width = kTipWidth - 2 * kBuffMargin;
    // The levels begin below the icon, at 10 + 80 + 20 = 110.
    double depth = kBuffMargin + kTipIconSize.height + kBlockGap;
    for (int level = 1; level <= std::ssize(buff.levelEff); ++level) {
        const auto separator = parts->add<Sprite>("seqLine1.png");
        separator->stretchTo(width, std::nullopt);
        hang(separator, kBuffMargin, depth);
        const auto text = parts->add<XMLLabel>(describeLevel(buff, level), std::nullopt, Size{width, 0});
        // The text is laid out now, because its height is needed to place the next level.
        text->updateView();
        hang(text, kBuffMargin, depth + kBuffMargin);
        // With a text 40 high, a separator at 110 has its text at 120, and the next separator
        // comes at 110 + 10 + 40 + 20 = 180.
        depth += kBuffMargin + text->getTextHeight() + kBlockGap;
    }
    setContentSize({kTipWidth, depth});
    // Lifting the node by the full height turns each depth into a distance from the top: a part at
    // -110 ends up 110 below the upper edge.
    parts->setPositionY(depth);
}

}  // namespace morvask
