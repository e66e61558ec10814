#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

namespace hs {

class TypeInfo;

// A dynamically typed value exchanged between the registry and its readers (scenario runner,
// debug console, dump): what a field holds, what an operation takes and returns.
class Value {
 public:
  enum class Kind { None, Bool, Number, Text, Vector, Color, Object, Record, List };

  Value() = default;
  static Value Bool(bool b);
  static Value Number(double n);
  static Value Text(std::string s);
  static Value Vec(const Vector3& v);
  static Value Col(const hs::Color& c);
  // A reference to a game object or component; a null or destroyed one reads as null.
  static Value Obj(Object* o);
  // A plain record (a struct field with registered fields of its own).
  static Value Rec(void* self, const TypeInfo* type);
  static Value List(std::vector<Value> items);

  Kind kind() const { return kind_; }
  bool isNull() const;
  bool asBool() const { return b_; }
  double asNumber() const { return n_; }
  const std::string& asText() const { return s_; }
  const Vector3& asVector() const { return v_; }
  const hs::Color& asColor() const { return c_; }
  Object* asObject() const { return obj_.get(); }
  void* recordSelf() const { return rec_; }
  const TypeInfo* recordType() const { return recType_; }
  const std::vector<Value>& items() const { return list_; }

  // The scenario text of the value: numbers in shortest form, vectors "x,y,z", colours "r,g,b,a",
  // objects by name or "null", lists joined by ",".
  std::string ToString() const;

 private:
  Kind kind_ = Kind::None;
  bool b_ = false;
  double n_ = 0;
  std::string s_;
  Vector3 v_;
  hs::Color c_;
  Ref<Object> obj_;
  void* rec_ = nullptr;
  const TypeInfo* recType_ = nullptr;
  std::vector<Value> list_;
};

}  // namespace hs
