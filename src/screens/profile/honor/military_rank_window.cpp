/*
 * Shows the ranks on two pages, the rules and the table, and keeps index_ as the page to stand on.
 * An arrow changes index_ and calls refreshData; a swipe arrives through the page listener, which
 * stores the new page and calls the same method. refreshData then scrolls to that page and leaves
 * visible only the arrow that leads to the other one. The table page is built once from the rank
 * rules, with its headings and cells set on the same column centres.
 */
#include "screens/profile/honor/military_rank_window.h"

#include <algorithm>

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "rules/honour/honour_tables.h"
#include "rules/props/prop_table.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/res/icon_manager.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"

namespace morvask {
namespace {

/// The arrows' pictures are 44 wide; they stand against the page's edges.
constexpr double kArrowWidth = 44;
// The arrows are placed by their centres, so half the width brings their outer edge to the page's
// edge.
constexpr double kArrowInset = kArrowWidth / 2;
constexpr double kRulesLeft = 30;
/// The rules keep clear of the right arrow, which stands at mid height over their lines.
constexpr double kRulesRight = kArrowWidth + 6;
constexpr double kRulesTop = 10;
/// The last rule ends above the window's bottom corners.
constexpr double kRulesBottom = 44;
constexpr double kRulesSpacing = 5;

constexpr double kHeaderTop = 40;
constexpr double kTableTop = 100;
constexpr Size kRowSize{640, 150};
constexpr Size kSeparator{500, 2};
constexpr double kSeparatorY = 4;
constexpr double kHeaderMedalScale = 0.4;

/// The centres of the four columns.
constexpr std::array<double, 4> kColumns{110, 280, 420, 560};
constexpr Size kCellSize{150, 36};
constexpr double kTableBadgeSide = 80;
constexpr double kBadgeY = 92;
constexpr double kNameY = 26;
constexpr Size kNameSize{200, 36};

// Takes the cell's centre and turns it into the lower left corner that a label is placed by:
// column 280 at height 75 gives 280 - 75 = 205 and 75 - 18 = 57.
Handle<XMLLabel> addCell(Node& parent, const std::string& text, double column, double y, const CssStyle& style) {
    const auto label = parent.add<XMLLabel>(text, style, kCellSize, H::Center, V::Middle);
    label->setPosition({column - kCellSize.width / 2, y - kCellSize.height / 2});
    return label;
}

}  // namespace

void MilitaryRankWindow::init() {
    setWindowTitle(Language::get(texts::profile::kMilitaryRanks));
    const Size area = uiContainer()->getContentSize();
    pages_ = add<PageView>(area);
    pages_->setName("rankPages");
    // The order of these two lines sets the page numbers: the rules are 0 and the table is 1, as
    // the arrows and pageIndex() expect.
    pages_->add<MilitaryRankFirstPage>(area);
    pages_->add<MilitaryRankSecondPage>(area);
    // After a swipe index_ takes the page already reached, so refreshData asks for no further move
    // and just swaps the arrows.
    pages_->addPageListener({this, [this](int page) {
                                 index_ = page;
                                 refreshData();
                             }});

    left_ = add<Button>("", "arrowLeft.png");
    left_->setName("rankArrowLeft");
    left_->setPosition({kArrowInset, area.height / 2});
    left_->onClick(this, [this] {
        // The test keeps index_ within 0 and 1, even if the arrow is tapped on the first page.
        if (index_ == 1) index_ = 0;
        refreshData();
    });
    right_ = add<Button>("", "arrowRight.png");
    right_->setName("rankArrowRight");
    right_->setPosition({area.width - kArrowInset, area.height / 2});
    right_->onClick(this, [this] {
        if (index_ == 0) index_ = 1;
        refreshData();
    });
    // Must follow the creation of the pages and both arrows, which it uses without a check. With
    // index_ at 0 it starts on the rules and hides the left arrow.
    refreshData();
}

// Since index_ is 0 or 1, exactly one arrow is visible after this.
void MilitaryRankWindow::refreshData() {
    pages_->scrollToPage(index_);
    left_->setVisible(index_ == 1);
    right_->setVisible(index_ == 0);
}

void MilitaryRankFirstPage::init() {
    // The margins come off the page's size: at a width of 640 the text gets 640 - 30 - 50 = 560,
    // and the height loses 10 + 44 = 54.
    const auto rules =
        add<XMLTextArea>(Language::get(texts::profile::kRanksRules), CssStyles::default24,
                         Size{getWidth() - kRulesLeft - kRulesRight, getHeight() - kRulesTop - kRulesBottom});
    rules->setName("rankRules");
    rules->setLineSpacing(kRulesSpacing);
    rules->setPosition({kRulesLeft, kRulesBottom});
}

void MilitaryRankSecondPage::init() {
    const auto header = add<ImageView>("honorNameBottom.png");
    header->setPosition({getWidth() / 2, getHeight() - kHeaderTop});
    const double headerY = header->getPosition().y;
    addCell(*this, Language::get(texts::profile::kRankColumn), kColumns[0], headerY, CssStyles::itemTitle24);
    // Without a row for the medal the icon is left out and the heading text stands alone.
    if (const PropRow* medal = Prop_temp.find(propSid::kMedal)) {
        const auto icon = add<ImageView>(IconManager::pathOf(medal->propIcon));
        icon->setScale(kHeaderMedalScale);
        // That is 280 - 62 = 218, to the left of the heading's text, which is centred on 300.
        icon->setPosition({kColumns[1] - 62, headerY});
    }
    addCell(*this, Language::get(texts::profile::kRewardColumn), kColumns[1] + 20, headerY, CssStyles::itemTitle24);
    addCell(*this, Language::get(texts::profile::kHonourColumn), kColumns[2], headerY, CssStyles::itemTitle24);
    addCell(*this, Language::get(texts::profile::kPlayersColumn), kColumns[3], headerY, CssStyles::itemTitle24);

    const auto list = add<ListView>(Size{getWidth(), getHeight() - kTableTop});
    list->setName("rankTable");
    // A copy, highest first; the rule table keeps its own order.
    std::vector<MilitaryRankRow> ranks(MilitaryRank_temp.begin(), MilitaryRank_temp.end());
    // Sorts by id downwards, so the table relies on a higher id meaning a higher rank: ids 1, 2, 3
    // come out as 3, 2, 1.
    std::ranges::sort(ranks, std::ranges::greater{}, &MilitaryRankRow::id);
    for (const MilitaryRankRow& rank : ranks) {
        const auto row = list->add<Layout>(kRowSize);
        row->setName("rank" + std::to_string(rank.id));
        const auto line = row->add<ImageView>("seqLine1.png");
        line->setContentSize(kSeparator);
        line->setPosition({kRowSize.width / 2, kSeparatorY});
        const auto badge = row->add<ImageView>(IconManager::pathOf(rank.icon));
        // Sets the size instead of a scale, so that badges of different picture sizes all come out
        // 80 by 80.
        badge->setContentSize({kTableBadgeSide, kTableBadgeSide});
        badge->setPosition({kColumns[0], kBadgeY});
        const auto name =
            row->add<XMLLabel>(Language::get(rank.name), CssStyles::default20, kNameSize, H::Center, V::Middle);
        name->setPosition({kColumns[0] - kNameSize.width / 2, kNameY - kNameSize.height / 2});
        // The list of medal amounts may be empty or short, and a missing amount counts as 0. {30,
        // 10} is written as two amounts, {30} and {30, 0} as one, and an empty list as a single 0.
        const int medals = rank.awardMedalNum.empty() ? 0 : rank.awardMedalNum[0];
        const int second = rank.awardMedalNum.size() > 1 ? rank.awardMedalNum[1] : 0;
        const double middle = kRowSize.height / 2;
        addCell(*row,
                second == 0 ? Language::get(texts::profile::kOneAmount, medals)
                            : Language::get(texts::profile::kTwoAmounts, medals, second),
                kColumns[1], middle, CssStyles::yellow24);
        addCell(*row, Language::get(texts::profile::kOneAmount, rank.needHonors), kColumns[2], middle,
                CssStyles::default24);
        // Zero in the rule table stands for no limit on the holders, so it is written as a text
        // and not as a number.
        addCell(*row, rank.humans == 0 ? Language::get(texts::profile::kAnyNumber) : std::to_string(rank.humans),
                kColumns[3], middle, CssStyles::default24);
    }
}

}  // namespace morvask
