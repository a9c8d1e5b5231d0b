/*
 * Shows a scouting report as a list of sections with two buttons below it. The sections are built
 * once, in init, from report_: the target, then the plunder of a city or the yield of a resource
 * point, then the defending aircraft. Positions are worked out from a section's top, while the
 * nodes count upwards from the bottom, so each helper subtracts from the section's height. The
 * buttons start an attack on the same target or delete the report after a question.
 */
#include "screens/world/scout_main_window.h"

#include "base/calendar.h"
#include "base/unit_conversion.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/mail/mail_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/world/resource_points.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/texts/army_texts.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/xml_decoder.h"

namespace morvask {
namespace {

constexpr Rect kScoutPanelCentre{32, 30, 1, 1};
constexpr double kListSide = 2;
constexpr double kScoutListTop = 10;
/// Just above the buttons' keys.
constexpr double kScoutListBottom = 74;
constexpr double kButtonOffset = 100;
/// The buttons' reflections hang over the screen's edge.
constexpr double kButtonBottom = -14;

constexpr Size kScoutTitleSize{626, 43};
// Takes 50 for the title, four lines of 30, and 10 to spare.
constexpr double kTargetHeight = 180;
constexpr double kYieldHeight = 150;
/// Low enough that the first row of defenders, names and all, shows above the buttons on the shortest screen.
constexpr double kPlunderHeight = 370;
constexpr double kEmptyHeight = 50;
// The lowest plates end 586 below the top and their names at 616, which leaves 56 free beneath
// them.
constexpr double kTroopHeight = 672;

constexpr double kIndent = 20;
constexpr double kFirstLineTop = 50;
constexpr double kLineHeight = 30;
constexpr double kPlunderRowHeight = 64;
constexpr double kPlunderIndent = 70;

constexpr Size kSlotSize{208, 94};
/// The plates' left and top edges, from the section's top left corner. The rows stand close enough that the first two,
/// names and all, show above the buttons on the tall screen.
constexpr std::array<Vec2, 6> kSlotCorners{{{350, 120}, {350, 306}, {350, 492}, {50, 120}, {50, 306}, {50, 492}}};
constexpr Vec2 kModelLift{0, 40};
/// Keeps the largest bodies clear of the line above them.
constexpr double kModelScale = 0.8;
constexpr double kSlotNameWidth = 290;

void addLine(Node& section, int index, const std::string& text) {
    const double bottom = section.getHeight() - kFirstLineTop - (index + 1) * kLineHeight;
    popup::addText(section, text, {kIndent, bottom, kScoutTitleSize.width - 2 * kIndent, kLineHeight});
}

std::string scoutedAt(Seconds time) {
    using UnitConversion::date;
    const CalendarTime when = toCalendar(time);
    return Language::get(texts::world::kScouted, date(when.month), date(when.day), date(when.hour), date(when.minute));
}

// A resource without a row in the table gets an empty name.
std::string nameOf(ResourceId resource) {
    const ResourceRow* row = Resource_temp.find(resource);
    return row ? Language::get(row->name) : "";
}

void addSlot(Node& section, const Rect& box, const protocol::AircraftSlot& slot) {
    const auto plate = section.add<Scale9Sprite>("battleItemBottom.png");
    plate->setContentSize(box.size());
    plate->setPosition(box.centre());
    // An empty slot keeps its bare plate, so the formation stays readable.
    if (slot.sid <= 0) return;

    const AircraftRow* row = Aircraft_temp.find(slot.sid);
    // A sid that the table does not know gets no model, but its line with the count is still
    // written.
    if (row) {
        const auto model = section.add<AircraftModel>(Camp::CAMP2, slot.sid);
        model->setPosition(box.centre() + kModelLift);
        model->setScale(kModelScale);
    }
    // Wider than the plate by 41 on each side. The left column's names run from 9 to 299 and the
    // right column's from 309 to 599, so the two do not meet.
    const Rect line{box.centre().x - kSlotNameWidth / 2, box.y - kLineHeight, kSlotNameWidth, kLineHeight};
    popup::addText(section, Language::get(texts::army::kDefault20Count, AircraftUtils::getRichName(row), slot.count),
                   line, H::Center);
}

// Returns the button so that the caller can attach its own action.
Handle<Button> addButton(Node& window, const char* name, const char* image, const char* icon, double offsetX) {
    const auto button = window.add<Button>("", image, "button_general_down.png", icon);
    button->setName(name);
    REL::toParent(H::Center, V::Middle, button->uiIcon());
    REL::toParent(H::Center, V::Bottom, button, offsetX, kButtonBottom);
    return button;
}

}  // namespace

void ScoutMainWindow::init() {
    setWindowTitle(Language::get(texts::world::kScoutReport));
    REL::relParent(add<Scale9Sprite>("viewBack.png", kScoutPanelCentre));
    list_ = add<ListView>();
    list_->setGravity(ListGravity::Center);
    REL::relParent(list_, kListSide, kListSide, kScoutListTop, kScoutListBottom);

    addTargetSection();
    // Only a city has plunder to list; the other types show what the place yields.
    if (report_.scoutType == ScoutType::City) {
        addPlunderSection();
    } else {
        addResourceSection();
    }
    addTroopSection();

    addButton(*this, "reAttack", "button_yellow_normal.png", "playIcon.png", -kButtonOffset)
        ->onClick(this, &ScoutMainWindow::reAttack);
    // Deleting cannot be undone, so deleteReport is only the callback of a question.
    addButton(*this, "btnDeleteMail", "button_red_normal.png", "delete.png", kButtonOffset)->onClick(this, [this] {
        MUIPop::MUIImmediate(Language::get(texts::world::kDeleteGoodCantUndone),
                             {this, &ScoutMainWindow::deleteReport});
    });
}

// Adds a titled section to the list and returns it for the caller to fill. Its height is fixed
// here, so callers have to know the space they need beforehand.
Node& ScoutMainWindow::addSection(const char* titleKey, double height) {
    Node& section = *list_->add<Layout>(Size{kScoutTitleSize.width, height});
    const auto plate = section.add<Scale9Sprite>("taskTagBack.png");
    plate->setContentSize(kScoutTitleSize);
    REL::toParent(H::Center, V::Top, plate);
    // Uses the plate's box as the text's area, so the plate has to be sized and placed before.
    popup::addText(section, Language::get(titleKey), plate->getBoundingBox(), H::Center);
    return section;
}

void ScoutMainWindow::addTargetSection() {
    Node& section = addSection("uc294", kTargetHeight);
    // Names go into text that is parsed as XML, hence the escaping here and for the garrison.
    addLine(section, 0,
            Language::get(texts::world::kNamedPlace, XMLDecoder::escape(report_.targetName2), report_.x, report_.y));
    addLine(section, 1, scoutedAt(report_.time));
    // The third line depends on the type and stays blank for a city. The power below has a fixed
    // index, so it does not move up.
    if (report_.scoutType == ScoutType::ResourcePoint)
        addLine(section, 2, Language::get(texts::world::kNoCommanderHoldsPlace));
    if (report_.scoutType == ScoutType::HeldResourcePoint) {
        addLine(section, 2, Language::get(texts::world::kHeld, XMLDecoder::escape(report_.garrisonName)));
    }
    addLine(
        section, 3,
        Language::get(texts::army::kPowerUy193, UnitConversion::unitTrans(static_cast<double>(report_.fightValue))));
}

void ScoutMainWindow::addResourceSection() {
    addLine(addSection("uc300", kYieldHeight), 0,
            Language::get(texts::world::kYield, nameOf(resourceOf(report_.resourceType)), report_.resourceEfficiency));
}

void ScoutMainWindow::addPlunderSection() {
    // A report without plunder data keeps the title alone, in a section just high enough for it.
    Node& section = addSection("uc300", report_.robResources ? kPlunderHeight : kEmptyHeight);
    if (!report_.robResources) return;

    const double iconSide = IconManager::iconSize.width * IconManager::resScale;
    // Starts with its lower edge at the title's, 370 - 43 = 327, and is lowered by 64 before each
    // use, so the first row lies at 263. Five rows take 320 of the 327.
    Rect row{kIndent + kPlunderIndent, kPlunderHeight - kScoutTitleSize.height,
             kScoutTitleSize.width - kIndent - kPlunderIndent, kPlunderRowHeight};
    for (std::size_t index = 0; index < kResourceIds.size(); ++index) {
        const ResourceId resource = kResourceIds[index];
        // The amounts are listed in the order of kResourceIds, so one index serves both. The sign
        // is dropped for display.
        const double amount = std::abs(static_cast<double>((*report_.robResources)[index]));
        row.y -= kPlunderRowHeight;
        popup::addIcon(section, IconManager::pathOf(Resource_temp.at(resource).iconUrl),
                       {kIndent + iconSide / 2, row.centre().y}, iconSide);
        popup::addText(section,
                       Language::get(texts::world::kPlunder, nameOf(resource), UnitConversion::unitTrans(amount)), row);
    }
}

void ScoutMainWindow::addTroopSection() {
    Node& section = addSection("uc303", kTroopHeight);
    for (std::size_t index = 0; index < kSlotCorners.size(); ++index) {
        const Vec2 corner = kSlotCorners[index];
        // Pairs slots and corners by index: the first three defenders fill the right column from
        // the top, the last three the left. The first plate's lower edge is at 672 - 120 - 94 =
        // 458. The report has to hold an entry for each corner.
        addSlot(section, {{corner.x, kTroopHeight - corner.y - kSlotSize.height}, kSlotSize},
                report_.defendAircrafts[index]);
    }
}

void ScoutMainWindow::reAttack() {
    const Callback<> attack{this, [this] { open(routes::ArmyForMarch{.target = report_.data, .replacesTop = true}); }};
    // The judge also receives the callback. It is run here only on a plain yes; a no and an empty
    // answer both leave the window as it is.
    if (ArmyTaskQueueManager::get().judgeIsAttackInWorld(report_.data, attack).value_or(false)) attack();
}

void ScoutMainWindow::deleteReport() {
    // The report's own id picks the mail, and the window closes afterwards, as what it shows is
    // gone from the mailbox.
    MailManager::get().deleteOneMailByIndexAndId(MailBoxIndex::Reports, report_.id);
    close();
}

}  // namespace morvask
