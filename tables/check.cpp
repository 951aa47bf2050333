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

}  // namespace

std::string Check_bonus(const Csv_table& t) {
  const char* f = "bonus.csv";
  if (t.Rows() < 9)
    return Where(f, t.Rows() + 1) + "файл кончился, а нужно 9 строк, по одной на бонусную карту.";
  for (int r = 1; r <= 9; ++r) {
    if (t.Fields(r) < 3) return Too_few_fields(f, r, 3, t.Fields(r));
    if (!As_number(t.Field(r, 1)))
      return Where(f, r) + "момент действия карты «" + t.Field(r, 1) + "» — не число.";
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
        return Where(f, r) + "стоимость перелёта «" + t.Field(r, k) + "» в поле " +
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
      return Where(f, r) + "вид карты «" + kind + "» должен быть 1, 2 или 3.";
    const long dest = Leading_number(t.Field(r, 3));
    if (dest < 1 || dest > 13)
      return Where(f, r) + "пункт назначения «" + t.Field(r, 3) + "» должен быть числом от 1 до 13.";
  }
  return "";
}

}  // namespace kv
