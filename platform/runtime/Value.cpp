/*
 * Builds tagged values and turns them into text. Each factory sets the kind and the data belonging
 * to it and leaves the other fields at their defaults. Readers should therefore check kind()
 * first: asNumber() on a text value returns 0 and reports no error.
 */
#include "platform/runtime/Value.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/Registry.h"

namespace hs {
namespace {

// Whole numbers without decimals ("12"), others with up to 6 significant digits ("0.5").
std::string FormatNumber(double n) {
  // The bound keeps the cast within the range of long long; 1e15 itself prints as "1e+15".
  if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15) return std::to_string(static_cast<long long>(n));
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", n);
  return text;
}

}  // namespace

Value Value::Bool(bool b) {
  Value v;
  v.kind_ = Kind::Bool;
  v.b_ = b;
  return v;
}

Value Value::Number(double n) {
  Value v;
  v.kind_ = Kind::Number;
  v.n_ = n;
  return v;
}

Value Value::Text(std::string s) {
  Value v;
  v.kind_ = Kind::Text;
  v.s_ = std::move(s);
  return v;
}

Value Value::Vec(const Vector3& vec) {
  Value v;
  v.kind_ = Kind::Vector;
  v.v_ = vec;
  return v;
}

Value Value::Col(const hs::Color& c) {
  Value v;
  v.kind_ = Kind::Color;
  v.c_ = c;
  return v;
}

Value Value::Obj(Object* o) {
  Value v;
  v.kind_ = Kind::Object;
  v.obj_ = o;
  return v;
}

// Only the pointers are kept, so the record must outlive the value.
Value Value::Rec(void* self, const TypeInfo* type) {
  Value v;
  v.kind_ = Kind::Record;
  v.rec_ = self;
  v.recType_ = type;
  return v;
}

Value Value::List(std::vector<Value> items) {
  Value v;
  v.kind_ = Kind::List;
  v.list_ = std::move(items);
  return v;
}

// A null reference still has Kind::Object, so testing kind() alone does not find it.
bool Value::isNull() const { return kind_ == Kind::None || (kind_ == Kind::Object && !obj_); }

std::string Value::ToString() const {
  switch (kind_) {
    case Kind::Bool:
      return b_ ? "true" : "false";
    case Kind::Number:
      return FormatNumber(n_);
    case Kind::Text:
      return s_;
    case Kind::Vector:
      return v_.ToString();
    case Kind::Color:
      return c_.ToString();
    case Kind::Object:
      return obj_ ? obj_->objectName() : "null";
    case Kind::Record:
      return recType_ ? recType_->name : "record";
    case Kind::List: {
      std::string out;
      // Nested lists lose their structure: a list of 1 and the list 2,3 reads "1,2,3". An empty
      // list gives empty text.
      for (size_t i = 0; i < list_.size(); ++i) out += (i ? "," : "") + list_[i].ToString();
      return out;
    }
    default:
      return "null";
  }
}

}  // namespace hs
