#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {

struct FieldInfo {
  std::string name;
  bool isStatic = false;
  std::function<Value(void* self)> get;
  // Empty for read-only fields.
  std::function<bool(void* self, const Value& v, std::string* error)> set;
  // Static fields: puts back the value the field held when its class registered.
  std::function<void()> reset;
  // Fields that hold handles (a Ref, a list of them, a record with some): whether the handle at
  // `ref` is in this field, and where within it ("", "[2]", ".marker"), for null-use messages.
  std::function<bool(void* self, const void* ref, std::string* where)> locate;
};

struct OpInfo {
  std::string name;
  bool isStatic = false;
  int arity = 0;
  std::function<bool(void* self, const std::vector<Value>& args, Value* result, std::string* error)> call;
};

struct EventInfo {
  std::string name;
  int arity = 0;  // literal arguments; sender and empty-argument parameters are filled in
  std::function<uint64_t()> count;
  std::function<bool(const std::vector<Value>& args, std::string* error)> raise;
  // Drops every subscription and the raise count, as at program start.
  std::function<void()> reset;
};

// What the registry knows of one class: its fields, operations and events under the names the
// game uses. Component classes can be found live in scenes; records are plain structs reached
// through a field.
class TypeInfo {
 public:
  std::string name;
  bool isComponent = false;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::vector<EventInfo> events;
  // For component types: this type's view of a component, or null when it is of another type.
  std::function<void*(Component*)> cast;

  // Looks through the base chain too; `owner` receives the type that declares the member.
  const FieldInfo* FindField(const std::string& n, const TypeInfo** owner = nullptr) const;
  const OpInfo* FindOp(const std::string& n, const TypeInfo** owner = nullptr) const;
  // An operation may be registered once per argument count: this picks the one taking
  // `argCount` literal arguments, or null when there is none of that count.
  const OpInfo* FindCall(const std::string& n, int argCount, const TypeInfo** owner = nullptr) const;
  // The argument counts of the operations named `n`, for messages: "1", "1 or 2".
  std::string ArgCounts(const std::string& n) const;
  const EventInfo* FindEvent(const std::string& n) const;
};

// Adds an operation, refusing (with a log line) a second one of the same name and argument count.
void AddOpInfo(TypeInfo& type, OpInfo op);

namespace detail {
template <class A>
using Bare = std::remove_cvref_t<A>;
template <class A>
constexpr bool kAutoArg = std::is_same_v<Bare<A>, EventArgs> ||
                          (std::is_pointer_v<Bare<A>> &&
                           std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Bare<A>>>, Object>);
template <class... A>
constexpr int LiteralArity() {
  return (0 + ... + (kAutoArg<A> ? 0 : 1));
}

// Converts the literal arguments into the parameter tuple; sender parameters get null and
// empty-argument parameters the empty record.
template <class... A>
bool ConvertArgs(const std::vector<Value>& in, std::tuple<Bare<A>...>& out, std::string* err) {
  size_t next = 0;
  bool ok = true;
  auto one = [&](auto& slot) {
    using S = std::remove_reference_t<decltype(slot)>;
    if (!ok) return;
    if constexpr (std::is_same_v<S, EventArgs>) {
    } else if constexpr (std::is_pointer_v<S> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<S>>, Object>) {
      slot = nullptr;
    } else {
      if (next >= in.size()) {
        ok = false;
        if (err) *err = "too few arguments";
        return;
      }
      ok = ValueTraits<S>::From(in[next++], slot, err);
    }
  };
  std::apply([&](auto&... slots) { (one(slots), ...); }, out);
  if (ok && next != in.size()) {
    if (err) *err = "expected " + std::to_string(next) + " argument(s), got " + std::to_string(in.size());
    return false;
  }
  return ok;
}
// Finds a handle by address inside a field's value; kHolds is false for types that hold none.
template <class M>
struct HandleLocator {
  static constexpr bool kHolds = false;
};
template <class X>
struct HandleLocator<Ref<X>> {
  static constexpr bool kHolds = true;
  static bool Find(const Ref<X>& r, const void* ref, std::string* where) {
    if (static_cast<const void*>(&r) != ref) return false;
    where->clear();
    return true;
  }
};
template <class E, class List>
bool FindInList(const List& xs, const void* ref, std::string* where) {
  for (size_t i = 0; i < xs.size(); ++i)
    if (HandleLocator<E>::Find(xs[i], ref, where)) {
      *where = "[" + std::to_string(i) + "]" + *where;
      return true;
    }
  return false;
}
template <class E>
struct HandleLocator<std::vector<E>> {
  static constexpr bool kHolds = HandleLocator<E>::kHolds;
  static bool Find(const std::vector<E>& xs, const void* ref, std::string* where) {
    return FindInList<E>(xs, ref, where);
  }
};
template <class E, size_t N>
struct HandleLocator<std::array<E, N>> {
  static constexpr bool kHolds = HandleLocator<E>::kHolds;
  static bool Find(const std::array<E, N>& xs, const void* ref, std::string* where) {
    return FindInList<E>(xs, ref, where);
  }
};
bool FindInRecord(const TypeInfo* type, void* self, const void* ref, std::string* where);
template <RecordType R>
struct HandleLocator<R> {
  static constexpr bool kHolds = true;
  static bool Find(const R& r, const void* ref, std::string* where) {
    return FindInRecord(RecordInfoOf<R>(), const_cast<R*>(&r), ref, where);
  }
};

template <class R, class F>
void StoreResult(F&& f, Value* result) {
  if constexpr (std::is_void_v<R>) {
    f();
    if (result) *result = Value();
  } else {
    auto r = f();
    if (result) *result = ValueTraits<Bare<R>>::To(r);
  }
}
}  // namespace detail

// One short line per member: `b.Field("missionStatus", &SetPickupAndEndPoints::missionStatus);`
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(const std::string& name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.get = [member](void* self) { return ValueTraits<M>::To(static_cast<T*>(self)->*member); };
    if constexpr (!RecordType<M> && !std::is_const_v<M>)
      f.set = [member](void* self, const Value& v, std::string* e) {
        return ValueTraits<M>::From(v, static_cast<T*>(self)->*member, e);
      };
    if constexpr (detail::HandleLocator<std::remove_const_t<M>>::kHolds)
      f.locate = [member](void* self, const void* ref, std::string* where) {
        return detail::HandleLocator<std::remove_const_t<M>>::Find(static_cast<T*>(self)->*member, ref, where);
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class M>
  TypeBuilder& Field(const std::string& name, M* staticField) {
    FieldInfo f;
    f.name = name;
    f.isStatic = true;
    f.get = [staticField](void*) { return ValueTraits<std::remove_const_t<M>>::To(*staticField); };
    if constexpr (!RecordType<M> && !std::is_const_v<M>)
      f.set = [staticField](void*, const Value& v, std::string* e) { return ValueTraits<M>::From(v, *staticField, e); };
    if constexpr (!std::is_const_v<M> && std::is_copy_assignable_v<M>)
      f.reset = [staticField, initial = *staticField] { *staticField = initial; };
    if constexpr (detail::HandleLocator<std::remove_const_t<M>>::kHolds)
      f.locate = [staticField](void*, const void* ref, std::string* where) {
        return detail::HandleLocator<std::remove_const_t<M>>::Find(*staticField, ref, where);
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A computed field: getter (T&) -> M and optional setter (T&, M). The setter returns nothing,
  // or a std::optional<std::string> that holds the reason when it refuses the value (the field
  // then keeps its value and the write fails with that text).
  template <class G, class S = std::nullptr_t>
  TypeBuilder& Property(const std::string& name, G getter, S setter = nullptr) {
    using M = detail::Bare<std::invoke_result_t<G, T&>>;
    FieldInfo f;
    f.name = name;
    f.get = [getter](void* self) { return ValueTraits<M>::To(getter(*static_cast<T*>(self))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
      f.set = [setter](void* self, const Value& v, std::string* e) {
        M m{};
        if (!ValueTraits<M>::From(v, m, e)) return false;
        if constexpr (std::is_void_v<std::invoke_result_t<S, T&, M>>) {
          setter(*static_cast<T*>(self), m);
        } else {
          const std::optional<std::string> refused = setter(*static_cast<T*>(self), m);
          if (refused) {
            if (e) *e = *refused;
            return false;
          }
        }
        return true;
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& Op(const std::string& name, R (T::*method)(A...)) {
    return AddOp<R, A...>(name, false,
                          [method](void* self, A... a) -> R { return (static_cast<T*>(self)->*method)(a...); });
  }
  template <class R, class... A>
  TypeBuilder& Op(const std::string& name, R (T::*method)(A...) const) {
    return AddOp<R, A...>(name, false,
                          [method](void* self, A... a) -> R { return (static_cast<T*>(self)->*method)(a...); });
  }
  template <class R, class... A>
  TypeBuilder& Op(const std::string& name, R (*fn)(A...)) {
    return AddOp<R, A...>(name, true, [fn](void*, A... a) -> R { return fn(a...); });
  }

  template <class... A>
  TypeBuilder& EventField(const std::string& name, Event<void(A...)>& ev) {
    EventInfo e;
    e.name = name;
    e.arity = detail::LiteralArity<A...>();
    e.count = [&ev] { return ev.raiseCount(); };
    e.raise = [&ev](const std::vector<Value>& args, std::string* err) {
      std::tuple<detail::Bare<A>...> t;
      if (!detail::ConvertArgs<A...>(args, t, err)) return false;
      std::apply([&ev](auto&... x) { ev.Raise(x...); }, t);
      return true;
    };
    e.reset = [&ev] { ev.Reset(); };
    info_.events.push_back(std::move(e));
    return *this;
  }

  template <class B>
  TypeBuilder& Base();

 private:
  template <class R, class... A, class F>
  TypeBuilder& AddOp(const std::string& name, bool isStatic, F f) {
    OpInfo op;
    op.name = name;
    op.isStatic = isStatic;
    op.arity = detail::LiteralArity<A...>();
    op.call = [f](void* self, const std::vector<Value>& args, Value* result, std::string* err) {
      std::tuple<detail::Bare<A>...> t;
      if (!detail::ConvertArgs<A...>(args, t, err)) return false;
      detail::StoreResult<R>([&] { return std::apply([&](auto&... x) { return f(self, x...); }, t); }, result);
      return true;
    };
    AddOpInfo(info_, std::move(op));
    return *this;
  }
  TypeInfo& info_;
};

// All registered types by name.
class Registry {
 public:
  static const TypeInfo* Find(const std::string& name);
  static std::vector<const TypeInfo*> All();

  // Puts every registered static field back to the value it held when its class registered,
  // and empties every registered event (subscriptions and raise count): the game's static state
  // as at program start. For a fresh start between tests or runs, with no scene loaded.
  static void ResetStatics();
  // The registered field that holds the handle at `ref`, for messages: "Type.field" for a
  // static one, "Type.field[2] of Object" for one of a live component; empty when no
  // registered field holds it.
  static std::string NameOfHandle(const void* ref);

  // Registers component class T (which has `static void Describe(TypeBuilder<T>&)`) once.
  template <class T>
  static const TypeInfo* Component() {
    static const TypeInfo* info = [] {
      TypeInfo& t = Create(T::kTypeName);
      t.isComponent = true;
      t.cast = [](hs::Component* c) -> void* { return dynamic_cast<T*>(c); };
      TypeBuilder<T> b(t);
      T::Describe(b);
      return &t;
    }();
    return info;
  }
  template <class R>
  static const TypeInfo* Record(const char* name) {
    static const TypeInfo* info = [name] {
      TypeInfo& t = Create(name);
      TypeBuilder<R> b(t);
      R::Describe(b);
      return &t;
    }();
    return info;
  }

 private:
  static TypeInfo& Create(const std::string& name);
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  info_.base = Registry::Component<B>();
  return *this;
}

template <class T>
const TypeInfo* RecordInfoOf() {
  return Registry::Record<T>(T::kRecordName);
}

// Registers a component class with the registry at start-up; put it in the class's .cpp file.
#define HS_REGISTER(Class) \
  static const ::hs::TypeInfo* const hs_registered_##Class [[maybe_unused]] = ::hs::Registry::Component<Class>()

}  // namespace hs
