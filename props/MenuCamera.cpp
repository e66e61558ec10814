/*
 * Aims at the target first and then moves along the camera's own right axis, which that aim has
 * just set; without a target it stays put.
 */
#include "props/MenuCamera.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

void MenuCamera::Update() {
  if (!target) return;
  transform()->LookAt(target->transform());
  transform()->Translate(Vector3::right * Time::deltaTime(), Space::Self);
}

void MenuCamera::Describe(TypeBuilder<MenuCamera>& b) { b.Field("target", &MenuCamera::target); }

HS_REGISTER(MenuCamera);

}  // namespace hs::game
