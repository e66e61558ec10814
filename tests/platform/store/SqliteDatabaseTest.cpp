/*
 * Runs the SQLite wrapper against in-memory databases. Bound values must come back with the same
 * type and content, a transaction whose body fails must leave no rows, and error texts must not
 * carry the statement. Errors travel through a string pointer, which the checks print when a call
 * fails.
 */
#include <chrono>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/store/SqliteDatabase.h"

namespace hs {
namespace {

// SQLite gives each ":memory:" connection a private database that vanishes on close, so tests
// cannot see one another's tables.
std::unique_ptr<SqliteDatabase> OpenInMemory() {
  std::string error;
  auto database = SqliteDatabase::Open(":memory:", std::chrono::milliseconds(100), &error);
  EXPECT_TRUE(database) << error;
  return database;
}

// count(*) yields exactly one row with one integer, even for an empty table. If the query failed,
// at() would throw instead of reading past the end.
std::int64_t Count(SqliteDatabase& database) {
  std::vector<SqlRow> rows;
  std::string error;
  EXPECT_TRUE(database.Run("SELECT count(*) FROM t", {}, &rows, &error)) << error;
  return std::get<std::int64_t>(rows.at(0).at(0));
}

TEST(SqliteDatabaseTest, EveryKindOfValueComesBackAsBound) {
  const std::vector<SqlValue> values = {
      nullptr,
      std::int64_t{0},
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::int64_t>::max(),
      0.25,
      std::numeric_limits<double>::infinity(),
      std::string(),
      std::string("it's'); DROP TABLE t; --"),
      std::string("a\0b\xC3\xA9", 5),
      std::vector<std::uint8_t>{},
      std::vector<std::uint8_t>{0, 1, 0xFF, 0},
  };
  auto database = OpenInMemory();
  std::string error;
  // Column v has no declared type, so SQLite stores values as bound. An INTEGER column, for
  // example, would turn the text "12" into a number.
  ASSERT_TRUE(database->Exec("CREATE TABLE t (n INTEGER PRIMARY KEY, v)", &error)) << error;
  std::vector<SqlRow> writes;
  for (std::size_t i = 0; i < values.size(); ++i) {
    writes.push_back({static_cast<std::int64_t>(i), values[i]});
  }
  ASSERT_TRUE(database->RunEach("INSERT INTO t (n, v) VALUES (?1, ?2)", writes, &error)) << error;
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE("value " + std::to_string(i));
    std::vector<SqlRow> rows;
    ASSERT_TRUE(database->Run("SELECT v FROM t WHERE n = ?1", {static_cast<std::int64_t>(i)}, &rows, &error)) << error;
    ASSERT_EQ(rows.size(), 1u);
    // Variants are equal only if they hold the same alternative, so an empty string that came back
    // as null or as an empty blob would fail.
    EXPECT_EQ(rows[0], SqlRow{values[i]});
  }
}

TEST(SqliteDatabaseTest, AFailedTransactionLeavesNothingBehind) {
  auto database = OpenInMemory();
  std::string error;
  ASSERT_TRUE(database->Exec("CREATE TABLE t (v INTEGER UNIQUE)", &error)) << error;
  // The third row repeats the value 1 and breaks the UNIQUE rule after 1 and 2 have gone in. A
  // count of 0 afterwards proves that those two were rolled back.
  const bool written = database->Transaction(
      [&](std::string* failure) {
        return database->RunEach("INSERT INTO t (v) VALUES (?1)",
                                 {{std::int64_t{1}}, {std::int64_t{2}}, {std::int64_t{1}}}, failure);
      },
      &error);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("UNIQUE"), std::string::npos) << error;
  EXPECT_EQ(Count(*database), 0);

  // A second transaction must work after the failed one, which shows that the connection was not
  // left inside it.
  EXPECT_TRUE(database->Transaction(
      [&](std::string* failure) {
        return database->Run("INSERT INTO t (v) VALUES (?1)", {std::int64_t{3}}, nullptr, failure);
      },
      &error))
      << error;
  EXPECT_EQ(Count(*database), 1);
}

// Failures name what failed and why, never the statement: it can carry a whole script.
TEST(SqliteDatabaseTest, FailuresDoNotQuoteTheStatement) {
  auto database = OpenInMemory();
  std::string error;
  // The table was never created, so SQLite's own message names it. That message may appear in the
  // error, but the SQL text may not.
  EXPECT_FALSE(database->Run("INSERT INTO missing (secret) VALUES (?1)", {std::string("x")}, nullptr, &error));
  EXPECT_NE(error.find("no such table"), std::string::npos) << error;
  EXPECT_EQ(error.find("INSERT"), std::string::npos) << error;
  EXPECT_FALSE(database->RunEach("UPDATE missing SET secret = ?1", {{std::string("x")}}, &error));
  EXPECT_EQ(error.find("UPDATE"), std::string::npos) << error;
}

}  // namespace
}  // namespace hs
