// Whole games played by clicks, as a careful player would play them.
#include <map>
#include <queue>

#include "fixture.h"

using namespace kv;

namespace {

struct Tally {
  int refused_legs = 0, map_choices = 0, trades = 0, discard_days = 0, upgrades_spent = 0, deliveries = 0;
};

class Player {
 public:
  explicit Player(kvtest::Test_game& g) : g_(g), s_(g.st) {}

  Tally Play() {
    for (int guard = 0; guard < 20 && !g_.game.Over(); ++guard) Play_day();
    return t_;
  }

 private:
  void Click(Ctl c, int e = 0) { g_.Click(c, e); }

  // The next location on the cheapest way from `from` to `to`, 0 when none.
  int Next_step(int from, int to) {
    std::map<int, int> prev;
    std::queue<int> q;
    q.push(from);
    prev[from] = from;
    while (!q.empty()) {
      int at = q.front();
      q.pop();
      for (int n = 1; n <= 13; ++n) {
        if (prev.count(n) || Leading_number(s_.map_tab.Field(at + 1, n)) == 0) continue;
        prev[n] = at;
        q.push(n);
      }
    }
    if (!prev.count(to) || to == from) return 0;
    int step = to;
    while (prev[step] != from) step = prev[step];
    return step;
  }

  void Play_day() {
    while (s_.phase == discard) {
      ++t_.discard_days;
      for (int k = 15; k >= 1 && s_.phase == discard; --k) {
        if (s_.hand[k] == 0) continue;
        Click(Ctl::LB_Card, k);
        Click(Ctl::Command1);
      }
    }
    // The pier with the most cubes of one value.
    int count[7] = {};
    for (int i = 1; i <= 10; ++i) count[s_.cube_val[i]] += 1;
    int pier = 1;
    for (int v = 2; v <= 6; ++v)
      if (count[v] > count[pier]) pier = v;
    Click(Ctl::Piers, pier);
    for (int i = 1; i <= 10; ++i) {
      if (s_.cube_val[i] != pier) continue;
      Click(Ctl::LB_Cub, i);
      Click(Ctl::LB_Cub, i);
    }
    Click(Ctl::Command1);
    EXPECT_EQ(s_.phase, tickets);

    // Tickets: one free card for every other passenger, the map for the rest;
    // on even days one card traded for fuel first.
    if (s_.day % 2 == 0) {
      for (int k = 1; k <= 15; ++k) {
        if (s_.hand[k] == 0 || s_.card_pass[k] != 0) continue;
        Click(Ctl::CMD_fuel_ticket);
        const int fuel = s_.fuel;
        Click(Ctl::LB_Card, k);
        t_.trades += s_.fuel > fuel;
        Click(Ctl::CMD_fuel_ticket);
        break;
      }
    }
    while (s_.phase == tickets || s_.phase == map_choice) {
      const int p = s_.cur_pass;
      if ((p + s_.day) % 2 == 0) {
        for (int k = 1; k <= 15; ++k) {
          if (s_.hand[k] != 0 && s_.card_pass[k] == 0) {
            Click(Ctl::LB_Card, k);
            break;
          }
        }
      }
      Click(Ctl::Command1);
      if (s_.phase == map_choice) {
        ++t_.map_choices;
        Click(Ctl::LB_Location, 2 + (s_.day + p) % 5);
        Click(Ctl::Command1);
      }
    }
    EXPECT_EQ(s_.phase, flight);

    // The flight: towards each passenger's destination while fuel lasts; one
    // click on a place with no leg from here.
    for (int p = 1; p <= s_.n_pass; ++p) {
      for (int hop = 0; hop < 13 && s_.seat_dest[p] != 0; ++hop) {
        const int step = Next_step(s_.plane_loc, s_.seat_dest[p]);
        if (step == 0 || Leading_number(s_.map_tab.Field(s_.plane_loc + 1, step)) > s_.fuel) break;
        const std::string log = s_.log_text;
        Click(Ctl::LB_Location, step);
        t_.deliveries += static_cast<int>(s_.log_text.size() > log.size() &&
                                          s_.log_text.find("долетел", log.size()) != std::string::npos);
      }
    }
    const std::size_t boxes = g_.host.messages.size();
    Click(Ctl::LB_Location, s_.plane_loc == 13 ? 1 : 13);
    t_.refused_legs += g_.host.messages.size() > boxes;
    while (s_.upgrades > 0) {
      const int spent = s_.upgrades;
      if (t_.upgrades_spent % 2 == 0) Click(Ctl::Label8, 2 + t_.upgrades_spent % 5);
      else Click(Ctl::Check1, 1 + t_.upgrades_spent % 7);
      t_.upgrades_spent += spent - s_.upgrades;
    }
    Click(Ctl::Command1);
  }

  kvtest::Test_game& g_;
  Game_state& s_;
  Tally t_;
};

std::string Last_lines(const std::string& log, int n) {
  std::size_t pos = log.size();
  for (int i = 0; i <= n && pos != std::string::npos && pos > 0; ++i) pos = log.rfind("\r\n", pos - 1);
  return pos == std::string::npos ? log : log.substr(pos + 2);
}

TEST(WholeGame, SixDaysByClicks) {
  auto g = kvtest::New_game(kvtest::Small_files(), 4242);
  g->Choose_bonus({1, 3, 7});
  const Tally t = Player(*g).Play();
  ASSERT_TRUE(g->game.Over());
  EXPECT_TRUE(g->host.ended);
  EXPECT_GE(t.refused_legs, 1);
  EXPECT_GE(t.map_choices, 1);
  EXPECT_GE(t.trades, 1);
  EXPECT_GE(t.discard_days, 1);
  EXPECT_GE(t.upgrades_spent, 1);
  EXPECT_GE(t.deliveries, 3);

  // The final score of this week, added up by hand: the largest counter is
  // the grey one at 3 (switch 7 off), three places were delivered to (town
  // bonus 2), no Christmas bonus: 28 + 0 + 3 + 2 = 33.
  const Game_state& s = g->st;
  std::vector<int> counts, visited;
  for (int i = 1; i <= 6; ++i) counts.push_back(s.color_count[i]);
  for (int loc = 1; loc <= 13; ++loc)
    if (s.visited[loc]) visited.push_back(loc);
  EXPECT_EQ(counts, (std::vector<int>{0, 2, 0, 0, 0, 3}));
  EXPECT_EQ(s.upg7, 0);
  EXPECT_EQ(visited, (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(Last_lines(s.log_text, 6),
            "Подсчет очков:\r\n--------------\r\nНаличность: 28$\r\nРождественский бонус: 0$\r\n"
            "Бонус за кубики: 3$\r\nБонус за посещенные города: 2$\r\n");
  EXPECT_EQ(g->host.messages.back(), "Неделя закончена. Вы заработали  33$");
  EXPECT_EQ(s.cash, 33);
}

TEST(WholeGame, OneSeedOneGame) {
  std::string logs[2];
  std::vector<std::string> boxes[2];
  for (int run = 0; run < 2; ++run) {
    auto g = kvtest::New_game(kvtest::Small_files(), 777);
    Player(*g).Play();
    logs[run] = g->st.log_text;
    boxes[run] = g->host.messages;
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(boxes[0], boxes[1]);
}

}  // namespace
