/*
 * Raises fadeFlag while a collider tagged Player is in the trigger and lowers it when one leaves.
 */
#include "rides/FadeInAnimatinoScript.h"

#include "platform/physics/Collider.h"

namespace hs::game {

namespace {
bool IsPlayer(const Collider* other) { return other->gameObject()->CompareTag("Player"); }
}  // namespace

void FadeInAnimatinoScript::OnTriggerEnter(Collider* other) {
  if (IsPlayer(other)) fadeFlag = true;
}

void FadeInAnimatinoScript::OnTriggerStay(Collider* other) {
  // Setting it again on stay restores the flag when one player collider has left but another is
  // still inside.
  if (IsPlayer(other)) fadeFlag = true;
}

void FadeInAnimatinoScript::OnTriggerExit(Collider* other) {
  if (IsPlayer(other)) fadeFlag = false;
}

void FadeInAnimatinoScript::Describe(TypeBuilder<FadeInAnimatinoScript>& b) { b.Field("fadeFlag", &fadeFlag); }

HS_REGISTER(FadeInAnimatinoScript);

}  // namespace hs::game
