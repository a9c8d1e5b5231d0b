/*
 * Builds four sections of a battle report: the account of the fight, the spoils, the resources won
 * or lost, and the aircraft losses. Each make function settles its height first, gets a titled
 * Layout of that height from section(), and places its children by subtracting their distance from
 * the top, because y runs upward. A height changed after that would leave the children misplaced.
 * The report is only read, and the four functions share no state, so they can be called in
 * whatever order the window needs.
 */
#include <cmath>

#include "base/unit_conversion.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/mail/report_names.h"
#include "game/player/player_instance.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/player/player_tables.h"
#include "rules/props/prop_table.h"
#include "screens/social/mail/mail_date.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask::report {
namespace {

namespace txt = texts::social;
using protocol::FightResultType;

constexpr double kWidth = 626;
constexpr double kTitleHeight = 43;
constexpr double kBareHeight = 40;
constexpr double kTextLeft = 20;
// With 20 on the left this leaves the same 20 on the right of a section 626 wide.
constexpr double kTextWidth = 586;
// Covers the title bar of 43, a gap of 8 and a margin of 9 at the bottom.
constexpr double kInfoExtra = 60;
constexpr double kRevengeExtra = 30;
constexpr double kCellHeight = 70;
constexpr double kCellTop = 60;
// The same as kCellTop, so the last row of cells ends at the lower edge of the section.
constexpr double kAwardExtra = 60;
constexpr std::array kCellLefts{20.0, 220.0, 420.0};
constexpr double kResourceHeight = 150;
constexpr double kResourceGap = 70;
// Already has room for one loss line; further lines are added to it.
constexpr double kLossHeight = 240;
constexpr double kLossLine = 30;
// Stands for prop ids 1 to 5, the same ids that awardCells uses for money, steel, oil, silicon and
// titanium.
constexpr int kResources = 5;
constexpr double kBlockTop = 90;
constexpr double kBlockSide = 25;
constexpr double kFirstLossDrop = 5;
constexpr double kLossIndent = 50;
constexpr double kLossLineWidth = 260;
constexpr double kArrowTop = 130;
constexpr double kFooterHeight = 30;

/// A section with its title bar; the content is placed from the top down.
std::shared_ptr<Layout> section(const char* title, double height, const std::string& name) {
    auto made = make<Layout>(Size{kWidth, height});
    made->setName(name);
    const auto bar = made->add<ImageView>("taskTagBack.png", Stretch::Nine);
    bar->setContentSize({kWidth, kTitleHeight});
    REL::toParent(H::Center, V::Top, bar);
    const auto label = bar->add<XMLLabel>(Language::get(title), CssStyles::default24, Size{kWidth, kTitleHeight},
                                          H::Center, V::Middle);
    label->setName("sectionTitle");
    return made;
}

std::string escaped(const std::string& text) {
    return XMLDecoder::escape(text);
}

// Chooses the text by three questions in turn: arena or not, attack or defence, and whether there
// is a third name. Names and places are escaped before they go in, since the label reads the
// result as markup.
std::string infoText(const FightReportSource& source) {
    const protocol::MailFightReportContent& report = source.content;
    const auto type = source.header.resultType();
    const std::string date = dateText(source.time);
    if (source.isArena()) {
        const std::string who = source.isAttack()
                                    ? Language::get(txt::kArenaChallenged, escaped(report.defenderName))
                                    : Language::get(txt::kArenaChallengedBy, escaped(report.attackerName));
        // The last branch takes whatever is left, so a result other than the first three reads as
        // a lost defence.
        const char* outcome = type == FightResultType::AttackWon    ? txt::kArenaAttackWon
                              : type == FightResultType::AttackLost ? txt::kArenaAttackLost
                              : type == FightResultType::DefenceWon ? txt::kArenaDefenceWon
                                                                    : txt::kArenaDefenceLost;
        // An arena report ends here: its text takes no honour, place or coordinates.
        return Language::get(txt::kArenaReport, who, date, Language::get(outcome));
    }
    const char* honourKey = report.honor == 0  ? txt::kHonourNone
                            : report.honor > 0 ? txt::kHonourGained
                                               : txt::kHonourLost;
    // The amount keeps its sign, so lost honour reaches its text as a negative number.
    const std::string honour = Language::get(honourKey, report.honor);
    const char* wordKey = type == FightResultType::AttackWon    ? txt::kWon
                          : type == FightResultType::AttackLost ? txt::kLost
                          : type == FightResultType::DefenceWon ? txt::kHeld
                                                                : txt::kFell;
    const std::string word = Language::get(wordKey);
    const bool point = source.isAboutResourcePoint();
    // Escaped once, here. It is used below as it stands, also in place of a third name, and
    // escaping it again would garble it.
    const std::string place = escaped(realBattleField(report, point));
    // A third name without a level has no shorter form: its place shows instead.
    const std::string third =
        report.thirdName ? escaped(report.thirdName->empty() ? place : realThirdName(report)) : "";
    if (source.isAttack()) {
        const std::string defender = escaped(realDefend(report, point).full);
        if (report.thirdName)
            return Language::get(txt::kAttackOver, defender, third, place, report.battleFieldX, report.battleFieldY,
                                 date, word, honour);
        // Both sides are escaped alike, so they are equal just when the full name is the
        // defender's plain name. A full name that differs in some way takes the text for a point.
        const char* key = defender == escaped(report.defenderName) ? txt::kAttackOnPlayer : txt::kAttackOnPoint;
        return Language::get(key, defender, place, report.battleFieldX, report.battleFieldY, date, word, honour);
    }
    // Here the third name comes first, while in the attack's text it follows the defender, so the
    // arguments of the two cannot be swapped over.
    if (report.thirdName)
        return Language::get(txt::kAttackedOver, third, escaped(report.attackerName), place, report.battleFieldX,
                             report.battleFieldY, date, word, honour);
    return Language::get(txt::kAttackedByPlayer, escaped(report.attackerName), place, report.battleFieldX,
                         report.battleFieldY, date, word, honour);
}

struct Cell {
    std::string icon;
    std::int64_t amount;
};

// Lists the spoils in the order in which the grid shows them. An empty optional holds a square
// without drawing in it; a cell whose icon path is empty is still drawn, with the frame picture.
std::vector<std::optional<Cell>> awardCells(const protocol::AwardData& award) {
    std::vector<std::optional<Cell>> cells;
    const auto attribute = [](PlayerAttribute kind) {
        const PlayerAttributeRow* row = PlayerAddAttributeIcon_temp.find(kind);
        return row ? IconManager::pathOf(row->icon) : std::string{};
    };
    const auto prop = [](int sid) {
        const PropRow* row = Prop_temp.find(sid);
        return row ? IconManager::pathOf(row->propIcon) : std::string{};
    };
    // A zero amount takes no cell and the next one moves up: 50 exp, no money and 200 steel fill
    // cells 0 and 1.
    const auto add = [&cells](std::int64_t amount, const std::string& icon) {
        if (amount != 0) cells.push_back(Cell{icon, amount});
    };
    add(award.exp, attribute(PlayerAttribute::Exp));
    add(award.reputation, attribute(PlayerAttribute::Reputation));
    add(award.gems, attribute(PlayerAttribute::Diamond));
    add(award.money, prop(1));
    add(award.steel, prop(2));
    add(award.oil, prop(3));
    add(award.silicon, prop(4));
    add(award.titanium, prop(5));
    // Props and aircraft are not filtered by amount, so an entry with a count of 0 still takes a
    // cell.
    for (const auto& entry : award.props) cells.push_back(Cell{prop(entry.sid), entry.count});
    for (const auto& entry : award.aircrafts) {
        const AircraftRow* row = Aircraft_temp.find(entry.sid);
        cells.push_back(Cell{row ? IconManager::pathOf(row->icon) : std::string{}, entry.count});
    }
    // These count, and take a cell that stays empty.
    for (const std::int64_t amount : {award.pvePoint, award.contribution, award.allianceTechPoint, award.vipPoint,
                                      award.achiPoint, award.arenaIntegral}) {
        if (amount != 0) cells.emplace_back();
    }
    return cells;
}

// Puts one side's plate, name, head and loss lines into the section; left means the attacker. Head
// and lines take their x from the plate, so moving the plate moves them all. Nothing here grows
// the section, so its height must already allow for the losses.
void addLossBlock(Layout& section, const std::string& back, bool left, const std::string& name, int head,
                  const std::vector<protocol::AircraftSlot>& losses) {
    const double height = section.getHeight();
    const auto block = section.add<ImageView>(back);
    block->setName(left ? "attackerPlate" : "defenderPlate");
    const Size size = block->getContentSize();
    // Plates are placed by their centre. One 200 wide would stand at 25 + 100 = 125 on the left
    // and at 626 - 25 - 100 = 501 on the right.
    block->setPosition({left ? kBlockSide + size.width / 2 : kWidth - kBlockSide - size.width / 2,
                        height - kBlockTop - size.height / 2});
    const auto label =
        block->add<XMLLabel>(escaped(name), CssStyles::default22, Size{size.width, 30}, H::Center, V::Middle);
    label->setName(left ? "attackerName" : "defenderName");
    label->setPosition({0, 2});
    // The head stands at the top of the plate.
    const auto face = section.add<Sprite>(PlayerInstance::getPlayerHead(head));
    face->setName(left ? "attackerHead" : "defenderHead");
    face->setScale(IconManager::chatScale);
    // The content size leaves out the scale, so it is multiplied in before it is used for placing.
    const Size faceSize = face->getContentSize() * IconManager::chatScale;
    const double faceTop = height - kBlockTop;
    face->setPosition({block->getPosition().x, faceTop - faceSize.height / 2});
    // The losses run down under the plate, so that they never cross the name, starting a little left of the head.
    const double lineLeft = block->getPosition().x - faceSize.width / 2 - kLossIndent;
    // The upper edge of the next line. Labels are placed by their lower left corner, hence the
    // line height taken off below.
    double lineTop = faceTop - size.height - kFirstLossDrop;
    int index = 0;
    for (const protocol::AircraftSlot& loss : losses) {
        // A count of 5 is written as -5 and 0 as 0; a negative count brings its own minus sign.
        const std::string count = loss.count > 0 ? "-" + std::to_string(loss.count) : std::to_string(loss.count);
        const auto line = section.add<XMLLabel>(
            Language::get(txt::kLostAircraft, AircraftUtils::getRichName(Aircraft_temp.find(loss.sid)), count),
            CssStyles::default20, Size{kLossLineWidth, kLossLine}, H::Left, V::Middle);
        line->setName((left ? "attackerLoss" : "defenderLoss") + std::to_string(index++));
        line->setPosition({lineLeft, lineTop - kLossLine});
        lineTop -= kLossLine;
    }
}

}  // namespace

// A report without a time gets a dash, so the sentence in infoText still has something in the
// date's place.
std::string dateText(std::optional<std::int64_t> time) {
    return time ? mailDate(txt::kReportDate, *time) : "—";
}

// The text is made before the section, because its wrapped height decides how high the section is.
NodePtr makeFightInfo(const FightReportSource& source) {
    auto text = make<XMLLabel>(infoText(source), CssStyles::default24, Size{kTextWidth, 0});
    text->setName("fightInfoText");
    text->setAutoSizeLabel(AutoSize::Height);
    // Has to run before getTextHeight() is read, since the label was made with a height of 0 and
    // gets its real one from the layout of the text.
    text->updateView();
    // Room for the line and the line itself hang on this one flag, so the two cannot disagree.
    const bool revenge = !source.isArena() && source.content.revenge > 0;
    const double height = text->getTextHeight() + (revenge ? kRevengeExtra : 0) + kInfoExtra;
    auto made = section(txt::kBattleSection, height, "fightInfo");
    // A text 120 high with a revenge line gives a height of 210, a top of 39 and the line at 9.
    // Without the line the height is 180 and the text itself stands at 9, so the bottom margin is
    // the same.
    const double top = height - kTitleHeight - 8 - text->getTextHeight();
    text->setPosition({kTextLeft, top});
    made->addChild(text);
    if (revenge) {
        const auto line = made->add<XMLLabel>(Language::get(txt::kRevenge, source.content.revenge),
                                              CssStyles::default24, Size{kTextWidth, kRevengeExtra - 3});
        line->setName("revengeText");
        line->setPosition({kTextLeft, top - kRevengeExtra});
    }
    return made;
}

// No award gives the bare title bar. An award with nothing in it gives a section of kAwardExtra
// without cells.
NodePtr makeFightAward(const std::optional<protocol::AwardData>& award) {
    if (!award) return section(txt::kSpoilsSection, kBareHeight, "fightAward");
    const auto cells = awardCells(*award);
    // Rounds up: seven cells give (7 + 2) / 3 = 3 rows and a height of 270, six give 2 rows and
    // 200.
    const int rows = static_cast<int>((cells.size() + 2) / 3);
    const double height = kCellHeight * rows + kAwardExtra;
    auto made = section(txt::kSpoilsSection, height, "fightAward");
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // k still moves on, so an empty cell keeps its square, and the numbers in the node names
        // follow the grid.
        if (!cells[k]) continue;
        // Cell 4 falls in column 1 of row 1: left 220, top 60 + 70 = 130.
        const double left = kCellLefts[k % 3];
        const double top = kCellTop + kCellHeight * static_cast<double>(k / 3);
        const auto icon = made->add<Sprite>(cells[k]->icon.empty() ? "iconFrame.png" : cells[k]->icon);
        icon->setName("spoilIcon" + std::to_string(k));
        icon->setScale(IconManager::resScale);
        const double iconWidth = icon->getContentSize().width * IconManager::resScale;
        const double centreY = height - top - icon->getContentSize().height * IconManager::resScale / 2;
        icon->setPosition({left + iconWidth / 2, centreY});
        const auto amount = made->add<XMLLabel>(Language::get(txt::kSpoil, cells[k]->amount), CssStyles::default22,
                                                Size{150, 30}, H::Left, V::Middle);
        amount->setName("spoil" + std::to_string(k));
        // Half the label's height of 30 below the icon's centre, so that amount and icon stand
        // level.
        amount->setPosition({left + iconWidth + 10, centreY - 15});
    }
    return made;
}

// The list is read by position: entry 0 belongs to prop 1 and entry 4 to prop 5. A shorter list
// shows 0 for the rest, entries past the fifth are not read, and an empty list gives the bare
// title bar.
NodePtr makeFightResInfo(const std::vector<int>& resources) {
    if (resources.empty()) return section(txt::kResourcesSection, kBareHeight, "fightResInfo");
    auto made = section(txt::kResourcesSection, kResourceHeight, "fightResInfo");
    for (int id = 1; id <= kResources; ++id) {
        const PropRow* row = Prop_temp.find(id);
        const auto icon = made->add<Sprite>(row ? IconManager::pathOf(row->propIcon) : "iconFrame.png");
        icon->setScale(IconManager::resScale);
        const Size scaled = icon->getContentSize() * IconManager::resScale;
        // The step comes from the icon's own width, so the columns are even as long as the five
        // icons are equally wide.
        const double left = kTextLeft + (scaled.width + kResourceGap) * (id - 1);
        icon->setPosition({left + scaled.width / 2, kResourceHeight - kCellTop - scaled.height / 2});
        const int value = id <= std::ssize(resources) ? resources[id - 1] : 0;
        // A loss is negated after the cast to double, because negating the lowest int would
        // overflow.
        const std::string text =
            value > 0   ? Language::get(txt::kGain, UnitConversion::unitTrans(static_cast<double>(value)))
            : value < 0 ? Language::get(txt::kLoss, UnitConversion::unitTrans(-static_cast<double>(value)))
                        : std::string{"0"};
        // As wide as one step, so that labels centred under equally wide icons meet without
        // overlapping.
        const auto label = made->add<XMLLabel>(text, CssStyles::default20, Size{scaled.width + kResourceGap, 26},
                                               H::Center, V::Middle);
        label->setName("resource" + std::to_string(id));
        label->setPosition(
            {left + scaled.width / 2 - label->getWidth() / 2, kResourceHeight - kCellTop - scaled.height - 2 - 26});
    }
    return made;
}

// The two loss lists run down side by side, so the longer one sets the height.
NodePtr makeFightLossInfo(const FightReportSource& source) {
    const protocol::MailFightReportContent& report = source.content;
    const std::size_t most = std::max(report.attackerLose.size(), report.defenderLose.size());
    // Four losses against two give 240 + 30 * 3 = 330. Zero is a case of its own because most is
    // unsigned, and most - 1 would wrap round to a huge number.
    const double height = most == 0 ? kLossHeight : kLossHeight + kLossLine * static_cast<double>(most - 1);
    auto made = section(txt::kLossesSection, height, "fightLossInfo");
    std::string defender = report.defenderName;
    // For an attack the short name comes from realDefend, which also weighs whether the fight was
    // about a resource point; for a defence the report's own name stands.
    if (source.isAttack()) defender = realDefend(report, source.isAboutResourcePoint()).brief;
    addLossBlock(*made, "attackName.png", true, report.attackerName, report.attackerHead, report.attackerLose);
    addLossBlock(*made, "beAttackName.png", false, defender, report.defenderHead, report.defenderLose);
    const auto arrow = made->add<Sprite>("attackArrow.png");
    arrow->setName("lossArrow");
    // Hung from the top like the plates, so it stays level with them however many losses there
    // are, while the footer keeps to the bottom.
    arrow->setPosition({kWidth / 2, height - kArrowTop});
    const auto footer = made->add<XMLLabel>(Language::get(txt::kBothSidesLosses), CssStyles::gray20,
                                            Size{kWidth, kFooterHeight}, H::Center, V::Middle);
    footer->setName("lossFooter");
    footer->setPosition({0, 0});
    return made;
}

}  // namespace morvask::report
