#include <algorithm>
#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "journeys/guide_pointer_rest.h"
#include "journeys/guide_tip_checks.h"
#include "journeys/home_journey.h"
#include "protocol/buildings/building_messages.h"
#include "protocol/guide/guide_messages.h"
#include "protocol/player/profile_messages.h"
#include "protocol/production/production_messages.h"
#include "rules/buildings/locations.h"
#include "screens/base/building/building_name_box.h"
#include "screens/base/home_page_base.h"
#include "screens/base/secretary_bubble.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/guide/guide_float_tip_box.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/profile_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/guide/guide_texts.h"
#include "screens/guide/steps/base_steps_texts.h"
#include "screens/home/bar/home_page_bottom_bar.h"
#include "screens/home/bar/home_page_top_bar.h"
#include "support/looks.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/windows/abstract_full_screen_window.h"
#include "ui/windows/window_manager.h"
#include "ui/z_order.h"

namespace morvask::test {
namespace {

using namespace guide;

/// A new player led through the guide's steps on the base, the outside area and the commander's window.
class BaseStepsJourney : public HomeJourney {
protected:
    void startAt(int position, PixelSize screen = kShortScreen) {
        server.newPlayersMeetTheGuide(position);
        play(screen);
    }

    int savedPosition() {
        sync();
        int position = -1;
        onServer([&](devserver::Context context) { position = devserver::Player{context}.profile().guideIndex; });
        return position;
    }

    static Handle<Node> followed() {
        const auto mask = BGMgr::get().getHollowMask();
        return mask && mask->getParent() ? mask->followed() : nullptr;
    }

    static bool pointsAt(Trigger trigger) {
        const auto control = followed();
        return control && control == BGMgr::get().getRegedObj(trigger);
    }

    /// Waits until the veil opens over the control and the arrow has reached it, placed once.
    Handle<Node> pointer(Trigger trigger) {
        runUntil(fmt::format("the pointer at control {}", trigger.id), [&] { return pointsAt(trigger); });
        expectPointerPlacedAtRest(*this, fmt::format("control {}", trigger.id));
        return BGMgr::get().getRegedObj(trigger);
    }

    /// Taps the pointed control where the finger sees it.
    void follow(Trigger trigger, std::string_view picture = {}) {
        const auto control = pointer(trigger);
        if (AbstractAlter::around(*control)) expectTipOffItsQuestion(*control, picture);
        if (!picture.empty()) keep(picture);
        tap(control->getWorldBox().centre());
        runFor(1);
    }

    /// A pointer at a button of a pop-up keeps its tip off the pop-up.
    static void expectTipOffItsQuestion(Node& control, std::string_view what) {
        const AbstractAlter* popUp = AbstractAlter::around(control);
        const auto tip = BGMgr::get().getHollowMask()->floatTip();
        ASSERT_TRUE(popUp && tip) << what;
        const Rect body = popUp->bodyBox();
        const Rect box = tip->getWorldBox();
        EXPECT_TRUE(box.top() <= body.y + 0.5 || box.y >= body.top() - 0.5)
            << what << ": the tip (" << box.y << " to " << box.top() << ") lies on the pop-up (" << body.y << " to "
            << body.top() << ")";
    }

    /// Taps the corner of the screen farthest from the pointed control: the veil takes it.
    void tapBeside(Trigger trigger) {
        const Vec2 centre = pointer(trigger)->getWorldBox().centre();
        const Size screen = visibleSize();
        const Vec2 point{centre.x < screen.width / 2 ? screen.width - 30 : 30,
                         centre.y < screen.height / 2 ? screen.height - 30 : 30};
        const int windows = WindowManager::getLength();
        tap(point);
        runFor(1);
        EXPECT_EQ(WindowManager::getLength(), windows) << "a tap beside the opening";
        EXPECT_TRUE(pointsAt(trigger)) << "a tap beside the opening";
    }

    /// Waits for the adviser's word and closes it with a tap.
    void closeTip(const char* key, std::string_view picture = {}) {
        runUntil(fmt::format("the tip {}", key), [&] { return !findAll("guideTipBox").empty(); });
        runFor(1);
        EXPECT_TRUE(shows(Language::get(key))) << key;
        if (!picture.empty()) keep(picture);
        tap(middle());
        runFor(1);
    }

    /// Confirms the alert that a refusal brought up; the finger fails if it lies under the veil.
    void confirmRefusal() {
        runUntil("the refusal", [&] { return !all<MUIAlter>().empty(); });
        runFor(1);
        EXPECT_EQ(all<MUIAlter>().back()->getLocalZOrder(), kGuideDetourOrder);
        tap("uiConfirmButton");
        runFor(1);
    }

    /// Saves the screen, and checks that its texts fit.
    void keep(std::string_view picture) {
        screenshot(fmt::format("guide/steps/{}/{}", album, picture));
        expectReadsWell(picture);
        expectSkipOffTexts(picture);
        expectBubbleOffItsRow(picture);
        expectBubbleOffTitles(picture);
        tip::expectTipInFromTheSides(picture);
        tip::expectTipByItsArrow(picture, std::ranges::find(kCrowded, picture) != kCrowded.end()
                                              ? visibleSize().height / 2
                                              : tip::kWithinReach);
        if (picture.starts_with("plant_build")) tip::expectSkipOffPictures(*this, picture);
        if (!followed() || !BGMgr::get().getHollowMask()->floatTip()) return;
        expectTipOffButtons(picture);
        expectArrowOffOtherButtons(picture);
        expectArrowOffTexts(picture);
    }

    /// These windows leave no place within the arrow's reach off their keys, titles and the lines of the control's
    /// own row: the order's costs, count and time around the produce key, which stand in its row, with the screen's
    /// edge below it; the tabs under the commander's close, with the arrow across the title bar. There the tip stands
    /// as near as it can, within half the screen. Elsewhere a crowded window's tip stands by its arrow, on the lesser
    /// lines and pictures if it must, as beside the commander's level-up or under the Command Center's close.
    static constexpr std::array<std::string_view, 2> kCrowded{"hangar_produce", "command_close"};

    /// The tip's skip button, red and round, lies on no text, veiled or not.
    void expectSkipOffTexts(std::string_view what) const {
        const auto mask = BGMgr::get().getHollowMask();
        const auto tip = mask ? mask->floatTip() : nullptr;
        if (!tip) return;
        const Rect skip = tip->child("guideSkip")->getWorldBox();
        for (const auto& line : all<Label>()) {
            if (isWithin(line.get(), mask.get()) || line->getString().empty()) continue;
            EXPECT_FALSE(overlaps(skip, line->getWorldBox()))
                << what << ": the tip's skip lies on " << line->getString();
        }
    }

    /// The tip's bubble lies on no text in a larger type than its own, a window's title or the name of what it shows,
    /// veiled or not: such a name stays whole in sight. Pointing into a pop-up, it may lie on the window that the
    /// pop-up dims; a passing message fades before the tip is read.
    void expectBubbleOffTitles(std::string_view what) const {
        const auto mask = BGMgr::get().getHollowMask();
        const auto tip = mask ? mask->floatTip() : nullptr;
        const auto control = followed();
        if (!tip || !control) return;
        const AbstractAlter* popUp = AbstractAlter::around(*control);
        const auto messages = all<MUIAlter_singleLine>();
        const Rect bubble = tip->getWorldBox();
        for (const auto& line : all<Label>()) {
            if (isWithin(line.get(), mask.get()) || line->getString().empty() ||
                line->getFontSize() <= GuideFloatTipBox::kTypeSize || (popUp && !isWithin(line.get(), popUp)) ||
                std::ranges::any_of(messages, [&](const auto& message) { return isWithin(line.get(), message.get()); }))
                continue;
            EXPECT_FALSE(overlaps(bubble, line->getWorldBox())) << what << ": the tip lies on " << line->getString();
        }
    }

    /// The tip's bubble lies on no text of the list's row that holds the control it points at, with the name, the time
    /// and the count beside its button: what the tip explains stays in sight.
    void expectBubbleOffItsRow(std::string_view what) const {
        const auto mask = BGMgr::get().getHollowMask();
        const auto tip = mask ? mask->floatTip() : nullptr;
        const auto control = followed();
        if (!tip || !control) return;
        const Rect bubble = tip->getWorldBox();
        const Node* row = control.get();
        for (; row && row->getParent(); row = row->getParent()) {
            const auto* list = dynamic_cast<const ScrollView*>(row->getParent()->getParent());
            if (list && list->getInnerContainer().get() == row->getParent()) break;
        }
        if (!row || !row->getParent()) return;
        for (const auto& line : all<Label>()) {
            if (!isWithin(line.get(), row) || isWithin(line.get(), control.get()) || line->getString().empty())
                continue;
            EXPECT_FALSE(overlaps(bubble, line->getWorldBox()))
                << what << ": the tip lies on its control's " << line->getString();
        }
    }

    /// The tip, bubble and skip button, lies on no button nor key of a bar, not even the one it points at where the
    /// veil opens on it, and on no building's level badge. Pointing into a pop-up, it may lie on the window that the
    /// pop-up dims.
    void expectTipOffButtons(std::string_view what) const {
        const auto mask = BGMgr::get().getHollowMask();
        const auto tip = mask ? mask->floatTip() : nullptr;
        const auto control = followed();
        if (!tip || !control) return;
        std::vector<std::pair<std::string, Rect>> marks{{"the control it points at", openingOf(*mask)}};
        // Behind a pop-up, its shade dims the window's buttons.
        const AbstractAlter* popUp = AbstractAlter::around(*control);
        for (const auto& button : keys()) {
            if (isWithin(button.get(), mask.get()) || isWithin(control.get(), button.get()) ||
                isWithin(button.get(), control.get()) || (popUp && !isWithin(button.get(), popUp)))
                continue;
            marks.emplace_back(fmt::format("the button {}", button->getName()), faceOf(*button));
        }
        for (const auto& name : all<BuildingNameBox>()) {
            for (const NodePtr& part : name->getChildren())
                if (dynamic_cast<const Sprite*>(part.get()) && part->isVisible())
                    marks.emplace_back("a building's level badge", part->getWorldBox());
        }
        const std::pair<const char*, Rect> parts[]{{"the tip", tip->getWorldBox()},
                                                   {"its skip", tip->child("guideSkip")->getWorldBox()}};
        for (const auto& [part, box] : parts) {
            for (const auto& [mark, at] : marks)
                EXPECT_FALSE(overlaps(box, at))
                    << what << ": " << part << " (" << box.x << " to " << box.right() << " by " << box.y << " to "
                    << box.top() << ") lies on " << mark << " (" << at.x << " to " << at.right() << " by " << at.y
                    << " to " << at.top() << ")";
        }
    }

    /// Where the veil opens: on a building, the ring about its middle rather than the blank about its picture.
    static Rect openingOf(const GuideHollowMask& mask) {
        const auto& areas = mask.getHollowAreas();
        if (areas.empty() || areas.front().empty()) return {};
        Vec2 low = areas.front().front();
        Vec2 high = low;
        for (const Vec2 point : areas.front()) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return {low, Size{high.x - low.x, high.y - low.y}};
    }

    /// The buttons on show, and the widgets that take a tap as one does: the keys of the home page's bars, the
    /// player's panel and the resources on the top bar.
    std::vector<Handle<Widget>> keys() const {
        std::vector<Handle<Widget>> found;
        for (const auto& widget : all<Widget>()) {
            if (dynamic_cast<const Button*>(widget.get()) || (widget->getPressBehaviour() && widget->isTouchEnabled()))
                found.push_back(widget);
        }
        return found;
    }

    /// A button's box, but for the reflection that the stock keys stand on and the blank above a tab's shape.
    static Rect faceOf(const Widget& key) {
        constexpr double kReflection = 28;
        Rect box = key.getWorldBox();
        if (dynamic_cast<const AbstractSwitchButton*>(&key)) {
            box.height *= 1 - AbstractSwitchButton::kBlankAbove;
            return box;
        }
        const auto* button = dynamic_cast<const Button*>(&key);
        if (!button) return box;
        const std::string& image = button->getSource();
        if (!image.starts_with("button_") && !image.starts_with("longButton_")) return box;
        const double cut = kReflection * box.height / std::max(button->getContentSize().height, 1.0);
        return {box.x, box.y + cut, box.width, box.height - cut};
    }

    /// Where the arrow reaches over one whole bob, as the frames draw it.
    Rect arrowSwing() {
        constexpr int kBobFrames = 30;
        Rect swing = arrowReach();
        for (int frame = 0; frame < kBobFrames; ++frame) {
            step();
            const Rect now = arrowReach();
            const double right = std::max(swing.right(), now.right());
            const double top = std::max(swing.top(), now.top());
            swing.x = std::min(swing.x, now.x);
            swing.y = std::min(swing.y, now.y);
            swing.width = right - swing.x;
            swing.height = top - swing.y;
        }
        return swing;
    }

    /// Where the arrow is drawn now, its outline without the blank beside it.
    static Rect arrowReach() { return BGMgr::get().getHollowMask()->arrowOutline().value_or(Rect{}); }

    static bool overlaps(const Rect& a, const Rect& b) {
        return std::min(a.right(), b.right()) - std::max(a.x, b.x) > 2 &&
               std::min(a.top(), b.top()) - std::max(a.y, b.y) > 2;
    }

    static bool isWithin(const Node* node, const Node* ancestor) {
        for (; node; node = node->getParent())
            if (node == ancestor) return true;
        return false;
    }

    /// The arrow lies on no button of the window but the one it points at, however far it bobs: not on the next
    /// row's.
    void expectArrowOffOtherButtons(std::string_view what) {
        const auto control = followed();
        ASSERT_TRUE(control) << what;
        const Rect arrow = arrowSwing();
        for (const auto& button : keys()) {
            if (isWithin(button.get(), BGMgr::get().getHollowMask().get()) || isWithin(control.get(), button.get()) ||
                isWithin(button.get(), control.get()))
                continue;
            const Rect box = faceOf(*button);
            EXPECT_FALSE(overlaps(arrow, box))
                << what << ": the arrow (" << arrow.x << " to " << arrow.right() << " by " << arrow.y << " to "
                << arrow.top() << ") lies on " << button->getName() << " (" << box.x << " to " << box.right() << " by "
                << box.y << " to " << box.top() << ")";
        }
    }

    /// The arrow lies on no line of the window or pop-up that holds the control, however far it bobs: a count in the
    /// next column or a level above the button stays in sight.
    void expectArrowOffTexts(std::string_view what) {
        const auto control = followed();
        ASSERT_TRUE(control) << what;
        const Node* layer = AbstractAlter::around(*control);
        if (!layer) {
            layer = control.get();
            while (layer->getParent() && layer->getParent()->getParent()) layer = layer->getParent();
            if (!dynamic_cast<const AbstractFullScreenWindow*>(layer)) return;
        }
        const Rect arrow = arrowSwing();
        for (const auto& line : all<Label>()) {
            if (!isWithin(line.get(), layer) || isWithin(line.get(), control.get()) || line->getString().empty())
                continue;
            EXPECT_FALSE(overlaps(arrow, line->getWorldBox())) << what << ": the arrow lies on " << line->getString();
        }
    }

    /// Neither the arrow nor the tip lies on a building's name.
    void expectPointerOffNames(std::string_view what) const {
        const auto mask = BGMgr::get().getHollowMask();
        std::vector<std::pair<const char*, Rect>> parts{{"the arrow", arrowReach()}};
        if (const auto tip = mask->floatTip()) parts.emplace_back("the tip", tip->getWorldBox());
        const auto names = all<BuildingNameBox>();
        for (const auto& line : all<Label>()) {
            if (std::ranges::none_of(names, [&](const auto& name) { return isWithin(line.get(), name.get()); }))
                continue;
            // A line's box holds a blank of a few pixels about its glyphs.
            Rect glyphs = line->getWorldBox();
            glyphs.x += 2;
            glyphs.width -= 4;
            for (const auto& [part, box] : parts)
                EXPECT_FALSE(overlaps(box, glyphs)) << what << ": " << part << " lies on " << line->getString();
        }
    }

    /// The happy ways through each step, from its start, with a picture of each tip and pointer.
    void produceAircraft() {
        closeTip(texts::guide::kTipHangarIntro, "hangar_tip");
        follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1, "hangar");
        follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON, "hangar_row");
        follow(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, "hangar_produce");
        closeTip(texts::guide::kTipSpeedUpIntro, "hangar_speed_up_tip");
        follow(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, "hangar_speed_up");
        follow(TGR_MUI_ALTER_CONFIRM_BUTTON, "hangar_price");
        EXPECT_EQ(savedPosition(), 5);
        follow(TGR_WINDOW_CLOSE_BUTTON, "hangar_close");
    }
    void raiseCommandOnce() {
        closeTip(texts::guide::kTipCommandIntro, "command_tip");
        follow(TGR_HOMEPAGE_PLAYER_PHOTO, "photo");
        follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON, "command");
        follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON, "command_confirm");
        EXPECT_EQ(savedPosition(), 6);
        follow(TGR_WINDOW_CLOSE_BUTTON, "command_close");
    }
    void raiseCentre() {
        pointer(TGR_HOMEPAGE_COMMAND_CENTER);
        const Vec2 off = visibleSize().centre() - find("imgCenter")->getWorldBox().centre();
        EXPECT_LT(off.length(), 1) << "the base comes to rest with the command centre in the middle, not beyond it";
        expectPointerOffNames("centre");
        follow(TGR_HOMEPAGE_COMMAND_CENTER, "centre");
        for (int upgrade = 1; upgrade <= 4; ++upgrade) {
            follow(TGR_BUILDING_LV_UP_BUTTON, upgrade == 1 ? "centre_upgrade" : "");
            follow(TGR_BUILDING_LV_UP_BUTTON, upgrade == 1 ? "centre_finish" : "");
        }
        EXPECT_EQ(savedPosition(), 8);
        follow(TGR_WINDOW_CLOSE_BUTTON, "centre_close");
    }
    void buildPlants() {
        closeTip(texts::guide::kTipOutsideIntro, "outside_tip");
        follow(TGR_HOMEPAGE_OUTSIDE, "outside");
        for (int plot = 0; plot < 3; ++plot) {
            const auto picture = [plot](std::string_view name) { return fmt::format("{}{}", name, plot + 1); };
            pointer(after(TGR_OUTSIDE_BUILD_LOC_1, plot));
            expectNoHint(picture("plot"));
            follow(after(TGR_OUTSIDE_BUILD_LOC_1, plot), picture("plot"));
            follow(after(TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON, plot), picture("plant_row"));
            follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON, picture("plant_build"));
            EXPECT_EQ(savedPosition(), 9 + plot);
        }
        pointer(TGR_OUTSIDE_HOMEPAGE);
        expectNoHint("base");
        follow(TGR_OUTSIDE_HOMEPAGE, "base");
    }

    /// While the guide leads, the adviser's hint of empty plots keeps quiet: its bubble and close would lie under the
    /// guide's tip and beside its skip.
    void expectNoHint(std::string_view what) const {
        EXPECT_TRUE(all<SecretaryBubble>().empty()) << what << ": the hint of empty plots is on show";
    }

    std::string album = "en_GB";

    static int sid1Owned() { return static_cast<int>(PlayerInstance::get().getAircraftNumBySid(1)); }

    /// The connection drops while the guide runs: the player confirms "ug10" and logs in again.
    void loseConnection() {
        server->dropConnections();
        runUntil("the lost connection's alert", [&] { return !all<MUIAlter>().empty(); });
        runFor(1);
        tap("uiConfirmButton");
        runUntil("the login", [&] { return isAtLogin(); });
        waitForLoginView();
        enterGame();
    }

    /// The commander's level, raised from the home page's photo, with the server refusing or not.
    void raiseCommand(bool isRefused);

    /// Back at the login scene, as after a lost connection, with the server's saved position set to this one.
    void returnToLoginAt(int position) {
        onServer([&](devserver::Context context) { devserver::Player{context}.profile().guideIndex = position; });
        server.otherwise = [](ChannelIds) { return devserver::Fault{.drop = true}; };
        runUntil("the login", [&] {
            if (const auto alerts = all<MUIAlter>(); !alerts.empty() && alerts.back()->findChild("uiConfirmButton"))
                tap(alerts.back()->child("uiConfirmButton")->getWorldBox().centre());
            return isAtLogin();
        });
        server.otherwise = {};
        waitForLoginView();
        enterGame();
    }

    static bool isOpen(std::string_view className) {
        for (int below = 0; below < WindowManager::getLength(); ++below) {
            if (WindowManager::getCurrentWindow(below)->getClassName() == className) return true;
        }
        return false;
    }

    /// Asks to skip at the pointer's tip, and while the question closes, before it answers, taps the control
    /// through the opening: the step goes on until the skip comes, and the skip leads to the tip that asks for the
    /// commander's name.
    void skipAndTapThrough(Trigger trigger) {
        const Vec2 control = pointer(trigger)->getWorldBox().centre();
        tap(BGMgr::get().getHollowMask()->floatTip()->skipButton()->getWorldBox().centre());
        runFor(1);
        tap("uiConfirmButton");
        tap(control);
        runUntil("the tip that asks for the name", [&] { return shows(Language::get(texts::guide::kAskTheName)); });
        runFor(1);
    }

    /// Past that tip the commander's window stands open with nothing of the skipped step over it.
    void expectPlainNaming() {
        tap(middle());
        runUntil("the commander's window", [&] { return isOpen("CreatePlayerWindow"); });
        runFor(2);
        EXPECT_FALSE(followed()) << "a pointer of the skipped step";
        const auto mask = BGMgr::get().getHollowMask();
        EXPECT_FALSE(mask && mask->getParent()) << "the veil over the commander's window";
        EXPECT_TRUE(findAll("guideTipBox").empty());
    }

    static int centreLevel() { return BuildingsInfoMgr::get().getBuilding(fixedBldLocation::center)->level; }
    static bool isOutsideShown() { return HomePageLink::get().getSwitchView() == HomeView::OutSide; }
};

TEST_F(BaseStepsJourney, AircraftAreOrderedFinishedAtOnceAndTheHangarClosed) {
    startAt(4);
    closeTip(texts::guide::kTipHangarIntro);
    tapBeside(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
    tapBeside(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    closeTip(texts::guide::kTipSpeedUpIntro);
    EXPECT_EQ(savedPosition(), 4);

    const int before = sid1Owned();
    server.next<protocol::SpeedRecruit>({.refusal = ReturnCode::LACK_OF_DIAMONDS});
    follow(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON);
    follow(TGR_MUI_ALTER_CONFIRM_BUTTON);
    confirmRefusal();
    EXPECT_EQ(savedPosition(), 4);

    follow(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON);
    pointer(TGR_MUI_ALTER_CONFIRM_BUTTON);
    EXPECT_EQ(all<MUIAlter>().back()->getLocalZOrder(), kPopUpOrder) << "the price question stays under the veil";
    follow(TGR_MUI_ALTER_CONFIRM_BUTTON);
    EXPECT_GT(sid1Owned(), before);
    EXPECT_EQ(savedPosition(), 5);
    EXPECT_EQ(server.count<protocol::Recruit>(), 1);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    closeTip(texts::guide::kTipCommandIntro);
}

TEST_F(BaseStepsJourney, AStartedOrderIsSpedUpAfterAReloginWithoutASecondOne) {
    startAt(4);
    closeTip(texts::guide::kTipHangarIntro);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    loseConnection();

    closeTip(texts::guide::kTipHangarIntro);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    EXPECT_TRUE(findAll("guideTipBox").empty()) << "no speed-up tip";
    follow(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON);
    follow(TGR_MUI_ALTER_CONFIRM_BUTTON);
    EXPECT_EQ(savedPosition(), 5);
    EXPECT_EQ(server.count<protocol::Recruit>(), 1);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    closeTip(texts::guide::kTipCommandIntro);
}

// An order that ends while the speed-up's tip is on show: the close is pointed at once the tip has gone, where the
// opening over the close met the tip, whose closing veiled the whole screen with no opening.
TEST_F(BaseStepsJourney, AnOrderThatEndsUnderTheSpeedUpTipLeadsToTheCloseAfterIt) {
    startAt(4);
    closeTip(texts::guide::kTipHangarIntro);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    runUntil("the speed-up tip", [&] { return !findAll("guideTipBox").empty(); });
    passTime(3600);
    EXPECT_TRUE(AircraftProduceQueueMgr::get().getQueueItems().empty());
    EXPECT_EQ(savedPosition(), 5);
    closeTip(texts::guide::kTipSpeedUpIntro);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_FALSE(isOpen("AircraftFactoryWindow"));
    closeTip(texts::guide::kTipCommandIntro);
}

// A drag that began in the opening over the speed-up key carried its row up out of the list's view, under the
// window's close; the opening followed the row there, and a tap on the close went through it and closed the hangar
// under the guide.
TEST_F(BaseStepsJourney, ARowDraggedOutOfItsListsViewOpensNothingBesideIt) {
    startAt(4);
    closeTip(texts::guide::kTipHangarIntro);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    closeTip(texts::guide::kTipSpeedUpIntro);
    const Handle<Node> speedUp = pointer(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON);
    const Handle<Node> close = BGMgr::get().getRegedObj(TGR_WINDOW_CLOSE_BUTTON);
    ASSERT_TRUE(close);
    const Vec2 start = speedUp->getWorldBox().centre();
    const Vec2 closeKey = close->getWorldBox().centre();
    press(start);
    // Up to the close's height, the finger resting there.
    for (Vec2 finger = start; speedUp->getWorldBox().centre().y < closeKey.y && finger.y < start.y + 1000;) {
        finger.y += 10;
        moveTo(finger);
    }
    runFor(0.5);
    ASSERT_GT(speedUp->getWorldBox().y, find("listView")->getWorldBox().top()) << "the row has left the list's view";
    EXPECT_FALSE(BGMgr::get().getHollowMask()->isInHole(closeKey)) << "an opening over the close";
    press(closeKey, 1);
    release(1);
    release();
    runFor(1);
    EXPECT_TRUE(isOpen("AircraftFactoryWindow"));
    follow(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON);
    follow(TGR_MUI_ALTER_CONFIRM_BUTTON);
    EXPECT_EQ(savedPosition(), 5);
}

// An order that ends by its time while its price question stands: the close is pointed at, and the question, left
// under the veil, took every tap there and was never answered.
TEST_F(BaseStepsJourney, AnOrderThatEndsUnderItsPriceQuestionLeadsToTheCloseOnceTheQuestionIsAnswered) {
    startAt(4);
    closeTip(texts::guide::kTipHangarIntro);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    closeTip(texts::guide::kTipSpeedUpIntro);
    follow(TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON);
    pointer(TGR_MUI_ALTER_CONFIRM_BUTTON);
    passTime(3600);
    EXPECT_EQ(savedPosition(), 5);
    runUntil("the pointer at the close", [&] { return pointsAt(TGR_WINDOW_CLOSE_BUTTON); });
    tap("uiCancelButton");
    runFor(1);
    EXPECT_TRUE(all<MUIAlter>().empty()) << "the price question is answered";
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_FALSE(isOpen("AircraftFactoryWindow"));
    closeTip(texts::guide::kTipCommandIntro);
}

TEST_F(BaseStepsJourney, AnOrderThatEndsAfterASkipNeitherSavesNorPoints) {
    startAt(4);
    closeTip(texts::guide::kTipHangarIntro);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    runUntil("the speed-up tip", [&] { return !findAll("guideTipBox").empty(); });
    runFor(1);
    tap("guideSkip");
    runFor(1);
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_FALSE(isOpen("AircraftFactoryWindow"));
    const int saves = server.count<protocol::SetGuideStepIndex>();

    passTime(3600);
    EXPECT_TRUE(AircraftProduceQueueMgr::get().getQueueItems().empty());
    EXPECT_EQ(server.count<protocol::SetGuideStepIndex>(), saves);
    EXPECT_FALSE(pointsAt(TGR_WINDOW_CLOSE_BUTTON));
}

TEST_F(BaseStepsJourney, ASkipAnsweredAfterTheOrderLeavesNoTipNorPointerOverTheName) {
    startAt(4);
    closeTip(texts::guide::kTipHangarIntro);
    follow(TGR_HOMEPAGE_AIRCRAFT_FACTORY_1);
    follow(TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON);
    skipAndTapThrough(TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    EXPECT_FALSE(shows(Language::get(texts::guide::kTipSpeedUpIntro))) << "the skipped step's tip";
    EXPECT_FALSE(isOpen("AircraftFactoryWindow"));
    expectPlainNaming();
}

void BaseStepsJourney::raiseCommand(bool isRefused) {
    startAt(5);
    closeTip(texts::guide::kTipCommandIntro);
    tapBeside(TGR_HOMEPAGE_PLAYER_PHOTO);
    follow(TGR_HOMEPAGE_PLAYER_PHOTO);
    follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON);
    if (isRefused) server.next<protocol::DominanceLevelUp>({.refusal = ReturnCode::OTHER});
    follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON);
    EXPECT_EQ(savedPosition(), 6);
    EXPECT_EQ(PlayerInstance::get().getDominanceLevel(), isRefused ? 0 : 1);
    if (isRefused) confirmRefusal();
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_FALSE(isOpen("PlayerInfoWindow"));
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 1);
}

TEST_F(BaseStepsJourney, TheCommandLevelRisesOnce) {
    raiseCommand(false);
}

TEST_F(BaseStepsJourney, ARefusedCommandLevelUpStillLeadsToTheClose) {
    raiseCommand(true);
}

TEST_F(BaseStepsJourney, ALevelUpThatThePageRefusesPointsAtItsButtonAgain) {
    startAt(5);
    closeTip(texts::guide::kTipCommandIntro);
    follow(TGR_HOMEPAGE_PLAYER_PHOTO);
    pointer(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON);
    // As the page does when it refuses: the tap is told, and a message comes up in place of the pop-up.
    guide::tapped(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON);
    MUIPop::message(Language::get("uc992"));
    confirmRefusal();

    follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON);
    follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON);
    EXPECT_EQ(savedPosition(), 6);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_FALSE(isOpen("PlayerInfoWindow"));
}

TEST_F(BaseStepsJourney, ALostConnectionBeforeTheLevelUpStartsTheStepAgain) {
    startAt(5);
    closeTip(texts::guide::kTipCommandIntro);
    follow(TGR_HOMEPAGE_PLAYER_PHOTO);
    pointer(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON);
    loseConnection();

    EXPECT_FALSE(isOpen("PlayerInfoWindow"));
    raiseCommandOnce();
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 1);
}

// The save of the level-up lost and the connection with it: the next login starts the step again with the level
// raised, where it pointed at the page's grey button, which takes no tap, and waited for good.
TEST_F(BaseStepsJourney, ACommandLevelWhoseSaveWasLostIsNotAskedForAgain) {
    startAt(5);
    closeTip(texts::guide::kTipCommandIntro);
    follow(TGR_HOMEPAGE_PLAYER_PHOTO);
    follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON);
    server.next<protocol::SetGuideStepIndex>({.drop = true});
    follow(TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON);
    EXPECT_EQ(savedPosition(), 5);
    loseConnection();

    closeTip(texts::guide::kTipCommandIntro);
    follow(TGR_HOMEPAGE_PLAYER_PHOTO);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_FALSE(isOpen("PlayerInfoWindow"));
    EXPECT_EQ(savedPosition(), 6);
    EXPECT_EQ(PlayerInstance::get().getDominanceLevel(), 1);
    EXPECT_EQ(server.count<protocol::DominanceLevelUp>(), 1);
}

TEST_F(BaseStepsJourney, TheCommandCentreRisesFourTimesAndCountsOnlyStarts) {
    startAt(7);
    tapBeside(TGR_HOMEPAGE_COMMAND_CENTER);
    follow(TGR_HOMEPAGE_COMMAND_CENTER);
    const int first = centreLevel();
    // The button is never blocked: a refusal comes over the veil and the pointer stays.
    server.next<protocol::Upgrade>({.refusal = ReturnCode::QUEUE_FULL});
    follow(TGR_BUILDING_LV_UP_BUTTON);
    confirmRefusal();
    EXPECT_EQ(savedPosition(), 7);
    for (int upgrade = 1; upgrade <= 4; ++upgrade) {
        SCOPED_TRACE(upgrade);
        follow(TGR_BUILDING_LV_UP_BUTTON);
        EXPECT_EQ(savedPosition(), 8);
        follow(TGR_BUILDING_LV_UP_BUTTON);
        EXPECT_EQ(centreLevel(), first + upgrade);
        // The building manager may report an ending twice.
        if (upgrade < 4) BuildingsInfoMgr::get().dispatchEvent(BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE, 0);
    }
    follow(TGR_WINDOW_CLOSE_BUTTON);
    closeTip(texts::guide::kTipOutsideIntro);
}

TEST_F(BaseStepsJourney, AnUpgradeLeftBehindByALostConnectionLeavesTheNextStepAlone) {
    startAt(7);
    follow(TGR_HOMEPAGE_COMMAND_CENTER);
    const int first = centreLevel();
    follow(TGR_BUILDING_LV_UP_BUTTON);
    EXPECT_EQ(savedPosition(), 8);
    loseConnection();

    closeTip(texts::guide::kTipOutsideIntro);
    pointer(TGR_HOMEPAGE_OUTSIDE);
    passTime(3600);
    EXPECT_EQ(centreLevel(), first + 1);
    EXPECT_TRUE(pointsAt(TGR_HOMEPAGE_OUTSIDE));
    EXPECT_EQ(savedPosition(), 8);
}

TEST_F(BaseStepsJourney, ThreePlantsAreBuiltOneARefusalLaterAndTheWayLeadsBackToTheBase) {
    startAt(8);
    closeTip(texts::guide::kTipOutsideIntro);
    tapBeside(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_HOMEPAGE_OUTSIDE);
    for (int plot = 0; plot < 3; ++plot) {
        const bool shows = plot == 0;
        EXPECT_TRUE(findAll("guideTipBox").empty()) << "on the outside area already";
        if (shows) tapBeside(TGR_OUTSIDE_BUILD_LOC_1);
        follow(after(TGR_OUTSIDE_BUILD_LOC_1, plot));
        follow(after(TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON, plot));
        if (plot == 1) {
            server.next<protocol::Construct>({.refusal = ReturnCode::QUEUE_FULL});
            follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
            confirmRefusal();
            EXPECT_EQ(savedPosition(), 9);
        }
        follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
        EXPECT_EQ(savedPosition(), 9 + plot);
    }
    EXPECT_EQ(server.count<protocol::Construct>(), 4);
    follow(TGR_OUTSIDE_HOMEPAGE);
    EXPECT_FALSE(isOutsideShown());
    // 0 while the guide ends there.
    const int saved = savedPosition();
    EXPECT_TRUE(saved == 11 || saved == 0) << saved;
}

TEST_F(BaseStepsJourney, APlantBuiltBeforeALostConnectionIsNotAskedForAgain) {
    startAt(8);
    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_OUTSIDE_BUILD_LOC_1);
    follow(TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON);
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    EXPECT_EQ(savedPosition(), 9);
    loseConnection();

    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_OUTSIDE_BUILD_LOC_2);
    follow(TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON);
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    EXPECT_EQ(savedPosition(), 10);
    EXPECT_EQ(server.count<protocol::Construct>(), 2);
}

// The save after a plant is lost: the next login starts the step again with its plant standing and goes on to the next
// plot, where the step pointed at the plant's plot, whose tap opens the building's window, and waited for good.
TEST_F(BaseStepsJourney, APlantWhoseSaveWasLostIsNotAskedForAgain) {
    startAt(8);
    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_OUTSIDE_BUILD_LOC_1);
    follow(TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON);
    server.next<protocol::SetGuideStepIndex>({.drop = true});
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    EXPECT_EQ(savedPosition(), 8);
    loseConnection();

    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_OUTSIDE_BUILD_LOC_2);
    follow(TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON);
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    EXPECT_EQ(savedPosition(), 10);
    EXPECT_EQ(server.count<protocol::Construct>(), 2);
}

// The plant's reply cannot be read, though the server built it: the step waited for the plant's window to close behind
// a veil without an opening, which took every touch for good. The player is told and logs in again, and the guide goes
// on past the plant.
TEST_F(BaseStepsJourney, APlantWhoseReplyCannotBeReadIsFoundStandingAtTheNextLogin) {
    log.expectError(fmt::format("channel={}", static_cast<int>(ChannelIds::UPGRADE)));
    startAt(8);
    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_OUTSIDE_BUILD_LOC_1);
    follow(TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON);
    server.next<protocol::Construct>({.cut = true});
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    runUntil("the word that the answer was lost", [&] { return shows(Language::get("ug14")); });
    runFor(1);
    tap("uiConfirmButton");
    runUntil("the login", [&] { return isAtLogin(); });
    waitForLoginView();
    enterGame();

    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_OUTSIDE_BUILD_LOC_2);
    EXPECT_TRUE(isOpen("ResourceWindow"));
    EXPECT_EQ(savedPosition(), 9);
    EXPECT_EQ(server.count<protocol::Construct>(), 1);
}

// The step forbids dragging the outside area while it points at a plot, but the area made anew at each visit was
// not yet known when its entry's report came: a drag that began in the opening moved the plot under the top bar,
// whose resources key then took every tap there and opened the warehouse, round and round.
TEST_F(BaseStepsJourney, APlotPointedAtStaysPutUnderADragThroughItsOpening) {
    startAt(9);
    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    const Handle<Node> plot = pointer(TGR_OUTSIDE_BUILD_LOC_2);
    const Vec2 before = plot->getWorldBox().centre();
    drag(before, {0, 300});
    runFor(1);
    EXPECT_EQ(plot->getWorldBox().centre(), before) << "the outside area stays where the step put it";
    follow(TGR_OUTSIDE_BUILD_LOC_2);
    EXPECT_TRUE(isOpen("ResourceWindow"));
}

// The plant's end, which the clock reports while the next plot is pointed at, is refused: its word came up under the
// veil, over the plot in the middle of the screen, where every tap through the opening met the word and the tap
// beside it that closes it met the veil.
TEST_F(BaseStepsJourney, ARefusalsWordOverThePlotPointedAtIsAnsweredAndThePlotFollowed) {
    startAt(8);
    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    follow(TGR_OUTSIDE_BUILD_LOC_1);
    follow(TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON);
    server.next<protocol::BuildQueueFinished>({.refusal = ReturnCode::UNKNOW_ERROR});
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    const Vec2 plot = pointer(TGR_OUTSIDE_BUILD_LOC_2)->getWorldBox().centre();
    runUntil("the refusal's word", [&] { return !all<MUIAlter>().empty(); });
    runFor(1);
    ASSERT_TRUE(all<MUIAlter>().back()->bodyBox().contains(plot)) << "the word lies over the plot";
    tap(Vec2{30, 30});
    runFor(1);
    EXPECT_TRUE(all<MUIAlter>().empty()) << "a tap beside the word closes it";
    follow(TGR_OUTSIDE_BUILD_LOC_2);
    EXPECT_TRUE(isOpen("ResourceWindow"));
    pointer(TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON);
}

// The plot's window opens after the plot's tint; a refusal's word that came up meanwhile (the clock's report of the
// last plant's end) stood above the veil when it opened, and the veil went down over the window as over one that the
// word led to: the list lay open to every tap, a row folded under the delay before the build pointer, and the pointer
// asked for a build key that was gone.
TEST_F(BaseStepsJourney, APlantWindowThatOpensUnderARefusalsWordKeepsTheVeilOverItsList) {
    startAt(9);
    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    tap(pointer(TGR_OUTSIDE_BUILD_LOC_2)->getWorldBox().centre());
    MUIPop::message(Language::get("uc992"));
    runUntil("the plant window", [&] { return isOpen("ResourceWindow"); });
    ASSERT_FALSE(all<MUIAlter>().empty()) << "the word still stands";
    pointer(TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON);
    confirmRefusal();
    tapBeside(TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON);
    follow(TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON);
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    EXPECT_EQ(savedPosition(), 10);
    EXPECT_FALSE(isOpen("ResourceWindow"));
}

TEST_F(BaseStepsJourney, ASkipFromTheOutsideAreaLeavesAPlainBase) {
    startAt(9);
    closeTip(texts::guide::kTipOutsideIntro);
    follow(TGR_HOMEPAGE_OUTSIDE);
    pointer(TGR_OUTSIDE_BUILD_LOC_2);
    tap(BGMgr::get().getHollowMask()->floatTip()->skipButton()->getWorldBox().centre());
    runFor(1);
    tap("uiConfirmButton");
    runFor(2);
    EXPECT_FALSE(isOutsideShown());
    EXPECT_FALSE(isOpen("ResourceWindow"));
    EXPECT_FALSE(pointsAt(TGR_OUTSIDE_BUILD_LOC_2));
}

/// A stranger's way from the hangar to the third plant on the starting stock, in one language and height, with a
/// picture of each tip and pointer.
class BaseStepsGallery : public BaseStepsJourney, public testing::WithParamInterface<Look> {};

TEST_P(BaseStepsGallery, TheStartingStockCarriesAStrangerThroughAndEveryTipFits) {
    album = PrintToString(GetParam());
    device.locale = GetParam().locale;
    startAt(4, GetParam().screen());
    produceAircraft();
    raiseCommandOnce();
    returnToLoginAt(7);
    raiseCentre();
    buildPlants();
}

INSTANTIATE_TEST_SUITE_P(Languages, BaseStepsGallery, testing::ValuesIn(kEveryLook), lookName);

/// The Command Center's pointer on each screen that the game runs at, the real window's among them, with the base
/// come to rest a little off where the step brings it, as earlier steps may leave it.
class CentreTipOnEachScreen : public BaseStepsJourney, public testing::WithParamInterface<PixelSize> {
protected:
    /// The tip, bubble and skip button, stands at least this far off every key and every label of the home page's bars.
    static constexpr double kMargin = 5;
    /// Where the step brings the base, it leaves room for the tip beside its arrow or beyond its end; a base left far
    /// off that may crowd every place near the arrow.
    static constexpr double kNearItsArrow = 60;

    void expectClearOfTheBars(std::string_view what) const {
        const auto mask = BGMgr::get().getHollowMask();
        const auto tip = mask->floatTip();
        const auto control = followed();
        ASSERT_TRUE(tip && control) << what;
        std::vector<std::pair<std::string, Rect>> marks;
        for (const auto& key : keys()) {
            if (isWithin(key.get(), mask.get()) || isWithin(key.get(), control.get()) ||
                isWithin(control.get(), key.get()))
                continue;
            marks.emplace_back(fmt::format("the key {}", key->getName()), faceOf(*key));
        }
        const auto bars = all<HomePageTopBar>();
        const auto bottom = all<HomePageBottomBar>();
        for (const auto& line : all<Label>()) {
            const auto isOn = [&](const auto& bar) { return isWithin(line.get(), bar.get()); };
            if (!line->getString().empty() && (std::ranges::any_of(bars, isOn) || std::ranges::any_of(bottom, isOn)))
                marks.emplace_back(line->getString(), line->getWorldBox());
        }
        const std::pair<const char*, Rect> parts[]{{"the tip", tip->getWorldBox()},
                                                   {"its skip", tip->child("guideSkip")->getWorldBox()}};
        for (const auto& [part, box] : parts) {
            for (const auto& [mark, at] : marks) {
                const double across = std::max({0.0, at.x - box.right(), box.x - at.right()});
                const double along = std::max({0.0, at.y - box.top(), box.y - at.top()});
                EXPECT_GE(std::max(across, along), kMargin)
                    << what << ": " << part << " (" << box.x << " to " << box.right() << " by " << box.y << " to "
                    << box.top() << ") stands " << std::max(across, along) << " off " << mark << " (" << at.x << " to "
                    << at.right() << " by " << at.y << " to " << at.top() << ")";
            }
        }
    }
};

TEST_P(CentreTipOnEachScreen, TheTipKeepsClearOfTheBarsKeysAndLabelsWhereverTheBaseRests) {
    startAt(7, GetParam());
    pointer(TGR_HOMEPAGE_COMMAND_CENTER);
    const auto base = all<HomePageBase>();
    ASSERT_EQ(base.size(), 1U);
    const std::string screen = fmt::format("{}x{}", GetParam().width, GetParam().height);
    for (const Vec2 shift :
         {Vec2{0, 0}, Vec2{0, 10}, Vec2{0, -10}, Vec2{0, 25}, Vec2{0, -25}, Vec2{25, 0}, Vec2{-25, 0}}) {
        const std::string what = fmt::format("{} moved {:.0f},{:.0f}", screen, shift.x, shift.y);
        base.front()->excutMove(shift);
        runFor(1);
        pointer(TGR_HOMEPAGE_COMMAND_CENTER);
        screenshot(fmt::format("guide/steps/centre_moved/{}_{:.0f}_{:.0f}", screen, shift.x, shift.y));
        expectClearOfTheBars(what);
        if (shift == Vec2{}) tip::expectTipByItsArrow(what, kNearItsArrow);
        tip::expectTipInFromTheSides(what);
        expectTipOffButtons(what);
        expectSkipOffTexts(what);
        expectPointerOffNames(what);
        base.front()->excutMove(-shift);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CentreTipOnEachScreen,
                         testing::Values(kShortScreen, kTallScreen, PixelSize{448, 672}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace morvask::test
