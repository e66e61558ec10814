// Checks regions of a screenshot for the colours a scene should show there:
//   hs_png_check FILE CHECK...
// A CHECK is REGION:RULE. REGION is x,y,w,h in fractions of the picture from its top-left
// corner. RULE is one of
//   near=R,G,B,TOL,SHARE       at least SHARE of the pixels lie within TOL of R,G,B (0-255)
//   dominant=C,MARGIN,SHARE    channel C (r, g or b) exceeds both others by MARGIN in SHARE of them
//   varied=N                   at least N distinct colours (4 bits a channel): not a blank area
// Prints one line per check and exits 0 when all hold, 1 otherwise (2 on a malformed call).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

struct Region {
  int x0, y0, x1, y1;
};

std::vector<double> Numbers(const std::string& text) {
  std::vector<double> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) out.push_back(std::atof(part.c_str()));
  return out;
}

Region ToPixels(const Picture& p, const std::vector<double>& f) {
  auto px = [](double v, int size) { return std::clamp(static_cast<int>(v * size), 0, size); };
  return {px(f[0], p.width), px(f[1], p.height), px(f[0] + f[2], p.width), px(f[1] + f[3], p.height)};
}

template <class F>
double Share(const Picture& p, const Region& r, F test) {
  long hits = 0, total = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x, ++total)
      hits += test(&p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]) ? 1 : 0;
  return total ? static_cast<double>(hits) / static_cast<double>(total) : 0;
}

bool Near(const Picture& p, const Region& r, const std::vector<double>& a, std::string* detail) {
  const double share = Share(p, r, [&a](const unsigned char* c) {
    return std::abs(c[0] - a[0]) <= a[3] && std::abs(c[1] - a[1]) <= a[3] && std::abs(c[2] - a[2]) <= a[3];
  });
  *detail = "share " + std::to_string(share);
  return share >= a[4];
}

bool Dominant(const Picture& p, const Region& r, const std::string& args, std::string* detail) {
  const int channel = args[0] == 'r' ? 0 : args[0] == 'g' ? 1 : 2;
  const std::vector<double> a = Numbers(args.substr(2));
  const double share = Share(p, r, [channel, &a](const unsigned char* c) {
    for (int k = 0; k < 3; ++k)
      if (k != channel && c[channel] < c[k] + a[0]) return false;
    return true;
  });
  *detail = "share " + std::to_string(share);
  return share >= a[1];
}

bool Varied(const Picture& p, const Region& r, int wanted, std::string* detail) {
  std::set<int> colours;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      const unsigned char* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      colours.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
    }
  *detail = std::to_string(colours.size()) + " colours";
  return static_cast<int>(colours.size()) >= wanted;
}

// -1 for a malformed check, else whether it holds.
int Check(const Picture& p, const std::string& check) {
  const size_t colon = check.find(':');
  const size_t equals = check.find('=', colon);
  if (colon == std::string::npos || equals == std::string::npos) return -1;
  const std::vector<double> area = Numbers(check.substr(0, colon));
  if (area.size() != 4) return -1;
  const Region r = ToPixels(p, area);
  const std::string rule = check.substr(colon + 1, equals - colon - 1);
  const std::string args = check.substr(equals + 1);
  std::string detail;
  bool ok = false;
  if (rule == "near" && Numbers(args).size() == 5)
    ok = Near(p, r, Numbers(args), &detail);
  else if (rule == "dominant" && args.size() > 2)
    ok = Dominant(p, r, args, &detail);
  else if (rule == "varied")
    ok = Varied(p, r, std::atoi(args.c_str()), &detail);
  else
    return -1;
  std::printf("%s %s (%s)\n", ok ? "ok  " : "FAIL", check.c_str(), detail.c_str());
  return ok ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: hs_png_check FILE REGION:RULE...\n");
    return 2;
  }
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(argv[1], &p.width, &p.height, &channels, 4);
  if (!data) {
    std::fprintf(stderr, "hs_png_check: cannot read %s\n", argv[1]);
    return 1;
  }
  p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  bool all = true;
  for (int i = 2; i < argc; ++i) {
    const int result = Check(p, argv[i]);
    if (result < 0) {
      std::fprintf(stderr, "hs_png_check: malformed check %s\n", argv[i]);
      return 2;
    }
    all = all && result == 1;
  }
  return all ? 0 : 1;
}
