#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/Image.h"

namespace hs::game {

// One icon on the minimap panel and the scene object it stands for.
struct MapObject {
  static constexpr const char* kRecordName = "MapObject";

  Ref<Image> icon;
  Ref<GameObject> owner;

  static void Describe(TypeBuilder<MapObject>& b) {
    b.Field("icon", &MapObject::icon);
    b.Field("owner", &MapObject::owner);
  }
};

}  // namespace hs::game
