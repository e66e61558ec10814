#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/runtime/Object.h"

namespace hs {

// Stops the program on the use of a null handle at `ref`, with a message naming the registered
// field that holds it when there is one ("RunnerProbe.target of Probe").
[[noreturn]] void FailNullReference(const void* ref, const char* typeName);
// Called with that message before the program stops; a handler may end the program its own way
// (the scenario runner names the line). Null restores the default: the message on stderr.
using NullReferenceHandler = void (*)(const std::string& message);
void SetNullReferenceHandler(NullReferenceHandler handler);

// A handle to a scene object or component that reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  // Using a null handle stops the program with a message instead of undefined behaviour.
  T* operator->() const {
    T* p = get();
    if (!p) FailNullReference(this, typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  // Both pointer forms: with only the const one, comparing with a T* would tie with the built-in
  // pointer comparison through operator T*.
  bool operator==(T* p) const { return get() == p; }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  void Reset(T* target) {
    target_ = target;
    life_ = target ? static_cast<const Object*>(target)->lifeline() : nullptr;
  }
  T* target_ = nullptr;
  std::shared_ptr<Lifeline> life_;
};

}  // namespace hs
