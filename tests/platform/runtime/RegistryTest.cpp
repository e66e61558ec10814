// The registry and its values: what the scenario runner reads, writes, calls and raises.
#include "platform/runtime/Registry.h"
#include "tests/platform/runtime/RuntimeTestSupport.h"

namespace hs::test {
namespace {

class Gauge : public Behaviour {
  HS_COMPONENT(Gauge)

 public:
  float scale = 1;
  static void Describe(TypeBuilder<Gauge>& b) { b.Field("scale", &Gauge::scale); }
};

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

  int Add(int n) { return level += n; }
  void Reset() { level = 0; }
  static void Describe(TypeBuilder<Dial>& b) {
    b.Base<Gauge>()
        .Field("level", &Dial::level)
        .Field("label", &Dial::label)
        .Field("offset", &Dial::offset)
        .Field("tint", &Dial::tint)
        .Field("target", &Dial::target)
        .Field("marks", &Dial::marks)
        .Field("turns", &Dial::turns)
        .Op("Add", &Dial::Add)
        .Op("Reset", &Dial::Reset)
        .EventField("OnTurned", OnTurned);
  }
};
HS_REGISTER(Dial);

class RegistryTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    dial = GameObject::Create("Knob")->AddComponent<Dial>();
    info = Registry::Find("Dial");
    ASSERT_NE(info, nullptr);
    self = info->cast(dial);
  }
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
  const Value held = Get("target");
  Object::Destroy(dial->gameObject());
  Frames(1);
  EXPECT_EQ(held.ToString(), "null") << "a held reference reads null once its object is gone";
}

TEST_F(RegistryTest, FieldsAcceptLiteralTextAndRejectJunk) {
  const std::pair<const char*, const char*> accepted[] = {
      {"level", "12"},   {"scale", "0.5"},   {"offset", "1,2.5,-3"},
      {"tint", "1,0,0"}, {"label", "Go on"}, {"target", "null"},
  };
  for (auto [field, text] : accepted) EXPECT_TRUE(Set(field, Value::Text(text))) << field;
  EXPECT_EQ(dial->level, 12);
  EXPECT_EQ(dial->scale, 0.5f);
  EXPECT_EQ(dial->offset, Vector3(1, 2.5f, -3));
  EXPECT_EQ(dial->tint, Color::red);
  EXPECT_EQ(dial->label, "Go on");
  std::string error;
  EXPECT_FALSE(Set("level", Value::Text("twelve"), &error));
  EXPECT_NE(error.find("twelve"), std::string::npos);
  EXPECT_FALSE(Set("offset", Value::Text("1,2"), &error));
  EXPECT_TRUE(Set("target", Value::Obj(dial), &error)) << "a component stands for its object";
  EXPECT_EQ(dial->target.get(), dial->gameObject());
}

TEST_F(RegistryTest, MembersAreFoundThroughTheBaseChain) {
  const TypeInfo* owner = nullptr;
  ASSERT_NE(info->FindField("scale", &owner), nullptr);
  EXPECT_EQ(owner->name, "Gauge");
  EXPECT_EQ(info->FindField("nothing"), nullptr);
  EXPECT_EQ(info->FindOp("nothing"), nullptr);
  EXPECT_TRUE(info->isComponent);
  EXPECT_EQ(info->cast(dial->transform()), nullptr);
}

TEST_F(RegistryTest, OperationsTakeLiteralArgumentsAndCheckTheirCount) {
  Value result;
  std::string error;
  const OpInfo* add = info->FindOp("Add");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->arity, 1);
  EXPECT_TRUE(add->call(self, {Value::Text("4")}, &result, &error));
  EXPECT_EQ(result.ToString(), "7");
  EXPECT_FALSE(add->call(self, {}, &result, &error));
  EXPECT_FALSE(add->call(self, {Value::Text("1"), Value::Text("2")}, &result, &error));
  EXPECT_NE(error.find("argument"), std::string::npos);
  EXPECT_TRUE(info->FindOp("Reset")->call(self, {}, &result, &error));
  EXPECT_EQ(dial->level, 0);
  EXPECT_TRUE(result.isNull());
}

TEST_F(RegistryTest, EventsRaiseWithTheSenderFilledInAndCount) {
  int got = -1;
  Dial::OnTurned.Subscribe(dial, [&](Object* sender, int n) { got = sender ? -2 : n; });
  const EventInfo* ev = info->FindEvent("OnTurned");
  ASSERT_NE(ev, nullptr);
  EXPECT_EQ(ev->arity, 1);
  const uint64_t before = ev->count();
  std::string error;
  EXPECT_TRUE(ev->raise({Value::Text("5")}, &error));
  EXPECT_EQ(got, 5);
  EXPECT_FALSE(ev->raise({Value::Text("x")}, &error));
  EXPECT_EQ(ev->count(), before + 1);
  Dial::OnTurned.Clear();
}

TEST(ValueText, EachKindHasItsScenarioForm) {
  GameObject* g = SceneManager::GetActiveScene()->CreateGameObject("Cone");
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
  Engine::Shutdown();
}

TEST(LiteralParsing, NumbersVectorsColoursAndBooleans) {
  const std::pair<const char*, double> numbers[] = {
      {"12", 12}, {"-0.5", -0.5}, {"+3", 3}, {"1e3", 1000}, {".25", 0.25}};
  for (auto [text, expected] : numbers) {
    double d = 0;
    EXPECT_TRUE(ParseNumber(text, d, nullptr)) << text;
    EXPECT_EQ(d, expected) << text;
  }
  for (const char* junk : {"", "12abc", "1.2.3", "inf", "nan", "0x10", "- 1", "1,5"}) {
    double d = 0;
    std::string error;
    EXPECT_FALSE(ParseNumber(junk, d, &error)) << junk;
    EXPECT_NE(error.find("expected a number"), std::string::npos);
  }
  Vector3 v;
  EXPECT_TRUE(ParseVector("(1, 2, 3)", v, nullptr));
  EXPECT_EQ(v, Vector3(1, 2, 3));
  EXPECT_FALSE(ParseVector("1,2,3,4", v, nullptr));
  Color c;
  EXPECT_TRUE(ParseColor("0.5,0.5,0.5", c, nullptr));
  EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(ParseColor("1,1,1,255", c, nullptr));
  EXPECT_EQ(c.a, 255) << "stored as given";
  EXPECT_TRUE(ParseColor("yellow", c, nullptr));
  EXPECT_EQ(c, Color::yellow);
  EXPECT_FALSE(ParseColor("1,1", c, nullptr));
  bool b = false;
  EXPECT_TRUE(ParseBool("true", b, nullptr) && b);
  EXPECT_FALSE(ParseBool("True", b, nullptr));
}

}  // namespace
}  // namespace hs::test
