/*
 * Checks that the static Prefs calls reach the bound store, or the built-in memory store after
 * Bind(nullptr). The binding outlives a test, so each test sets it itself.
 */
#include <gtest/gtest.h>

#include "platform/store/Prefs.h"
#include "tests/platform/store/StoreTestDir.h"

namespace hs {
namespace {

using PrefsTest = StoreTestDir;

TEST_F(PrefsTest, UnboundUsesTheBuiltInMemoryStore) {
  Prefs::Bind(nullptr);
  Prefs::DeleteAll();
  EXPECT_EQ(Prefs::GetInt("levelNum", 1), 1);
  Prefs::SetInt("levelNum", 2);
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetString("rank", "Gold I");
  EXPECT_EQ(Prefs::GetInt("levelNum", 1), 2);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("rank"), "Gold I");
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(Prefs::Store().IsPersistent());
  EXPECT_EQ(Prefs::Store().FlushedInt("levelNum"), 2);
  Prefs::DeleteKey("rank");
  EXPECT_FALSE(Prefs::HasKey("rank"));
  // Leaves the built-in store empty, as the next test expects no "levelNum" there.
  Prefs::DeleteAll();
}

TEST_F(PrefsTest, BoundStoreReceivesTheCallsUntilUnbound) {
  auto store = PreferenceStore::Open(File(), nullptr);
  Prefs::Bind(store.get());
  Prefs::SetInt("levelNum", 5);
  EXPECT_TRUE(Prefs::Save());
  // Unbinding comes before store.reset(), because Prefs was handed only a raw pointer.
  Prefs::Bind(nullptr);
  EXPECT_FALSE(Prefs::HasKey("levelNum"));
  EXPECT_EQ(store->GetInt("levelNum"), 5);
  store.reset();
  EXPECT_EQ(PreferenceStore::Open(File(), nullptr)->GetInt("levelNum"), 5);
}

}  // namespace
}  // namespace hs
