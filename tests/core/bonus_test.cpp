/*
 * Tests the bonus cards, the card-kind bonus at take-off and the final score. Each case builds a
 * fresh game with kvtest::New_game, sets the state fields it needs directly, calls one game method
 * or a sequence of clicks, then compares cash, fuel, hand, upgrades or the log with the expected
 * values. The bonus table is replaced by nine rows. Field 1 of each row is the moment code, so
 * each test controls exactly when each chosen card acts.
 */
#include "fixture.h"

using namespace kv;

namespace {

// The nine bonus cards at the delivery moment, one landing each.
TEST(BonusCards, AfterEachDelivery) {
  // One landing: the single chosen card, fuel and flown before it, the colours delivered one at a
  // time, and the cash, fuel and card count it should add.
  struct Case {
    int card;
    int fuel, flown;
    std::vector<int> colours;
    int cash_gain, fuel_gain, cards_drawn;
  } cases[] = {
      {1, 1, 0, {1}, 0, 0, 0},
      {1, 2, 0, {1}, 0, 0, 1},
      {2, 5, 9, {1, 2, 3}, 0, 0, 0},
      {6, 3, 0, {3, 1}, 0, 1, 1},
      {6, 3, 0, {3, 3}, 0, 2, 2},
      {7, 3, 0, {1, 1, 1}, 6, 0, 0},
      {7, 3, 0, {1, 2}, 2, 0, 0},
      {8, 7, 0, {4, 4}, 0, 3, 0},
      {9, 3, 0, {2, 3}, 0, 0, 4},
      {9, 3, 0, {3, 2}, 0, 0, 2},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->Choose_bonus({c.card});
    Game_state& s = g->st;
    // Every row carries code 1, so the chosen card acts at after_delivery and never at flight_end.
    s.bonus_tab = Parse_csv("1;1;a\n2;1;b\n3;1;c\n4;1;d\n5;1;e\n6;1;f\n7;1;g\n8;1;h\n9;1;i\n");
    // An empty hand makes the nonzero slots counted below exactly the cards the bonus drew.
    g->Set_hand({});
    s.fuel = c.fuel;
    s.flown = c.flown;
    const int cash = s.cash;
    // Colour counts start from zero so each case sees only its own deliveries.
    for (int cl = 1; cl <= 5; ++cl) s.got_color[cl] = 0;
    // The count is raised before each call, so the card acts on the running totals after every
    // single delivery, not once at the end.
    for (int colour : c.colours) {
      s.got_color[colour] += 1;
      g->game.Calc_bonus_card(after_delivery);
    }
    int drawn = 0;
    for (int k = 1; k <= 15; ++k) drawn += s.hand[k] != 0;
    const std::string name = "card " + std::to_string(c.card);
    EXPECT_EQ(s.cash - cash, c.cash_gain) << name;
    EXPECT_EQ(s.fuel - c.fuel, c.fuel_gain) << name;
    EXPECT_EQ(drawn, c.cards_drawn) << name;
  }
}

TEST(BonusCards, FlightsAndLastMarkerPayWithLogLinesInCardOrder) {
  struct Case {
    int flown;
    bool last_marker;
    const char* log;
  } cases[] = {
      {6, false, ""},
      {7, false, "Бонус 2$ за выполнение \r\n"},
      {7, true, "Бонус 2$ за выполнение \r\nБонус 2$ за посл. маркер \r\n"},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->Choose_bonus({3, 5, 4});
    // Rows 3 and 5 carry "03" and "3", both equal to 3 by value, so cards 3 and 5 act at
    // flight_end while card 4 stays at code 1.
    g->st.bonus_tab = Parse_csv("1;1;a\n2;1;b\n3;03;c\n4;1;d\n5;3;e\n6;1;f\n7;1;g\n8;1;h\n9;1;i\n");
    g->st.flown = c.flown;
    g->st.last_marker = c.last_marker;
    g->game.Calc_bonus_card(flight_end);
    EXPECT_EQ(g->st.log_text, c.log);
    g->game.Calc_bonus_card(2);  // no card acts at code 2
    EXPECT_EQ(g->st.log_text, c.log);
  }
}

// The moment code is read as a number: a card acts at the moment equal to it
// by value, and a card with any other code never acts.
TEST(BonusCards, MomentCodeComparedByValue) {
  // A moment code written in one form, and the moment at which card 7 should then act.
  struct Case {
    const char* code;
    int acts_at;  // 0: never
  } cases[] = {
      {"1", after_delivery}, {"1.0", after_delivery}, {"01", after_delivery}, {"3", flight_end},
      {"3.0", flight_end},   {" 3 ", flight_end},     {"2", 0},               {"2.5", 0},
      {"-1", 0},             {"0.999", 0},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    g->Choose_bonus({7});
    // Only card 7's row takes the code under test; the others stay at 1.
    g->st.bonus_tab = Parse_csv(std::string("1;1;a\n2;1;b\n3;1;c\n4;1;d\n5;1;e\n6;1;f\n7;") + c.code +
                                ";g\n8;1;h\n9;1;i\n");
    g->st.got_color[1] = 1;  // card 7 pays a dollar whenever it acts
    // Both moments are tried, so a code that acts at the wrong moment fails as surely as one that
    // never acts.
    for (int moment : {after_delivery, flight_end}) {
      const int cash = g->st.cash;
      g->game.Calc_bonus_card(moment);
      EXPECT_EQ(g->st.cash - cash, moment == c.acts_at ? 1 : 0) << '"' << c.code << "\" at moment " << moment;
    }
  }
}

// Card kinds assigned this day pay at take-off.
TEST(CardBonus, KindsAtTakeOff) {
  // Cards 1, 4, 7 are kind 1 (money), 2, 5, 8 kind 2 (upgrade) and 3, 6, 9 kind 3 (fuel). The
  // expected values show that each kind pays at most once, and that the fuel kind logs only with
  // switch 5 on.
  struct Case {
    const char* name;
    std::vector<int> cards;  // the cards assigned (kind = (card-1)%3+1)
    int upg5;
    int cash_gain, upgrades_gain;
    const char* log;
  } cases[] = {
      {"three money", {1, 4, 7}, 0, 3, 0, "Бонус за карты - 3$\r\n"},
      {"six money, once", {1, 4, 7, 10, 1, 4}, 0, 3, 0, "Бонус за карты - 3$\r\n"},
      {"two fuel", {3, 6}, 0, 0, 0, ""},
      {"two fuel, switch 5", {3, 6}, 1, 0, 0, "Бонус за карты - топливо\r\n"},
      {"all kinds", {1, 4, 7, 2, 5, 8, 3, 6, 9}, 0, 3, 1,
       "Бонус за карты - 3$\r\nБонус за карты - улучшение\r\nБонус за карты - топливо\r\n"},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    Game_state& s = g->st;
    // The hand is cleared; each listed card gets a slot with card_pass set, which is what marks it
    // assigned.
    s.hand.Fill(0);
    int slot = 1;
    for (int cd : c.cards) {
      s.hand[slot] = cd;
      s.card_pass[slot++] = 1;
    }
    s.hand[slot] = 12;  // in hand but not assigned: counts for nothing
    s.upg5 = c.upg5;
    const int cash = s.cash;
    g->game.Bonus_card();
    EXPECT_EQ(s.cash - cash, c.cash_gain) << c.name;
    EXPECT_EQ(s.upgrades, c.upgrades_gain) << c.name;
    EXPECT_EQ(s.log_text, c.log) << c.name;
  }
}

TEST(CardBonus, FuelBonusIsCappedAtTakeOff) {
  auto g = kvtest::New_game();
  // Switch 4 lets cubes 1 and 3 board together whatever their colours.
  g->st.upg4 = 1;
  g->To_tickets(1, {1, 3});
  g->Set_hand({3, 6, 9});
  g->st.fuel = 5;
  for (int k = 1; k <= 3; ++k) g->Click(Ctl::LB_Card, k);
  g->game.Set_seat_dest(1, 2);
  g->Click(Ctl::Command1);
  g->game.Set_seat_dest(2, 4);
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->st.phase, flight);
  EXPECT_NE(g->st.log_text.find("Бонус за карты - топливо"), std::string::npos);
  // Take-off gives 5 − 2 + 4 = 7, and the logged fuel bonus adds nothing past 7, the ceiling the
  // take-off fuel cases also reach.
  EXPECT_EQ(g->st.fuel, 7);
}

// The total is cash + Christmas bonus + cube bonus + town bonus, e.g. 10 + 0 + 5 + 37 = 52. The
// cases show the cube bonus following the largest colour count, doubled by switch 7 (5 becomes
// 10).
TEST(FinalScore, TotalsAndLines) {
  struct Case {
    int cash, xmas, upg7;
    std::vector<int> counts;  // color_count 1 to 6
    int towns;
    const char* lines;  // the four after "Подсчет очков:" and the hyphens
    int total;
  } cases[] = {
      {10, 0, 0, {0, 0, 0, 0, 0, 0}, 0,
       "Наличность: 10$\r\nРождественский бонус: 0$\r\nБонус за кубики: 0$\r\nБонус за посещенные города: 0$\r\n", 10},
      {10, 2, 0, {1, 0, 0, 0, 0, 0}, 1,
       "Наличность: 10$\r\nРождественский бонус: 2$\r\nБонус за кубики: 1$\r\nБонус за посещенные города: 0$\r\n", 13},
      {10, 0, 0, {4, 4, 0, 0, 0, 0}, 2,
       "Наличность: 10$\r\nРождественский бонус: 0$\r\nБонус за кубики: 4$\r\nБонус за посещенные города: 1$\r\n", 15},
      {10, 0, 0, {4, 0, 0, 0, 0, 5}, 10,
       "Наличность: 10$\r\nРождественский бонус: 0$\r\nБонус за кубики: 5$\r\nБонус за посещенные города: 37$\r\n", 52},
      {10, 0, 1, {4, 0, 0, 0, 0, 5}, 13,
       "Наличность: 10$\r\nРождественский бонус: 0$\r\nБонус за кубики: 10$\r\nБонус за посещенные города: 37$\r\n", 57},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    Game_state& s = g->st;
    s.cash = c.cash;
    s.xmas_bonus = c.xmas;
    s.upg7 = c.upg7;
    for (int i = 1; i <= 6; ++i) s.color_count[i] = c.counts[i - 1];
    // The first `towns` places are marked visited.
    for (int loc = 1; loc <= c.towns; ++loc) s.visited[loc] = 1;
    g->game.Final_score();
    EXPECT_EQ(s.cash, c.total);
    EXPECT_EQ(g->host.messages.back(), "Неделя закончена. Вы заработали  " + std::to_string(c.total) + "$");
    EXPECT_TRUE(g->host.ended);
    // The score lines follow a heading and a row of hyphens, each ending in CR LF.
    EXPECT_EQ(s.log_text, std::string("Подсчет очков:\r\n--------------\r\n") + c.lines);
  }
}

// Every count of visited places, and places that are not the first ones.
TEST(FinalScore, TownBonusForEachCountOfVisitedPlaces) {
  // Bonus by number of places visited, 0 to 10: 0, 0, 1, 2, 4, 7, 11, 16, 22, 29, 37. Each step
  // adds one more than the last (e.g. 29 + 8 = 37), and 12 or 13 places still give 37.
  struct Case {
    std::vector<int> visited;
    int bonus;
  } cases[] = {
      {{}, 0},
      {{7}, 0},
      {{1, 13}, 1},
      {{2, 3, 4}, 2},
      {{1, 2, 3, 4}, 4},
      {{9, 10, 11, 12, 13}, 7},
      {{1, 2, 3, 4, 5, 6}, 11},
      {{1, 2, 3, 4, 5, 6, 7}, 16},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 22},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 29},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 37},
      {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 37},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 37},
  };
  for (const auto& c : cases) {
    auto g = kvtest::New_game();
    Game_state& s = g->st;
    s.cash = 5;
    s.xmas_bonus = 0;
    // Cube counts are cleared, so the cash above 5 is the town bonus alone.
    s.color_count.Fill(0);
    for (int loc : c.visited) s.visited[loc] = 1;
    g->game.Final_score();
    const std::string places = std::to_string(c.visited.size()) + " places";
    EXPECT_EQ(s.cash, 5 + c.bonus) << places;
    // The line is searched for within the log, with its CR LF on both sides, so a longer number
    // cannot match.
    EXPECT_NE(s.log_text.find("\r\nБонус за посещенные города: " + std::to_string(c.bonus) + "$\r\n"),
              std::string::npos)
        << places << ":\n" << s.log_text;
  }
}

}  // namespace
