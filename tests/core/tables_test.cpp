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
  EXPECT_EQ(*As_number("0." + std::string(330, '0') + "1"), 0.0);  // too small to hold: 0, not too large
  EXPECT_TRUE(Same_text("1", "1"));
  EXPECT_FALSE(Same_text(" 1", "1"));
}

TEST(Csv, TellsUtf8FromWindows1251) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;  // when read
    int bad_line;      // when refused as spoilt UTF-8
  } cases[] = {
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "Карта", "Карта", 0},
      {"UTF-8", "Карта", "Карта", 0},
      {"windows-1251", "\xCA\xE0\xF0\xF2\xE0;\xA8\xB8", "Карта;Ёё", 0},
      {"windows-1251, one byte", "\x88", "€", 0},
      // "Сё" in windows-1251 is a well-formed UTF-8 pair; the rest gives it away.
      {"windows-1251 with Сё", "\xD1\xB8\xEC\xE3\xE0 \xD1\xB8", "Сёмга Сё", 0},
      {"windows-1251 in capitals", "\xC2\xD1\xA8 \xC2\xCA\xCB\xDE\xD7\xC5\xCD\xCE \xAB\xD2\xBB",
       "ВСЁ ВКЛЮЧЕНО «Т»", 0},
      {"a stray byte in UTF-8", "Карта 1\nКарта 2\r\n\xFF;Карта 3\n", "", 3},
      {"a line of windows-1251 in UTF-8", "Доставка: +2$\n\xD1\xB8\xEC\xE3\xE0\nКарта\n", "", 2},
      {"a cut-off letter at the end", "Карта\n\xD0", "", 2},
      // The share decides: twice as many well-formed sequences as bad bytes is UTF-8.
      {"two letters, one bad byte", "\xD0\x9A\xD0\xB0\xFF", "", 1},
      {"one letter, one bad byte", "\xD0\x9A\xFF", "Рљя", 0},
  };
  for (const auto& c : cases) {
    const Decoded d = Decode_data_file(c.bytes);
    EXPECT_EQ(d.bad_line, c.bad_line) << c.name;
    if (c.bad_line == 0) {
      EXPECT_EQ(d.text, c.text) << c.name;
    }
  }
  const Load_result r = Csv_from_bytes("Карта\nКарта\xFF\n", "bonus.csv");
  EXPECT_EQ(r.error, "Файл bonus.csv, строка 2: файл записан в UTF-8, но здесь байт 0xFF нарушает UTF-8.");
  EXPECT_EQ(r.table.Rows(), 0);
}

TEST(Csv, LoadsFromTheFolderOrSaysWhyNot) {
  kvtest::Files f = kvtest::Small_files();
  const std::string dir = kvtest::Write_files(f);
  const Load_result cards = Load_csv(dir, "cards.csv");
  ASSERT_EQ(cards.error, "");
  EXPECT_EQ(cards.table.Rows(), 12);
  EXPECT_EQ(cards.table.Field(2, 0), "Skagway");
  EXPECT_EQ(Load_csv(dir, "nothing.csv").error,
            "Не удалось открыть файл данных nothing.csv в папке программы (" + dir + ").");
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
      {"bonus a folder", [](kvtest::Files& f) { f.bonus = kvtest::A_folder; },
       "Нельзя прочитать файл данных bonus.csv в папке программы"},
      {"cards unreadable", [](kvtest::Files& f) { f.cards = kvtest::Unreadable; },
       "Нельзя прочитать файл данных cards.csv в папке программы"},
      {"map spoilt UTF-8", [](kvtest::Files& f) { f.map.replace(0, 4, "Откуда"); f.map.insert(f.map.find("\nTungsten;") + 1, "\xFF"); },
       "Файл map.csv, строка 6: файл записан в UTF-8, но здесь байт 0xFF"},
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
      // A field of nearly a megabyte is quoted by its first 40 letters, not cut inside one.
      {"bonus code of a megabyte", [](kvtest::Files& f) { f.bonus.replace(f.bonus.find("3;3;"), 4, "3;" + StrDup("Я", 500'000) + ";"); },
       "Файл bonus.csv, строка 3: момент действия карты «ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ…» — не число."},
      {"cards lines ending in CR alone", [](kvtest::Files& f) { for (char& c : f.cards) if (c == '\n') c = '\r'; },
       "Файл cards.csv, строка 1: строка кончается знаком CR без LF"},
      {"bonus one line ending in CR alone", [](kvtest::Files& f) { f.bonus[f.bonus.find("\n5;")] = '\r'; },
       "Файл bonus.csv, строка 4: строка кончается знаком CR без LF"},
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
    EXPECT_EQ(host.fatals[0].find("строка 1: файл кончился"), std::string::npos) << c.name;
    EXPECT_TRUE(host.fatals[0].ends_with(". Игра не может начаться.")) << c.name << ": " << host.fatals[0];
    // One short line, whatever the file holds.
    EXPECT_EQ(host.fatals[0].find_first_of("\r\n"), std::string::npos) << c.name;
    EXPECT_LT(host.fatals[0].size(), 300 + host.folder.size()) << c.name;
    EXPECT_TRUE(g.Over()) << c.name;
    g.Click(Ctl::Command1, 0);  // a refused game takes no click
    EXPECT_TRUE(host.messages.empty()) << c.name;
  }
}

// A refusal quotes at most 40 letters of a field, and nothing in the field can
// break its one line.
TEST(DataFiles, ARefusalQuotesAShortPieceOfTheField) {
  const std::string forty = StrDup("ж", 40);
  struct Case {
    std::string kind;
    std::string quoted;
  } cases[] = {
      {forty, "«" + forty + "»"},
      {forty + "ж", "«" + forty + "…»"},
      {"2\v", "«2\uFFFD»"},
      {"\u2028" "2", "«\uFFFD" "2»"},
  };
  for (const auto& c : cases) {
    const Csv_table t = Parse_csv("a;1;" + c.kind + ";1\n" + StrDup("a;1;1;1\n", 5));
    EXPECT_EQ(Check_cards(t), "Файл cards.csv, строка 1: вид карты " + c.quoted + " должен быть 1, 2 или 3.");
  }
}

TEST(DataFiles, TolerantReadingsStillStart) {
  kvtest::Files f = kvtest::Small_files();
  f.bonus.replace(f.bonus.find("3;3;"), 4, "3;03;");      // codes compared by value
  f.bonus.replace(f.bonus.find("1;1;"), 4, "1;1.0;");
  f.bonus.replace(f.bonus.find("2;0;"), 4, "2;2.5;");
  f.map.replace(f.map.find("Whitehorse;0;1"), 14, "Whitehorse;;1x");  // empty and trailing text
  f.cards = "\xEF\xBB\xBF" + f.cards;                     // a byte-order mark
  // bonus.csv in windows-1251, where "Сё" happens to be a well-formed UTF-8 pair.
  const std::string utf8_word = "Карта";
  for (std::size_t at; (at = f.bonus.find(utf8_word)) != std::string::npos;)
    f.bonus.replace(at, utf8_word.size(), "\xCA\xE0\xF0\xF2\xE0");
  f.bonus.replace(f.bonus.find("\xCA\xE0\xF0\xF2\xE0 4"), 7, "\xD1\xB8\xEC\xE3\xE0");
  auto g = kvtest::New_game(f);
  EXPECT_TRUE(g->host.fatals.empty());
  EXPECT_EQ(g->st.cards_tab.Field(1, 0), "Whitehorse");
  EXPECT_EQ(g->st.bonus_tab.Field(3, 2), "Карта 3");
  EXPECT_EQ(g->st.bonus_tab.Field(4, 2), "Сёмга");
  EXPECT_EQ(Leading_number(g->st.map_tab.Field(2, 2)), 1);
}

// Real files take a few kilobytes: one past the limit is refused before it is
// read, even when every row in it is valid (rows after the ninth bonus card
// are never used).
TEST(DataFiles, AFileFarTooLargeIsRefused) {
  for (const std::uintmax_t size : {Max_data_file_bytes, Max_data_file_bytes + 1}) {
    kvtest::Files f = kvtest::Small_files();
    const std::string row = "9;1;Карта 9\n";
    while (f.bonus.size() + row.size() < size) f.bonus += row;
    f.bonus += std::string(size - f.bonus.size() - 1, ' ') + "\n";  // a last row of blanks
    ASSERT_EQ(f.bonus.size(), size);
    kvtest::Fake_host host;
    host.folder = kvtest::Write_files(f);
    Game g(host);
    const bool too_large = size > Max_data_file_bytes;
    EXPECT_EQ(g.Activate(), !too_large) << size;
    if (too_large) {
      ASSERT_EQ(host.fatals.size(), 1u);
      EXPECT_EQ(host.fatals[0], "Слишком велик файл данных bonus.csv в папке программы (" + host.folder +
                                    "): 1048577 байт, а файлу данных хватает нескольких килобайт (предел "
                                    "1048576 байт). Игра не может начаться.");
    }
  }
}

TEST(DataFiles, ShippedFilesPassTheirChecks) {
  kvtest::Fake_host host;
  host.folder = KV_ASSETS_DIR;
  Game g(host);
  ASSERT_TRUE(g.Activate()) << (host.fatals.empty() ? "" : host.fatals[0]);
  EXPECT_EQ(g.st.n_cards, 39);
}

}  // namespace
