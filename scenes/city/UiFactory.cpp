/*
 * Assembles interface elements from the UI components: Element creates the named object and places
 * its rectangle, Panel and Label add an image or a text to it, and the buttons and the stick are
 * built on top of those. The class keeps no state; each call creates objects under the given
 * parent and returns what the caller needs to go on with. Button faces use white sprites, so the
 * image's colour alone decides how they look.
 */
#include "scenes/city/UiFactory.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlHighlight.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SwitchCaption.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualButton.h"
#include "platform/ui/VirtualJoystick.h"

namespace scenes {
namespace {

constexpr hs::Color kStickColor{1, 1, 1, 0.35f};
// A pad 200 units wide gets a handle of 90.
constexpr float kStickHandleShare = 0.45f;
// The scenes' layouts keep their corners and middle apart down to this many canvas units across
// (a 600 x 700 window): narrower screens scale the interface down rather than overlap it.
constexpr float kMinimumCanvasWidth = 1100;
// And from top to bottom: the settings panel (600 units) fits, and the minimap column stays
// clear of the riding controls below it.
constexpr float kMinimumCanvasHeight = 620;
// A virtual button lights up (a paler face) while held by a pointer, key or pad button.
constexpr hs::Color kLitTint{1.05f, 1.4f, 2.5f, 1};

// Relative luminance of a colour's sRGB components.
float Luminance(hs::Color c) {
  // Undoes the sRGB curve so the channels can be summed as light; alpha plays no part. The orange
  // kButtonColor comes to about 0.38, above the 0.18 limit in CaptionColorOn, and so gets the dark
  // caption.
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

hs::GameObject* UiFactory::Canvas(hs::Scene& scene, const std::string& name, int sortingOrder) {
  hs::GameObject* root = scene.CreateGameObject(name);
  root->SetLayer(5);  // the conventional interface layer
  auto* canvas = root->AddComponent<hs::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  canvas->SetMinimumWidth(kMinimumCanvasWidth);
  canvas->SetMinimumHeight(kMinimumCanvasHeight);
  return root;
}

hs::GameObject* UiFactory::Element(hs::Transform* parent, const std::string& name, const Layout& layout) {
  hs::GameObject* element = hs::GameObject::Create(name, parent);
  element->SetLayer(5);
  auto* rect = element->AddComponent<hs::RectTransform>();
  // A stretched element ignores the layout's anchor, offset and size.
  if (layout.stretch) {
    rect->Stretch();
    return element;
  }
  // With both anchors on one point the size delta is the element's full size. Sharing the anchor
  // with the pivot makes offsets run from the matching corner: At(1, 0, -20, 20, 160, 60) in a
  // 1280 x 720 parent covers x 1100 to 1260 and y 20 to 80.
  rect->SetAnchors(layout.anchor, layout.anchor);
  rect->SetPivot(layout.anchor);
  rect->SetAnchoredPosition(layout.offset);
  rect->SetSizeDelta(layout.size);
  return element;
}

hs::Image* UiFactory::Panel(hs::Transform* parent, const std::string& name, const Layout& layout, hs::Color color) {
  auto* image = Element(parent, name, layout)->AddComponent<hs::Image>();
  image->SetColor(color);
  return image;
}

hs::Text* UiFactory::Label(hs::Transform* parent, const std::string& name, const Layout& layout,
                           const std::string& text, int fontSize) {
  auto* label = Element(parent, name, layout)->AddComponent<hs::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(kTextColor);
  label->SetAlignment(hs::TextAnchor::MiddleCenter);
  // Text lies over the face of its button; as a raycast target it could catch the pointer in place
  // of the button.
  label->SetRaycastTarget(false);
  return label;
}

hs::Button* UiFactory::Button(hs::Transform* parent, const std::string& name, const Layout& layout,
                              const std::string& caption, hs::Color color) {
  hs::Image* face = Panel(parent, name, layout, color);
  face->SetSprite(hs::Sprite::Create("ButtonFace", hs::Color::white, layout.size, hs::SpriteShape::RoundedRectangle));
  auto* button = face->gameObject()->AddComponent<hs::Button>();
  // Without a caption there is no "Text" child, and a later CaptionSwitch on this button does
  // nothing.
  if (!caption.empty()) Label(face->transform(), "Text", Fill(), caption, 22)->SetColor(CaptionColorOn(color));
  return button;
}

std::shared_ptr<hs::Sprite> UiFactory::OnIcon() {
  return hs::Sprite::Create("IconOn", {0.3f, 0.85f, 0.3f, 1}, {90, 60}, hs::SpriteShape::RoundedRectangle);
}

// Light enough for the dark caption, and plainly grey beside the green.
std::shared_ptr<hs::Sprite> UiFactory::OffIcon() {
  return hs::Sprite::Create("IconOff", {0.62f, 0.63f, 0.66f, 1}, {90, 60}, hs::SpriteShape::RoundedRectangle);
}

void UiFactory::MakeSwitch(hs::Button* button, const std::shared_ptr<hs::Sprite>& icon) {
  // The image colour multiplies the sprite. Left at the button's orange, it would stain the green
  // and grey of the icons.
  button->image()->SetColor(hs::Color::white);
  button->image()->SetSprite(icon);
}

void UiFactory::CaptionSwitch(hs::Button* button, const std::string& on, const std::string& off) {
  hs::Transform* caption = button->transform()->Find("Text");
  if (!caption) return;
  // Adds a component on every call, so call it once per button.
  auto* sw = button->gameObject()->AddComponent<hs::SwitchCaption>();
  sw->image = button->image();
  sw->caption = caption->gameObject()->GetComponent<hs::Text>();
  // The on state is known by the icon's name, not by a particular sprite object, so OnIcon and
  // OffIcon must keep different names.
  sw->onSprite = OnIcon()->name();
  sw->onCaption = on;
  sw->offCaption = off;
}

// The luminance at which black and white text give the same contrast.
hs::Color UiFactory::CaptionColorOn(hs::Color face) { return Luminance(face) > 0.18f ? kDarkTextColor : kTextColor; }

hs::GameObject* UiFactory::VirtualButton(hs::Transform* parent, const std::string& name, const Layout& layout,
                                         const std::string& buttonName, const std::string& caption) {
  hs::Image* face = Panel(parent, name, layout, kButtonColor);
  face->SetSprite(hs::Sprite::Create("RoundButton", hs::Color::white, layout.size, hs::SpriteShape::Circle));
  face->gameObject()->AddComponent<hs::VirtualButton>()->SetButtonName(buttonName);
  // The tint multiplies the face colour, hence values above 1: the orange 0.95, 0.55, 0.12 turns
  // into about 1.0, 0.77, 0.30.
  face->gameObject()->AddComponent<hs::Selectable>()->SetPressedColor(kLitTint);
  // Takes the same name as the VirtualButton above, so the highlight follows the control and not
  // just touches on this element.
  face->gameObject()->AddComponent<hs::ControlHighlight>()->virtualButton = buttonName;
  Label(face->transform(), "Text", Fill(), caption, 20)->SetColor(CaptionColorOn(kButtonColor));
  return face->gameObject();
}

hs::GameObject* UiFactory::Stick(hs::Transform* parent, const std::string& name, const Layout& layout) {
  hs::Image* pad = Panel(parent, name, layout, kStickColor);
  pad->SetSprite(hs::Sprite::Create("StickPad", hs::Color::white, layout.size, hs::SpriteShape::Circle));
  const hs::Vector2 handleSize = layout.size * kStickHandleShare;
  hs::Image* handle =
      Panel(pad->transform(), "Handle", At(0.5f, 0.5f, 0, 0, handleSize.x, handleSize.y), hs::Color::white);
  handle->SetSprite(hs::Sprite::Create("StickHandle", hs::Color::white, handleSize, hs::SpriteShape::Circle));
  // Leaves the pad beneath, which carries the VirtualJoystick, to receive the drag even when it
  // starts on the handle.
  handle->SetRaycastTarget(false);
  auto* stick = pad->gameObject()->AddComponent<hs::VirtualJoystick>();
  // Half the pad's width, so the handle's centre can travel to the rim. Only the width counts,
  // which suits a square layout.
  stick->SetMovementRange(layout.size.x / 2);
  stick->SetHandle(handle->gameObject()->GetComponent<hs::RectTransform>());
  return pad->gameObject();
}

}  // namespace scenes
