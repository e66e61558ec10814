#include "scenes/city/SaveNoticeBuilder.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/SaveStatusNotice.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

// Above the game's interface, the shops and the ads: a save problem must never be hidden.
constexpr int kNoticeCanvasOrder = 100;

}  // namespace

void SaveNoticeBuilder::Build(hs::Scene& scene) {
  hs::GameObject* canvas = UI::Canvas(scene, "SaveNoticeCanvas", kNoticeCanvasOrder);
  hs::Image* panel =
      UI::Panel(canvas->transform(), "SaveNoticePanel", UI::At(0.5f, 1, 0, -8, 900, 44), {0.55f, 0.08f, 0.06f, 0.92f});
  panel->SetRaycastTarget(false);
  hs::Text* text = UI::Label(panel->transform(), "SaveNoticeText", UI::Fill(), "", 22);
  auto* notice = canvas->AddComponent<hs::game::SaveStatusNotice>();
  notice->panel = panel->gameObject();
  notice->text = text;
}

}  // namespace scenes
