/*
 * Buffers what the input sources report and serves it to the game one frame at a time. Apart from
 * the screen size, setters write only pending state, BeginFrame promotes it into the frame's
 * values and edges, and getters read only promoted values, so all reads within a frame agree.
 * Fingers queue their reports instead of keeping one pending value, because the order of phases
 * matters. Everything lives in one static State without a lock, so setters, getters and BeginFrame
 * must not run concurrently.
 */
#include "platform/input/Input.h"

#include <array>
#include <deque>
#include <map>
#include <unordered_map>

#include "platform/runtime/Log.h"

namespace hs {
namespace {

constexpr Vector2 kDefaultScreenSize{1280, 720};
constexpr int kMouseButtonCount = 3;
// Relies on Alpha9 being the last enumerator; a key added after it would fall outside the array
// and read as up.
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Alpha9) + 1;

// A held control. A press and release that both arrive between two frames would otherwise be
// lost; the latch makes such a tap read as down for one frame and up in the next.
struct Digital {
  bool level = false;    // what the source last said
  bool latched = false;  // went down since the last frame
  bool now = false;
  bool before = false;

  void Set(bool down) {
    // Only a change from up to down latches, so repeated down reports of a held key start no new
    // press.
    if (down && !level) latched = true;
    level = down;
  }
  void Promote() {
    before = now;
    // A tap leaves level false and latched true: this frame gives now = true, the next gives now =
    // false with before = true, which is the up edge. A control that was already down follows
    // level alone.
    now = (latched && !before) ? true : level;
    latched = false;
  }
  bool down() const { return now && !before; }
  bool up() const { return !now && before; }
};

struct Analog {
  float pending = 0;
  float now = 0;
};

struct TouchReport {
  Vector2 position;
  TouchPhase phase;
};

// One finger as the sources report it. Reports queue up between frames and are consumed so
// that a finger that goes down and up before a frame still shows Began, then Ended.
struct Finger {
  std::deque<TouchReport> pending;
  bool down = false;
  Vector2 position;
  // Where the finger stood at the previous promotion, the base for deltaPosition and for telling
  // Moved from Stationary.
  Vector2 lastFramePosition;
};

struct State {
  std::array<Digital, kKeyCount> keys;
  std::unordered_map<std::string, Digital> buttons;
  std::unordered_map<std::string, Digital> virtualButtons;
  std::unordered_map<std::string, Analog> axes;
  std::unordered_map<std::string, Analog> virtualAxes;
  // Ordered by finger id, which makes the order of touches, and so GetTouch's indices, follow the
  // ids.
  std::map<int, Finger> fingers;
  std::vector<Touch> touches;
  std::array<Digital, kMouseButtonCount> mouseButtons;
  Vector2 pendingMouse;
  Vector2 mouse;
  Vector2 screen = kDefaultScreenSize;
};

State& S() {
  static State state;
  return state;
}

// Looks up without inserting, so asking for an unknown name adds no entry; callers read null as
// up.
const Digital* FindDigital(const std::unordered_map<std::string, Digital>& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

float AnalogValue(const std::unordered_map<std::string, Analog>& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? 0.f : it->second.now;
}

const Digital* Key(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  return index < kKeyCount ? &S().keys[index] : nullptr;
}

const Digital* MouseButton(int button) {
  if (button < 0 || button >= kMouseButtonCount) return nullptr;
  return &S().mouseButtons[static_cast<size_t>(button)];
}

bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Consumes this frame's share of a finger's reports and returns the frame's phase, or false when
// the finger is not on the screen this frame. A Began or an end closes the frame's share.
bool ConsumeFinger(Finger& f, TouchPhase& phase) {
  // Queued Began, Moved and Ended take two frames: the first stops at Began with a zero delta, the
  // second swallows the move and returns Ended at the final position.
  while (!f.pending.empty()) {
    const TouchReport r = f.pending.front();
    // A second Began for a finger already down falls through and counts as a move.
    if (r.phase == TouchPhase::Began && !f.down) {
      f.pending.pop_front();
      f.down = true;
      f.position = r.position;
      f.lastFramePosition = r.position;
      phase = TouchPhase::Began;
      return true;
    }
    f.pending.pop_front();
    if (!f.down) continue;  // a move or an end of a finger that never went down
    f.position = r.position;
    if (IsEnd(r.phase)) {
      f.down = false;
      phase = r.phase;
      return true;
    }
  }
  if (!f.down) return false;
  // Judged on the net change: moves that return to the starting point read as Stationary.
  phase = f.position == f.lastFramePosition ? TouchPhase::Stationary : TouchPhase::Moved;
  return true;
}

void PromoteTouches(State& s) {
  s.touches.clear();
  for (auto it = s.fingers.begin(); it != s.fingers.end();) {
    Finger& f = it->second;
    TouchPhase phase = TouchPhase::Stationary;
    if (ConsumeFinger(f, phase))
      s.touches.push_back(Touch{it->first, f.position, f.position - f.lastFramePosition, phase});
    // Must follow the delta above, which still needs the old position.
    f.lastFramePosition = f.position;
    // An end may have a new Began queued behind it; such a finger stays for the next frame. An
    // erased finger's last touch is still in touches for this frame.
    if (!f.down && f.pending.empty())
      it = s.fingers.erase(it);
    else
      ++it;
  }
}

const std::map<std::string, KeyCode>& KeyNames() {
  static const std::map<std::string, KeyCode> names = [] {
    std::map<std::string, KeyCode> m = {
        {"None", KeyCode::None},
        {"Escape", KeyCode::Escape},
        {"Return", KeyCode::Return},
        {"Space", KeyCode::Space},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"BackQuote", KeyCode::BackQuote},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"LeftControl", KeyCode::LeftControl},
        {"RightControl", KeyCode::RightControl},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"PageUp", KeyCode::PageUp},
        {"PageDown", KeyCode::PageDown},
        {"F1", KeyCode::F1},
        {"F11", KeyCode::F11},
    };
    // Both loops need A to Z and Alpha0 to Alpha9 to stay contiguous in KeyCode.
    for (int i = 0; i < 26; ++i)
      m[std::string(1, static_cast<char>('A' + i))] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
    for (int i = 0; i < 10; ++i) {
      const auto code = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
      m[std::string(1, static_cast<char>('0' + i))] = code;
      // Each digit has two names: "7" and "Alpha7" both give KeyCode::Alpha7.
      m["Alpha" + std::to_string(i)] = code;
    }
    return m;
  }();
  return names;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  const Digital* d = Key(key);
  return d && d->now;
}
bool Input::GetKeyDown(KeyCode key) {
  const Digital* d = Key(key);
  return d && d->down();
}
bool Input::GetKeyUp(KeyCode key) {
  const Digital* d = Key(key);
  return d && d->up();
}

float Input::GetAxis(const std::string& name) { return AnalogValue(S().axes, name); }
// The same value as GetAxis: no smoothing is applied to either.
float Input::GetAxisRaw(const std::string& name) { return AnalogValue(S().axes, name); }

bool Input::GetButton(const std::string& name) {
  const Digital* d = FindDigital(S().buttons, name);
  return d && d->now;
}
bool Input::GetButtonDown(const std::string& name) {
  const Digital* d = FindDigital(S().buttons, name);
  return d && d->down();
}
bool Input::GetButtonUp(const std::string& name) {
  const Digital* d = FindDigital(S().buttons, name);
  return d && d->up();
}

bool Input::GetVirtualButton(const std::string& name) {
  const Digital* d = FindDigital(S().virtualButtons, name);
  return d && d->now;
}
bool Input::GetVirtualButtonDown(const std::string& name) {
  const Digital* d = FindDigital(S().virtualButtons, name);
  return d && d->down();
}
bool Input::GetVirtualButtonUp(const std::string& name) {
  const Digital* d = FindDigital(S().virtualButtons, name);
  return d && d->up();
}
float Input::GetVirtualAxis(const std::string& name) { return AnalogValue(S().virtualAxes, name); }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// Indices hold for this frame only; a finger is followed across frames by its fingerId.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" + std::to_string(touchCount()) +
               " touches)");
    return Touch{};
  }
  return S().touches[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }

bool Input::GetMouseButton(int button) {
  const Digital* d = MouseButton(button);
  return d && d->now;
}
bool Input::GetMouseButtonDown(int button) {
  const Digital* d = MouseButton(button);
  return d && d->down();
}
bool Input::GetMouseButtonUp(int button) {
  const Digital* d = MouseButton(button);
  return d && d->up();
}

Vector2 Input::screenSize() { return S().screen; }

void Input::SetKey(KeyCode key, bool down) {
  const auto index = static_cast<size_t>(key);
  if (index < kKeyCount && key != KeyCode::None) S().keys[index].Set(down);
}
void Input::SetAxis(const std::string& name, float value) { S().axes[name].pending = value; }
void Input::SetButton(const std::string& name, bool down) { S().buttons[name].Set(down); }
void Input::SetVirtualButton(const std::string& name, bool down) { S().virtualButtons[name].Set(down); }
void Input::SetVirtualAxis(const std::string& name, float value) { S().virtualAxes[name].pending = value; }

// Creates the finger on its first report; if that is a stray move or end, the next BeginFrame
// drops it along with the entry.
void Input::SetTouch(int fingerId, Vector2 position, TouchPhase phase) {
  S().fingers[fingerId].pending.push_back(TouchReport{position, phase});
}

void Input::SetMousePosition(Vector2 position) { S().pendingMouse = position; }

void Input::SetMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtonCount) return;
  S().mouseButtons[static_cast<size_t>(button)].Set(down);
}

// The screen size is layout, not a per-frame input: it applies at once.
void Input::SetScreenSize(Vector2 size) { S().screen = size; }

// Call once per frame: a second call would turn fresh down edges into plain holds before the game
// reads them.
void Input::BeginFrame() {
  State& s = S();
  for (auto& k : s.keys) k.Promote();
  for (auto& entry : s.buttons) entry.second.Promote();
  for (auto& entry : s.virtualButtons) entry.second.Promote();
  for (auto& entry : s.axes) entry.second.now = entry.second.pending;
  for (auto& entry : s.virtualAxes) entry.second.now = entry.second.pending;
  for (auto& b : s.mouseButtons) b.Promote();
  s.mouse = s.pendingMouse;
  PromoteTouches(s);
}

// Drops held controls without an up edge and puts the screen size back to the default.
void Input::Reset() { S() = State{}; }

// Names match case-sensitively: "A" gives KeyCode::A, while "a" gives None.
KeyCode Input::KeyFromName(const std::string& name) {
  auto it = KeyNames().find(name);
  return it == KeyNames().end() ? KeyCode::None : it->second;
}

}  // namespace hs
