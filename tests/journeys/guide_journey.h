#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

#include "devserver/player/player.h"
#include "engine/nodes/label.h"
#include "guide_pointer_rest.h"
#include "home_journey.h"
#include "protocol/guide/guide_messages.h"
#include "screens/common/guide/bg_mgr.h"
#include "services/language.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {

/// A new commander led by the beginners' guide over the whole client.
class GuideJourney : public HomeJourney {
protected:
    /// A new guest whose guide begins at that step.
    void playFromStep(int step, PixelSize screen = kShortScreen) {
        server.newPlayersMeetTheGuide(step);
        play(screen);
    }

    /// Where the next login would resume.
    int savedStep() {
        sync();
        int step = -1;
        onServer([&](devserver::Context player) { step = devserver::Player{player}.profile().guideIndex; });
        return step;
    }

    /// Waits for the adviser's word, checks it and taps it away.
    void closeTip(std::string_view key) {
        runUntil(fmt::format("the tip {}", key), [this] { return !findAll("guideTipBox").empty(); });
        runFor(0.5);
        EXPECT_TRUE(shows(Language::get(key))) << key;
        tap(Vec2{320, 300});
        runFor(0.5);
    }

    Handle<Node> pointed(guide::Trigger trigger) { return BGMgr::get().getRegedObj(trigger); }

    /// Waits for the arrow over the control, then taps the middle of the control, as the opening lets through.
    void tapPointed(guide::Trigger trigger) {
        runUntil(fmt::format("the pointer at {}", trigger.id), [&] {
            const auto mask = BGMgr::get().getHollowMask();
            return mask && mask->getParent() && pointed(trigger) && mask->followed() == pointed(trigger) &&
                   !findAll("guideArrow").empty();
        });
        runFor(0.5);
        tap(pointed(trigger)->getWorldBox().centre());
        runFor(0.5);
    }

    /// The connection drops: the guide asks to log in again, and the player does.
    void loseConnectionAndLogInAgain() {
        server->dropConnections();
        runUntil("the alert of the lost connection", [this] { return !all<MUIAlter>().empty(); });
        runFor(0.5);
        tap("uiConfirmButton");
        runUntil("the login", [this] { return isAtLogin(); });
        waitForLoginView();
        enterGame();
    }

    bool isRunning() const { return guide::isRunning(); }

    /// The veil while it is on the scene.
    static GuideHollowMask* mask() {
        const auto shown = BGMgr::get().getHollowMask();
        return shown && shown->getParent() ? shown.get() : nullptr;
    }
    /// The one opening of the veil, while it has one.
    static std::optional<HollowMask::Polygon> hole() {
        const GuideHollowMask* shown = mask();
        if (!shown || shown->getHollowAreas().size() != 1) return std::nullopt;
        return shown->getHollowAreas().front();
    }
    /// The middle of the opening, where a finger goes for the pointed control.
    static std::optional<Vec2> holeMiddle() {
        const auto opening = hole();
        if (!opening || opening->empty()) return std::nullopt;
        Vec2 sum;
        for (const Vec2 point : *opening) sum = sum + point;
        return sum / static_cast<double>(opening->size());
    }
    static bool isInHole(Vec2 point) {
        const auto opening = hole();
        if (!opening) return false;
        bool inside = false;
        for (std::size_t i = 0, j = opening->size() - 1; i < opening->size(); j = i++) {
            const Vec2 a = (*opening)[i];
            const Vec2 b = (*opening)[j];
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    }

    /// Waits until the veil's opening follows the control and the arrow has come to it, placed once.
    void awaitPointer(const std::function<Handle<Node>()>& control, std::string_view what) {
        runUntil(fmt::format("the pointer at {}", what), [&] {
            const GuideHollowMask* shown = mask();
            const Handle<Node> pointedAt = control();
            return shown && pointedAt && shown->followed() == pointedAt && holeMiddle() && shown->arrow() &&
                   shown->arrow()->isVisible();
        });
        expectPointerPlacedAtRest(*this, what);
    }

    /// The finger stands on the control: the opening lies on the control as it is shown, and the arrow touches its box
    /// from the side with more room, bobbing no farther than its swing.
    void expectFingerOn(const Handle<Node>& control, std::string_view what) {
        ASSERT_TRUE(control && holeMiddle()) << what;
        constexpr double kSlack = 2;
        // An arrow offset may stand the arrow's point a little off a small control's edge.
        constexpr double kSwing = 20 + 8;
        const Rect box = control->getWorldBox();
        const Vec2 middle = *holeMiddle();
        EXPECT_TRUE(middle.x >= box.x - kSlack && middle.x <= box.right() + kSlack && middle.y >= box.y - kSlack &&
                    middle.y <= box.top() + kSlack)
            << what << ": the opening's middle (" << middle.x << ", " << middle.y << ") is off the control's box ("
            << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ")";
        const auto arrow = mask()->arrow();
        const Vec2 tip = mask()->convertToWorldSpace(arrow->getPosition());
        // On the base the arrow stands off past a building's own name, where the name reaches beyond its picture.
        const Rect reach = withOwnCaptions(*control);
        // An arrow beside the control, pointing across at it, bobs sideways.
        const bool across = std::abs(std::remainder(arrow->getRotation(), 180)) > 45;
        const double swingX = across ? kSwing : kSlack;
        const double swingY = across ? kSlack : kSwing;
        EXPECT_TRUE(tip.x >= reach.x - swingX && tip.x <= reach.right() + swingX && tip.y >= reach.y - swingY &&
                    tip.y <= reach.top() + swingY)
            << what << ": the arrow at (" << tip.x << ", " << tip.y << ") misses the control's box (" << reach.x << ", "
            << reach.y << ", " << reach.width << " x " << reach.height << ")";
        const bool pointsDown = arrow->getRotation() == 0;
        if (across) {
            const bool fromLeft = std::remainder(arrow->getRotation(), 360) < 0;
            EXPECT_TRUE(fromLeft ? tip.x <= box.centre().x : tip.x >= box.centre().x)
                << what << ": the arrow stands on the wrong side";
        } else {
            EXPECT_TRUE(pointsDown ? tip.y >= box.centre().y : tip.y <= box.centre().y)
                << what << ": the arrow stands on the wrong side";
        }
    }

    /// The control's box together with the lines of text it shows, such as a building's name over its picture.
    static Rect withOwnCaptions(const Node& control) {
        Rect box = control.getWorldBox();
        const std::function<void(const Node&)> take = [&](const Node& node) {
            if (!node.isVisible() || node.getOpacity() == 0) return;
            if (const auto* line = dynamic_cast<const Label*>(&node); line && !line->getString().empty()) {
                const Rect text = line->getWorldBox();
                const double right = std::max(box.right(), text.right());
                const double top = std::max(box.top(), text.top());
                box.x = std::min(box.x, text.x);
                box.y = std::min(box.y, text.y);
                box.width = right - box.x;
                box.height = top - box.y;
            }
            for (const NodePtr& child : node.getChildren()) take(*child);
        };
        take(control);
        return box;
    }

    /// A control that a finger could press beside the opening: another of the same window or bar, else any.
    Handle<Node> besideTheHole(const Handle<Node>& control) const {
        const auto isWithin = [](const Node* node, const Node* ancestor) {
            for (; node; node = node->getParent()) {
                if (node == ancestor) return true;
            }
            return false;
        };
        const Node* veil = mask();
        Handle<Node> anyOther;
        for (const auto& widget : all<Widget>() | std::views::reverse) {
            if (!widget->isTouchEnabled() || !widget->isEnabled()) continue;
            if (isWithin(widget.get(), veil) || isWithin(widget.get(), control.get()) ||
                isWithin(control.get(), widget.get())) {
                continue;
            }
            const Rect box = widget->getWorldBox();
            if (box.width < 8 || box.height < 8 || box.width > 500) continue;
            const Vec2 centre = box.centre();
            if (isInHole(centre) || !isShownAt(widget, centre)) continue;
            if (control->getParent() && isWithin(widget.get(), control->getParent()->getParent())) return widget;
            if (!anyOther) anyOther = widget;
        }
        return anyOther;
    }

    /// The pop-ups on show but the toasts, which also come by themselves, as a building's end brings its own.
    std::size_t popUpsShown() const {
        return static_cast<std::size_t>(std::ranges::count_if(all<AbstractAlter>(), [](const auto& alter) {
            return dynamic_cast<const MUIAlter_singleLine*>(alter.get()) == nullptr;
        }));
    }

    /// Taps beside the opening, on another control if one is shown: the veil takes the tap, and nothing changes, no
    /// window or pop-up opens or closes and nothing is saved.
    void expectVeilHolds(const Handle<Node>& control, std::string_view what) {
        const Handle<Node> other = besideTheHole(control);
        const Size screen = visibleSize();
        const Vec2 middle = *holeMiddle();
        const Vec2 point = other ? other->getWorldBox().centre()
                                 : Vec2{middle.x < screen.width / 2 ? screen.width - 30 : 30,
                                        middle.y < screen.height / 2 ? screen.height - 30 : 30};
        ASSERT_FALSE(isInHole(point)) << what;
        const auto top = WindowManager::getCurrentWindow();
        const int windows = WindowManager::getLength();
        const int saves = server.count<protocol::SetGuideStepIndex>();
        const std::size_t popUps = popUpsShown();
        const std::size_t logged = log.lines().size();
        tap(point);
        runFor(0.5);
        const std::string where =
            other ? fmt::format("a tap on {} beside {}", other->getName(), what) : fmt::format("a tap beside {}", what);
        // A tap that reached a key, a tab or a row of the window would change none of what follows by itself.
        const auto said = log.lines() | std::views::drop(logged);
        EXPECT_TRUE(std::ranges::any_of(
            said, [](const std::string& line) { return line.find("the veil takes a touch") != std::string::npos; }))
            << where << " did not meet the veil";
        EXPECT_EQ(popUpsShown(), popUps) << where << " opened or closed a pop-up";
        EXPECT_EQ(WindowManager::getLength(), windows) << where;
        EXPECT_EQ(WindowManager::getCurrentWindow(), top) << where;
        EXPECT_TRUE(mask() && mask()->followed() == control) << where << " moved the guide on";
        EXPECT_EQ(server.count<protocol::SetGuideStepIndex>(), saves) << where;
    }

    /// Taps the middle of the veil's opening, where the pointed control lies, once no request that the last tap sent
    /// masks the input any more.
    void tapTheHole() {
        runUntil("the input to be free", [this] { return all<CommunicationWaitingMask>().empty(); });
        tap(*holeMiddle());
        runFor(0.5);
    }
};

}  // namespace morvask::test
