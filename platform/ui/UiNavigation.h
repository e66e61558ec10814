#pragma once
#include <vector>

namespace hs {

class Button;

enum class NavigationDirection { Up, Down, Left, Right };

// Keyboard and gamepad focus over the interface: the buttons a pointer could press now (active,
// interactable, and on top where their middle is), moved through by direction (the nearest
// button that way) or in reading order (Tab), and pressed as a click. Controls that keys and
// pad already work (those lit by their inputs) take no focus. A menu is up when any of those
// buttons sits on a panel; then the front end gives the arrows to the focus instead of the game.
// Static, main thread only; a scene change or a pointer's use drops the focus.
class UiNavigation {
 public:
  UiNavigation() = delete;

  // The buttons focus can go to, in reading order (top row first, left to right).
  static std::vector<Button*> Candidates();
  static bool MenuUp();
  // The focused button, or null once it is gone, hidden, covered or not interactable.
  static Button* focused();
  static void Focus(Button* button);
  // Each returns whether it used the press: with nothing focused, the first candidate takes
  // the focus; otherwise Move goes to the nearest candidate that way (none: it stays).
  static bool Move(NavigationDirection direction);
  // Tab order, forwards (+1) or backwards (-1), round.
  static bool Step(int direction);
  // Clicks the focused button.
  static bool Submit();
  // Clicks the close button ("CloseButton") of the focused button's panel, if it has one.
  static bool Cancel();
  // A pointer was used: the focus goes until the next navigation press.
  static void Clear();
};

}  // namespace hs
