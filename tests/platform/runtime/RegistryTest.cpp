// The registry and its values: what the scenario runner reads, writes, calls and raises.
#include "platform/runtime/Registry.h"
#include "tests/platform/runtime/RuntimeTestSupport.h"

namespace hs::test {
namespace {

// Drives registered fields, operations and events through the registry by name, much as scenario
// text would, and checks the effect on a real component. Gauge and its subclass Dial declare
// members of many kinds in Describe; the fixture creates a Dial, looks up its type record and
// casts the object to the untyped pointer that field and operation calls take. Values travel as
// Value objects, parsed or range-checked on the way in and turned into text on the way out. The
// last tests cover text output and literal parsing without a registered type.
class Gauge : public Behaviour {
  HS_COMPONENT(Gauge)

 public:
  float scale = 1;
  static void Describe(TypeBuilder<Gauge>& b) { b.Field("scale", &Gauge::scale); }
};

// Mixes instance and static members on purpose: instance fields are reached through the object
// pointer, while statics belong to the type and can be reset by the registry.
class Dial : public Gauge {
  HS_COMPONENT(Dial)

 public:
  static inline Event<void(Object*, int)> OnTurned;
  static inline int turns = 0;
  int level = 3;
  std::string label = "dial";
  Vector3 offset;
  Color tint = Color::white;
  Ref<GameObject> target;
  std::vector<int> marks{1, 2};
  // Two empty elements give the handle-naming test an index other than 0 to find.
  std::vector<Ref<GameObject>> stops{nullptr, nullptr};
  static inline Ref<GameObject> spare;
  static inline std::string mood = "calm";

  int Add(int n) { return level += n; }
  int Add(int n, int times) { return level += n * times; }
  // A one-byte field, so that the range check can be tried against 0..255 as well as the int
  // limits.
  uint8_t notch = 0;
  void Reset() { level = 0; }
  static void Describe(TypeBuilder<Dial>& b) {
    // Base links to Gauge's record; without it a lookup of "scale" on Dial would find nothing. The
    // casts on Add are needed because the bare name of an overloaded method does not tell the
    // compiler which one is meant.
    b.Base<Gauge>()
        .Field("level", &Dial::level)
        .Field("label", &Dial::label)
        .Field("offset", &Dial::offset)
        .Field("tint", &Dial::tint)
        .Field("target", &Dial::target)
        .Field("marks", &Dial::marks)
        .Field("turns", &Dial::turns)
        .Field("stops", &Dial::stops)
        .Field("spare", &Dial::spare)
        .Field("mood", &Dial::mood)
        .Field("notch", &Dial::notch)
        .Op("Add", static_cast<int (Dial::*)(int)>(&Dial::Add))
        .Op("Add", static_cast<int (Dial::*)(int, int)>(&Dial::Add))
        .Op("Reset", &Dial::Reset)
        .EventField("OnTurned", OnTurned);
  }
};
// Makes the type available to Registry::Find under the name "Dial".
HS_REGISTER(Dial);

class RegistryTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    dial = GameObject::Create("Knob")->AddComponent<Dial>();
    info = Registry::Find("Dial");
    // A failed ASSERT in SetUp also skips the test body, so the tests can use info without
    // checking it.
    ASSERT_NE(info, nullptr);
    // Field and operation calls take an untyped pointer, so it has to come from the cast of the
    // same type record.
    self = info->cast(dial);
  }
  // The field must be registered on Dial or Gauge, since the lookup result is used unchecked.
  Value Get(const std::string& field) const { return info->FindField(field)->get(self); }
  bool Set(const std::string& field, const Value& v, std::string* error = nullptr) const {
    return info->FindField(field)->set(self, v, error);
  }
  Dial* dial = nullptr;
  const TypeInfo* info = nullptr;
  void* self = nullptr;
};

TEST_F(RegistryTest, FieldsReadAsScenarioText) {
  dial->target = dial->gameObject();
  const std::pair<const char*, const char*> cases[] = {
      {"level", "3"},     {"label", "dial"}, {"offset", "0,0,0"}, {"tint", "1,1,1,1"},
      {"target", "Knob"}, {"marks", "1,2"},  {"scale", "1"},      {"turns", "0"},
  };
  for (auto [field, text] : cases) EXPECT_EQ(Get(field).ToString(), text) << field;
  // The value holds a handle, not the text "Knob", so its text changes once the object is gone.
  const Value held = Get("target");
  Object::Destroy(dial->gameObject());
  // Destroy takes effect at the end of a frame, so one has to run before the check.
  Frames(1);
  EXPECT_EQ(held.ToString(), "null") << "a held reference reads null once its object is gone";
}

TEST_F(RegistryTest, FieldsAcceptLiteralTextAndRejectJunk) {
  const std::pair<const char*, const char*> accepted[] = {
      {"level", "12"},   {"scale", "0.5"},   {"offset", "1,2.5,-3"},
      {"tint", "1,0,0"}, {"label", "Go on"}, {"target", "null"},
  };
  // The tint "1,0,0" has no alpha and gets 1, which makes it equal to Color::red. "null" empties
  // the handle.
  for (auto [field, text] : accepted) EXPECT_TRUE(Set(field, Value::Text(text))) << field;
  EXPECT_EQ(dial->level, 12);
  EXPECT_EQ(dial->scale, 0.5f);
  EXPECT_EQ(dial->offset, Vector3(1, 2.5f, -3));
  EXPECT_EQ(dial->tint, Color::red);
  EXPECT_EQ(dial->label, "Go on");
  std::string error;
  EXPECT_FALSE(Set("level", Value::Text("twelve"), &error));
  EXPECT_NE(error.find("twelve"), std::string::npos);
  // A vector field needs all three components; two are refused, not padded with zero.
  EXPECT_FALSE(Set("offset", Value::Text("1,2"), &error));
  EXPECT_TRUE(Set("target", Value::Obj(dial), &error)) << "a component stands for its object";
  EXPECT_EQ(dial->target.get(), dial->gameObject());
}

TEST_F(RegistryTest, MembersAreFoundThroughTheBaseChain) {
  const TypeInfo* owner = nullptr;
  ASSERT_NE(info->FindField("scale", &owner), nullptr);
  // The second argument receives the type that declares the member, which here is the base and not
  // the type searched.
  EXPECT_EQ(owner->name, "Gauge");
  EXPECT_EQ(info->FindField("nothing"), nullptr);
  EXPECT_EQ(info->FindOp("nothing"), nullptr);
  EXPECT_TRUE(info->isComponent);
  // A transform is not a Dial, so the cast gives null instead of a pointer that calls would
  // misuse.
  EXPECT_EQ(info->cast(dial->transform()), nullptr);
}

TEST_F(RegistryTest, OperationsTakeLiteralArgumentsAndCheckTheirCount) {
  Value result;
  std::string error;
  const OpInfo* add = info->FindOp("Add");
  ASSERT_NE(add, nullptr);
  // Add has two overloads. A lookup by name alone gives the one registered first, which takes one
  // argument.
  EXPECT_EQ(add->arity, 1);
  EXPECT_TRUE(add->call(self, {Value::Text("4")}, &result, &error));
  // The starting level of 3 plus 4 gives 7.
  EXPECT_EQ(result.ToString(), "7");
  EXPECT_FALSE(add->call(self, {}, &result, &error));
  EXPECT_FALSE(add->call(self, {Value::Text("1"), Value::Text("2")}, &result, &error));
  EXPECT_NE(error.find("argument"), std::string::npos);
  EXPECT_TRUE(info->FindOp("Reset")->call(self, {}, &result, &error));
  EXPECT_EQ(dial->level, 0);
  // result still held the 7 from Add, so this shows that an operation without a return value
  // overwrites it with null.
  EXPECT_TRUE(result.isNull());
}

TEST_F(RegistryTest, OverloadsAreChosenByArgumentCount) {
  const TypeInfo* owner = nullptr;
  Value result;
  std::string error;
  // The argument count is part of this lookup, which is how the second overload is reached.
  const OpInfo* two = info->FindCall("Add", 2, &owner);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(owner, info);
  EXPECT_TRUE(two->call(self, {Value::Text("2"), Value::Text("5")}, &result, &error)) << error;
  // 3 + 2 * 5 = 13, and the one-argument form then adds 1 to make 14.
  EXPECT_EQ(dial->level, 13);
  EXPECT_TRUE(info->FindCall("Add", 1)->call(self, {Value::Text("1")}, &result, &error));
  EXPECT_EQ(dial->level, 14);
  EXPECT_EQ(info->FindCall("Add", 3), nullptr);
  EXPECT_EQ(info->FindCall("scale", 0), nullptr) << "fields are not operations";
  EXPECT_EQ(info->ArgCounts("Add"), "1 or 2");
  EXPECT_EQ(info->ArgCounts("Reset"), "0");
  TypeInfo copy;
  copy.name = "Dial";
  // Adding the same operation twice keeps the first entry and logs the second, so a lookup by name
  // and count stays unambiguous.
  for (int i = 0; i < 2; ++i) AddOpInfo(copy, *two);
  EXPECT_EQ(copy.ops.size(), 1u) << "one operation per name and argument count";
  EXPECT_NE(Log::Joined().find("Dial.Add is registered twice with 2 argument(s)"), std::string::npos);
}

// A value that the field's type cannot hold is refused, never wrapped, truncated or made infinite.
TEST_F(RegistryTest, NumbersOutsideTheFieldsTypeAreRefused) {
  struct Case {
    const char* field;
    Value value;
    const char* message;  // empty: accepted
  };
  // The pairs sit on both sides of each limit: 2147483647 fits an int and 2147483648 does not,
  // while 3.4e38 fits a float and 1e39 does not. The check has to come before the conversion,
  // because C++ leaves an out-of-range conversion from double to int undefined. One row passes a
  // number instead of text, to show that the check does not depend on parsing.
  const Case cases[] = {
      {"level", Value::Text("2147483647"), ""},
      {"level", Value::Text("-2147483648"), ""},
      {"level", Value::Text("2147483648"), "2147483648 is not a whole number in -2147483648..2147483647"},
      {"level", Value::Text("1e30"), "1e+30 is not a whole number in -2147483648..2147483647"},
      {"level", Value::Text("1.5"), "1.5 is not a whole number in"},
      {"level", Value::Number(-1e300), "is not a whole number in"},
      {"notch", Value::Text("255"), ""},
      {"notch", Value::Text("256"), "256 is not a whole number in 0..255"},
      {"notch", Value::Text("-1"), "-1 is not a whole number in 0..255"},
      {"scale", Value::Text("3.4e38"), ""},
      {"scale", Value::Text("1e39"), "1e+39 is beyond the range of a float"},
      {"offset", Value::Text("0,1e39,0"), "1e+39 is beyond the range of a float"},
      {"tint", Value::Text("1,1,-1e40"), "-1e+40 is beyond the range of a float"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.ToString());
    // Restored before each row, since the accepted rows for level overwrite it.
    dial->level = 7;
    std::string error;
    const bool ok = Set(c.field, c.value, &error);
    // An empty message marks a row that must be accepted, so success and message are checked
    // against each other.
    EXPECT_EQ(ok, c.message[0] == '\0') << error;
    if (ok) continue;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(dial->level, 7) << "a refused value changes nothing";
  }
  std::string error;
  // 3e9 is larger than an int can hold, so operation arguments go through the same check as
  // fields.
  EXPECT_FALSE(info->FindCall("Add", 1)->call(self, {Value::Text("3e9")}, nullptr, &error)) << "arguments too";
}

TEST_F(RegistryTest, EventsRaiseWithTheSenderFilledInAndCount) {
  int got = -1;
  // The handler stores -2 if a sender arrives, so the 5 expected below proves two things: the
  // number got through, and the sender was filled in as null.
  Dial::OnTurned.Subscribe(dial, [&](Object* sender, int n) { got = sender ? -2 : n; });
  const EventInfo* ev = info->FindEvent("OnTurned");
  ASSERT_NE(ev, nullptr);
  // The sender is not counted, as the caller does not supply it.
  EXPECT_EQ(ev->arity, 1);
  const uint64_t before = ev->count();
  std::string error;
  EXPECT_TRUE(ev->raise({Value::Text("5")}, &error));
  EXPECT_EQ(got, 5);
  EXPECT_FALSE(ev->raise({Value::Text("x")}, &error));
  // The count rises by one for two attempts, because arguments that fail to parse stop the raise
  // before it happens.
  EXPECT_EQ(ev->count(), before + 1);
  // The event is static and the handler refers to a local variable, so it must be removed before
  // this test returns.
  Dial::OnTurned.Clear();
}

// Registered statics go back to their values at registration and events lose subscribers and
// counts; read-only and instance fields are left alone.
TEST_F(RegistryTest, ResetStaticsRestoresTheStartingState) {
  Dial::turns = 9;
  Dial::mood = "grim";
  Dial::spare = dial->gameObject();
  int calls = 0;
  // A null owner ties the subscription to no object, so ResetStatics has to be what removes it.
  Dial::OnTurned.Subscribe(nullptr, [&](Object*, int) { ++calls; });
  Dial::OnTurned.Raise(nullptr, 1);
  dial->level = 5;
  Registry::ResetStatics();
  EXPECT_EQ(Dial::turns, 0);
  EXPECT_EQ(Dial::mood, "calm");
  EXPECT_EQ(Dial::spare.get(), nullptr);
  EXPECT_EQ(Dial::OnTurned.raiseCount(), 0u);
  // The call count stays at the 1 from the raise before the reset.
  Dial::OnTurned.Raise(nullptr, 1);
  EXPECT_EQ(calls, 1) << "the subscription is gone";
  EXPECT_EQ(dial->level, 5);
  // The raise above was counted again on the static event; this second reset leaves it at zero for
  // later tests.
  Registry::ResetStatics();
}

TEST_F(RegistryTest, HandlesAreNamedByTheFieldThatHoldsThem) {
  // The name is found from the address of the handle itself, so it works for an empty handle too.
  // A static has no object to add, and a local variable belongs to no registered field, which
  // gives an empty name.
  EXPECT_EQ(Registry::NameOfHandle(&dial->target), "Dial.target of Knob");
  EXPECT_EQ(Registry::NameOfHandle(&dial->stops[1]), "Dial.stops[1] of Knob");
  EXPECT_EQ(Registry::NameOfHandle(&Dial::spare), "Dial.spare");
  const Ref<GameObject> local;
  EXPECT_EQ(Registry::NameOfHandle(&local), "");
}

using RegistryDeathTest = RegistryTest;

TEST_F(RegistryDeathTest, UsingANullHandleStopsWithTheFieldsName) {
  // This style runs the death test in a freshly started process instead of continuing in a plain
  // fork, which matters if threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern is a regular expression, so the brackets of the message are escaped.
  EXPECT_DEATH(dial->target->name(), "null reference: Dial.target of Knob \\(a Ref<hs::GameObject>\\) is unset");
  const Ref<GameObject> local;
  EXPECT_DEATH(local->name(), "null reference: a Ref<hs::GameObject> was used while its target is unset");
}

TEST(ValueText, EachKindHasItsScenarioForm) {
  GameObject* g = SceneManager::GetActiveScene()->CreateGameObject("Cone");
  // Numbers are written with up to six significant digits, so 0.1f, which is slightly above 0.1
  // once widened to double, still reads "0.1". Negative zero loses its sign, and a component is
  // shown by the name of its object.
  const std::pair<Value, const char*> cases[] = {
      {Value::Number(12), "12"},
      {Value::Number(0.5), "0.5"},
      {Value::Number(-3.25), "-3.25"},
      {Value::Number(1.0 / 3), "0.333333"},
      {Value::Number(0.1f), "0.1"},
      {Value::Number(-0.0), "0"},
      {Value::Number(2.5e-7), "2.5e-07"},
      {Value::Bool(true), "true"},
      {Value(), "null"},
      {Value::Obj(nullptr), "null"},
      {Value::Obj(g), "Cone"},
      {Value::Obj(g->transform()), "Cone"},
      {Value::Text("a b"), "a b"},
      {Value::List({Value::Number(1), Value::Text("x")}), "1,x"},
      {Value::Vec({1, 0, -2.5f}), "1,0,-2.5"},
      {Value::Col(Color::clear), "0,0,0,0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
  // This test has no fixture, so it has to clean up the object it put in the active scene itself.
  Engine::Shutdown();
}

TEST(LiteralParsing, NumbersVectorsColoursAndBooleans) {
  const std::pair<const char*, double> numbers[] = {
      {"12", 12}, {"-0.5", -0.5}, {"+3", 3}, {"1e3", 1000}, {".25", 0.25}};
  for (auto [text, expected] : numbers) {
    double d = 0;
    EXPECT_TRUE(ParseNumber(text, d, nullptr)) << text;
    // Exact comparison works because these values have exact binary forms.
    EXPECT_EQ(d, expected) << text;
  }
  // The C library's strtod would accept "inf", "nan" and "0x10" and would stop quietly after the
  // 12 in "12abc". The parser must take the whole text as a plain decimal number or refuse it.
  for (const char* junk : {"", "12abc", "1.2.3", "inf", "nan", "0x10", "- 1", "1,5"}) {
    double d = 0;
    std::string error;
    EXPECT_FALSE(ParseNumber(junk, d, &error)) << junk;
    EXPECT_NE(error.find("expected a number"), std::string::npos);
  }
  Vector3 v;
  // Brackets and spaces around the components are allowed, but a fourth component is an error, not
  // ignored.
  EXPECT_TRUE(ParseVector("(1, 2, 3)", v, nullptr));
  EXPECT_EQ(v, Vector3(1, 2, 3));
  EXPECT_FALSE(ParseVector("1,2,3,4", v, nullptr));
  Color c;
  EXPECT_TRUE(ParseColor("0.5,0.5,0.5", c, nullptr));
  EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(ParseColor("1,1,1,255", c, nullptr));
  // Alpha is neither clamped to 1 nor scaled down from a 0..255 range.
  EXPECT_EQ(c.a, 255) << "stored as given";
  EXPECT_TRUE(ParseColor("yellow", c, nullptr));
  EXPECT_EQ(c, Color::yellow);
  EXPECT_FALSE(ParseColor("1,1", c, nullptr));
  bool b = false;
  EXPECT_TRUE(ParseBool("true", b, nullptr) && b);
  // Booleans are matched with case, so "True" is refused.
  EXPECT_FALSE(ParseBool("True", b, nullptr));
}

}  // namespace
}  // namespace hs::test
