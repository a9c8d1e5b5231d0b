/*
 * Lays out a column of topic icons and shows the page of the chosen one. A topic's number, from 1,
 * ties everything together: iconOf() gives its icon, itemsOf() its texts, and tabs_ holds its
 * widgets at the number less one. init() and the icons both go through refreshView(), which has
 * makePage() build a page that does not exist yet. Each page is a scrolling list of HelpItem
 * blocks.
 */
#include "screens/profile/help/help_window.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "game/player/player_instance.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/buildings/building_tables.h"
#include "rules/player/vip_table.h"
#include "rules/props/prop_table.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/res/icon_manager.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kTabLeft = 10;
constexpr double kTabTop = 30;
constexpr double kTabStep = 90;
constexpr double kIconInset = 20;
constexpr double kIconWidth = 68;
constexpr double kPageLeft = 180;
constexpr double kPageRight = 10;
constexpr double kPageTop = 30;
constexpr double kPageBottom = 20;
constexpr Margin kListMargin = 5;
/// The strip under the list that holds the sign of more below.
constexpr double kMoreStrip = 34;
constexpr double kMoreScale = 0.55;

constexpr double kItemWidth = 450;
// The height of a block without its text. The text begins 56 below the top, which leaves 44 under
// it.
constexpr double kItemHeight = 100;
constexpr Size kTitleSize{300, 36};
constexpr double kTitleTop = 6;
constexpr double kTextWidth = 400;
// Centres the text column: 25 + 400 + 25 makes the item's width of 450.
constexpr double kTextLeft = 25;
constexpr double kTextTop = 56;

constexpr int kVipLevelsExplained = 12;
constexpr int kPictureHeadShown = 2;
constexpr int kAircraftShown = 6;
constexpr PropSid kPropShown = 105;

/// The icon's path and the width of its picture.
struct TabIcon {
    std::string path;
    double width;
};

// The width is that of the picture itself, from which init() works out the scale. A wrong width
// here shows as an icon larger or smaller than the others.
TabIcon iconOf(int topic) {
    using IconManager::pathOf;
    switch (topic) {
        case 1: return {pathOf("player/playerAddAttributeIcon/diamond.png"), IconManager::iconSize.width};
        case 2: return {PlayerInstance::getPlayerHead(kPictureHeadShown), 130};
        case 3: return {pathOf(Aircraft_temp.at(kAircraftShown).icon), IconManager::iconSize.width};
        case 4: return {pathOf(Build_temp.at(BuildingKind::CommandCentre).icon), 128};
        case 5: return {pathOf("buildIcon/aircraftLaboratory.png"), 128};
        default: return {pathOf(Prop_temp.at(kPropShown).propIcon), IconManager::iconSize.width};
    }
}

/// Pairs of a title key and a text key; the VIP page's text is worked out.
std::vector<std::pair<std::string, std::string>> itemsOf(int topic) {
    // Topic 1 returns finished wording and the others return language keys. makePage() tells them
    // apart by the number alone, so a new topic with ready text must be allowed for there too.
    switch (topic) {
        case 1: {
            std::string levels;
            for (int level = 1; level <= kVipLevelsExplained; ++level) {
                const VipRow* row = Vip.find(level);
                // A level without a row is listed with 0 gems. The lines are joined with nothing
                // between them, so any break has to come from the kVipLine text.
                levels += Language::get(texts::profile::kVipLine, level, row ? row->needGems : 0);
            }
            return {{Language::get(texts::profile::kVipTitle), levels}};
        }
        case 2: return {{"uc738", "uc739"}, {"uc740", "uc741"}, {"uc742", "uc743"}};
        case 3: return {{"uc453", "uc454"}, {"uc455", "uc456"}, {"uc457", "uc458"}};
        case 4: return {{"uc744", "uc745"}, {"uc746", "uc747"}, {"uc748", "uc749"}};
        case 5: return {{"uc750", "uc751"}, {"uc752", "uc753"}};
        default: return {{"uc754", "uc755"}};
    }
}

}  // namespace

void HelpWindow::init() {
    setWindowTitle(Language::get(texts::profile::kHelpTitle));
    const auto back = add<ImageView>("viewBack.png", Stretch::Nine);
    REL::relParent(back);

    const double top = uiContainer()->getHeight();
    for (int topic = 1; topic <= kTopics; ++topic) {
        Tab& tab = tabs_[topic - 1];
        tab.highlight = add<ImageView>("helpTip.png");
        tab.highlight->setAnchorPoint(anchor::kTopLeft);
        // Heights count upwards from the bottom, so each topic sits 90 lower than the last. The
        // third is at top - 30 - 2 * 90 = top - 210.
        tab.highlight->setPosition({kTabLeft, top - kTabTop - (topic - 1) * kTabStep});

        const TabIcon icon = iconOf(topic);
        tab.button = add<Button>("", icon.path, icon.path);
        tab.button->setName("helpTopic" + std::to_string(topic));
        // Brings pictures of different widths to 68: one of 128 is scaled by about 0.53.
        tab.button->setScale(kIconWidth / icon.width);
        // The highlight is placed by its top left corner and the button by its centre. The
        // button's x is 10 + 20 + 34 = 64, and its y is the middle of the highlight.
        tab.button->setPosition(
            {kTabLeft + kIconInset + kIconWidth / 2, tab.highlight->getPosition().y - tab.highlight->getHeight() / 2});
        tab.button->onClick(this, [this, topic] { refreshView(topic); });
    }
    // Comes after the loop because refreshView() touches the widgets of all the tabs.
    refreshView(1);
}

// Expects 1 to kTopics. Another number would match no tab, so every page and highlight would be
// hidden.
void HelpWindow::refreshView(int topic) {
    shown_ = topic;
    for (int i = 1; i <= kTopics; ++i) {
        Tab& tab = tabs_[i - 1];
        const bool isShown = i == topic;
        if (isShown && !tab.page) {
            tab.page = uiContainer()->addChild(makePage(i));
        }
        if (tab.page) tab.page->setVisible(isShown);
        tab.highlight->setVisible(isShown);
        // The icon of the open page takes no touches, so pressing it again does nothing.
        tab.button->setTouchEnabled(!isShown);
        tab.button->setLocalZOrder(isShown ? 1 : 0);
    }
}

// Returns the page without attaching it; refreshView() adds it to the container and keeps the
// handle.
NodePtr HelpWindow::makePage(int topic) const {
    const Size area = uiContainer()->getContentSize();
    const auto page = make<Layout>(Size{area.width - kPageLeft - kPageRight, area.height - kPageTop - kPageBottom});
    page->setName("helpPage" + std::to_string(topic));
    page->setPosition({kPageLeft, kPageBottom});

    const auto back = page->add<ImageView>("canvasBack.png", Stretch::Nine);
    REL::relParent(back);
    const auto list = page->add<ListView>();
    REL::relParent(list, 0, 0, kListMargin, kMoreStrip);
    list->setGravity(ListGravity::Center);
    for (const auto& [title, text] : itemsOf(topic)) {
        // The VIP page's title and text are already worded.
        const bool isKeyed = topic != 1;
        list->pushBackCustomItem(
            make<HelpItem>(isKeyed ? Language::get(title) : title, isKeyed ? Language::get(text) : text));
    }

    // A page may run on below the list's end, which nothing else tells: an arrow under the list says so until the
    // player has scrolled to the end.
    const auto more = page->add<Sprite>("arrowRight.png");
    more->setName("helpMore");
    more->setRotation(90);
    more->setScale(kMoreScale);
    // Pictures are placed by their centre, which stays put as it turns.
    more->setPosition({page->getWidth() / 2, kMoreStrip / 2});
    const auto showMore = [list = Handle<ListView>{list}, more = Handle<Sprite>{more}] {
        // The inner container lies below zero while there is more to scroll down to, and reaches
        // about 0 at the end. The slack of 1 keeps a rounding remainder from leaving the arrow on.
        more->setVisible(list->getInnerContainerPosition().y < -1);
    };
    list->addScrollListener({more.get(), showMore});
    // No scroll has happened yet, so the first state is set by hand. A page that fits its list
    // hides the arrow at once.
    showMore();
    return page;
}

// The text is laid out first because everything else hangs on its height. With a text 60 high the
// item is 160 high, and the text's lower edge sits at 160 - 56 - 60 = 44.
void HelpItem::init() {
    const auto text = add<XMLLabel>(text_, CssStyles::default24, Size{kTextWidth, 0});
    text->setAutoSizeLabel(AutoSize::Height);
    text->updateView();
    const double height = kItemHeight + text->getHeight();
    setContentSize({kItemWidth, height});
    text->setPosition({kTextLeft, height - kTextTop - text->getHeight()});

    const auto band = add<ImageView>("taskTitleBack.png");
    band->setPosition({kItemWidth / 2, height - kTitleTop - band->getHeight() / 2});
    const auto title = add<XMLLabel>(title_, CssStyles::itemTitle24, kTitleSize, H::Center, V::Middle);
    // The label is placed by its lower left corner and the band by its centre, hence the half
    // height taken off. Across, (450 - 300) / 2 = 75 centres it.
    title->setPosition({(kItemWidth - kTitleSize.width) / 2, band->getPosition().y - kTitleSize.height / 2});
}

}  // namespace morvask
