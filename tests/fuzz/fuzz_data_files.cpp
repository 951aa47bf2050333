// Any bytes as the three data files: reading and checking them must never
// crash, and files that pass the check must give a game that never reads
// outside its tables, however it is clicked.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tables/csv_table.h"
#include "../robust/play_tools.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The input holds the three files one after another, separated by NUL bytes.
  std::string parts[3];
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t end = k < 2 ? input.find('\0', at) : std::string::npos;
    parts[k] = input.substr(std::min(at, input.size()), end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? input.size() : end + 1;
  }
  const kv::Load_result bonus = kv::Csv_from_bytes(parts[0], "bonus.csv");
  const kv::Load_result map = kv::Csv_from_bytes(parts[1], "map.csv");
  const kv::Load_result cards = kv::Csv_from_bytes(parts[2], "cards.csv");
  const bool valid = bonus.error.empty() && map.error.empty() && cards.error.empty() &&
                     kv::Check_bonus(bonus.table).empty() && kv::Check_map(map.table).empty() &&
                     kv::Check_cards(cards.table).empty();

  static const std::string folder = kvrobust::Write_data("fuzz", "", "", "");
  kvrobust::Write_data("fuzz", parts[0], parts[1], parts[2]);
  kvrobust::Quiet_host host;
  host.folder = folder;
  host.seed = static_cast<int>(size);
  kv::Game game(host);
  const bool started = game.Activate();
  if (started != valid) std::abort();  // the set-up and the checks must agree
  if (started) {
    std::string breach;
    kvrobust::Play_randomly(game, static_cast<unsigned>(size), 400, breach);
    if (!breach.empty()) std::abort();
  }
  return 0;
}
