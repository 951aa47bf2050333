/*
 * Tests of the flight phase on a custom map. They check which legs are refused and leave state and
 * board untouched, and how fuel and distance flown change. They also check what landing at a
 * passenger's destination does to markers, colour counts, upgrades, cash and the log. Each test
 * builds its game through Flight, which boards the given cubes at pier 1, sets their destinations
 * and ends the tickets phase.
 */
#include "fixture.h"

using namespace kv;

namespace {

// A flight phase with the given passengers (cubes) going to the given places.
// Legs: 1-2 cost 1, 2-3 cost 2, 1-12 cost 3, 12-13 cost 3, 3-3 cost 1.
std::unique_ptr<kvtest::Test_game> Flight(std::initializer_list<int> cubes, std::initializer_list<int> dests) {
  // Unlisted pairs cost 0 in the file, which the RefusedLegs test treats as no leg, as for 1 to 3.
  kvtest::Files f = kvtest::Small_files();
  f.map = kvtest::Map_csv({{1, 2, 1}, {2, 3, 2}, {1, 12, 3}, {12, 13, 3}, {3, 3, 1}});
  auto g = kvtest::New_game(f);
  g->Choose_bonus({2, 4, 6});
  // upg4 lets a cube of any colour board, as the boarding tests show, so mixed colours can fly
  // together.
  g->st.upg4 = 1;
  g->To_tickets(1, cubes);
  auto d = dests.begin();
  // dests needs at least n_pass entries; each passenger gets one destination and a Command1 click,
  // the last of which reaches the flight phase.
  for (int p = 1; p <= g->st.n_pass; ++p) {
    g->game.Set_seat_dest(p, *d++);
    g->Click(Ctl::Command1);
  }
  EXPECT_EQ(g->st.phase, flight);
  // Fuel is fixed at 6 so that leg costs give exact numbers.
  g->st.fuel = 6;
  g->game.Show_all();
  return g;
}

TEST(Flights, RefusedLegs) {
  struct Case {
    const char* name;
    int to, fuel;
  } cases[] = {{"no leg", 3, 6}, {"own place without a leg", 1, 6}, {"one more than the fuel", 12, 2}};
  for (const auto& c : cases) {
    auto g = Flight({1}, {2});
    g->st.fuel = c.fuel;
    // Whole copies of state and board, so each refusal can be compared field by field with the
    // state before it.
    const Game_state before = g->st;
    const Board board = g->bd;
    g->Click(Ctl::LB_Location, c.to);
    EXPECT_EQ(g->host.messages, std::vector<std::string>{"Нельзя лететь туда"}) << c.name;
    EXPECT_EQ(g->st.plane_loc, before.plane_loc) << c.name;
    EXPECT_EQ(g->st.fuel, before.fuel) << c.name;
    EXPECT_EQ(g->st.flown, before.flown) << c.name;
    EXPECT_EQ(g->st.seat_dest, before.seat_dest) << c.name;
    EXPECT_EQ(g->bd.Image_plan, board.Image_plan) << c.name;
  }
}

TEST(Flights, ALegCostingAllTheFuelIsFlown) {
  auto g = Flight({1}, {13});
  // Fuel 3 equals the cost of leg 1 to 12, so the flight is allowed and leaves 0. The passenger is
  // bound for 13, so nobody lands and 12 is not marked visited.
  g->st.fuel = 3;
  g->Click(Ctl::LB_Location, 12);
  EXPECT_EQ(g->st.plane_loc, 12);
  EXPECT_EQ(g->st.fuel, 0);
  EXPECT_EQ(g->st.flown, 3);
  EXPECT_EQ(g->bd.Image_plan.left, 364);
  EXPECT_EQ(g->bd.Image_plan.top, 115);
  EXPECT_EQ(g->st.log_text.find("долетел"), std::string::npos);
  EXPECT_EQ(g->st.visited[12], 0);
}

TEST(Flights, OwnPlaceWithALegIsFlown) {
  auto g = Flight({1}, {3});
  g->Click(Ctl::LB_Location, 2);
  g->Click(Ctl::LB_Location, 3);
  g->Click(Ctl::LB_Location, 3);  // 3 to 3 costs 1
  // Legs 1, 2 and 1 take 6 down to 2, and flown sums the same costs to 4.
  EXPECT_EQ(g->st.fuel, 6 - 1 - 2 - 1);
  EXPECT_EQ(g->st.flown, 4);
}

TEST(Flights, DeliveriesMarkersAndCounts) {
  auto g = Flight({1, 2}, {2, 2});  // two yellow passengers to Skagway
  Game_state& s = g->st;
  // Town 2's markers hold colours 3, 1, 4, 5. Only slot 2 is yellow, so the first passenger takes
  // it and the second finds none.
  s.markers[2][1] = 3;
  s.markers[2][2] = 1;
  s.markers[2][3] = 4;
  s.markers[2][4] = 5;
  g->Click(Ctl::LB_Location, 2);
  EXPECT_EQ(s.log_text.substr(s.log_text.find("Пассажир")),
            "Пассажир  1 долетел в Skagway\r\n\r\nПассажир  2 долетел в Skagway\r\n\r\n");
  EXPECT_EQ(s.color_count[1], 1);  // the first takes the yellow marker
  EXPECT_EQ(s.color_count[6], 1);  // the second finds none: grey
  EXPECT_EQ(s.markers[2][2], 0);
  // Marker j of town i is LB_bonus[4(i-2)+j], so slot 2 of town 2 is control 2.
  EXPECT_FALSE(g->bd.LB_bonus[2].visible);
  EXPECT_TRUE(g->bd.LB_bonus[1].visible);
  EXPECT_EQ(s.upgrades, 1);
  EXPECT_TRUE(g->bd.LB_upgrade.visible);
  EXPECT_EQ(s.got_color[1], 2);
  EXPECT_EQ(s.visited[2], 1);
  EXPECT_EQ(g->bd.LB_Location[2].fore, Grey);
  EXPECT_EQ(s.best_city, 2);
  EXPECT_EQ(s.seat_dest[1] + s.seat_dest[2], 0);
  EXPECT_EQ(g->bd.LB_Cub_Pl[1].tooltip, "");
  EXPECT_TRUE(g->bd.LB_Cub_Pl[1].visible);
  EXPECT_EQ(g->bd.LB_Cub_Total[1].caption, "1");
  EXPECT_EQ(g->bd.LB_Cub_Total[6].caption, "1");
  // Coming back delivers nobody again; the landing's counts start afresh.
  g->Click(Ctl::LB_Location, 1);
  g->Click(Ctl::LB_Location, 2);
  EXPECT_EQ(s.color_count[6], 1);
  EXPECT_EQ(s.got_color[1], 0);
}

TEST(Flights, TownValuesAndTheBestOfTheDay) {
  // Cube 1 is yellow and cube 3 green, bound for towns 12 and 1.
  auto g = Flight({1, 3}, {12, 1});
  g->Click(Ctl::LB_Location, 12);
  EXPECT_EQ(g->st.best_city, 14);
  g->Click(Ctl::LB_Location, 1);  // Whitehorse: always grey, worth 1
  EXPECT_EQ(g->st.best_city, 14);
  // Whether the yellow passenger found a yellow marker at 12 depends on the seeded markers, so the
  // two counts are only checked to sum to 2.
  EXPECT_EQ(g->st.color_count[6], 2 - g->st.color_count[1]);
  EXPECT_EQ(g->st.visited[1], 1);
  EXPECT_EQ(Town_value(13), 16);
  EXPECT_EQ(Town_value(11), 11);
}

TEST(Flights, LastMarkerOfATown) {
  auto g = Flight({1, 3}, {2, 2});  // yellow then green
  Game_state& s = g->st;
  // Yellow's only marker is in slot 3 and green's is in slot 1; with the other slots empty, the
  // green passenger takes the town's last marker.
  s.markers[2][1] = 2;
  s.markers[2][2] = 0;
  s.markers[2][3] = 1;
  s.markers[2][4] = 0;
  g->bd.LB_bonus[2].visible = g->bd.LB_bonus[4].visible = false;
  g->Choose_bonus({5, 2, 4});
  const int cash = s.cash;
  g->Click(Ctl::LB_Location, 2);
  EXPECT_TRUE(s.last_marker);  // the green one took the last
  EXPECT_EQ(s.cash, cash + 2);
  EXPECT_EQ(s.log_text.substr(s.log_text.rfind("Пассажир  2")),
            "Пассажир  2 долетел в Skagway\r\n\r\nБонус 2$ за посл. маркер \r\n");
}

TEST(Flights, AnEmptySeatDeliversNothing) {
  auto g = Flight({1, 2}, {2, 2});
  Game_state& s = g->st;
  // Clearing the seat colour and hiding its cube leaves seat 2 empty, so only one of the two
  // passengers is delivered.
  s.seat_color[2] = 0;  // as a late boarding leaves it
  g->bd.LB_Cub_Pl[2].visible = false;
  g->Click(Ctl::LB_Location, 2);
  EXPECT_EQ(s.color_count[1] + s.color_count[6], 1);
  EXPECT_EQ(s.log_text.find("Пассажир  2"), std::string::npos);
}

}  // namespace
