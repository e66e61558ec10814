// Widgets: button listeners and when a click fires (docs/engine.md: Interface), sprites by name, scroll positions,
// fill amounts, and the names scenarios read through the registry.
#include <string>
#include <vector>

#include "platform/runtime/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlHighlight.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace hs::test {
namespace {

TEST_F(UiTest, ButtonListenersRunInOrderOnlyWhileTheButtonCanBeUsed) {
  // The listeners push their own number into `order`, so the vector shows both that each ran and
  // in which order. `i` is captured by value because the loop variable is gone by the time Click
  // runs them.
  Button* b = With<Button>(Element("Button", {0, 0}, {100, 40}));
  std::vector<int> order;
  for (int i = 1; i <= 3; ++i) b->AddListener([&order, i] { order.push_back(i); });
  ASSERT_TRUE(b->Click());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  // Each row blocks the button in a different way, and Click must then return false and run no
  // listener. The lambdas capture nothing, which lets them convert to the plain function pointer
  // `apply`.
  const struct {
    const char* name;
    void (*apply)(Button*);
  } blocked[] = {
      {"not interactable", [](Button* x) { x->SetInteractable(false); }},
      {"disabled", [](Button* x) { x->SetEnabled(false); }},
      {"object inactive", [](Button* x) { x->gameObject()->SetActive(false); }},
      {"parent inactive", [](Button* x) { x->transform()->parent()->gameObject()->SetActive(false); }},
  };
  for (const auto& c : blocked) {
    // A new button is made for each row because a blocked state stays on the button it was applied
    // to.
    Button* fresh = With<Button>(Element(c.name, {0, 0}, {100, 40}));
    int calls = 0;
    fresh->AddListener([&calls] { ++calls; });
    c.apply(fresh);
    EXPECT_FALSE(fresh->Click()) << c.name;
    EXPECT_EQ(calls, 0) << c.name;
    // The "parent inactive" row switches off the canvas object itself, since that is the parent of
    // the element. Switching it on again keeps a row from being blocked by the one before it.
    canvasObject->SetActive(true);
  }
}

TEST_F(UiTest, AListenerOfADestroyedObjectIsNeverCalled) {
  Button* b = With<Button>(Element("Button", {0, 0}, {100, 40}));
  GameObject* shop = GameObject::Create("Shop");
  int calls = 0;
  // The second argument names `shop` as the object the listener belongs to, so the listener must
  // end with that object even though the button lives on.
  b->AddListener([&calls] { ++calls; }, shop);
  Object::Destroy(shop);
  Engine::Frame(0.02f);
  // Click still returns true: the result tells that the button could be used, not that a listener
  // ran. The dead listener is also gone from the count by now, not merely skipped.
  EXPECT_TRUE(b->Click());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(b->listenerCount(), 0);
}

TEST_F(UiTest, AHighlightLightsEverySelectableOfItsObjectWhileItsKeyIsDown) {
  RectTransform* control = Element("Jump", {0, 0}, {100, 40});
  Button* face = With<Button>(control);
  Selectable* ring = With<Selectable>(control);
  // This one sits on another object and must stay dark, which shows that the key lights the
  // highlight's own object and not the whole canvas.
  Selectable* elsewhere = With<Selectable>(Element("Other", {200, 0}, {100, 40}));
  auto* highlight = With<ControlHighlight>(control);
  highlight->key = KeyCode::Space;
  const auto lit = [&] { return std::vector<bool>{face->isLit(), ring->isLit(), elsewhere->isLit()}; };
  // The order matters: the key is set, the input frame begins, and only then does the engine frame
  // run, so components updating in it see the new key state.
  const auto frameWithKey = [](bool down) {
    Input::SetKey(KeyCode::Space, down);
    Input::BeginFrame();
    Engine::Frame(0.02f);
  };

  frameWithKey(true);
  EXPECT_EQ(lit(), (std::vector<bool>{true, true, false}));
  frameWithKey(false);
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
  frameWithKey(true);
  // No frame runs between this call and the check, and the key is still down, so the lights must
  // go out during SetEnabled and not at a later update.
  highlight->SetEnabled(false);
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false})) << "disabling puts the controls out";
}

TEST_F(UiTest, SpritesAreSharedWhenEqualAndFoundByName) {
  auto lock = Sprite::Create("StatusLock", Color::red);
  EXPECT_EQ(Sprite::Create("StatusLock", Color::red), lock);
  EXPECT_NE(Sprite::Create("StatusLock", Color::green), lock);
  // Find returns the red sprite although a green one of the same name was created after it.
  EXPECT_EQ(Sprite::Find("StatusLock"), lock);
  EXPECT_EQ(Sprite::Find("StatusNone"), nullptr);

  Image* status = With<Image>(Element("Status", {0, 0}, {30, 30}));
  const FieldInfo* sprite = Registry::Find("Image")->FindField("sprite");
  std::string err;
  ASSERT_TRUE(sprite->set(status, Value::Text("StatusLock"), &err)) << err;
  EXPECT_EQ(status->spriteName(), "StatusLock");
  EXPECT_EQ(sprite->get(status).ToString(), "StatusLock");
  // A name that matches no sprite makes the set fail and puts the name into `err`, while the word
  // "null" below is accepted and clears the sprite.
  EXPECT_FALSE(sprite->set(status, Value::Text("NoSuchSprite"), &err));
  EXPECT_NE(err.find("NoSuchSprite"), std::string::npos);
  ASSERT_TRUE(sprite->set(status, Value::Text("null"), &err));
  EXPECT_EQ(status->sprite(), nullptr);
}

TEST_F(UiTest, SetNativeSizeTakesTheSpriteSize) {
  Image* icon = With<Image>(Element("Icon", {0, 0}, {30, 30}));
  // The sprite is 64 x 48 and the element 30 x 30, so the size checked below can only have come
  // from the sprite.
  icon->SetSprite(Sprite::Create("Star", Color::yellow, {64, 48}, SpriteShape::Star));
  icon->SetNativeSize();
  EXPECT_EQ(icon->rectTransform()->sizeDelta(), Vector2(64, 48));
}

TEST_F(UiTest, ScrollPositionsRunFromStartToEndAndStayInside) {
  RectTransform* view = Element("View", {0, 0}, {400, 100});
  auto* scroll = With<ScrollRect>(view);
  RectTransform* content = Element("Content", view->transform(), {0, 0}, {1000, 100});
  scroll->SetContent(content);
  // The view is 400 wide around x = 640, so its left edge is at 440. The content is 1000 wide,
  // which leaves 600 to scroll: position 0 puts its left edge at 440, 0.5 at 440 - 300 = 140 and 1
  // at 440 - 600 = -160. Positions 2 and -1 are held to 1 and 0.
  const struct {
    float set, read, contentLeft;
  } cases[] = {{0, 0, 440}, {1, 1, -160}, {0.5f, 0.5f, 140}, {2, 1, -160}, {-1, 0, 440}};
  for (const auto& c : cases) {
    scroll->SetHorizontalNormalizedPosition(c.set);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.read, 1e-5f) << c.set;
    EXPECT_NEAR(content->canvasRect().xMin(), c.contentLeft, 1e-3f) << c.set;
  }
  // At 300 x 50 the content fits in the 400 x 100 view both ways, so there is no spare length to
  // measure a position against and both read 0.
  content->SetSizeDelta({300, 50});  // no larger than the view
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(UiTest, FillAmountStaysBetweenZeroAndOne) {
  Image* bar = With<Image>(Element("Bar", {0, 0}, {200, 20}));
  bar->SetType(ImageType::Filled);
  // Only the last value, 3, is checked after the loop, held to 1. The lower limit is checked by
  // the separate call below.
  for (float f : {-0.5f, 0.25f, 3.f}) bar->SetFillAmount(f);
  EXPECT_EQ(bar->fillAmount(), 1);
  bar->SetFillAmount(-0.5f);
  EXPECT_EQ(bar->fillAmount(), 0);
}

TEST_F(UiTest, ScenarioQueriesReachTheWidgetsThroughTheRegistry) {
  Text* status = With<Text>(Element("Status", {0, 0}, {300, 40}));
  Button* play = With<Button>(Element("Play", {0, 0}, {100, 40}));
  std::string err;
  const TypeInfo* text = Registry::Find("Text");
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(text->FindField("text")->set(status, Value::Text("Mission Started!"), &err));
  EXPECT_EQ(status->text(), "Mission Started!");
  // The four numbers are red, green, blue and alpha, so this text is opaque green.
  ASSERT_TRUE(text->FindField("color")->set(status, Value::Text("0,1,0,1"), &err)) << err;
  EXPECT_EQ(status->color(), Color::green);
  ASSERT_TRUE(text->FindField("enabled")->set(status, Value::Text("false"), &err));
  EXPECT_FALSE(status->isEnabled());

  const TypeInfo* button = Registry::Find("Button");
  ASSERT_NE(button, nullptr);
  play->SetInteractable(false);
  EXPECT_EQ(button->FindField("interactable")->get(play).ToString(), "false");
  Value fired;
  // The operation itself succeeds, hence ASSERT_TRUE, while `fired` carries what Click returned:
  // false, because the button was made not interactable above.
  ASSERT_TRUE(button->FindOp("Click")->call(play, {}, &fired, &err));
  EXPECT_EQ(fired.ToString(), "false");
  for (const char* f : {"fillAmount", "color", "enabled", "sprite"})
    EXPECT_NE(Registry::Find("Image")->FindField(f), nullptr) << f;
}

}  // namespace
}  // namespace hs::test
