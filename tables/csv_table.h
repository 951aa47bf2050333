// The data files: semicolon-separated text read into rows of fields.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// Rows are numbered from 1, fields from 0; rows may differ in length and may be empty.
class Csv_table {
 public:
  int Rows() const { return static_cast<int>(rows_.size()); }
  int Fields(int row) const { return static_cast<int>(Row(row).size()); }
  // Field k of row r as text; throws when the row or field does not exist.
  const std::string& Field(int row, int k) const;
  void Add_row(std::vector<std::string> fields) { rows_.push_back(std::move(fields)); }
  bool operator==(const Csv_table&) const = default;

 private:
  const std::vector<std::string>& Row(int row) const;
  std::vector<std::vector<std::string>> rows_;
};

// The four readings of a field.
// As text: the field itself.
inline const std::string& As_text(const std::string& field) { return field; }
// Compared as text: equal only when the characters are exactly the same.
inline bool Same_text(const std::string& field, const std::string& text) { return field == text; }
// As a number: the whole text, blanks around it allowed, is a number written in
// digits with an optional sign and decimal point ("3", "03", "1.0", "-2", "2.5");
// otherwise nothing. An exponent or a decimal comma is not read as a number.
std::optional<double> As_number(const std::string& field);
// As the leading number: the whole number at the start of the text, 0 when there is none.
long Leading_number(const std::string& field);

// Splits text into a table: CR LF and LF end a line, a final line break adds no
// row, every ";" separates two fields, nothing is trimmed.
Csv_table Parse_csv(const std::string& utf8_text);

// A data file's bytes as UTF-8 text. UTF-8 when every byte is (a byte-order
// mark dropped); UTF-8 with a few bytes spoilt when its well-formed multi-byte
// sequences number at least twice its bad bytes, which is refused; otherwise
// windows-1251.
struct Decoded {
  std::string text;
  int bad_line = 0;  // spoilt UTF-8: the line (from 1) of the first bad byte, and that byte
  unsigned bad_byte = 0;
};
Decoded Decode_data_file(const std::string& bytes);

// Real data files take a few kilobytes; a larger file is refused before it is read.
constexpr std::uintmax_t Max_data_file_bytes = 1 << 20;

struct Load_result {
  std::string error;  // empty when the table was read; else one line in Russian naming the file
  Csv_table table;
};
// The table that a data file's bytes hold, or why they hold none.
Load_result Csv_from_bytes(const std::string& bytes, const std::string& file_name);
// Reads folder + "/" + file_name: missing, unreadable, too large, spoilt
// UTF-8 or a line ending in CR alone gives an error and no table.
Load_result Load_csv(const std::string& folder, const std::string& file_name);

// The format of each file, as the game reads it. Empty when the table is fine;
// otherwise one line in Russian naming the file, the line and the fault.
std::string Check_bonus(const Csv_table& t);
std::string Check_map(const Csv_table& t);
std::string Check_cards(const Csv_table& t);

}  // namespace kv
