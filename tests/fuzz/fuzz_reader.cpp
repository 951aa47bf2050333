// Any bytes as one data file, read in memory: decoding, the split into a
// table and the three files' checks must never crash, and what they give must
// match references written here another way (a table of the UTF-8 byte
// sequences, the C library's windows-1251 converter, a plain scan for the
// numbers). No file is written, so each input costs microseconds.
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "tables/csv_table.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_reader: %s\n", what.c_str());
  std::abort();
}

// Length of the well-formed UTF-8 sequence at s[i], 0 when there is none:
// the table of well-formed byte sequences, byte ranges only, no code points.
std::size_t Well_formed(const std::string& s, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const auto in = [&](std::size_t k, unsigned lo, unsigned hi) { return i + k < s.size() && at(k) >= lo && at(k) <= hi; };
  const unsigned c = at(0);
  if (c <= 0x7F) return 1;
  if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
  unsigned lo = 0x80, hi = 0xBF;  // the second byte's range
  std::size_t n;
  if (c == 0xE0) lo = 0xA0, n = 3;
  else if (c == 0xED) hi = 0x9F, n = 3;
  else if (c >= 0xE1 && c <= 0xEF) n = 3;
  else if (c == 0xF0) lo = 0x90, n = 4;
  else if (c == 0xF4) hi = 0x8F, n = 4;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else return 0;
  if (!in(1, lo, hi)) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (!in(k, 0x80, 0xBF)) return 0;
  return n;
}

bool Valid_utf8(const std::string& s) {
  for (std::size_t i = 0, n; i < s.size(); i += n)
    if ((n = Well_formed(s, i)) == 0) return false;
  return true;
}

// windows-1251 through iconv. It knows no character for byte 0x98, which the
// game reads as the replacement character, so the text is converted between those bytes.
std::string From_cp1251(const std::string& bytes) {
  static const iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) Fail("iconv has no windows-1251");
  std::string out;
  std::size_t from = 0;
  while (from <= bytes.size()) {
    std::size_t to = bytes.find('\x98', from);
    if (to == std::string::npos) to = bytes.size();
    std::string piece = bytes.substr(from, to - from);
    char buffer[4096];
    char* in = piece.data();
    std::size_t in_left = piece.size();
    char* put = buffer;
    std::size_t out_left = sizeof buffer;
    if (iconv(cd, &in, &in_left, &put, &out_left) == static_cast<std::size_t>(-1)) Fail("iconv refused windows-1251");
    out.append(buffer, put);
    if (to < bytes.size()) out += "\xEF\xBF\xBD";
    from = to + 1;
  }
  return out;
}

struct Expected {
  bool refused = false;  // UTF-8 with a few bytes spoilt
  int bad_line = 0;
  unsigned bad_byte = 0;
  std::string text;
};

// How the bytes read: UTF-8 when all of them are (without a byte-order mark);
// refused when well-formed multi-byte sequences are at least twice the bytes
// that start none; windows-1251 otherwise.
Expected Expect(const std::string& bytes) {
  std::size_t multi = 0, bad = 0, first_bad = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = Well_formed(bytes, i);
    if (n == 0 && bad++ == 0) first_bad = i;
    multi += n > 1;
    i += std::max<std::size_t>(n, 1);
  }
  Expected e;
  if (bad == 0) {
    e.text = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
  } else if (multi >= 2 * bad) {
    e.refused = true;
    e.bad_line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(first_bad), '\n'));
    e.bad_byte = static_cast<unsigned char>(bytes[first_bad]);
  } else {
    e.text = From_cp1251(bytes);
  }
  return e;
}

// A refusal is one line of valid UTF-8 that names its file.
void Check_refusal(const std::string& text, const std::string& file, const char* by) {
  if (text.empty() || text.find('\n') != std::string::npos || !Valid_utf8(text) ||
      text.find(file) == std::string::npos)
    Fail(std::string(by) + " refused in words that are not one line naming " + file + ": " + text);
}

// The table written back, rows joined by LF and fields by ";", is the text
// with CR LF read as LF and the final line break dropped; an empty line is a
// row without fields, never a row of one empty field.
void Check_table(const kv::Csv_table& t, const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  if (!lines.empty() && lines.back() == '\n') lines.pop_back();
  const long breaks = std::count(lines.begin(), lines.end(), '\n');
  if (t.Rows() != (text.empty() ? 0 : breaks + 1)) Fail("the table has the wrong number of rows");
  std::size_t at = 0;  // where the next field should stand in `lines`
  for (int r = 1; r <= t.Rows(); ++r) {
    if (t.Fields(r) == 1 && t.Field(r, 0).empty()) Fail("an empty line gave a row of one empty field");
    for (int k = 0; k < t.Fields(r); ++k) {
      const std::string& f = t.Field(r, k);
      if (lines.compare(at, f.size(), f) != 0) Fail("the table does not give back its text");
      at += f.size();
      if (k + 1 < t.Fields(r) && (at >= lines.size() || lines[at++] != ';')) Fail("a \";\" went missing");
    }
    if (r < t.Rows() && (at >= lines.size() || lines[at++] != '\n')) Fail("a line break went missing");
  }
  if (at != lines.size()) Fail("the table lost the end of its text");
}

// The readings of a field, done again by plain scanning.
bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Blanks, an optional sign, digits with at most one point among them, blanks.
bool Is_number(const std::string& f) {
  std::size_t a = 0, b = f.size();
  while (a < b && Blank(f[a])) ++a;
  while (b > a && Blank(f[b - 1])) --b;
  if (a < b && (f[a] == '+' || f[a] == '-')) ++a;
  int digits = 0, points = 0;
  for (std::size_t i = a; i < b; ++i) {
    if (Digit(f[i])) ++digits;
    else if (f[i] == '.') ++points;
    else return false;
  }
  return digits > 0 && points <= 1;
}

// The leading number, by the C library, capped at a billion either way.
long Leading(const std::string& f) {
  std::size_t a = 0;
  while (a < f.size() && Blank(f[a])) ++a;
  const bool negative = a < f.size() && f[a] == '-';
  if (a < f.size() && (f[a] == '+' || f[a] == '-')) ++a;
  if (a == f.size() || !Digit(f[a])) return 0;
  const long v = std::min(std::strtol(f.c_str() + a, nullptr, 10), 1'000'000'000L);
  return negative ? -v : v;
}

bool Has(const kv::Csv_table& t, int row, int fields) { return t.Fields(row) >= fields; }

bool Bonus_fits(const kv::Csv_table& t) {
  if (t.Rows() < 9) return false;
  for (int r = 1; r <= 9; ++r)
    if (!Has(t, r, 3) || !Is_number(t.Field(r, 1))) return false;
  return true;
}

bool Map_fits(const kv::Csv_table& t) {
  if (t.Rows() < 14) return false;
  for (int r = 2; r <= 14; ++r) {
    if (!Has(t, r, 14)) return false;
    for (int k = 1; k <= 13; ++k)
      if (Leading(t.Field(r, k)) < 0) return false;
  }
  return true;
}

bool Cards_fit(const kv::Csv_table& t) {
  if (t.Rows() < 6 || t.Rows() > 100) return false;
  for (int r = 1; r <= t.Rows(); ++r) {
    if (!Has(t, r, 4)) return false;
    const std::string& kind = t.Field(r, 2);
    const long dest = Leading(t.Field(r, 3));
    if ((kind != "1" && kind != "2" && kind != "3") || dest < 1 || dest > 13) return false;
  }
  return true;
}

void Check_fields(const kv::Csv_table& t) {
  for (int r = 1; r <= t.Rows(); ++r) {
    for (int k = 0; k < t.Fields(r); ++k) {
      const std::string& f = t.Field(r, k);
      const std::optional<double> v = kv::As_number(f);
      if (v.has_value() != Is_number(f) || (v && *v != std::strtod(f.c_str(), nullptr)))
        Fail("As_number misreads \"" + f + "\"");
      if (kv::Leading_number(f) != Leading(f)) Fail("Leading_number misreads \"" + f + "\"");
    }
  }
}

void Check_checks(const kv::Csv_table& t) {
  const struct {
    std::string (*check)(const kv::Csv_table&);
    bool (*fits)(const kv::Csv_table&);
    const char* file;
  } checks[] = {{kv::Check_bonus, Bonus_fits, "bonus.csv"},
                {kv::Check_map, Map_fits, "map.csv"},
                {kv::Check_cards, Cards_fit, "cards.csv"}};
  for (const auto& c : checks) {
    const std::string fault = c.check(t);
    if (fault.empty() != c.fits(t)) Fail(std::string("the check of ") + c.file + " disagrees: " + fault);
    if (!fault.empty()) Check_refusal(fault, c.file, "the check");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const char* names[3] = {"bonus.csv", "map.csv", "cards.csv"};
  const std::string file = names[size % 3];

  const Expected e = Expect(bytes);
  const kv::Load_result r = kv::Csv_from_bytes(bytes, file);
  if (e.refused) {
    Check_refusal(r.error, file, "the reader");
    const kv::Decoded d = kv::Decode_data_file(bytes);
    if (d.bad_line != e.bad_line || d.bad_byte != e.bad_byte) Fail("the first spoilt byte was misplaced");
    return 0;
  }
  // A CR with text after it ends a line in CR alone: refused, naming its line.
  for (std::size_t i = 0; i + 1 < e.text.size(); ++i) {
    if (e.text[i] != '\r' || e.text[i + 1] == '\n' || e.text[i + 1] == '\r') continue;
    Check_refusal(r.error, file, "the reader");
    const long line = 1 + std::count(e.text.begin(), e.text.begin() + static_cast<long>(i), '\n');
    if (r.error.find("строка " + std::to_string(line) + ": ") == std::string::npos ||
        r.error.find("CR") == std::string::npos)
      Fail("a line ending in CR alone was refused in other words: " + r.error);
    return 0;
  }
  if (!r.error.empty()) Fail("the reader refused bytes that decode: " + r.error);
  Check_table(r.table, e.text);
  Check_fields(r.table);
  Check_checks(r.table);
  return 0;
}
