#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "scenes/city/CityLayout.h"

namespace scenes {

// Reads the city layout text: one keyword and its values a line, '#' starts a comment. It checks
// every line and the city as a whole (a closed grid of one-way streets, bays inside blocks,
// routes on roads, police spots per road layer) and stops at the first problem, naming its line.
class CityLayoutParser {
 public:
  struct Error {
    int line = 0;  // 0 when the problem is a missing line
    std::string message;
    // "SOURCE:LINE: message", or "SOURCE: message" without a line.
    std::string Describe(const std::string& source) const;
  };

  // Fills `out` and returns true, or returns false with the first problem in `error`.
  static bool Parse(std::string_view text, CityLayout& out, Error& error);

 private:
  using Tokens = std::vector<std::string>;
  using Handler = bool (CityLayoutParser::*)(const Tokens&);
  struct Keyword {
    const char* name;
    const char* usage;  // the values it takes, for messages
    Handler handler;
  };
  static const std::vector<Keyword>& Keywords();

  explicit CityLayoutParser(CityLayout& out) : layout_(out) {}
  bool ReadLine(const std::string& text);
  bool Fail(const std::string& message);
  bool FailAt(int line, const std::string& message);
  bool Number(const std::string& token, const char* what, float& out);
  bool Integer(const std::string& token, const char* what, int& out);
  bool Spot(const Tokens& t, size_t first, CityLayout::Spot& out);
  bool Rect(const Tokens& t, size_t first, CityRect& out);
  bool NewName(const std::string& name);

  bool City(const Tokens& t);
  bool Road(const Tokens& t);
  bool Lamps(const Tokens& t);
  bool Lawful(const Tokens& t);
  bool Street(const Tokens& t);
  bool Park(const Tokens& t);
  bool Water(const Tokens& t);
  bool Bay(const Tokens& t);
  bool Route(const Tokens& t);
  bool CarLoop(const Tokens& t);
  bool WalkLoop(const Tokens& t);
  bool Police(const Tokens& t);
  bool Landmark(const Tokens& t);
  bool Bike(const Tokens& t);
  bool BikeAtPS(const Tokens& t);
  bool PlayerAtPS(const Tokens& t);

  // Whole-city checks, before and after the derived records are worked out.
  bool CheckRequired();
  bool CheckStreets();
  bool CheckGrid();
  bool CheckCarLoops();
  bool CheckCarLoop(CityLayout::Loop& loop);
  bool CheckBlocksAndWater();
  bool CheckBays();
  bool CheckRoutes();
  bool CheckPolice();
  bool CheckSpots();
  bool OnGround(const hs::Vector3& p, CityLayout::Ground ground, float clearance) const;

  CityLayout& layout_;
  Error error_;
  int line_ = 0;
  bool haveCity_ = false;
  std::vector<std::string> names_;
};

}  // namespace scenes
