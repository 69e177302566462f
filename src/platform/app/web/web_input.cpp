/*
 * Browser touch, mouse and key events become one stream of pointer, steering and back events for
 * the recorder. The static callbacks recover the object from their user data and hand over to
 * `touch`, `mouse` and `key`; both pointer kinds then meet in `pointer`, which converts the
 * position and picks the receiver. Steering keys only set flags, which `frame` reads once per
 * frame. While a viewer is set, back and pointer releases go to it and the recorder gets no
 * pointer events.
 */
#include "platform/app/web/web_input.h"

#include <string_view>

namespace platform::web {
namespace {

constexpr const char* kCanvas = "#canvas";
// Moves and releases are followed outside the canvas too, so a drag that leaves it still ends.
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

WebInput::WebInput(replay::Recorder& recorder, render::Renderer& renderer)
    : recorder_(recorder), renderer_(renderer) {
    // Each registration keeps `this` as its user data, so the object must stay at one address for
    // as long as the listeners exist.
    emscripten_set_touchstart_callback(kCanvas, this, true, &WebInput::onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, true, &WebInput::onTouch);
    emscripten_set_touchend_callback(kCanvas, this, true, &WebInput::onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, &WebInput::onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, true, &WebInput::onMouse);
    emscripten_set_mousemove_callback(kWindow, this, true, &WebInput::onMouse);
    emscripten_set_mouseup_callback(kWindow, this, true, &WebInput::onMouse);
    emscripten_set_mouseleave_callback(kCanvas, this, true, &WebInput::onMouse);
    emscripten_set_keydown_callback(kWindow, this, true, &WebInput::onKey);
    emscripten_set_keyup_callback(kWindow, this, true, &WebInput::onKey);
}

WebInput::~WebInput() {
    // This call removes every handler set through emscripten's HTML5 API, not only the ones
    // registered here.
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::frame(double realDt, Vec2 screen) {
    if (releaseBack_) {
        releaseBack_ = false;
        setBack(false);
    }
    // Left alone steers -1, right alone 1, and both together cancel out to 0.
    recorder_.frame(realDt, screen, int(right_) - int(left_), renderer_.layout());
}

void WebInput::back() {
    if (viewer_) return viewer_->back();
    // With Escape already down, a browser back is dropped; otherwise `releaseBack_` would lift a
    // key that is still held.
    if (backHeld_) return;
    setBack(true);
    releaseBack_ = true;
}

// The key-up or release may never arrive once the page is hidden or a viewer takes the input, so
// all held state is cleared here. The pointer is cancelled, not lifted.
void WebInput::letGo() {
    recorder_.cancel(renderer_.layout());
    finger_.reset();
    mouseHeld_ = left_ = right_ = false;
    if (backHeld_) setBack(false);
    releaseBack_ = false;
}

void WebInput::setBack(bool down) {
    // Repeated states stop here, so the recorder sees downs and ups strictly in turn.
    if (down == backHeld_) return;
    backHeld_ = down;
    recorder_.back(down);
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    return static_cast<WebInput*>(self)->touch(type, *e);
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    return static_cast<WebInput*>(self)->mouse(type, *e);
}

EM_BOOL WebInput::onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    return static_cast<WebInput*>(self)->key(type, *e);
}

// One finger is the pointer: the first down is followed until it lifts; other fingers are
// ignored. Handled touches are not turned into mouse events by the browser.
EM_BOOL WebInput::touch(int type, const EmscriptenTouchEvent& e) {
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        // The event lists fingers that did not change as well; only the changed ones carry news.
        if (!t.isChanged) continue;
        const Vec2 at{float(t.clientX), float(t.clientY)};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // If finger 0 is followed and finger 1 lands, finger 1 is skipped. When 0 lifts,
            // `finger_` is empty and matches nothing, so 1 stays ignored until a new touch starts.
            if (finger_) continue;
            finger_ = t.identifier;
            pointer(Phase::Down, at, true);
        } else if (finger_ == t.identifier) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                pointer(Phase::Move, at, true);
            } else {
                finger_.reset();
                if (type == EMSCRIPTEN_EVENT_TOUCHEND)
                    pointer(Phase::Up, at, true);
                else if (!viewer_)
                    recorder_.cancel(renderer_.layout());
            }
        }
    }
    return true;
}

EM_BOOL WebInput::mouse(int type, const EmscriptenMouseEvent& e) {
    const Vec2 at{float(e.clientX), float(e.clientY)};
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e.button != 0 || finger_) return false;
            mouseHeld_ = true;
            pointer(Phase::Down, at, false);
            return true;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (finger_) return false;
            pointer(Phase::Move, at, false);
            return false;  // the page's own moves (outside the canvas) go on as usual
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // Presses start on the canvas but releases are heard on the whole window, so a release
            // without a press of ours is left to the page.
            if (e.button != 0 || !mouseHeld_) return false;
            mouseHeld_ = false;
            pointer(Phase::Up, at, false);
            return true;
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            // A held drag goes on outside the canvas, so leaving counts only with the button up.
            if (!mouseHeld_ && !viewer_) recorder_.leave(renderer_.layout());
            return false;
        default:
            return false;
    }
}

EM_BOOL WebInput::key(int type, const EmscriptenKeyboardEvent& e) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const std::string_view code = e.code;
    if (code == "Escape") {
        // Without the repeat check, an Escape still held while the viewer closes would press back
        // in the game. Its later key-up finds `backHeld_` false and changes nothing.
        if (viewer_ && down)
            viewer_->back();
        else if (!e.repeat && !viewer_)
            setBack(down);
    } else if (code == "ArrowLeft" || code == "KeyA") {
        left_ = down;
    } else if (code == "ArrowRight" || code == "KeyD") {
        right_ = down;
    } else {
        return false;  // the browser's own keys (reload, zoom, ...) keep working
    }
    return true;
}

void WebInput::pointer(Phase phase, Vec2 cssPosition, bool touch) {
    if (viewer_) {
        if (phase == Phase::Up) viewer_->lift(toPixels(cssPosition));
        return;
    }
    using Kind = replay::InputEvent::Kind;
    const Kind kind = phase == Phase::Down ? Kind::Down
                      : phase == Phase::Up ? Kind::Up
                                           : Kind::Move;
    recorder_.pointer(kind, toPixels(cssPosition), touch, renderer_.layout());
}

Vec2 WebInput::toPixels(Vec2 css) const {
    // The y axis flips: with a scale of 2 and a buffer 1600 high, CSS (100, 50) becomes (200,
    // 1500).
    return {float(css.x * scale_), float(bufferHeight_ - css.y * scale_)};
}

}  // namespace platform::web
