/*
 * Checks a preference store through three views of the same data: live values that a setter
 * changes at once, flushed values that move on Save, and the file as a newly opened store reads
 * it. A table of typed cases is written once and then read through each typed getter in all three
 * views. The later tests cover defaults, type changes, unsaved writes, deletions and two stores
 * open on one file. Where a restart is meant, an inner block destroys the store before the file is
 * opened again.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "tests/platform/store/StoreTestDir.h"

namespace hs {
namespace {

using PreferenceStoreTest = StoreTestDir;

// What each typed getter returns for a key, asked with defaults -1, -1.f and "none".
struct Reading {
  int asInt;
  float asFloat;
  std::string asString;
};

// One row of the table. Keys must differ between rows, because all rows are written to one store
// before the first is read back.
struct TypedCase {
  const char* name;
  std::string key;
  PreferenceValue value;
  // Only the member matching the value's own type departs from the defaults. A row whose value
  // equalled its default, such as int -1, could not tell a stored value from a lost one.
  Reading expected;
};

// The alternative held by the variant picks the setter: 42 goes through SetInt, 0.25f through
// SetFloat. The last branch takes whatever is left as a string, and std::get would throw if it
// were not.
void Store(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    store.SetInt(key, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    store.SetFloat(key, *real);
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

// Built on the first call and returned by reference, so the write and read loops walk the same
// rows. The text with a NUL is given its length, 5 (a, NUL, b and two bytes for the accented
// letter), because a string made from the bare literal would end at the NUL.
const std::vector<TypedCase>& TypedCases() {
  static const std::vector<TypedCase> cases = {
      {"int", "levelNum", 42, {42, -1.f, "none"}},
      {"int min", "low", INT_MIN, {INT_MIN, -1.f, "none"}},
      {"int max", "high", INT_MAX, {INT_MAX, -1.f, "none"}},
      {"float", "volume", 0.25f, {-1, 0.25f, "none"}},
      {"float smallest",
       "tiny",
       std::numeric_limits<float>::denorm_min(),
       {-1, std::numeric_limits<float>::denorm_min(), "none"}},
      {"float infinity",
       "far",
       std::numeric_limits<float>::infinity(),
       {-1, std::numeric_limits<float>::infinity(), "none"}},
      // Numeric text stays text: no conversion between types.
      {"numeric text", "standardKey", std::string("0,4,2"), {-1, -1.f, "0,4,2"}},
      {"digits text", "adTime", std::string("12"), {-1, -1.f, "12"}},
      {"empty text", "Tutorial3", std::string(), {-1, -1.f, ""}},
      {"text with NUL and UTF-8", "odd", std::string("a\0b\xC3\xA9", 5), {-1, -1.f, std::string("a\0b\xC3\xA9", 5)}},
      {"text shaped like SQL", "it's", std::string("'); DROP TABLE prefs; --"), {-1, -1.f, "'); DROP TABLE prefs; --"}},
      {"empty key", "", 7, {7, -1.f, "none"}},
  };
  return cases;
}

// Asks all three getters for the one key, so a value leaking into another type fails as surely as
// a wrong value.
void ExpectReading(const PreferenceStore& store, const TypedCase& c, const std::string& where) {
  SCOPED_TRACE(std::string(c.name) + " " + where);
  EXPECT_TRUE(store.HasKey(c.key));
  EXPECT_EQ(store.GetInt(c.key, -1), c.expected.asInt);
  // Exact comparison, with no rounding allowed. NaN is unequal even to itself, so it cannot be a
  // row here and has its own test.
  EXPECT_EQ(store.GetFloat(c.key, -1.f), c.expected.asFloat);
  EXPECT_EQ(store.GetString(c.key, "none"), c.expected.asString);
}

TEST_F(PreferenceStoreTest, TypedValuesReadBackLiveFlushedAndAfterRestart) {
  {
    auto store = PreferenceStore::Open(File(), nullptr);
    // Writing everything first means that a write disturbing another key is caught by the reads
    // that follow.
    for (const TypedCase& c : TypedCases()) Store(*store, c.key, c.value);
    for (const TypedCase& c : TypedCases()) ExpectReading(*store, c, "live");
    ASSERT_TRUE(store->Save()) << store->LastError();
    for (const TypedCase& c : TypedCases()) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(store->FlushedHas(c.key));
      EXPECT_EQ(store->FlushedInt(c.key, -1), c.expected.asInt);
      EXPECT_EQ(store->FlushedFloat(c.key, -1.f), c.expected.asFloat);
      EXPECT_EQ(store->FlushedString(c.key, "none"), c.expected.asString);
    }
  }
  std::string notice;
  // The first store is gone by now, so these values can come only from the file.
  auto reopened = PreferenceStore::Open(File(), &notice);
  EXPECT_EQ(notice, "");
  for (const TypedCase& c : TypedCases()) ExpectReading(*reopened, c, "after restart");
}

TEST_F(PreferenceStoreTest, MissingKeysGiveDefaults) {
  auto store = PreferenceStore::Open(File(), nullptr);
  EXPECT_FALSE(store->HasKey("levelNum"));
  // With no default passed, a missing key reads as 0, 0.f or empty text; a passed default is
  // returned instead.
  EXPECT_EQ(store->GetInt("levelNum"), 0);
  EXPECT_EQ(store->GetFloat("levelNum"), 0.f);
  EXPECT_EQ(store->GetString("levelNum"), "");
  EXPECT_EQ(store->GetInt("levelNum", 1), 1);
  EXPECT_EQ(store->GetString("rank", "Bronze I"), "Bronze I");
}

TEST_F(PreferenceStoreTest, NaNSurvivesARestart) {
  {
    auto store = PreferenceStore::Open(File(), nullptr);
    store->SetFloat("x", std::nanf(""));
    ASSERT_TRUE(store->Save());
  }
  std::string notice;
  auto reopened = PreferenceStore::Open(File(), &notice);
  EXPECT_EQ(notice, "");
  // The default 1.f is a number, so a lost key fails here too.
  EXPECT_TRUE(std::isnan(reopened->GetFloat("x", 1.f)));
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValueAndItsType) {
  auto store = PreferenceStore::Open(File(), nullptr);
  store->SetInt("nitro", 3);
  store->SetString("nitro", "3");
  // A key holds one value of one type: the text "3" displaces the int 3 and is not converted, so
  // GetInt falls back to -1.
  EXPECT_EQ(store->GetInt("nitro", -1), -1);
  EXPECT_EQ(store->GetString("nitro"), "3");
}

TEST_F(PreferenceStoreTest, CrashBeforeSaveLosesOnlyUnsavedWrites) {
  {
    auto store = PreferenceStore::Open(File(), nullptr);
    store->SetInt("levelNum", 2);
    store->SetInt("amount", 100);
    ASSERT_TRUE(store->Save());
    // These three unsaved writes are a change, an addition and a deletion; each must show in the
    // live view and be missing from the flushed one.
    store->SetInt("levelNum", 3);
    store->SetString("rank", "Silver I");
    store->DeleteKey("amount");
    // The flushed view is what a restart would read; the live view has the new writes.
    EXPECT_EQ(store->GetInt("levelNum"), 3);
    EXPECT_EQ(store->FlushedInt("levelNum"), 2);
    EXPECT_FALSE(store->FlushedHas("rank"));
    EXPECT_FALSE(store->HasKey("amount"));
    EXPECT_TRUE(store->FlushedHas("amount"));
  }  // destroyed without Save: the "crash"
  auto reopened = PreferenceStore::Open(File(), nullptr);
  EXPECT_EQ(reopened->GetInt("levelNum"), 2);
  EXPECT_EQ(reopened->GetInt("amount"), 100);
  EXPECT_EQ(reopened->GetString("rank", "Bronze I"), "Bronze I");
}

TEST_F(PreferenceStoreTest, DeletionsReachTheFileOnSave) {
  {
    auto store = PreferenceStore::Open(File(), nullptr);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("a");
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->FlushedHas("a"));
  }
  {
    auto store = PreferenceStore::Open(File(), nullptr);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    // The clear and the new value go out in one Save: "b" and "c" must vanish while "d", set after
    // the clear, must stay.
    store->DeleteAll();
    store->SetInt("d", 4);
    ASSERT_TRUE(store->Save());
  }
  auto store = PreferenceStore::Open(File(), nullptr);
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("d"), 4);
}

// Save writes only what changed since the last save, so two writers of one file never undo each
// other's other values: a delivery made in one and a purchase made in the other both stay.
TEST_F(PreferenceStoreTest, SaveWritesOnlyWhatChangedSoAnotherWritersValuesStay) {
  auto first = PreferenceStore::Open(File(), nullptr);
  first->SetInt("levelNum", 5);
  first->SetInt("money", 100);
  ASSERT_TRUE(first->Save());
  // Opened after the first save, so it starts from levelNum 5 and money 100 while the first store
  // stays open.
  auto second = PreferenceStore::Open(File(), nullptr);
  second->SetInt("levelNum", 6);
  ASSERT_TRUE(second->Save());
  first->SetInt("money", 40);
  first->DeleteKey("none");
  // The first store last set levelNum to 5. Writing out all it holds would turn the other store's
  // 6 back into 5.
  ASSERT_TRUE(first->Save());
  std::string notice;
  auto reopened = PreferenceStore::Open(File(), &notice);
  EXPECT_EQ(reopened->GetInt("levelNum"), 6);
  EXPECT_EQ(reopened->GetInt("money"), 40);
  EXPECT_EQ(notice, "") << "both writers keep the checksum right";
}

TEST(PreferenceStoreInMemoryTest, SaveMovesLiveStateIntoTheFlushedView) {
  auto store = PreferenceStore::InMemory();
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("skill", 12);
  EXPECT_FALSE(store->FlushedHas("skill"));
  // Save succeeds with no file behind the store; 12 reaches the flushed view only through this
  // call.
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->FlushedInt("skill"), 12);
}

}  // namespace
}  // namespace hs
