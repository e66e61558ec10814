// Measures the contrast of every visible interface text in one moment of the game:
//   hs_contrast_check SCENARIO OUT.png [WIDTH HEIGHT]
// The scenario brings the game to the moment; the desktop then draws it offscreen twice, with
// and without the texts. A text line is visible where the two pictures differ inside its box;
// behind it are the pixels of the picture without texts. A line passes when at least 90% of the
// pixels behind it give its colour a contrast of 4.5 : 1 or more (relative luminance, sRGB).
// Lines that an opaque panel drawn later covers are not visible; the captions of greyed-out
// controls are listed without a verdict.
// No two visible lines may overlap. Writes the picture with texts to OUT.png, prints one line per
// text and exits 0 when all pass.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/DesktopRenderer.h"
#include "app/desktop/PngWriter.h"
#include "app/desktop/UiPass.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr double kMinimumRatio = 4.5;
constexpr double kPassingShare = 0.9;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture Read(hs::DesktopRenderer& renderer) {
  Picture p;
  p.rgba = renderer.ReadPixels(&p.width, &p.height);
  return p;
}

struct Verdict {
  bool visible = false;
  double share = 0;   // of the pixels behind the line that give enough contrast
  double median = 0;  // the median contrast
};

Verdict Measure(const hs::UiPass::DrawnText& t, const Picture& with, const Picture& without) {
  const int x0 = std::clamp(static_cast<int>(std::floor(t.x0)), 0, with.width);
  const int x1 = std::clamp(static_cast<int>(std::ceil(t.x1)), 0, with.width);
  const int y0 = std::clamp(static_cast<int>(std::floor(t.y0)), 0, with.height);
  const int y1 = std::clamp(static_cast<int>(std::ceil(t.y1)), 0, with.height);
  Verdict v;
  std::vector<double> ratios;
  const double a = std::clamp(static_cast<double>(t.color.a), 0.0, 1.0);
  const double ink[3] = {t.color.r, t.color.g, t.color.b};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* shown = with.At(x, y);
      const uint8_t* behind = without.At(x, y);
      if (!std::equal(shown, shown + 3, behind)) v.visible = true;
      double rgb[3];
      for (int c = 0; c < 3; ++c) {
        const double back = behind[c] / 255.0;
        rgb[c] = a * std::clamp(ink[c], 0.0, 1.0) + (1 - a) * back;
      }
      ratios.push_back(
          Ratio(Luminance(rgb[0], rgb[1], rgb[2]), Luminance(behind[0] / 255.0, behind[1] / 255.0, behind[2] / 255.0)));
    }
  if (ratios.empty()) return Verdict{};
  std::sort(ratios.begin(), ratios.end());
  v.median = ratios[ratios.size() / 2];
  const auto enough = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r >= kMinimumRatio; });
  v.share = static_cast<double>(enough) / static_cast<double>(ratios.size());
  return v;
}

// Texts that run into each other: the interface laid out for another screen size.
int CountOverlaps(const std::vector<const hs::UiPass::DrawnText*>& shown) {
  constexpr float kSlack = 1;  // antialiased edges of neighbouring lines may touch
  int overlaps = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const hs::UiPass::DrawnText& a = *shown[i];
      const hs::UiPass::DrawnText& b = *shown[j];
      const bool apart =
          a.x1 - kSlack <= b.x0 || b.x1 - kSlack <= a.x0 || a.y1 - kSlack <= b.y0 || b.y1 - kSlack <= a.y0;
      if (apart) continue;
      ++overlaps;
      std::printf("OVERLAP \"%s\" and \"%s\"\n", a.text.c_str(), b.text.c_str());
    }
  return overlaps;
}

int Inspect(hs::DesktopRenderer& renderer, const std::string& out) {
  const Picture with = Read(renderer);
  std::string error;
  if (!hs::PngWriter::Write(out, with.width, with.height, with.rgba, &error)) {
    std::cerr << "hs_contrast_check: " << error << "\n";
    return 1;
  }
  hs::UiPass& ui = renderer.interfacePass();
  ui.SetDrawTexts(false);
  renderer.Render();
  ui.SetDrawTexts(true);
  const Picture without = Read(renderer);
  int failed = 0, measured = 0;
  std::vector<const hs::UiPass::DrawnText*> shown;
  for (const hs::UiPass::DrawnText& t : ui.drawnTexts()) {
    const Verdict v = Measure(t, with, without);
    if (!v.visible || t.covered) continue;
    shown.push_back(&t);
    // A greyed-out control is meant to read as off; it is listed, not held to the ratio.
    if (t.disabled) {
      std::printf("off   %5.1f:1 median  \"%s\"\n", v.median, t.text.c_str());
      continue;
    }
    ++measured;
    const bool pass = v.share >= kPassingShare;
    failed += pass ? 0 : 1;
    std::printf("%s  %5.1f:1 median, %3.0f%% at 4.5:1  \"%s\"\n", pass ? "ok  " : "FAIL", v.median, v.share * 100,
                t.text.c_str());
  }
  const int overlaps = CountOverlaps(shown);
  std::printf("%d texts measured, %d below 4.5:1, %d overlapping\n", measured, failed, overlaps);
  return failed == 0 && overlaps == 0 && measured > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: hs_contrast_check SCENARIO OUT.png [WIDTH HEIGHT]\n";
    return 2;
  }
  std::string error;
  const auto session = hs::HeadlessSession::Open(hs::HeadlessSession::Options{"", true, 1, false}, &error);
  if (!session) {
    std::cerr << "hs_contrast_check: " << error << "\n";
    return 1;
  }
  scenes::RegisterAllScenes();
  hs::DesktopOptions options;
  options.scenarioPath = argv[1];
  options.screenshotPath = argv[2];
  options.frames = 1;
  options.drawScenarioFrames = false;
  if (argc == 5) {
    options.width = std::stoi(argv[3]);
    options.height = std::stoi(argv[4]);
  }
  const std::string out = argv[2];
  options.inspect = [out](hs::DesktopRenderer& renderer) { return Inspect(renderer, out); };
  return hs::RunDesktop(options);
}
