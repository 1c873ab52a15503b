/*
 * Translates SDL events into the game's window inputs, appended in the order in which they arrive.
 * addInputOf picks a helper by event type: mouse and finger events meet in addPointer, which
 * merges runs of moves, keys are looked up by keyCodeOf, and whatever is left goes to noticeOf.
 * Events that have no meaning here add nothing. No state is kept between calls except the list
 * itself, whose last entry decides whether a move is merged.
 */
#include "runtime/sdl/SdlInput.h"

#include <SDL.h>

namespace vavar {
namespace {

using Inputs = std::vector<WindowInput>;

// Finger ids start one above this, so a finger is never taken for the mouse.
constexpr int MOUSE_ID = 0;

// Holds the keys that keyCodeOf cannot compute from a range. Left and right modifiers share one
// code, as do the two enter keys.
constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[]{
    {SDLK_BACKSPACE, KeyCode::BACKSPACE},
    {SDLK_TAB, KeyCode::TAB},
    {SDLK_RETURN, KeyCode::ENTER},
    {SDLK_KP_ENTER, KeyCode::ENTER},
    {SDLK_LSHIFT, KeyCode::SHIFT},
    {SDLK_RSHIFT, KeyCode::SHIFT},
    {SDLK_LCTRL, KeyCode::CONTROL},
    {SDLK_RCTRL, KeyCode::CONTROL},
    {SDLK_LALT, KeyCode::ALT},
    {SDLK_RALT, KeyCode::ALT},
    {SDLK_ESCAPE, KeyCode::ESCAPE},
    {SDLK_SPACE, KeyCode::SPACE},
    {SDLK_PAGEUP, KeyCode::PAGE_UP},
    {SDLK_PAGEDOWN, KeyCode::PAGE_DOWN},
    {SDLK_END, KeyCode::END},
    {SDLK_HOME, KeyCode::HOME},
    {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_UP, KeyCode::UP},
    {SDLK_RIGHT, KeyCode::RIGHT},
    {SDLK_DOWN, KeyCode::DOWN},
    {SDLK_DELETE, KeyCode::DELETE},
    {SDLK_BACKQUOTE, KeyCode::BACKQUOTE},
    {SDLK_AC_BACK, KeyCode::BACK},
};

// SDL names letter keys by their lower-case character, so SDLK_c becomes 'C', while digits already
// equal their character codes. F5 becomes F1 + 4, which relies on the function key codes being
// consecutive. An unknown key gives an empty result, and addKey then drops it.
std::optional<int> keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + key - SDLK_a;
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return key;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return KeyCode::F1 + key - SDLK_F1;
    }
    const auto* named = std::ranges::find(NAMED_KEYS, key, &std::pair<SDL_Keycode, int>::first);
    return named == std::end(NAMED_KEYS) ? std::nullopt : std::optional(named->second);
}

Point pointAt(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

void addPointer(const PointerInput& pointer, Inputs& inputs) {
    auto* last = inputs.empty() ? nullptr : std::get_if<PointerInput>(&inputs.back());
    const bool isMove = pointer.phase == TouchPhase::moved || pointer.phase == TouchPhase::hover;
    // Only the newest entry is compared, so the order among different inputs is kept. Hovers at
    // (1, 1) and (5, 5) become one at (5, 5), but moves of two fingers that alternate all stay.
    // Presses and releases are never merged.
    if (isMove && last && last->id == pointer.id && last->phase == pointer.phase) {
        *last = pointer;
    } else {
        inputs.emplace_back(pointer);
    }
}

void addMouseMove(const SDL_MouseMotionEvent& motion, Inputs& inputs) {
    // The state holds the buttons that are down during the motion. A drag with only another button
    // is a hover, in line with addMouseButton, which ignores those buttons.
    const TouchPhase phase = motion.state & SDL_BUTTON_LMASK ? TouchPhase::moved : TouchPhase::hover;
    addPointer({MOUSE_ID, phase, pointAt(motion.x, motion.y)}, inputs);
}

void addMouseButton(const SDL_MouseButtonEvent& button, Inputs& inputs) {
    if (button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Point position = pointAt(button.x, button.y);
    if (button.state == SDL_PRESSED) {
        addPointer({MOUSE_ID, TouchPhase::began, position}, inputs);
    } else {
        // Unlike a lifted finger, the mouse is still over the window after a release, so a hover
        // at the same place follows the end of the touch.
        addPointer({MOUSE_ID, TouchPhase::ended, position}, inputs);
        addPointer({MOUSE_ID, TouchPhase::hover, position}, inputs);
    }
}

void addFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase, Size window, Inputs& inputs) {
    // Fingers on a touch pad move the mouse instead.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL's finger id has 64 bits. The mask keeps 28 of them, so that the sum fits in an int
        // and stays positive; finger 0 gets id 1.
        const int id = MOUSE_ID + 1 + static_cast<int>(finger.fingerId & 0xFFFFFFF);
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
        addPointer({id, phase, {finger.x * window.width, finger.y * window.height}}, inputs);
    }
}

void addKey(const SDL_KeyboardEvent& key, Inputs& inputs) {
    if (const std::optional<int> code = keyCodeOf(key.keysym.sym)) {
        // Each mask covers the left and the right key, so one matching bit is enough.
        const auto held = [&](int modifier) { return (key.keysym.mod & modifier) != 0; };
        // Repeats of a held key are not filtered out and arrive as further key-down events.
        inputs.emplace_back(KeyboardEvent(key.state == SDL_PRESSED ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                                          *code, {held(KMOD_CTRL), held(KMOD_SHIFT), held(KMOD_ALT)}));
    }
}

std::optional<WindowNotice> noticeOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return WindowNotice::closeRequested;
    case SDL_APP_WILLENTERBACKGROUND:
        return WindowNotice::hidden;
    case SDL_APP_DIDENTERFOREGROUND:
        return WindowNotice::shown;
    case SDL_WINDOWEVENT:
        // Window events carry a second type of their own, which the switch below sorts out.
        break;
    default:
        return std::nullopt;
    }

    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display can have another pixel density, even if the window's size stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return WindowNotice::resized;
    case SDL_WINDOWEVENT_LEAVE:
        return WindowNotice::pointerLeft;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return WindowNotice::hidden;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    // One change can bring several of these events, such as restored and then focus gained, so the
    // same notice may be added more than once.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowNotice::shown;
    default:
        return std::nullopt;
    }
}

} // namespace

void addInputOf(const SDL_Event& event, Size window, Inputs& inputs) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return addMouseMove(event.motion, inputs);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return addMouseButton(event.button, inputs);
    case SDL_FINGERDOWN:
        return addFinger(event.tfinger, TouchPhase::began, window, inputs);
    case SDL_FINGERMOTION:
        return addFinger(event.tfinger, TouchPhase::moved, window, inputs);
    case SDL_FINGERUP:
        return addFinger(event.tfinger, TouchPhase::ended, window, inputs);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return addKey(event.key, inputs);
    case SDL_TEXTINPUT:
        // Typed text comes in addition to the key events of the same stroke, which carry key codes
        // rather than characters.
        inputs.emplace_back(TextInputEvent(event.text.text));
        return;
    case SDL_MOUSEWHEEL:
        // preciseY keeps the fractions of a step that smooth wheels and touch pads report.
        inputs.emplace_back(WheelEvent(pointAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY));
        return;
    default:
        if (const std::optional<WindowNotice> notice = noticeOf(event)) {
            inputs.emplace_back(*notice);
        }
    }
}

} // namespace vavar
