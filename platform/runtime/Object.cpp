/*
 * Gives objects increasing ids and a shared alive flag, and passes destruction requests to their
 * scene's queue.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/SceneImpl.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

uint64_t g_nextInstanceId = 0;

}  // namespace

Object::Object() : instanceId_(++g_nextInstanceId), lifeline_(std::make_shared<Lifeline>()) {}

Object::~Object() { MarkDead(); }

void Object::Destroy(Object* obj, float delay) {
  // Once destruction is pending, a second call cannot change its delay.
  if (!obj || !obj->isAlive() || obj->destroyPending_) return;
  if (dynamic_cast<Transform*>(obj)) {
    Log::Error("Destroy: the Transform of " + obj->objectName() + " cannot be removed; destroy its game object");
    return;
  }
  Scene* scene = Scene::Impl::SceneOf(obj);
  // An object without a scene is left alone.
  if (!scene) return;
  scene->impl_->QueueDestroy(obj, delay);
}

}  // namespace hs
