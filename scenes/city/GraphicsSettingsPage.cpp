#include "scenes/city/GraphicsSettingsPage.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/GraphicsSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;
using hs::GraphicsQuality;
using hs::GraphicsSettings;

constexpr std::array<GraphicsQuality, 4> kQualities = {GraphicsQuality::Low, GraphicsQuality::Medium,
                                                       GraphicsQuality::High, GraphicsQuality::Auto};
constexpr const char* kQualityCaptions[] = {"LOW", "MEDIUM", "HIGH", "AUTO"};

// What the page shows; every click changes the settings, stores them and redraws the page.
struct Controls {
  std::array<hs::Button*, 4> quality{};
  hs::Text* scale = nullptr;
  hs::Button* frameRate = nullptr;
  hs::Button* fullscreen = nullptr;
  hs::Button* vsync = nullptr;
};

void ShowSwitch(hs::Button* button, bool on) {
  button->image()->SetSprite(on ? UI::OnIcon() : UI::OffIcon());
  if (hs::Transform* caption = button->transform()->Find("Text"))
    caption->gameObject()->GetComponent<hs::Text>()->SetText(on ? "ON" : "OFF");
}

void Show(const Controls& c) {
  for (size_t i = 0; i < kQualities.size(); ++i) {
    c.quality[i]->image()->SetSprite(GraphicsSettings::quality == kQualities[i] ? UI::OnIcon() : UI::OffIcon());
  }
  const bool automatic = GraphicsSettings::quality == GraphicsQuality::Auto;
  const int percent = static_cast<int>(std::lround(GraphicsSettings::renderScale * 100));
  c.scale->SetText(automatic ? "AUTO" : std::to_string(percent) + " %");
  ShowSwitch(c.frameRate, GraphicsSettings::showFrameRate);
  ShowSwitch(c.fullscreen, GraphicsSettings::fullscreen);
  ShowSwitch(c.vsync, GraphicsSettings::vsync);
}

// A click: the change, then storing and showing the new settings.
void OnClick(hs::Button* button, const std::shared_ptr<Controls>& controls, std::function<void()> change) {
  button->AddListener(
      [controls, change = std::move(change)] {
        change();
        GraphicsSettings::Save();
        Show(*controls);
      },
      button);
}

hs::Button* SwitchRow(hs::Transform* page, const std::string& name, const std::string& label, float y) {
  UI::Label(page, name + "Label", UI::At(0, 1, 30, y, 260, 60), label, 26);
  hs::Button* b = UI::Button(page, name + "Button", UI::At(1, 1, -40, y, 120, 60), "ON");
  UI::MakeSwitch(b, UI::OnIcon());
  return b;
}

void StepScale(float by) {
  GraphicsSettings::renderScale = GraphicsSettings::SnapScale(GraphicsSettings::renderScale + by);
}

}  // namespace

hs::GameObject* GraphicsSettingsPage::Build(hs::Transform* canvas, hs::Transform* settingsPanel) {
  hs::Image* panel = UI::Panel(canvas, "GraphicsPanel", UI::At(0.5f, 0.5f, 0, 0, 640, 560), UI::kPanelColor);
  hs::GameObject* root = panel->gameObject();
  hs::Transform* t = panel->transform();
  auto c = std::make_shared<Controls>();
  UI::Label(t, "Title", UI::At(0.5f, 1, 0, -20, 600, 50), "GRAPHICS", 36);
  UI::Label(t, "QualityLabel", UI::At(0, 1, 30, -100, 150, 60), "Quality", 26);
  for (size_t i = 0; i < kQualities.size(); ++i) {
    const float x = -40 - static_cast<float>(kQualities.size() - 1 - i) * 108;
    c->quality[i] = UI::Button(t, std::string("Quality") + kQualityCaptions[i] + "Button",
                               UI::At(1, 1, x, -100, 100, 60), kQualityCaptions[i]);
    UI::MakeSwitch(c->quality[i], UI::OffIcon());
    const GraphicsQuality q = kQualities[i];
    OnClick(c->quality[i], c, [q] { GraphicsSettings::quality = q; });
  }
  UI::Label(t, "ScaleLabel", UI::At(0, 1, 30, -180, 260, 60), "Render scale", 26);
  hs::Button* smaller = UI::Button(t, "ScaleDownButton", UI::At(1, 1, -256, -180, 70, 60), "-");
  c->scale = UI::Label(t, "ScaleValue", UI::At(1, 1, -130, -180, 110, 60), "", 26);
  hs::Button* larger = UI::Button(t, "ScaleUpButton", UI::At(1, 1, -40, -180, 70, 60), "+");
  OnClick(smaller, c, [] { StepScale(-GraphicsSettings::kScaleStep); });
  OnClick(larger, c, [] { StepScale(GraphicsSettings::kScaleStep); });
  c->frameRate = SwitchRow(t, "FrameRate", "Frame rate", -260);
  c->fullscreen = SwitchRow(t, "FullScreen", "Full screen", -340);
  c->vsync = SwitchRow(t, "Vsync", "Vsync", -420);
  OnClick(c->frameRate, c, [] { GraphicsSettings::showFrameRate = !GraphicsSettings::showFrameRate; });
  OnClick(c->fullscreen, c, [] { GraphicsSettings::fullscreen = !GraphicsSettings::fullscreen; });
  OnClick(c->vsync, c, [] { GraphicsSettings::vsync = !GraphicsSettings::vsync; });
  // The page takes the settings panel's place while it is open.
  hs::GameObject* settings = settingsPanel->gameObject();
  hs::Button* back = UI::Button(t, "BackButton", UI::At(0.5f, 0, 0, 30, 260, 60), "BACK");
  back->AddListener(
      [root, settings] {
        root->SetActive(false);
        settings->SetActive(true);
      },
      back);
  hs::Button* open = UI::Button(settingsPanel, "GraphicsButton", UI::At(0.5f, 0, 0, 178, 260, 56), "GRAPHICS");
  open->AddListener(
      [root, settings, c] {
        Show(*c);
        settings->SetActive(false);
        root->SetActive(true);
      },
      open);
  Show(*c);
  root->SetActive(false);
  return root;
}

}  // namespace scenes
