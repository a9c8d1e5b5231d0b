/*
 * Runs the bar's two coordinate fields, its position label and its buttons. Each field is capped
 * while the player types and brought into 1 to kWorldSize when editing ends; search then reads
 * both and asks HomePageLink to move the map. locate takes the same path after filling in the home
 * city. The label is separate from the fields: setCurrentPos changes it and leaves the typed
 * numbers alone.
 */
#include "screens/world/world_map_top_bar.h"

#include <charconv>

#include "engine/scene/rel.h"
#include "screens/world/bookmarks/home_page_world_collection_view.h"
#include "screens/world/world_places.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/layout_file.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

/// A field takes only digits. Nothing for an empty one; a number too large to hold is the largest there is.
std::optional<int> numberIn(const EditBox& input) {
    const std::string text = input.getText();
    // A value out of range leaves number untouched, so starting at the maximum makes 99999999999
    // read as 2147483647 with a 32-bit int.
    int number = std::numeric_limits<int>::max();
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::invalid_argument) return {};
    return number;
}

void capWhileTyping(EditBox& input) {
    // An empty optional compares below any number, so a field just cleared stays empty and can be
    // typed into again.
    if (numberIn(input) > kWorldSize) input.setText(std::to_string(kWorldSize));
}

void keepInWorld(EditBox& input) {
    // An empty field counts as 0 and is raised to 1, the lowest coordinate; a number above
    // kWorldSize drops to it.
    input.setText(std::to_string(std::clamp(numberIn(input).value_or(0), 1, kWorldSize)));
}

}  // namespace

void WorldMapTopBar::init() {
    setContentSize(addChild(loadLayout(UIJsonMgr::homePageTopWorldBar))->getContentSize());
    uiCurrentPos_ = child<XMLLabel>("uiCurrentPos");
    inputX_ = addInput("uiPosXInput");
    inputY_ = addInput("uiPosYInput");
    // Both calls write to the label and fields bound above, so they have to follow them.
    showHomeInInputs();
    setCurrentPos(1, 1);

    const auto location = child<Button>("uiLocationBtn");
    // locate plays a sound of its own, so the button's touch sound is turned off.
    location->behaviour().touchBeganSound = SoundRes::NONE;
    location->onClick(this, &WorldMapTopBar::locate);
    child<Button>("uiCollectionBtn")->onClick(this, [] { WindowManager::open<HomePageWorldCollectionView>(); });
    child<Button>("uiSmallMapBtn")->onClick(this, [] { HomePageLink::get().switchSmallMap(); });
    child<Button>("uiSearchBtn")->onClick(this, &WorldMapTopBar::search);
}

Handle<EditBox> WorldMapTopBar::addInput(std::string_view placeholder) {
    const Handle<Node> place = child(placeholder);
    const auto input = place->add<InputBox>(place->getContentSize());
    REL::toParent(H::Center, V::Middle, input);
    input->setInputMode(InputMode::Numeric);
    listen(*input, EditBox::BEGAN, [] { AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON); });
    listen(*input, EditBox::CHANGED, capWhileTyping);
    listen(*input, EditBox::ENDED, keepInWorld);
    return input;
}

void WorldMapTopBar::setCurrentPos(int x, int y) {
    uiCurrentPos_->setString(Language::get(texts::world::kCoordinatesXY, x, y));
}

void WorldMapTopBar::showHomeInInputs() {
    inputX_->setText(std::to_string(world::homeCell().x));
    inputY_->setText(std::to_string(world::homeCell().y));
}

void WorldMapTopBar::locate() {
    AudioManager::get().playEffect(SoundRes::WORLD_LOCATION);
    showHomeInInputs();
    search();
}

void WorldMapTopBar::search() {
    const std::optional<int> x = numberIn(*inputX_);
    const std::optional<int> y = numberIn(*inputY_);
    // With either field empty the map stays where it is.
    if (x && y) HomePageLink::get().gotoWorldPosition(*x, *y);
}

}  // namespace morvask
