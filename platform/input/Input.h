#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace hs {

enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  BackQuote,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  PageUp,
  PageDown,
  F1,
  F11,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// What the game reads: keys, named axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y"), held
// buttons ("Jump"), the on-screen virtual buttons and axes, touches and the mouse. Edges (down/up)
// are worked out once per frame from the state the sources set.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  // On-screen buttons and axes ("Ride", "Horn", "ReSpwan", the stick's axes).
  static bool GetVirtualButton(const std::string& name);
  static bool GetVirtualButtonDown(const std::string& name);
  static bool GetVirtualButtonUp(const std::string& name);
  static float GetVirtualAxis(const std::string& name);
  static int touchCount();
  static Touch GetTouch(int index);
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 screenSize();

  // Source side: the desktop front end and the scenario runner. Values set now are what the
  // next frame reads.
  static void SetKey(KeyCode key, bool down);
  static void SetAxis(const std::string& name, float value);
  static void SetButton(const std::string& name, bool down);
  static void SetVirtualButton(const std::string& name, bool down);
  static void SetVirtualAxis(const std::string& name, float value);
  static void SetTouch(int fingerId, Vector2 position, TouchPhase phase);
  static void SetMousePosition(Vector2 position);
  static void SetMouseButton(int button, bool down);
  static void SetScreenSize(Vector2 size);
  // Start of each frame: turns the set state into this frame's state and edges.
  static void BeginFrame();
  static void Reset();
  // "Escape", "R", "PageUp", "UpArrow", "LeftShift", "Space", "A".."Z", "0".."9"; None if unknown.
  static KeyCode KeyFromName(const std::string& name);
};

}  // namespace hs
