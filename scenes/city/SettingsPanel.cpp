/*
 * Assembles the settings panel on a given canvas and returns the parts a scene has to wire up.
 * Build makes the icons, the PlayerSettings component, the panel and the tab group in that order,
 * since the page builders use all of them. Volume, colour and scale controls call PlayerSettings
 * directly, while the sound, hand, tutorial and close buttons leave here without listeners and go
 * to the caller in Result. Further pages come through AddPage, which needs the Result of an
 * earlier Build.
 */
#include "scenes/city/SettingsPanel.h"

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TabGroup.h"
#include "platform/ui/Text.h"
#include "scenes/city/ControlsPage.h"
#include "scenes/city/PlayerSettings.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;
using Result = SettingsPanel::Result;

constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 600;
constexpr float kTabWidth = 180;
// The page area: below the title and the tabs, above the bottom row of buttons.
constexpr float kPageTop = -130;
constexpr float kPageHeight = 380;
constexpr float kRowStart = -140;
constexpr float kRowStep = 62;

// Offset of row i from the panel's top: row 0 is at -140 and row 5 at -140 - 62 * 5 = -450. A row
// 6 would land at -512, past the page area's lower end at -130 - 380 = -510.
float Row(int i) { return kRowStart - kRowStep * static_cast<float>(i); }

hs::Button* Tab(const Result& r, const std::string& caption) {
  // The number of pages already added sets the place, so a tab must be made before its own page is
  // added: the first gets x 30, the second 30 + 192 = 222. Making two tabs before adding either
  // page would stack them.
  const float x = 30 + static_cast<float>(r.tabs->pageCount()) * (kTabWidth + 12);
  return UI::Button(r.panel->transform(), caption + "Tab", UI::At(0, 1, x, -72, kTabWidth, 46), caption);
}

hs::Text* RowLabel(hs::Transform* parent, const std::string& name, int row, const std::string& text) {
  hs::Text* label = UI::Label(parent, name, UI::At(0, 1, 40, Row(row), 300, 56), text, 26);
  label->SetAlignment(hs::TextAnchor::MiddleLeft);
  return label;
}

// A value with a button either side that steps it down or up; the value's text is returned.
hs::Text* Stepper(hs::Transform* parent, const std::string& name, int row, PlayerSettings* settings,
                  void (PlayerSettings::*step)(int)) {
  hs::Button* down = UI::Button(parent, name + "Down", UI::At(1, 1, -300, Row(row), 70, 56), "-");
  hs::Text* value = UI::Label(parent, name + "Value", UI::At(1, 1, -150, Row(row), 140, 56), "", 26);
  hs::Button* up = UI::Button(parent, name + "Up", UI::At(1, 1, -70, Row(row), 70, 56), "+");
  // Both buttons share one member function pointer and differ only in the sign they pass, so a new
  // stepped setting needs just a method taking an int.
  down->AddListener([settings, step] { (settings->*step)(-1); }, settings);
  up->AddListener([settings, step] { (settings->*step)(1); }, settings);
  return value;
}

// A group for a row's parts that are not on the panel itself.
hs::Transform* RowGroup(hs::Transform* panel, const std::string& name) {
  // Filling the whole panel keeps the group's edges equal to the panel's, so Row and the
  // right-hand offsets mean the same inside a group as outside it.
  return UI::Element(panel, name, UI::Fill())->transform();
}

// The GAME page: the parts scenarios and the sound manager know stay straight on the panel.
std::vector<hs::GameObject*> BuildGamePage(Result& r, PlayerSettings* settings, const std::string& soundOn) {
  hs::Transform* p = r.panel->transform();
  // Collects what belongs to the GAME tab. Since these parts have no common page object, a new
  // part placed on the panel must be added here too, or the tab group won't know of it.
  std::vector<hs::GameObject*> members;
  auto add = [&members](auto* part) { members.push_back(part->gameObject()); };
  add(RowLabel(p, "SoundLabel", 0, "Sound"));
  r.soundButton = UI::Button(p, "SoundButton", UI::At(1, 1, -70, Row(0), 230, 56), soundOn);
  add(r.soundButton);
  settings->soundNotice = UI::Label(p, "SoundNotice", UI::At(1, 1, -310, Row(0), 260, 56), "", 20);
  settings->soundNotice->SetColor(UI::kDimTextColor);
  add(settings->soundNotice.get());

  hs::Transform* music = RowGroup(p, "MusicRow");
  RowLabel(music, "Label", 1, "Music volume");
  settings->musicValue = Stepper(music, "Music", 1, settings, &PlayerSettings::StepMusic);
  // The group alone is listed; its label, buttons and value are children and follow its active
  // state.
  members.push_back(music->gameObject());
  hs::Transform* effects = RowGroup(p, "EffectsRow");
  RowLabel(effects, "Label", 2, "Effects volume");
  settings->effectsValue = Stepper(effects, "Effects", 2, settings, &PlayerSettings::StepEffects);
  members.push_back(effects->gameObject());

  add(RowLabel(p, "HandLabel", 3, "Riding hand"));
  r.leftHandButton = UI::Button(p, "LeftHandButton", UI::At(1, 1, -210, Row(3), 130, 56), "LEFT");
  r.rightHandButton = UI::Button(p, "RightHandButton", UI::At(1, 1, -70, Row(3), 130, 56), "RIGHT");
  add(r.leftHandButton);
  add(r.rightHandButton);

  hs::Transform* colour = RowGroup(p, "ColourRow");
  RowLabel(colour, "Label", 4, "Colour-blind symbols");
  hs::Button* colourButton = UI::Button(colour, "ColourSymbolsButton", UI::At(1, 1, -70, Row(4), 130, 56), "ON");
  // Reads offIcon from the Result, so Build has to set the icons before it calls this function.
  UI::MakeSwitch(colourButton, r.offIcon);
  UI::CaptionSwitch(colourButton, "ON", "OFF");
  colourButton->AddListener([settings] { settings->ToggleColourSymbols(); }, settings);
  settings->colourButton = colourButton;
  members.push_back(colour->gameObject());

  hs::Transform* scale = RowGroup(p, "ScaleRow");
  RowLabel(scale, "Label", 5, "Interface size");
  settings->scaleValue = Stepper(scale, "Scale", 5, settings, &PlayerSettings::StepScale);
  members.push_back(scale->gameObject());
  return members;
}

}  // namespace

Result SettingsPanel::Build(hs::Transform* canvas, bool withTutorial, const std::string& soundOn,
                            const std::string& soundOff) {
  Result r;
  r.onIcon = UI::OnIcon();
  r.offIcon = UI::OffIcon();
  // Must exist before BuildGamePage, which stores the value texts in it and binds the steppers to
  // it.
  auto* settings = canvas->gameObject()->AddComponent<PlayerSettings>();
  settings->onIcon = r.onIcon;
  settings->offIcon = r.offIcon;
  hs::Image* panel =
      UI::Panel(canvas, "AudioPanel", UI::At(0.5f, 0.5f, 0, 0, kPanelWidth, kPanelHeight), UI::kPanelColor);
  r.panel = panel->gameObject();
  hs::Transform* t = panel->transform();
  UI::Label(t, "Title", UI::At(0.5f, 1, 0, -14, 500, 50), "SETTINGS", 36);
  r.tabs = r.panel->AddComponent<hs::TabGroup>();
  const std::vector<hs::GameObject*> game = BuildGamePage(r, settings, soundOn);
  // The tab is made while the page count is still 0, which puts GAME leftmost.
  r.tabs->AddPage(Tab(r, "GAME"), game);
  ControlsPage::Build(AddPage(r, "ControlsPage", "CONTROLS"));

  if (withTutorial) r.tutorialButton = UI::Button(t, "TutorialButton", UI::At(0.5f, 0, -150, 20, 260, 56), "HOW TO PLAY");
  // Beside the tutorial button the two sit 150 either side of the centre, leaving 40 between their
  // 260-wide faces; alone, the close button is centred.
  r.closeButton = UI::Button(t, "CloseButton", UI::At(0.5f, 0, withTutorial ? 150.f : 0.f, 20, 260, 56), "CLOSE");
  for (hs::Button* b : {r.soundButton, r.leftHandButton, r.rightHandButton}) UI::MakeSwitch(b, r.onIcon);
  UI::CaptionSwitch(r.soundButton, soundOn, soundOff);
  r.panel->SetActive(false);
  return r;
}

hs::Transform* SettingsPanel::AddPage(const Result& panel, const std::string& name, const std::string& caption) {
  hs::Button* tab = Tab(panel, caption);
  hs::GameObject* page = UI::Element(panel.panel->transform(), name, UI::At(0.5f, 1, 0, kPageTop, kPanelWidth - 20, kPageHeight));
  // One object stands for the page, so contents the caller adds under it later belong to the tab
  // without being listed.
  panel.tabs->AddPage(tab, {page});
  return page->transform();
}

}  // namespace scenes
