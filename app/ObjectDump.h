#pragma once
#include <ostream>

namespace hs {

class GameObject;

// `dump TARGET`: an object's state, its components with their registered fields (records
// nested), and its children's names.
class ObjectDump {
 public:
  static void Write(std::ostream& out, const GameObject& object);
};

}  // namespace hs
