// The data files are the player's to edit. The game reads them without looking,
// so each is checked once at start against exactly what the game will read.
#include "tables/csv_table.h"

namespace kv {

namespace {

std::string Where(const char* file, int line) {
  return std::string("Файл ") + file + ", строка " + std::to_string(line) + ": ";
}

std::string Too_few_fields(const char* file, int line, int need, int have) {
  return Where(file, line) + "нужно не меньше " + std::to_string(need) +
         " полей через «;», а их " + std::to_string(have) + ".";
}

// A field as a refusal quotes it: at most its first 40 characters, so that a
// field of a megabyte cannot stall the message box or run off it, and with any
// character that would break the line shown as "�".
std::string Quoted(const std::string& field) {
  constexpr int max_chars = 40;
  std::string out = "«";
  int chars = 0;
  for (std::size_t i = 0; i < field.size(); ++chars) {
    if (chars == max_chars) {
      out += "…";
      break;
    }
    std::size_t n = 1;  // the whole character: its lead byte and continuation bytes
    while (i + n < field.size() && (static_cast<unsigned char>(field[i + n]) & 0xC0) == 0x80) ++n;
    const std::string ch = field.substr(i, n);
    const bool control = n == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F);
    out += control || ch == "\u0085" || ch == "\u2028" || ch == "\u2029" ? "\uFFFD" : ch;
    i += n;
  }
  return out + "»";
}

}  // namespace

std::string Check_bonus(const Csv_table& t) {
  const char* f = "bonus.csv";
  if (t.Rows() < 9)
    return Where(f, t.Rows() + 1) + "файл кончился, а нужно 9 строк, по одной на бонусную карту.";
  for (int r = 1; r <= 9; ++r) {
    if (t.Fields(r) < 3) return Too_few_fields(f, r, 3, t.Fields(r));
    if (!As_number(t.Field(r, 1)))
      return Where(f, r) + "момент действия карты " + Quoted(t.Field(r, 1)) + " — не число.";
  }
  return "";
}

std::string Check_map(const Csv_table& t) {
  const char* f = "map.csv";
  if (t.Rows() < 14)
    return Where(f, t.Rows() + 1) + "файл кончился, а нужно 14 строк: заголовок и 13 мест.";
  for (int r = 2; r <= 14; ++r) {
    if (t.Fields(r) < 14) return Too_few_fields(f, r, 14, t.Fields(r));
    for (int k = 1; k <= 13; ++k)
      if (Leading_number(t.Field(r, k)) < 0)
        return Where(f, r) + "стоимость перелёта " + Quoted(t.Field(r, k)) + " в поле " +
               std::to_string(k) + " отрицательна.";
  }
  return "";
}

std::string Check_cards(const Csv_table& t) {
  const char* f = "cards.csv";
  if (t.Rows() < 6)
    return Where(f, t.Rows() + 1) + "файл кончился, а нужно не меньше 6 карт.";
  if (t.Rows() > 100) return Where(f, 101) + "карт больше 100.";
  for (int r = 1; r <= t.Rows(); ++r) {
    if (t.Fields(r) < 4) return Too_few_fields(f, r, 4, t.Fields(r));
    const std::string& kind = t.Field(r, 2);
    if (kind != "1" && kind != "2" && kind != "3")
      return Where(f, r) + "вид карты " + Quoted(kind) + " должен быть 1, 2 или 3.";
    const long dest = Leading_number(t.Field(r, 3));
    if (dest < 1 || dest > 13)
      return Where(f, r) + "пункт назначения " + Quoted(t.Field(r, 3)) + " должен быть числом от 1 до 13.";
  }
  return "";
}

}  // namespace kv
