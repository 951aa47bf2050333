#include <gtest/gtest.h>

#include "fixture.h"
#include "tables/csv_table.h"

using namespace kv;

namespace {

std::vector<std::vector<std::string>> Rows(const Csv_table& t) {
  std::vector<std::vector<std::string>> out;
  for (int r = 1; r <= t.Rows(); ++r) {
    out.emplace_back();
    for (int k = 0; k < t.Fields(r); ++k) out.back().push_back(t.Field(r, k));
  }
  return out;
}

using R = std::vector<std::vector<std::string>>;

TEST(Csv, SplitsLinesAndFields) {
  struct Case {
    const char* text;
    R rows;
  } cases[] = {
      {"", {}},
      {"a;b\n", {{"a", "b"}}},
      {"a;b", {{"a", "b"}}},                       // no final line break: same rows
      {"a;;b;\r\nc;\r\n", {{"a", "", "b", ""}, {"c", ""}}},  // CR LF, empty fields
      {"a\n\nb\n", {{"a"}, {}, {"b"}}},            // an empty line is a row with no fields
      {" 1 ; x \n", {{" 1 ", " x "}}},             // nothing trimmed
      {"\n", {{}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Rows(Parse_csv(c.text)), c.rows) << c.text;
}

TEST(Csv, ReadingsOfAField) {
  EXPECT_EQ(Leading_number("3"), 3);
  EXPECT_EQ(Leading_number("12abc"), 12);
  EXPECT_EQ(Leading_number(" 2"), 2);
  EXPECT_EQ(Leading_number("abc"), 0);
  EXPECT_EQ(Leading_number(""), 0);
  EXPECT_EQ(Leading_number("-2"), -2);
  EXPECT_EQ(Leading_number("99999999999999999999"), 1'000'000'000);  // no overflow
  // As a number: the whole text, compared by value.
  struct Number {
    const char* text;
    std::optional<double> value;
  } numbers[] = {
      {"03", 3},     {" 3 ", 3},     {"1.0", 1},     {"3.0", 3},       {"2.5", 2.5},
      {"-1", -1},    {"+2", 2},      {".5", 0.5},    {"5.", 5},        {"\t1.000 ", 1},
      {"3x", {}},    {"", {}},       {" ", {}},      {".", {}},        {"-", {}},
      {"1e0", {}},   {"1,0", {}},    {"1.2.3", {}},  {"--1", {}},      {"1 0", {}},
      {"inf", {}},   {"nan", {}},    {"0x1", {}},
  };
  for (const auto& n : numbers) EXPECT_EQ(As_number(n.text), n.value) << '"' << n.text << '"';
  EXPECT_GT(*As_number(std::string(400, '9')), 1e300);  // too large to hold, still a number
  EXPECT_TRUE(Same_text("1", "1"));
  EXPECT_FALSE(Same_text(" 1", "1"));
}

TEST(Csv, DecodesUtf8AndWindows1251) {
  EXPECT_EQ(Decode_data_file("\xEF\xBB\xBF" "Карта"), "Карта");
  EXPECT_EQ(Decode_data_file("Карта"), "Карта");
  EXPECT_EQ(Decode_data_file("\xCA\xE0\xF0\xF2\xE0;\xA8\xB8"), "Карта;Ёё");
  EXPECT_EQ(Decode_data_file("\x88"), "€");
}

TEST(Csv, LoadsFromTheFolderOrReportsNotOpened) {
  kvtest::Files f = kvtest::Small_files();
  const std::string dir = kvtest::Write_files(f);
  const Load_result cards = Load_csv(dir, "cards.csv");
  ASSERT_TRUE(cards.opened);
  EXPECT_EQ(cards.table.Rows(), 12);
  EXPECT_EQ(cards.table.Field(2, 0), "Skagway");
  EXPECT_FALSE(Load_csv(dir, "nothing.csv").opened);
  EXPECT_THROW(cards.table.Field(13, 0), std::out_of_range);
  EXPECT_THROW(cards.table.Field(1, 4), std::out_of_range);
}

// Every file that breaks its format stops the set-up with one message naming
// the file, the line and the fault, before any game can read past a table.
TEST(DataFiles, BrokenFilesAreRefusedAtStart) {
  const kvtest::Files good = kvtest::Small_files();
  struct Case {
    const char* name;
    void (*edit)(kvtest::Files&);
    const char* expect;  // what the message must contain
  } cases[] = {
      {"bonus missing", [](kvtest::Files& f) { f.bonus = kvtest::Missing; }, "bonus.csv"},
      {"map missing", [](kvtest::Files& f) { f.map = kvtest::Missing; }, "map.csv"},
      {"cards missing", [](kvtest::Files& f) { f.cards = kvtest::Missing; }, "cards.csv"},
      {"bonus 8 rows", [](kvtest::Files& f) { f.bonus = f.bonus.substr(0, f.bonus.rfind("9;")); },
       "Файл bonus.csv, строка 9:"},
      {"bonus row with 2 fields", [](kvtest::Files& f) { const std::string row = "4;0;Карта 4"; f.bonus.replace(f.bonus.find(row), row.size(), "4;0"); },
       "Файл bonus.csv, строка 4:"},
      {"bonus code not a number", [](kvtest::Files& f) { f.bonus.replace(f.bonus.find("3;3;"), 4, "3;x;"); },
       "Файл bonus.csv, строка 3: момент действия карты «x» — не число."},
      {"bonus code with a decimal comma", [](kvtest::Files& f) { f.bonus.replace(f.bonus.find("5;1;"), 4, "5;1,0;"); },
       "Файл bonus.csv, строка 5: момент"},
      {"map 13 rows", [](kvtest::Files& f) { f.map = f.map.substr(0, f.map.rfind("Inuvik;")); },
       "Файл map.csv, строка 14:"},
      {"map short row", [](kvtest::Files& f) { f.map.replace(f.map.find("\nTungsten;") + 1, 9, "Tungsten\n;"); },
       "Файл map.csv, строка 6:"},
      {"map negative cost", [](kvtest::Files& f) { f.map = kvtest::Map_csv({{1, 2, -1}}); },
       "Файл map.csv, строка 2:"},
      {"cards 5 rows", [](kvtest::Files& f) { f.cards = "a;1;1;1\na;1;1;1\na;1;1;1\na;1;1;1\na;1;1;1\n"; },
       "Файл cards.csv, строка 6:"},
      {"cards 101 rows", [](kvtest::Files& f) { f.cards.clear(); for (int i = 0; i < 101; ++i) f.cards += "a;1;1;1\n"; },
       "Файл cards.csv, строка 101:"},
      {"cards empty line", [](kvtest::Files& f) { f.cards.insert(0, "\n"); }, "Файл cards.csv, строка 1:"},
      {"cards kind with a blank", [](kvtest::Files& f) { f.cards.replace(f.cards.find(";2;2;"), 5, ";2; 2;"); },
       "Файл cards.csv, строка 2: вид"},
      {"cards kind 4", [](kvtest::Files& f) { f.cards.replace(f.cards.find(";2;2;"), 5, ";2;4;"); },
       "Файл cards.csv, строка 2: вид"},
      {"cards destination 14", [](kvtest::Files& f) { f.cards.replace(f.cards.find(";3;3;3"), 6, ";3;3;14"); },
       "Файл cards.csv, строка 3: пункт"},
      {"cards destination text", [](kvtest::Files& f) { f.cards.replace(f.cards.find(";3;3;3"), 6, ";3;3;x"); },
       "Файл cards.csv, строка 3: пункт"},
  };
  for (const auto& c : cases) {
    kvtest::Files f = good;
    c.edit(f);
    kvtest::Fake_host host;
    host.folder = kvtest::Write_files(f);
    Game g(host);
    EXPECT_FALSE(g.Activate()) << c.name;
    ASSERT_EQ(host.fatals.size(), 1u) << c.name;
    EXPECT_NE(host.fatals[0].find(c.expect), std::string::npos) << c.name << ": " << host.fatals[0];
    EXPECT_TRUE(g.Over()) << c.name;
    g.Click(Ctl::Command1, 0);  // a refused game takes no click
    EXPECT_TRUE(host.messages.empty()) << c.name;
  }
}

TEST(DataFiles, TolerantReadingsStillStart) {
  kvtest::Files f = kvtest::Small_files();
  f.bonus.replace(f.bonus.find("3;3;"), 4, "3;03;");      // codes compared by value
  f.bonus.replace(f.bonus.find("1;1;"), 4, "1;1.0;");
  f.bonus.replace(f.bonus.find("2;0;"), 4, "2;2.5;");
  f.map.replace(f.map.find("Whitehorse;0;1"), 14, "Whitehorse;;1x");  // empty and trailing text
  f.cards = "\xEF\xBB\xBF" + f.cards;                     // a byte-order mark
  auto g = kvtest::New_game(f);
  EXPECT_TRUE(g->host.fatals.empty());
  EXPECT_EQ(g->st.cards_tab.Field(1, 0), "Whitehorse");
  EXPECT_EQ(Leading_number(g->st.map_tab.Field(2, 2)), 1);
}

TEST(DataFiles, ShippedFilesPassTheirChecks) {
  kvtest::Fake_host host;
  host.folder = KV_ASSETS_DIR;
  Game g(host);
  ASSERT_TRUE(g.Activate()) << (host.fatals.empty() ? "" : host.fatals[0]);
  EXPECT_EQ(g.st.n_cards, 39);
}

}  // namespace
