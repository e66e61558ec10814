/*
 * Tests how a scenario line becomes tokens: a table of lines that must split, a check of the raw
 * text and quoted flag kept beside each token, and a list of lines that must fail with a message.
 */
#include "app/ScenarioLexer.h"

#include <gtest/gtest.h>

namespace hs {
namespace {

struct LexCase {
  const char* line;
  std::vector<std::string> texts;
};

std::vector<std::string> Texts(const std::vector<ScenarioToken>& tokens) {
  std::vector<std::string> out;
  for (const auto& t : tokens) out.push_back(t.text);
  return out;
}

TEST(ScenarioLexerTest, SplitsQuotesEscapesAndComments) {
  // Quotes may begin inside a token, so the obj: path with blanks stays one piece. A '#' opens a
  // comment only at a token's start and outside quotes, so a#b stays whole.
  const LexCase cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"expect A.b == 3   # trailing", {"expect", "A.b", "==", "3"}},
      {"\tframes\t10\r", {"frames", "10"}},
      {"expect T.text == \"Mission Started!\"", {"expect", "T.text", "==", "Mission Started!"}},
      {"click obj:\"Name with blanks\"/Child", {"click", "obj:Name with blanks/Child"}},
      {R"(pref string k "say \"hi\" \\ ok")", {"pref", "string", "k", R"(say "hi" \ ok)"}},
      {"expect T.text == \"# not a comment\"", {"expect", "T.text", "==", "# not a comment"}},
      {"print a#b", {"print", "a#b"}},
      {"pref string k \"\"", {"pref", "string", "k", ""}},
  };
  for (const LexCase& c : cases) {
    std::vector<ScenarioToken> tokens;
    std::string error;
    ASSERT_TRUE(ScenarioLexer::Tokenize(c.line, tokens, &error)) << c.line << ": " << error;
    EXPECT_EQ(Texts(tokens), c.texts) << c.line;
  }
}

TEST(ScenarioLexerTest, KeepsRawTextAndQuotedFlag) {
  std::vector<ScenarioToken> tokens;
  std::string error;
  ASSERT_TRUE(ScenarioLexer::Tokenize(R"(set A.b "x y" @Q.r)", tokens, &error));
  // Asserted, because the indexing below needs four tokens.
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[2].raw, "\"x y\"");
  EXPECT_TRUE(tokens[2].quoted);
  EXPECT_FALSE(tokens[3].quoted);
}

TEST(ScenarioLexerTest, RejectsUnclosedQuotesAndUnknownEscapes) {
  // The raw literal holds a backslash and the letter n, not a line break, and that escape is
  // refused. The last line ends in a lone backslash with its quote still open.
  for (const char* line : {"print \"open", R"(print "bad \n escape")", "print \"ends in \\"}) {
    std::vector<ScenarioToken> tokens;
    std::string error;
    EXPECT_FALSE(ScenarioLexer::Tokenize(line, tokens, &error)) << line;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace hs
