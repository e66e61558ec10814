/*
 * Converts between C++ types and the runtime's Value through one ValueTraits specialization per
 * type, chosen at compile time; a type without one does not compile. To wraps a C++ value, while
 * From checks the Value's kind, falls back to parsing where a Text literal is accepted, and
 * returns false with a message when nothing fits. Composite types build on simpler ones: lists and
 * arrays convert element by element, Vector2 and Quaternion go through Vector3, and pointers and
 * Ref share ObjectFrom. A caller must test From's result before using its output.
 */
#pragma once
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TextExcerpt.h"
#include "platform/runtime/Value.h"

namespace hs {

class GameObject;
class Component;
template <class T>
class TypeBuilder;

// Parses scenario literals; each returns false with a message when the text does not fit.
bool ParseBool(const std::string& text, bool& out, std::string* error);
bool ParseNumber(const std::string& text, double& out, std::string* error);
bool ParseVector(const std::string& text, Vector3& out, std::string* error);
bool ParseColor(const std::string& text, Color& out, std::string* error);
// Turns an object value into the wanted kind: a game object, or a component on it.
GameObject* AsGameObject(Object* o);

// Holds for described types that do not derive from Object. Object types are excluded because they
// travel as references through the pointer and Ref traits. T must be complete here, since
// is_base_of needs the full class.
template <class T>
concept RecordType = requires(TypeBuilder<T>& b) {
  T::Describe(b);
  T::kRecordName;
}
&&!std::is_base_of_v<Object, T>;

template <class T>
const TypeInfo* RecordInfoOf();

// How a C++ field or argument type maps to a Value and back. Literal arguments arrive as texts.
template <class T, class = void>
struct ValueTraits;

// Being a full specialization, this wins over the arithmetic one below, so a bool takes true or
// false and is not read as a number.
template <>
struct ValueTraits<bool> {
  static Value To(bool b) { return Value::Bool(b); }
  static bool From(const Value& v, bool& out, std::string* err) {
    // The comma operator assigns first and then returns true; the same form recurs in the other
    // traits.
    if (v.kind() == Value::Kind::Bool) return out = v.asBool(), true;
    if (v.kind() == Value::Kind::Text) return ParseBool(v.asText(), out, err);
    if (err) *err = "expected true or false, got " + Excerpt(v.ToString());
    return false;
  }
};

// Whether `d` is a value of T: for whole-number types a whole number within T's range, for
// float a number within float's range. Otherwise false with a message naming the range.
bool FitsWhole(double d, double lowest, double pastHighest, std::string* error);
bool FitsFloat(double d, std::string* error);
template <class T>
bool Fits(double d, std::string* error) {
  // An enum is checked against the range of its underlying type, not against its named
  // enumerators.
  if constexpr (std::is_enum_v<T>) {
    return Fits<std::underlying_type_t<T>>(d, error);
  } else if constexpr (std::is_integral_v<T>) {
    // [lowest, 2^digits): both bounds are exact in a double, unlike the highest value itself.
    const double past = std::ldexp(1.0, std::numeric_limits<T>::digits);
    // For int, digits is 31, so the accepted range is -2^31 up to but excluding 2^31. For an
    // unsigned 8-bit type it is 0 up to but excluding 256: 255 passes and 256 fails.
    return FitsWhole(d, std::is_signed_v<T> ? -past : 0.0, past, error);
  } else if constexpr (std::is_same_v<T, float>) {
    return FitsFloat(d, error);
  } else {
    // A double needs no check, as the number is already held in one.
    return true;
  }
}

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  // Every number travels as a double, so a 64-bit whole number beyond 2^53 may be rounded here.
  static Value To(T x) { return Value::Number(static_cast<double>(x)); }
  static bool From(const Value& v, T& out, std::string* err) {
    double d = 0;
    if (v.kind() == Value::Kind::Number)
      d = v.asNumber();
    else if (v.kind() == Value::Kind::Text) {
      if (!ParseNumber(v.asText(), d, err)) return false;
    } else {
      if (err) *err = "expected a number, got " + Excerpt(v.ToString());
      return false;
    }
    // The range check has to come before the cast, because converting an out-of-range double to an
    // integer type is undefined behaviour in C++.
    if (!Fits<T>(d, err)) return false;
    out = static_cast<T>(d);
    return true;
  }
};

template <>
struct ValueTraits<std::string> {
  static Value To(const std::string& s) { return Value::Text(s); }
  static bool From(const Value& v, std::string& out, std::string*) {
    // Any kind of value is accepted: text is taken as it is and everything else by its printed
    // form. This conversion therefore has no failure to report and leaves the error parameter
    // unnamed.
    out = v.kind() == Value::Kind::Text ? v.asText() : v.ToString();
    return true;
  }
};

template <>
struct ValueTraits<Vector3> {
  static Value To(const Vector3& x) { return Value::Vec(x); }
  static bool From(const Value& v, Vector3& out, std::string* err) {
    if (v.kind() == Value::Kind::Vector) return out = v.asVector(), true;
    if (v.kind() == Value::Kind::Text) return ParseVector(v.asText(), out, err);
    if (err) *err = "expected a vector x,y,z, got " + Excerpt(v.ToString());
    return false;
  }
};

template <>
struct ValueTraits<Vector2> {
  // z is filled with 0 on the way out and dropped on the way in, so a vector 1,2,3 read as a
  // Vector2 gives 1,2.
  static Value To(const Vector2& x) { return Value::Vec(Vector3(x.x, x.y, 0)); }
  static bool From(const Value& v, Vector2& out, std::string* err) {
    Vector3 t;
    if (!ValueTraits<Vector3>::From(v, t, err)) return false;
    out = Vector2{t.x, t.y};
    return true;
  }
};

template <>
struct ValueTraits<Quaternion> {
  // Rotations are exposed as Euler angles, not as the four quaternion components; From rebuilds
  // the quaternion from the same three angles.
  static Value To(const Quaternion& q) { return Value::Vec(q.eulerAngles()); }
  static bool From(const Value& v, Quaternion& out, std::string* err) {
    Vector3 e;
    if (!ValueTraits<Vector3>::From(v, e, err)) return false;
    out = Quaternion::Euler(e);
    return true;
  }
};

template <>
struct ValueTraits<Color> {
  static Value To(const Color& c) { return Value::Col(c); }
  static bool From(const Value& v, Color& out, std::string* err) {
    if (v.kind() == Value::Kind::Color) return out = v.asColor(), true;
    if (v.kind() == Value::Kind::Text) return ParseColor(v.asText(), out, err);
    if (err) *err = "expected a colour r,g,b,a, got " + Excerpt(v.ToString());
    return false;
  }
};

// References: a game object or a component; "null" / "none" clear them.
template <class X>
bool ObjectFrom(const Value& v, X*& out, std::string* err) {
  // Clearing a reference counts as success. The two words are compared exactly, so another
  // spelling or case falls through to the error below.
  if (v.isNull() || (v.kind() == Value::Kind::Text && (v.asText() == "null" || v.asText() == "none")))
    return out = nullptr, true;
  if (v.kind() != Value::Kind::Object) {
    if (err) *err = "expected an object reference, got " + Excerpt(v.ToString());
    return false;
  }
  Object* o = v.asObject();
  // An object that already is an X is taken directly; only otherwise is the way through its game
  // object tried.
  if (auto* direct = dynamic_cast<X*>(o)) return out = direct, true;
  if constexpr (std::is_base_of_v<Component, X>) {
    if (GameObject* g = AsGameObject(o)) {
      // GetComponent may find nothing, in which case out is already null when the error is
      // reported.
      out = g->template GetComponent<X>();
      if (out) return true;
    }
  } else if constexpr (std::is_same_v<X, GameObject>) {
    if ((out = AsGameObject(o))) return true;
  }
  if (err) *err = "the object " + Excerpt(v.ToString()) + " is not of the wanted type";
  return false;
}

template <class X>
struct ValueTraits<X*, std::enable_if_t<std::is_base_of_v<Object, X>>> {
  static Value To(X* p) { return Value::Obj(p); }
  static bool From(const Value& v, X*& out, std::string* err) { return ObjectFrom(v, out, err); }
};

template <class X>
struct ValueTraits<Ref<X>> {
  static Value To(const Ref<X>& r) { return Value::Obj(r.get()); }
  static bool From(const Value& v, Ref<X>& out, std::string* err) {
    // Converting into a local pointer first leaves the Ref unchanged when the conversion fails.
    X* p = nullptr;
    if (!ObjectFrom(v, p, err)) return false;
    out = p;
    return true;
  }
};

template <class E>
struct ValueTraits<std::vector<E>> {
  static Value To(const std::vector<E>& xs) {
    std::vector<Value> items;
    items.reserve(xs.size());
    for (const auto& x : xs) items.push_back(ValueTraits<E>::To(x));
    return Value::List(std::move(items));
  }
  static bool From(const Value& v, std::vector<E>& out, std::string* err) {
    if (v.kind() != Value::Kind::List) {
      if (err) *err = "expected a list, got " + Excerpt(v.ToString());
      return false;
    }
    // Elements are converted into a separate list that replaces out only when all of them fit, so
    // one bad element leaves the old list intact. An empty list is valid and empties out.
    std::vector<E> result(v.items().size());
    for (size_t i = 0; i < result.size(); ++i)
      if (!ValueTraits<E>::From(v.items()[i], result[i], err)) return false;
    out = std::move(result);
    return true;
  }
};

template <class E, size_t N>
struct ValueTraits<std::array<E, N>> {
  static Value To(const std::array<E, N>& xs) {
    std::vector<Value> items;
    for (const auto& x : xs) items.push_back(ValueTraits<E>::To(x));
    return Value::List(std::move(items));
  }
  static bool From(const Value& v, std::array<E, N>& out, std::string* err) {
    // The length must match N exactly; shorter lists are not padded and longer ones are not cut.
    if (v.kind() != Value::Kind::List || v.items().size() != N) {
      if (err) *err = "expected a list of " + std::to_string(N) + ", got " + Excerpt(v.ToString());
      return false;
    }
    // Elements are written straight into out, unlike in the vector form: if the third one fails,
    // the first two already hold their new values.
    for (size_t i = 0; i < N; ++i)
      if (!ValueTraits<E>::From(v.items()[i], out[i], err)) return false;
    return true;
  }
};

// A record is read by reference so that chained queries reach its fields; it is not assignable
// as a whole.
template <RecordType R>
struct ValueTraits<R> {
  // The Value refers to r itself, so r must stay alive while the Value is in use. The type info
  // goes along so that the fields can be found from the bare address.
  static Value To(const R& r) { return Value::Rec(const_cast<R*>(&r), RecordInfoOf<R>()); }
  static bool From(const Value&, R&, std::string* err) {
    if (err) *err = "a record cannot be assigned as a whole; set its fields";
    return false;
  }
};

}  // namespace hs
