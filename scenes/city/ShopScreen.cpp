/*
 * Compares in each late frame whether a page shows with the previous frame's answer: opening
 * records and hides the covered objects, staying open hides them again, and closing reactivates
 * the recorded ones.
 */
#include "scenes/city/ShopScreen.h"

#include "platform/runtime/GameObject.h"

namespace scenes {

void ShopScreen::LateUpdate() {
  const bool open = AnyPageShows();
  if (!open && pageOpen) Uncover();
  if (open) Cover();
  // Updated last, because Cover takes a false pageOpen as the opening frame, the only one that
  // fills restore_.
  pageOpen = open;
}

bool ShopScreen::AnyPageShows() const {
  for (const hs::Ref<hs::GameObject>& page : pages)
    if (page && page->activeInHierarchy()) return true;
  return false;
}

void ShopScreen::Cover() {
  for (const hs::Ref<hs::GameObject>& object : covered) {
    if (!object || !object->activeSelf()) continue;
    // Only what showed as the page opened comes back; what the frame's work showed later does not.
    if (!pageOpen) restore_.push_back(object);
    object->SetActive(false);
  }
}

void ShopScreen::Uncover() {
  for (const hs::Ref<hs::GameObject>& object : restore_)
    if (object) object->SetActive(true);
  restore_.clear();
}

void ShopScreen::Describe(hs::TypeBuilder<ShopScreen>& b) {
  b.Field("pages", &ShopScreen::pages);
  b.Field("covered", &ShopScreen::covered);
  b.Field("pageOpen", &ShopScreen::pageOpen);
}

HS_REGISTER(ShopScreen);

}  // namespace scenes
