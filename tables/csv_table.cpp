#include "tables/csv_table.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace kv {

const std::vector<std::string>& Csv_table::Row(int row) const {
  if (row < 1 || row > Rows()) throw std::out_of_range("no row " + std::to_string(row));
  return rows_[static_cast<std::size_t>(row - 1)];
}

const std::string& Csv_table::Field(int row, int k) const {
  const auto& r = Row(row);
  if (k < 0 || k >= static_cast<int>(r.size()))
    throw std::out_of_range("row " + std::to_string(row) + " has no field " + std::to_string(k));
  return r[static_cast<std::size_t>(k)];
}

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// Digits from position i on, as a value that stops growing at a billion: no
// file can make a cost or a code overflow.
long Digits(const std::string& s, std::size_t& i) {
  long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = std::min(v * 10 + (s[i] - '0'), 1'000'000'000L);
    ++i;
  }
  return v;
}

}  // namespace

std::optional<double> As_number(const std::string& field) {
  std::size_t i = 0;
  while (i < field.size() && Blank(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  const std::size_t start = i;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9') ++i;
    return i - from;
  };
  std::size_t n = digits();
  if (i < field.size() && field[i] == '.') {
    ++i;
    n += digits();
  }
  const std::size_t end = i;
  if (n == 0) return std::nullopt;
  while (i < field.size() && Blank(field[i])) ++i;
  if (i != field.size()) return std::nullopt;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(field.data() + start, field.data() + end, v, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    // Too large to equal any code, or so small that it reads as 0: a whole
    // part other than 0 tells which.
    bool large = false;
    for (std::size_t k = start; k < end && field[k] != '.'; ++k) large = large || field[k] != '0';
    v = large ? HUGE_VAL : 0.0;
  }
  return negative ? -v : v;
}

long Leading_number(const std::string& field) {
  std::size_t i = 0;
  while (i < field.size() && Blank(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  const long v = Digits(field, i);
  return negative ? -v : v;
}

Csv_table Parse_csv(const std::string& text) {
  Csv_table t;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    if (stop > pos && text[stop - 1] == '\r' && end != text.size()) --stop;  // CR LF
    std::string line = text.substr(pos, stop - pos);
    std::vector<std::string> fields;
    if (!line.empty()) {
      std::size_t f = 0;
      while (true) {
        std::size_t semi = line.find(';', f);
        if (semi == std::string::npos) {
          fields.push_back(line.substr(f));
          break;
        }
        fields.push_back(line.substr(f, semi - f));
        f = semi + 1;
      }
    }
    t.Add_row(std::move(fields));
    pos = next;
  }
  return t;
}

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when it is not valid.
std::size_t Utf8_length(const std::string& s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n;
  unsigned long cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return n;
}

// What the bytes say of their encoding: well-formed sequences of two bytes or
// more, bytes that start no well-formed sequence, and where the first of those is.
struct Utf8_census {
  std::size_t multi_byte = 0;
  std::size_t bad = 0;
  std::size_t first_bad = 0;
};

Utf8_census Count_utf8(const std::string& s) {
  Utf8_census c;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8_length(s, i);
    if (n == 0) {
      if (c.bad++ == 0) c.first_bad = i;
      i += 1;
    } else {
      c.multi_byte += n > 1;
      i += n;
    }
  }
  return c;
}

// windows-1251, bytes 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order.
const char16_t Cp1251_high[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

void Put_utf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

Decoded Decode_data_file(const std::string& bytes) {
  const Utf8_census c = Count_utf8(bytes);
  if (c.bad == 0) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return {bytes.substr(3), 0};
    return {bytes, 0};
  }
  // In windows-1251 text nearly every Russian letter is a byte that is not
  // UTF-8, and a well-formed pair ("Сё") is a rare accident; in a UTF-8 file
  // every letter is a well-formed pair. So a file whose well-formed sequences
  // number at least twice its bad bytes is UTF-8 with a few bytes spoilt.
  if (c.multi_byte >= 2 * c.bad) {
    const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<long>(c.first_bad), '\n') + 1;
    return {"", static_cast<int>(line), static_cast<unsigned char>(bytes[c.first_bad])};
  }
  Decoded d;
  d.text.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    if (b < 0x80) d.text += static_cast<char>(b);
    else if (b < 0xC0) Put_utf8(d.text, Cp1251_high[b - 0x80]);
    else Put_utf8(d.text, 0x0410 + (b - 0xC0));
  }
  return d;
}

namespace {

Load_result Failed(std::string why) {
  Load_result r;
  r.error = std::move(why);
  return r;
}

std::string In_folder(const std::string& file_name, const std::string& folder) {
  return "файл данных " + file_name + " в папке программы (" + folder + ")";
}

Load_result Too_large(const std::string& file_name, const std::string& folder, const std::string& size) {
  return Failed("Слишком велик " + In_folder(file_name, folder) + ": " + size + " байт, а файлу данных хватает " +
                "нескольких килобайт (предел " + std::to_string(Max_data_file_bytes) + " байт).");
}

}  // namespace

Load_result Csv_from_bytes(const std::string& bytes, const std::string& file_name) {
  const Decoded d = Decode_data_file(bytes);
  if (d.bad_line != 0) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", d.bad_byte);
    return Failed("Файл " + file_name + ", строка " + std::to_string(d.bad_line) +
                  ": файл записан в UTF-8, но здесь байт " + hex + " нарушает UTF-8.");
  }
  // Lines end in LF or CR LF; a file saved with CR alone would be read as one
  // long line and refused for a fault it does not have. A CR with text after it
  // on the same line is such a line end. A CR before another CR or at the very
  // end stays in its field, as it always has (a file converted to CR LF twice).
  for (std::size_t cr = d.text.find('\r'); cr != std::string::npos; cr = d.text.find('\r', cr + 1)) {
    if (cr + 1 == d.text.size() || d.text[cr + 1] == '\n' || d.text[cr + 1] == '\r') continue;
    const auto line = std::count(d.text.begin(), d.text.begin() + static_cast<long>(cr), '\n') + 1;
    return Failed("Файл " + file_name + ", строка " + std::to_string(line) +
                  ": строка кончается знаком CR без LF, а строки должны кончаться LF или CR LF.");
  }
  Load_result r;
  r.table = Parse_csv(d.text);
  return r;
}

Load_result Load_csv(const std::string& folder, const std::string& file_name) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(folder) / file_name;
  const auto cannot_read = [&](const char* why) {
    return Failed("Нельзя прочитать " + In_folder(file_name, folder) + ": " + why + ".");
  };
  std::error_code ec;
  const fs::file_type type = fs::status(path, ec).type();
  if (type == fs::file_type::not_found) return Failed("Не удалось открыть " + In_folder(file_name, folder) + ".");
  if (type == fs::file_type::directory) return cannot_read("на его месте папка");
  if (!ec && type != fs::file_type::regular) return cannot_read("это не обычный файл");
  const auto size = fs::file_size(path, ec);
  if (!ec && size > Max_data_file_bytes) return Too_large(file_name, folder, std::to_string(size));

  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return cannot_read(errno == EACCES ? "нет прав на чтение" : "его не удалось открыть");
  std::string bytes;
  char chunk[65536];
  std::size_t got;
  // The size on disk may not tell (a file still growing): stop one byte past the limit.
  while (bytes.size() <= Max_data_file_bytes && (got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    bytes.append(chunk, got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return cannot_read("ошибка чтения");
  if (bytes.size() > Max_data_file_bytes)
    return Too_large(file_name, folder, "больше " + std::to_string(Max_data_file_bytes));
  return Csv_from_bytes(bytes, file_name);
}

}  // namespace kv
