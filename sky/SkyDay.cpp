/*
 * Turns an authored text into settings on a sky controller. Each line loses its comment and outer
 * blanks, is split into kind, field name and value, and goes as text to the setter registered
 * under that name. Faults are gathered, not thrown, so a bad line leaves the others in force.
 */
#include "sky/SkyDay.h"

#include <sstream>

#include "platform/math/Gradient.h"
#include "platform/runtime/Registry.h"
#include "sky/CurveText.h"
#include "sky/SkyController.h"

namespace hs::game {
namespace {

constexpr float kHoursPerDay = 24;

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// One line's kind, field name and value text; false with a message when it does not fit.
bool ApplyLine(SkyController& sky, const std::string& line, std::string* error) {
  std::istringstream in(line);
  std::string kind, name;
  in >> kind >> name;
  std::string text;
  std::getline(in, text);
  // getline leaves the blanks between name and value at the front; a line without a value ends up
  // empty here and is refused below.
  text = Trim(text);
  if (kind != "curve" && kind != "gradient" && kind != "value") {
    *error = "a line starts with curve, gradient or value, got \"" + kind + "\"";
    return false;
  }
  if (name.empty() || text.empty()) {
    *error = kind + " needs a field name and a value";
    return false;
  }
  const FieldInfo* field = Registry::Find(SkyController::kTypeName)->FindField(name);
  if (!field || !field->set) {
    *error = "SkyController has no settable field \"" + name + "\"";
    return false;
  }
  // Gradients alone are rewritten before the setter sees them: their keys come in hours, so 6
  // stands for 6 / 24 = 0.25 of the day.
  if (kind == "gradient") {
    Gradient g;
    if (!CurveText::ParseGradient(text, g, error, kHoursPerDay)) return false;
    text = CurveText::Format(g);
  }
  return field->set(&sky, Value::Text(text), error);
}

}  // namespace

std::vector<std::string> SkyDay::Apply(SkyController& sky, std::string_view text, const std::string& source) {
  std::vector<std::string> errors;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines are skipped, so messages match the text's own numbering.
    ++number;
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    std::string error;
    if (!ApplyLine(sky, line, &error)) errors.push_back(source + ":" + std::to_string(number) + ": " + error);
  }
  return errors;
}

}  // namespace hs::game
