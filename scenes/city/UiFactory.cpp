#include "scenes/city/UiFactory.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualButton.h"
#include "platform/ui/VirtualJoystick.h"

namespace scenes {
namespace {

constexpr hs::Color kStickColor{1, 1, 1, 0.35f};
constexpr float kStickHandleShare = 0.45f;

}  // namespace

hs::GameObject* UiFactory::Canvas(hs::Scene& scene, const std::string& name, int sortingOrder) {
  hs::GameObject* root = scene.CreateGameObject(name);
  root->SetLayer(5);  // the conventional interface layer
  root->AddComponent<hs::Canvas>()->SetSortingOrder(sortingOrder);
  return root;
}

hs::GameObject* UiFactory::Element(hs::Transform* parent, const std::string& name, const Layout& layout) {
  hs::GameObject* element = hs::GameObject::Create(name, parent);
  element->SetLayer(5);
  auto* rect = element->AddComponent<hs::RectTransform>();
  if (layout.stretch) {
    rect->Stretch();
    return element;
  }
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
  label->SetRaycastTarget(false);
  return label;
}

hs::Button* UiFactory::Button(hs::Transform* parent, const std::string& name, const Layout& layout,
                              const std::string& caption, hs::Color color) {
  hs::Image* face = Panel(parent, name, layout, color);
  face->SetSprite(hs::Sprite::Create("ButtonFace", hs::Color::white, layout.size, hs::SpriteShape::RoundedRectangle));
  auto* button = face->gameObject()->AddComponent<hs::Button>();
  if (!caption.empty()) Label(face->transform(), "Text", Fill(), caption, 22);
  return button;
}

hs::GameObject* UiFactory::VirtualButton(hs::Transform* parent, const std::string& name, const Layout& layout,
                                         const std::string& buttonName, const std::string& caption) {
  hs::Image* face = Panel(parent, name, layout, kButtonColor);
  face->SetSprite(hs::Sprite::Create("RoundButton", hs::Color::white, layout.size, hs::SpriteShape::Circle));
  face->gameObject()->AddComponent<hs::VirtualButton>()->SetButtonName(buttonName);
  Label(face->transform(), "Text", Fill(), caption, 20);
  return face->gameObject();
}

hs::GameObject* UiFactory::Stick(hs::Transform* parent, const std::string& name, const Layout& layout) {
  hs::Image* pad = Panel(parent, name, layout, kStickColor);
  pad->SetSprite(hs::Sprite::Create("StickPad", hs::Color::white, layout.size, hs::SpriteShape::Circle));
  const hs::Vector2 handleSize = layout.size * kStickHandleShare;
  hs::Image* handle =
      Panel(pad->transform(), "Handle", At(0.5f, 0.5f, 0, 0, handleSize.x, handleSize.y), hs::Color::white);
  handle->SetSprite(hs::Sprite::Create("StickHandle", hs::Color::white, handleSize, hs::SpriteShape::Circle));
  handle->SetRaycastTarget(false);
  auto* stick = pad->gameObject()->AddComponent<hs::VirtualJoystick>();
  stick->SetMovementRange(layout.size.x / 2);
  stick->SetHandle(handle->gameObject()->GetComponent<hs::RectTransform>());
  return pad->gameObject();
}

}  // namespace scenes
