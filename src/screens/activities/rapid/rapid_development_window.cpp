/*
 * Builds a window with the secretary's note on top and a list of three shortcuts below it. Each
 * row carries a tag from 1 to 3 that picks both its text and the screen its button opens. The
 * window listens to the activity it was given and closes once that is no longer open. It holds the
 * activity by reference, so the activity must outlive the window.
 */
#include "screens/activities/rapid/rapid_development_window.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "rules/buildings/locations.h"
#include "screens/activities/activities_texts.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/common/secretary_generator.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kTopPanel{620, 200};
constexpr double kTopGap = 6;
constexpr double kBustScale = 0.5;
constexpr Size kBubbleLeast{404, 99};
constexpr double kBubbleLeft = 200;
constexpr double kTextInset = 20;
constexpr double kTextMostWidth = 380;
constexpr Size kRowText{420, 120};

}  // namespace

// The tag counts from 1 and the text table from 0, so tag 3 reads kTexts[2]. A fourth shortcut
// needs a fourth text here and a case of its own in go(), where the default would otherwise send
// it to research.
void RapidDevelopmentItem::init() {
    setName("shortcut" + std::to_string(tag_));
    const auto back = add<Sprite>("showBottom.png");
    REL::toParent(H::Center, V::Middle, back);
    static constexpr const char* kTexts[] = {texts::activities::kRapidBuild, texts::activities::kRapidProduce,
                                             texts::activities::kRapidResearch};
    const auto text =
        add<XMLLabel>(Language::get(kTexts[tag_ - 1]), CssStyles::default22, kRowText, H::Left, V::Middle);
    REL::toParent(H::Left, V::Middle, text, 24);
    const auto button =
        add<Button>(Language::get(texts::activities::kRapidGo), "button_blue_normal.png", "button_blue_normal.png");
    button->setTextShadow();
    button->setName("go");
    REL::toParent(H::Right, V::Middle, button, 20);
    button->onClick(this, &RapidDevelopmentItem::go);
}

void RapidDevelopmentItem::go() {
    // The factory and the building windows stand in for a building that is not there yet.
    switch (tag_) {
        case 1: return open(routes::Warehouse{.tab = routes::Warehouse::kBuildingsTab});
        case 2:
            return open(routes::AircraftFactory{.location = fixedBldLocation::planeOne,
                                                .tab = routes::AircraftFactory::kProductionTab});
        default:
            return open(routes::Building{.location = fixedBldLocation::study,
                                         .sid = BuildingKind::ResearchCentre,
                                         .tab = routes::Building::kWorkTab});
    }
}

void RapidDevelopmentWindow::init() {
    setWindowTitle(Language::get(texts::activities::kRapidTitle));
    const Size area = uiContainer()->getContentSize();
    const auto top = add<ImageView>("viewBack.png", Stretch::Nine);
    top->setContentSize(kTopPanel);
    REL::toParent(H::Center, V::Top, top, 0, kTopGap);
    // The bust may come back empty, and the panel then stands without it. With the anchor at the
    // lower left corner, the scaled bust keeps that corner at 4, 4.
    if (const auto bust = SecretaryGenerator::getBust("susy_clothing_1")) {
        bust->setScale(kBustScale);
        bust->setAnchorPoint({0, 0});
        bust->setPosition({4, 4});
        top->addChild(bust);
    }
    const auto text = XMLLabel::fitted(Language::get(texts::activities::kRapidNote), CssStyles::default20);
    // The width is fixed and the height left to follow the wrapped text. updateView has to run
    // before the size is read, because the bubble is measured from it.
    text->setContentSize({kTextMostWidth, 0});
    text->setAutoSizeLabel(AutoSize::Height);
    text->updateView();
    const Size textSize = text->getContentSize();
    const auto bubble = top->add<ImageView>("chatBack2.png", Stretch::Nine);
    // The bubble grows with the text but never falls below its least size. A text of 380 by 80
    // gives 410 by 99, since 80 + 10 is under 99; one 120 high gives 130.
    bubble->setContentSize(
        {std::max(kBubbleLeast.width, textSize.width + 30), std::max(kBubbleLeast.height, textSize.height + 10)});
    // The bubble's position is its centre, so half its width is added to keep the left edge at 200
    // however wide it gets.
    bubble->setPosition({kBubbleLeft + bubble->getWidth() / 2, kTopPanel.height / 2});
    bubble->addChild(text);
    text->setPosition({kTextInset, (bubble->getHeight() - textSize.height) / 2});

    const auto bottom = add<ImageView>("viewBack.png", Stretch::Nine);
    // One gap lies above the top panel and one between the two panels; the lower panel rests on
    // the bottom edge. An area 800 high leaves it 588.
    const double bottomHeight = area.height - kTopPanel.height - 2 * kTopGap;
    bottom->setContentSize({kTopPanel.width, bottomHeight});
    REL::toParent(H::Center, V::Bottom, bottom);
    const auto list = bottom->add<ListView>(Size{RapidDevelopmentItem::kSize.width, bottomHeight - 12});
    list->setName("shortcuts");
    list->setBounceEnabled(true);
    REL::toParent(H::Center, V::Middle, list);
    for (int tag = 1; tag <= 3; ++tag) list->add<RapidDevelopmentItem>(tag);

    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &RapidDevelopmentWindow::closeSelf);
}

// The refresh event by itself doesn't mean the end: the window stays while the open value still
// holds.
void RapidDevelopmentWindow::closeSelf() {
    if (!info_.getOpenValue()) close();
}

}  // namespace morvask
