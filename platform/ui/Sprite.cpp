/*
 * Keeps one list of weak references to the sprites made through Create, so equal sprites are
 * shared and can be found by name without being kept alive by the list. Text assigned to a sprite
 * field is resolved through the same list.
 */
#include "platform/ui/Sprite.h"

#include <vector>

namespace hs {
namespace {

std::vector<std::weak_ptr<Sprite>>& Live() {
  static std::vector<std::weak_ptr<Sprite>> live;
  return live;
}

}  // namespace

Sprite::Sprite(std::string name, Color color, Vector2 size, SpriteShape shape)
    : name_(std::move(name)), color_(color), size_(size), shape_(shape) {}

std::shared_ptr<Sprite> Sprite::Create(const std::string& name, Color color, Vector2 size, SpriteShape shape) {
  auto& live = Live();
  std::erase_if(live, [](const std::weak_ptr<Sprite>& w) { return w.expired(); });
  for (const auto& w : live) {
    // The expired entries were erased just above, so lock() is expected to succeed here.
    auto s = w.lock();
    if (s->name_ == name && s->color_ == color && s->size_ == size && s->shape_ == shape) return s;
  }
  auto sprite = std::make_shared<Sprite>(name, color, size, shape);
  live.push_back(sprite);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Find(const std::string& name) {
  // Expired entries may still be listed here, so each is checked. Sprites may share a name; the
  // earliest made wins.
  for (const auto& w : Live())
    if (auto s = w.lock(); s && s->name_ == name) return s;
  return nullptr;
}

bool ValueTraits<std::shared_ptr<Sprite>>::From(const Value& v, std::shared_ptr<Sprite>& out, std::string* err) {
  if (v.isNull()) return out = nullptr, true;
  const std::string name = v.kind() == Value::Kind::Text ? v.asText() : v.ToString();
  if (name == "null" || name == "none") return out = nullptr, true;
  auto found = Sprite::Find(name);
  // On failure `out` keeps its old sprite.
  if (!found) {
    if (err) *err = "no sprite named " + name;
    return false;
  }
  out = std::move(found);
  return true;
}

}  // namespace hs
