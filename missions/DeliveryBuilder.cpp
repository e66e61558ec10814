/*
 * Builds the objects of the deliveries in code: tagged route points and customers, pizza boxes,
 * the keeper and timer objects, and the interface panels. Small helpers do the making, Shape for
 * meshes in the world and Element for rectangles on the canvas, and the larger builders combine
 * them and store the results in component fields and in the returned DeliveryObjects. The timer
 * has to exist before the clock, since BuildClock fills its fields, and the three route lists grow
 * together so that one index means one route.
 */
#include "missions/DeliveryBuilder.h"

#include <cmath>
#include <memory>

#include "missions/CustomerHandler.h"
#include "missions/PizzaBoxController.h"
#include "missions/SceneControllerUI.h"
#include "missions/ScoreManagement.h"
#include "missions/SetPickupAndEndPoints.h"
#include "missions/ShopScore.h"
#include "missions/TimeController.h"
#include "platform/anim/Animator.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hs::game {

namespace {

constexpr int kUiLayer = 5;
constexpr Color kPanelColor{0.08f, 0.09f, 0.12f, 0.85f};
constexpr Color kButtonColor{0.95f, 0.55f, 0.12f, 1};
constexpr Color kPickupColor{1.f, 0.8f, 0.1f, 0.6f};
constexpr Color kEndColor{0.2f, 0.9f, 0.3f, 0.6f};
constexpr Color kCustomerColor{0.3f, 0.5f, 0.9f, 1};
constexpr Color kPizzaColor{0.85f, 0.6f, 0.3f, 1};
// The size of the trigger volume the mission keeper gives every route point.
constexpr Vector3 kTriggerBox{2, 6, 2};

// ---- world objects ----

std::shared_ptr<Material> Flat(const std::string& name, Color color) {
  auto material = Material::Create(name);
  material->SetColor(color);
  return material;
}

// Position and scale are relative to the parent, so a shape moves with the object it hangs on. The
// mesh is taken over by move, while the material stays shared with the caller.
GameObject* Shape(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  const std::shared_ptr<Material>& material, Vector3 localPosition, Vector3 localScale) {
  GameObject* shape = GameObject::Create(name, parent);
  shape->transform()->SetLocalPosition(localPosition);
  shape->transform()->SetLocalScale(localScale);
  shape->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
  shape->AddComponent<MeshRenderer>()->SetMaterial(material);
  return shape;
}

// Heading about the vertical axis, in degrees, with height left out. The x difference goes first
// into atan2, so 0 looks along +z: a target 3 units along +x gives atan2(3, 0), which is 90.
float YawTowards(Vector3 from, Vector3 to) { return std::atan2(to.x - from.x, to.z - from.z) * Mathf::Rad2Deg; }

GameObject* RoutePoint(Transform* parent, const std::string& name, const char* tag, Vector3 position,
                       const std::shared_ptr<Material>& marker) {
  GameObject* point = GameObject::Create(name, parent);
  // The tag goes on the point and not on its marker child, because the mission code compares the
  // tag of the point's own object.
  point->SetTag(tag);
  point->transform()->SetPosition(position);
  // Drawn as the mission keeper's trigger volume is: a box centred on the point (its lower half
  // under the road), so that riding into what the player sees is riding into the trigger.
  Shape(point->transform(), name + "_Marker", MeshPrimitives::Cube(), marker, Vector3::zero, kTriggerBox);
  return point;
}

GameObject* Customer(Transform* parent, const DeliveryRoute& route, const std::shared_ptr<Material>& body,
                     const std::shared_ptr<Material>& pizza) {
  GameObject* customer = GameObject::Create("Customer_" + route.name, parent);
  customer->SetTag("Customers");
  customer->transform()->SetPosition(route.customer);
  // Turns the customer to the delivery point, which also brings the pizza, held at local z 0.4, to
  // the side facing that point.
  customer->transform()->SetEulerAngles({0, YawTowards(route.customer, route.end), 0});
  Shape(customer->transform(), "Body", MeshPrimitives::Capsule(), body, {0, 0.9f, 0}, {0.5f, 0.9f, 0.5f});
  GameObject* held =
      Shape(customer->transform(), "Pizza", MeshPrimitives::Cube(), pizza, {0, 1.1f, 0.4f}, {0.45f, 0.06f, 0.45f});
  // The Animator is added before the handler, whose Awake looks it up on the same object.
  customer->AddComponent<Animator>()->AddParameter("PizzaActive", AnimatorParameterType::Bool);
  customer->AddComponent<CustomerHandler>()->pizza = held;
  return customer;
}

void BuildRoutes(Scene& scene, const DeliverySetup& setup, DeliveryObjects& out) {
  Transform* group = scene.CreateGameObject("DeliveryRoutes")->transform();
  const auto pickupMarker = Flat("PickupMarker", kPickupColor);
  const auto endMarker = Flat("EndMarker", kEndColor);
  const auto body = Flat("CustomerBody", kCustomerColor);
  const auto pizza = Flat("Pizza", kPizzaColor);
  // Route by route: the keeper's tag lookups return the objects in creation order.
  for (const DeliveryRoute& route : setup.routes) {
    // One pass adds one entry to each list, so the lists stay equally long and entry i in all
    // three belongs to route i.
    out.pickupPoints.push_back(RoutePoint(group, "Pickup_" + route.name, "PickupPoint", route.pickup, pickupMarker));
    out.endPoints.push_back(RoutePoint(group, "Delivery_" + route.name, "EndPoint", route.end, endMarker));
    out.customers.push_back(Customer(group, route, body, pizza));
  }
}

void BuildPizzaBoxes(const DeliverySetup& setup) {
  const auto box = Flat("PizzaBox", kPizzaColor);
  for (GameObject* carrier : setup.pizzaCarriers) {
    GameObject* pizzaBox =
        Shape(carrier->transform(), "PizzaBox", MeshPrimitives::Cube(), box, {0, 1.2f, -0.5f}, {0.45f, 0.1f, 0.45f});
    // Because the controller sits on the carrier and not on the box, hiding the box leaves the
    // controller active to show it again.
    carrier->AddComponent<PizzaBoxController>()->pizzaBox = pizzaBox;
  }
}

// ---- interface ----

struct Place {
  // Used for both anchors and for the pivot, with 0 to 1 running from left to right and from
  // bottom to top.
  Vector2 anchor;
  Vector2 offset;
  Vector2 size;
};

GameObject* Element(Transform* parent, const std::string& name, const Place& place) {
  GameObject* element = GameObject::Create(name, parent);
  element->SetLayer(kUiLayer);
  auto* rect = element->AddComponent<RectTransform>();
  rect->SetAnchors(place.anchor, place.anchor);
  // With the pivot equal to the anchor, the offset runs between matching spots of parent and
  // element. The shop panel, at {1, 1} with {-10, -310}, has its top right corner 10 left of and
  // 310 below that of its parent.
  rect->SetPivot(place.anchor);
  rect->SetAnchoredPosition(place.offset);
  rect->SetSizeDelta(place.size);
  return element;
}

GameObject* Panel(Transform* parent, const std::string& name, const Place& place, Color color = kPanelColor) {
  GameObject* panel = Element(parent, name, place);
  panel->AddComponent<Image>()->SetColor(color);
  return panel;
}

Text* Label(Transform* parent, const std::string& name, const Place& place, const std::string& text, int fontSize) {
  auto* label = Element(parent, name, place)->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(TextAnchor::MiddleCenter);
  // Text takes no pointer hits, so a press on a button's caption goes to the button's image
  // beneath it.
  label->SetRaycastTarget(false);
  return label;
}

// Meant to cover the parent: callers pass the parent's own size. Stretch comes last because Label
// sets fixed anchors, which would undo it if set later.
Text* FullLabel(Transform* parent, const std::string& name, Vector2 size, const std::string& text, int fontSize) {
  Text* label = Label(parent, name, {{0.5f, 0.5f}, {0, 0}, size}, text, fontSize);
  label->GetComponent<RectTransform>()->Stretch();
  return label;
}

// Texts stacked downwards from the top centre of `parent`.
Text* Row(Transform* parent, const std::string& name, int row, float width, int fontSize = 26) {
  // Row 0 starts 70 below the top, which leaves room for a title; row 3 starts at 70 + 3 * 44 =
  // 202 and ends at 246.
  constexpr float kRowHeight = 44;
  return Label(parent, name, {{0.5f, 1}, {0, -70 - row * kRowHeight}, {width, kRowHeight}}, "", fontSize);
}

GameObject* BuildClock(Transform* parent, TimeController* timer) {
  // The two frames hang from the top and bottom edges of this 90 high holder; at 40 each they
  // leave a gap of 10. The timer gets references to the frames as well as to the texts in them.
  GameObject* clock = Element(parent, "Clock", {{0.5f, 1}, {0, -10}, {340, 90}});
  timer->timeFrame = Panel(clock->transform(), "TimeFrame", {{0.5f, 1}, {0, 0}, {300, 40}});
  timer->time = FullLabel(timer->timeFrame->transform(), "Time", {300, 40}, "00:00:00", 26);
  timer->countDownFrame = Panel(clock->transform(), "CountDownFrame", {{0.5f, 0}, {0, 0}, {340, 40}});
  timer->countDown = FullLabel(timer->countDownFrame->transform(), "CountDown", {340, 40}, "Time Left: 00:00:00", 26);
  return clock;
}

// A figure of the score line, low in its cell under a small caption that says what it is.
Text* Figure(Transform* parent, const std::string& name, Vector2 corner, const std::string& caption) {
  // A cell is half the 320 by 100 score line in both directions, so four figures placed by corner
  // fill it without overlap.
  constexpr float kCell = 160, kHeight = 50;
  Text* figure = Label(parent, name, {corner, {0, 0}, {kCell, kHeight}}, "", 22);
  figure->SetAlignment(TextAnchor::LowerCenter);
  Text* label = Label(figure->transform(), "Caption", {{0.5f, 1}, {0, -2}, {kCell, 18}}, caption, 14);
  label->SetColor(Color(0.78f, 0.8f, 0.85f, 1));
  return figure;
}

GameObject* BuildScoreLine(Transform* parent, ScoreManagement* score) {
  GameObject* line = Panel(parent, "InfoPanel", {{0, 1}, {10, -10}, {320, 100}});
  Transform* t = line->transform();
  score->displayLevel = Figure(t, "DisplayLevel", {0, 1}, "LEVEL");
  score->displayEarnedAmount = Figure(t, "DisplayEarnedAmount", {1, 1}, "EARNED");
  score->displaySkill = Figure(t, "DisplaySkill", {0, 0}, "SKILL");
  score->displayRank = Figure(t, "DisplayRank", {1, 0}, "RANK");
  return line;
}

void BuildScoreboard(Transform* panels, Transform* info, DeliveryObjects& out) {
  // Active at load: the score keeper wakes and subscribes now; the game controller hides the panel.
  GameObject* panel = Panel(panels, "ScorePanel", {{0.5f, 0.5f}, {0, 0}, {640, 400}});
  auto* score = panel->AddComponent<ScoreManagement>();
  Transform* t = panel->transform();
  score->scoreboardTitle = Label(t, "ScoreboardTitle", {{0.5f, 1}, {0, -10}, {600, 56}}, "", 40);
  // Rows begin at 1, since the title reaches 66 down and row 0 would start just 4 below it.
  score->level = Row(t, "Level", 1, 600);
  score->amount = Row(t, "Amount", 2, 600);
  score->skill = Row(t, "Skill", 3, 600);
  GameObject* close = Panel(t, "CloseButton", {{0.5f, 0}, {0, 24}, {260, 64}}, kButtonColor);
  FullLabel(close->transform(), "Text", {260, 64}, "NEXT ORDER", 22);
  out.closeScoreButton = close->AddComponent<Button>();
  out.scorePanel = panel;
  // The line hangs under the info layer while its texts belong to the same ScoreManagement, so it
  // stays visible when the scoreboard panel is hidden.
  out.scoreLine = BuildScoreLine(info, score);
}

void BuildShopScorePanel(Transform* panels, DeliveryObjects& out) {
  // Active at load so that it subscribes; it hides itself until a shop opens it.
  GameObject* panel = Panel(panels, "ShopScorePanel", {{1, 1}, {-10, -310}, {260, 230}});
  auto* score = panel->AddComponent<ShopScore>();
  Transform* t = panel->transform();
  score->levelText = Row(t, "LevelText", 0, 240, 22);
  score->amountText = Row(t, "AmountText", 1, 240, 22);
  score->skillText = Row(t, "SkillText", 2, 240, 22);
  score->rankText = Row(t, "RankText", 3, 240, 22);
  out.shopScorePanel = panel;
}

}  // namespace

DeliveryObjects BuildDeliveries(Scene& scene, const DeliverySetup& setup) {
  DeliveryObjects out;
  BuildRoutes(scene, setup, out);
  BuildPizzaBoxes(setup);
  // Created once the routes exist, so a tag lookup finds all the points whenever the keeper makes
  // it.
  out.missionKeeper = scene.CreateGameObject("MissionKeeper")->AddComponent<SetPickupAndEndPoints>();
  out.timeController = scene.CreateGameObject("MissionTimer")->AddComponent<TimeController>();
  out.clock = BuildClock(setup.infoLayer, out.timeController);
  BuildScoreboard(setup.panelLayer, setup.infoLayer, out);
  BuildShopScorePanel(setup.panelLayer, out);
  return out;
}

GameObject* BuildProfileScorePanel(Transform* parent) {
  GameObject* panel = Panel(parent, "ProfileScorePanel", {{0.5f, 0.5f}, {0, 0}, {520, 260}});
  // Built inactive, so that a panel added to a running scene fills its texts only once they are set.
  panel->SetActive(false);
  auto* score = panel->AddComponent<SceneControllerUI>();
  Transform* t = panel->transform();
  score->level = Row(t, "Level", 0, 480);
  score->rank = Row(t, "Rank", 1, 480);
  score->earnedAmount = Row(t, "EarnedAmount", 2, 480);
  score->skill = Row(t, "Skill", 3, 480);
  panel->SetActive(true);
  return panel;
}

}  // namespace hs::game
