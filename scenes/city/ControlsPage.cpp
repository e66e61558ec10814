/*
 * Builds a page of control bindings and keeps it in step with ControlScheme, which holds the
 * bindings and the capture in progress. Build lays out a row of slot buttons per action; a click
 * goes through Rebind, which only starts a capture. LateUpdate then reads the scheme back each
 * frame and rewrites the captions and the message, so no button changes its own text. Disabling
 * the page cancels a waiting capture.
 */
#include "scenes/city/ControlsPage.h"

#include "platform/input/ControlScheme.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;
using hs::ControlScheme;

constexpr int kRowsPerColumn = 7;
constexpr float kRowHeight = 40;
constexpr float kColumnWidth = 436;
constexpr float kLabelWidth = 156;
// One width per key slot, then the pad's, so it needs kKeySlots + 1 entries. With the label and
// the 4-unit gaps a row fills the column exactly: 156 + 4 + 84 + 4 + 84 + 4 + 100 = 436.
constexpr float kSlotWidths[3] = {84, 84, 100};
constexpr hs::Color kSlotColor{0.28f, 0.3f, 0.36f, 1};
constexpr hs::Color kWaitingColor{1, 0.85f, 0.3f, 1};

const char* const kFixedControls =
    "Pad: left stick or triggers ride and steer, right stick looks.  Menus: arrows or Tab, Enter, Esc (pad: D-pad, A, B).";

// Slots below kKeySlots are keys; the slot equal to kKeySlots is the pad button.
std::string Caption(const ControlScheme::Action& a, int slot) {
  const std::string& name = slot < ControlScheme::kKeySlots ? a.keys[slot] : a.pad;
  return ControlScheme::DisplayName(name);
}

bool Waiting(const ControlScheme::Action& a, int slot) {
  const auto waiting = ControlScheme::capturing();
  return waiting && waiting->action == a.id && waiting->slot == slot;
}

// Rows fill a column downwards before the next one opens: index 9 gives column 1, row 2, so x = 10
// + 444 = 454 and y = -80.
void BuildRow(ControlsPage* page, hs::Transform* parent, const ControlScheme::Action& a, int index) {
  const float x = 10 + static_cast<float>(index / kRowsPerColumn) * (kColumnWidth + 8);
  const float y = -static_cast<float>(index % kRowsPerColumn) * kRowHeight;
  hs::Text* label = UI::Label(parent, a.id + "Label", UI::At(0, 1, x, y, kLabelWidth, kRowHeight - 4), a.label, 18);
  label->SetAlignment(hs::TextAnchor::MiddleLeft);
  float at = x + kLabelWidth + 4;
  for (int slot = 0; slot <= ControlScheme::kKeySlots; ++slot) {
    const std::string name = a.id + (slot == ControlScheme::kKeySlots ? "Pad" : "Key" + std::to_string(slot + 1));
    hs::Button* b = UI::Button(parent, name, UI::At(0, 1, at, y, kSlotWidths[slot], kRowHeight - 6), "-", kSlotColor);
    at += kSlotWidths[slot] + 4;
    auto* caption = b->transform()->Find("Text")->gameObject()->GetComponent<hs::Text>();
    caption->SetFontSize(17);
    // LateUpdate finds captions by position alone, so they must be added action by action, keys
    // first and pad last.
    page->slotCaptions.emplace_back(caption);
    // The listener outlives this call, so it captures its own copy of the id.
    const std::string id = a.id;
    b->AddListener([page, id, slot] { page->Rebind(id, slot); }, page);
  }
}

}  // namespace

void ControlsPage::Describe(hs::TypeBuilder<ControlsPage>& b) {
  b.Field("slotCaptions", &ControlsPage::slotCaptions);
  b.Field("message", &ControlsPage::message);
  b.Op("Rebind", &ControlsPage::Rebind);
  b.Op("ResetToDefaults", &ControlsPage::ResetToDefaults);
}

ControlsPage* ControlsPage::Build(hs::Transform* parent) {
  auto* page = parent->gameObject()->AddComponent<ControlsPage>();
  page->message = UI::Label(parent, "Message", UI::At(0.5f, 0, 0, 48, 860, 28), "", 20);
  if (!ControlScheme::installed()) {
    page->message->SetText("No keyboard or gamepad controls here");
    return page;
  }
  int index = 0;
  for (const ControlScheme::Action& a : ControlScheme::Actions()) BuildRow(page, parent, a, index++);
  UI::Label(parent, "Fixed", UI::At(0.5f, 0, 0, 76, 860, 26), kFixedControls, 16)->SetColor(UI::kDimTextColor);
  hs::Button* reset = UI::Button(parent, "DefaultsButton", UI::At(0.5f, 0, 0, 4, 220, 40), "DEFAULTS");
  reset->AddListener([page] { page->ResetToDefaults(); }, page);
  return page;
}

void ControlsPage::Rebind(const std::string& action, int slot) {
  // A slot equal to kKeySlots is valid here: it is the pad.
  if (!ControlScheme::Find(action) || slot < 0 || slot > ControlScheme::kKeySlots) return;
  ControlScheme::BeginCapture({action, slot});
}

void ControlsPage::ResetToDefaults() {
  // Ends the capture first, so a slot still waiting cannot take a key after the defaults are back.
  ControlScheme::CancelCapture();
  ControlScheme::ResetToDefaults();
}

// A slot left waiting would take the next key pressed in the game.
void ControlsPage::OnDisable() { ControlScheme::CancelCapture(); }

void ControlsPage::LateUpdate() {
  size_t i = 0;
  for (const ControlScheme::Action& a : ControlScheme::Actions()) {
    // The index advances even past a missing caption, which keeps later captions matched to their
    // slots.
    for (int slot = 0; slot <= ControlScheme::kKeySlots && i < slotCaptions.size(); ++slot, ++i) {
      hs::Text* caption = slotCaptions[i].get();
      if (!caption) continue;
      caption->SetText(Waiting(a, slot) ? "press..." : Caption(a, slot));
      caption->SetColor(Waiting(a, slot) ? kWaitingColor : UI::kTextColor);
    }
  }
  // Without a scheme, the notice set in Build stays up.
  if (!message || !ControlScheme::installed()) return;
  if (const auto waiting = ControlScheme::capturing()) {
    const bool pad = waiting->slot == ControlScheme::kKeySlots;
    message->SetText(std::string("Press the new ") + (pad ? "pad button" : "key") + " for " +
                     ControlScheme::Find(waiting->action)->label + " (Esc: keep the old one)");
    return;
  }
  message->SetText(ControlScheme::message());
}

HS_REGISTER(ControlsPage);

}  // namespace scenes
