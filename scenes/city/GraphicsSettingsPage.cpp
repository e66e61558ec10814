/*
 * Builds five rows of widgets and ties them to the static GraphicsSettings, which holds the
 * values; the page keeps no copy. Build gathers the widgets in one Controls that the click
 * listeners share. A click runs its change, saves the settings, and lets Show redraw the whole
 * page from them, so one choice can alter what other widgets display.
 */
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

// Runs parallel to kQualityCaptions and Controls::quality: index i means the same level in all
// three, so reorder or extend them together.
constexpr std::array<GraphicsQuality, 4> kQualities = {GraphicsQuality::Low, GraphicsQuality::Medium,
                                                       GraphicsQuality::High, GraphicsQuality::Auto};
constexpr const char* kQualityCaptions[] = {"LOW", "MEDIUM", "HIGH", "AUTO"};

// What the page shows; every click changes the settings, stores them and redraws the page.
struct Controls {
  // Show dereferences these pointers unchecked, so Build must fill every one before its first
  // call.
  std::array<hs::Button*, 4> quality{};
  hs::Text* scale = nullptr;
  hs::Button* frameRate = nullptr;
  hs::Button* fullscreen = nullptr;
  hs::Button* vsync = nullptr;
};

void ShowSwitch(hs::Button* button, bool on) {
  button->image()->SetSprite(on ? UI::OnIcon() : UI::OffIcon());
  // The caption is found by its child name, "Text"; without such a child only the icon changes.
  if (hs::Transform* caption = button->transform()->Find("Text"))
    caption->gameObject()->GetComponent<hs::Text>()->SetText(on ? "ON" : "OFF");
}

void Show(const Controls& c) {
  for (size_t i = 0; i < kQualities.size(); ++i) {
    c.quality[i]->image()->SetSprite(GraphicsSettings::quality == kQualities[i] ? UI::OnIcon() : UI::OffIcon());
  }
  const bool automatic = GraphicsSettings::quality == GraphicsQuality::Auto;
  // Rounded, since a plain cast cuts off: a scale of 0.69999 reads 70 %, not 69 %.
  const int percent = static_cast<int>(std::lround(GraphicsSettings::renderScale * 100));
  c.scale->SetText(automatic ? "AUTO" : std::to_string(percent) + " %");
  ShowSwitch(c.frameRate, GraphicsSettings::showFrameRate);
  ShowSwitch(c.fullscreen, GraphicsSettings::fullscreen);
  ShowSwitch(c.vsync, GraphicsSettings::vsync);
}

// A click: the change, then storing and showing the new settings.
void OnClick(hs::Button* button, const std::shared_ptr<Controls>& controls, std::function<void()> change) {
  // The listener's share of `controls` keeps the struct alive after Build returns. The change has
  // to run first, as both Save and Show work from the settings it alters.
  button->AddListener(
      [controls, change = std::move(change)] {
        change();
        GraphicsSettings::Save();
        Show(*controls);
      },
      button);
}

// Rows as the settings panel's own pages lay them out, from the top of the page.
float Row(int i) { return -10 - 62 * static_cast<float>(i); }

void RowLabel(hs::Transform* page, const std::string& name, int row, const std::string& text) {
  UI::Label(page, name, UI::At(0, 1, 40, Row(row), 300, 56), text, 26)->SetAlignment(hs::TextAnchor::MiddleLeft);
}

hs::Button* SwitchRow(hs::Transform* page, const std::string& name, const std::string& label, int row) {
  RowLabel(page, name + "Label", row, label);
  // "ON" and the lit icon are only the starting look; Show sets the real state at the end of
  // Build.
  hs::Button* b = UI::Button(page, name + "Button", UI::At(1, 1, -70, Row(row), 130, 56), "ON");
  UI::MakeSwitch(b, UI::OnIcon());
  return b;
}

void StepScale(float by) {
  GraphicsSettings::renderScale = GraphicsSettings::SnapScale(GraphicsSettings::renderScale + by);
}

}  // namespace

void GraphicsSettingsPage::Build(hs::Transform* page) {
  auto c = std::make_shared<Controls>();
  RowLabel(page, "QualityLabel", 0, "Quality");
  for (size_t i = 0; i < kQualities.size(); ++i) {
    // Counts back from the last button, 128 apart: x is -454, -326, -198 and -70, so AUTO lines up
    // with the switches below.
    const float x = -70 - static_cast<float>(kQualities.size() - 1 - i) * 128;
    c->quality[i] = UI::Button(page, std::string("Quality") + kQualityCaptions[i] + "Button",
                               UI::At(1, 1, x, Row(0), 120, 56), kQualityCaptions[i]);
    UI::MakeSwitch(c->quality[i], UI::OffIcon());
    // Copied by value because the click comes long after the loop's `i` is gone.
    const GraphicsQuality q = kQualities[i];
    OnClick(c->quality[i], c, [q] { GraphicsSettings::quality = q; });
  }
  RowLabel(page, "ScaleLabel", 1, "Render scale");
  hs::Button* smaller = UI::Button(page, "ScaleDownButton", UI::At(1, 1, -300, Row(1), 70, 56), "-");
  c->scale = UI::Label(page, "ScaleValue", UI::At(1, 1, -150, Row(1), 140, 56), "", 26);
  hs::Button* larger = UI::Button(page, "ScaleUpButton", UI::At(1, 1, -70, Row(1), 70, 56), "+");
  OnClick(smaller, c, [] { StepScale(-GraphicsSettings::kScaleStep); });
  OnClick(larger, c, [] { StepScale(GraphicsSettings::kScaleStep); });
  // The switches must exist before the OnClick calls below, which take the button pointers as they
  // are at that moment.
  c->frameRate = SwitchRow(page, "FrameRate", "Frame rate", 2);
  c->fullscreen = SwitchRow(page, "FullScreen", "Full screen", 3);
  c->vsync = SwitchRow(page, "Vsync", "Vsync", 4);
  OnClick(c->frameRate, c, [] { GraphicsSettings::showFrameRate = !GraphicsSettings::showFrameRate; });
  // Flips the setting as it is at the click, not as drawn: if the keyboard turned full screen on
  // while the page still read OFF, a click turns it off and the page stays at OFF.
  OnClick(c->fullscreen, c, [] { GraphicsSettings::fullscreen = !GraphicsSettings::fullscreen; });
  OnClick(c->vsync, c, [] { GraphicsSettings::vsync = !GraphicsSettings::vsync; });
  // Shown afresh whenever the page is built and after every click; full screen also changes
  // from the keyboard, which the next click or visit shows.
  Show(*c);
}

}  // namespace scenes
