/*
 * Drains SDL's queue once per pass of the frame loop and hands each event on in the engine's
 * terms. Pointer events go to the touch dispatcher in design coordinates; what `handlePointer`
 * declines goes to `handleOther`, which serves keys, text and changes of the application's state.
 * Once the queue is empty, `followFocus` tells the display where the focused field now lies, which
 * also tracks a field that moves without any event.
 */
#include "engine/host/event_pump.h"

#include <SDL.h>

#include "base/log.h"
#include "engine/host/display.h"
#include "engine/scene/director.h"

namespace morvask {

namespace {

// Finger ids are masked to be non-negative, so the mouse cannot be mistaken for one.
constexpr int kMouseId = -1;

/// From fractions of the window, counted from its top left.
Vec2 toDesign(double x, double y) {
    // The window counts y downwards and the design upwards: with 640 by 960 visible, (0.5, 0.25)
    // becomes (320, 720).
    return {x * visibleSize().width, (1 - y) * visibleSize().height};
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Return;
        default: return std::nullopt;
    }
}

// Handles only editing keys and paste; typed characters arrive apart, as SDL_TEXTINPUT.
void edit(TextTarget& field, const SDL_Keysym& key) {
    if (const auto editKey = editKeyOf(key.sym)) {
        field.editKey(*editKey);
    } else if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) {
        const std::unique_ptr<char, void (*)(void*)> pasted{SDL_GetClipboardText(), SDL_free};
        if (pasted) field.insertText(pasted.get());
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    Keyboard& keyboard = Director::get().keyboard();
    const bool down = event.type == SDL_KEYDOWN;
    // Stands before the repeat check, so a held Backspace goes on deleting while the game hears of
    // one press only.
    if (down && keyboard.focused()) edit(*keyboard.focused(), event.keysym);
    if (event.repeat) return;
    const bool isBack = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    keyboard.keyChanged(isBack ? KeyCode::Back : KeyCode::Other, down);
}

}  // namespace

bool EventPump::pump() {
    bool goesOn = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The rest of the queue is still delivered before the false is returned.
        if (event.type == SDL_QUIT) goesOn = false;
        guarded([&] {
            if (!handlePointer(event)) handleOther(event);
        });
    }
    followFocus();
    return goesOn;
}

Vec2 EventPump::fromWindow(int x, int y) const {
    const PixelSize window = display_.windowSize();
    return toDesign(static_cast<double>(x) / window.width, static_cast<double>(y) / window.height);
}

bool EventPump::handlePointer(const SDL_Event& event) {
    TouchDispatcher& touches = Director::get().touches();
    // SDL's ids have 64 bits; the low 31 are kept, so 0x100000005 becomes 5.
    const auto fingerId = [&event] { return static_cast<int>(event.tfinger.fingerId & 0x7fffffff); };
    const auto fingerPoint = [&event] { return toDesign(event.tfinger.x, event.tfinger.y); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Remembered for the wheel, which is delivered at the last known pointer place. Other
            // buttons update it too, though only the left one presses.
            pointer_ = fromWindow(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) touches.press(kMouseId, pointer_);
            break;
        case SDL_MOUSEBUTTONUP:
            pointer_ = fromWindow(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) touches.release(kMouseId, pointer_);
            break;
        case SDL_MOUSEMOTION:
            pointer_ = fromWindow(event.motion.x, event.motion.y);
            // Sent with no button down as well; the dispatcher ignores moves of an id that is not
            // pressed.
            touches.move(kMouseId, pointer_);
            break;
        case SDL_MOUSEWHEEL: touches.turnWheel(pointer_, event.wheel.y); break;
        case SDL_FINGERDOWN: touches.press(fingerId(), fingerPoint()); break;
        case SDL_FINGERMOTION: touches.move(fingerId(), fingerPoint()); break;
        case SDL_FINGERUP: touches.release(fingerId(), fingerPoint()); break;
        default: return false;
    }
    return true;
}

void EventPump::handleOther(const SDL_Event& event) {
    TextTarget* field = Director::get().keyboard().focused();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (field) field->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (field) field->compose(event.edit.text);
            break;
        case SDL_APP_WILLENTERBACKGROUND: setInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setInBackground(false); break;
        case SDL_APP_LOWMEMORY: callbacks_.onLowMemory(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setInBackground(false);
            // The release may go to another window, so touches end here, though the game stays in
            // the foreground.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Director::get().touches().cancelAll();
            break;
        default: break;
    }
}

void EventPump::setInBackground(bool inBackground) {
    // Minimizing and the application events can both report one change; the callbacks run once for
    // it.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    Director::get().touches().cancelAll();
    inBackground ? callbacks_.onBackground() : callbacks_.onForeground();
}

void EventPump::followFocus() {
    const TextTarget* field = Director::get().keyboard().focused();
    if (!field) return display_.setTextInputArea(std::nullopt);
    const PixelSize window = display_.windowSize();
    // The inverse of `toDesign`, in window units: for a 320 by 480 window showing 640 by 960, a is
    // 0.5, d is -0.5 and ty is 480, so design y 960 lands at 0, the top.
    const Transform toWindow{.a = window.width / visibleSize().width,
                             .d = -window.height / visibleSize().height,
                             .ty = static_cast<double>(window.height)};
    display_.setTextInputArea(toWindow.bounds(field->focusArea()));
}

}  // namespace morvask
