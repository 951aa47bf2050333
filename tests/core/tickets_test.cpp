/*
 * Tests of the ticket phase, driven by clicks. A click on a hand card label moves its slot through
 * free, assigned to the current passenger and crossed out. The main button either settles the
 * destination from the one card that still counts or switches to a map choice. The fuel button
 * opens a mode in which clicked cards are discarded for fuel. Each test starts from a fresh game
 * built by Tickets() and checks the game state in st against the board controls in bd.
 */
#include "fixture.h"

using namespace kv;

namespace {

// Two passengers (yellow, green) aboard, hand cards 2, 5, 7, 9; tickets for passenger 1.
std::unique_ptr<kvtest::Test_game> Tickets() {
  auto g = kvtest::New_game();
  g->st.upg4 = 1;
  g->To_tickets(1, {1, 3});
  g->Set_hand({2, 5, 7, 9});
  return g;
}

TEST(Tickets, CardClickCyclesFreeAssignedCrossed) {
  auto g = Tickets();
  // Held by reference, so each later check reads the label as the clicks have left it.
  const Control& label = g->bd.LB_Card[2];
  g->Click(Ctl::LB_Card, 2);
  // card_pass is indexed by slot but card_state by card number: slot 2 holds card 5, so assigning
  // it sets card_state[5] to 3 and freeing it sets it back to 2.
  EXPECT_EQ(g->st.card_pass[2], 1);
  EXPECT_EQ(g->st.card_state[5], 3);
  EXPECT_EQ(label.back, g->st.colors[1]);
  EXPECT_EQ(label.fore, Black);
  // The label steps 10 to the right at each stage of the cycle: 796 when free, 806 when assigned,
  // 816 when crossed.
  EXPECT_EQ(label.left, 806);
  g->Click(Ctl::LB_Card, 2);
  EXPECT_TRUE(g->st.card_crossed[2]);
  EXPECT_EQ(label.fore, Light_grey);
  EXPECT_EQ(label.back, g->st.colors[1]);
  EXPECT_EQ(label.left, 816);
  g->Click(Ctl::LB_Card, 2);
  EXPECT_EQ(g->st.card_pass[2], 0);
  EXPECT_FALSE(g->st.card_crossed[2]);
  EXPECT_EQ(g->st.card_state[5], 2);
  EXPECT_EQ(label.back, White);
  EXPECT_EQ(label.left, 796);
}

// Settling a destination from the passenger's cards, or asking for the map.
TEST(Tickets, TestDestination) {
  // A dest of 7 is the card in slot 3 of the hand {2, 5, 7, 9}. It is expected whenever exactly
  // one assigned card is left without a cross and neither switch widens the candidates.
  struct Case {
    const char* name;
    std::vector<int> assign;  // slots assigned to passenger 1
    std::vector<int> cross;   // of those, crossed out
    int upg1, upg6;
    int dest;                 // 0: the map is asked for
  } cases[] = {
      {"no card", {}, {}, 0, 0, 0},
      {"one card", {3}, {}, 0, 0, 7},
      {"two cards", {1, 3}, {}, 0, 0, 0},
      {"two, one crossed", {1, 3}, {1}, 0, 0, 7},
      {"three crossed and one", {1, 2, 3, 4}, {1, 2, 4}, 0, 0, 0},
      {"two crossed and one", {1, 2, 3}, {1, 2}, 0, 0, 7},
      {"two crossed, switch 6", {1, 2, 3}, {1, 2}, 0, 1, 0},
      {"switch 1: every clear slot counts", {3}, {}, 1, 0, 0},
  };
  for (const auto& c : cases) {
    auto g = Tickets();
    g->st.upg1 = c.upg1;
    g->st.upg6 = c.upg6;
    // Assigning comes first because a click on a slot that is already assigned crosses it out, the
    // second step of the cycle.
    for (int slot : c.assign) g->Click(Ctl::LB_Card, slot);
    for (int slot : c.cross) g->Click(Ctl::LB_Card, slot);
    g->Click(Ctl::Command1);
    if (c.dest != 0) {
      EXPECT_EQ(g->st.seat_dest[1], c.dest) << c.name;
      EXPECT_EQ(g->bd.LB_Cub_Pl[1].tooltip, std::to_string(c.dest)) << c.name;
      EXPECT_EQ(g->st.log_text, "Назначение: Cinnamon Strip\r\n") << c.name;
      // Settling from a card passes the turn straight to the next passenger without a message box.
      EXPECT_EQ(g->st.cur_pass, 2) << c.name;
      EXPECT_TRUE(g->host.messages.empty()) << c.name;
    } else {
      EXPECT_EQ(g->host.messages, std::vector<std::string>{"Выберите пункт назначения на карте"}) << c.name;
      EXPECT_EQ(g->st.phase, map_choice) << c.name;
      EXPECT_EQ(g->st.cur_pass, 1) << c.name;
      EXPECT_EQ(g->st.seat_dest[1], 0) << c.name;
    }
  }
}

TEST(Tickets, EarlierPassengersCardsDoNotCount) {
  auto g = Tickets();
  g->Click(Ctl::LB_Card, 1);
  g->Click(Ctl::Command1);  // passenger 1 takes card 2
  ASSERT_EQ(g->st.cur_pass, 2);
  // Passenger 2 takes slot 2 (card 5). The click on slot 1 crosses out passenger 1's card, so slot
  // 2 is the only one that counts and card 5 settles the destination.
  g->Click(Ctl::LB_Card, 2);
  g->Click(Ctl::LB_Card, 1);  // passenger 1's card crossed out: counts for nobody now
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->st.seat_dest[2], 5);
  EXPECT_EQ(g->st.phase, flight);  // the last passenger settled from a card: take-off
}

TEST(Tickets, MapChoiceThenNextPress) {
  auto g = Tickets();
  g->Click(Ctl::Command1);
  ASSERT_EQ(g->st.phase, map_choice);
  // While the map is being chosen, a card click leaves card_pass unchanged.
  g->Click(Ctl::LB_Card, 1);  // only refreshes
  EXPECT_EQ(g->st.card_pass[1], 0);
  // The location click fixes the destination and returns to tickets, but cur_pass stays 1 until
  // the main button is pressed again.
  g->Click(Ctl::LB_Location, 9);
  EXPECT_EQ(g->st.phase, tickets);
  EXPECT_EQ(g->st.seat_dest[1], 9);
  EXPECT_EQ(g->st.log_text, "Назначение: June Lake\r\n\r\n\r\n");
  EXPECT_EQ(g->bd.Command1.caption, "Выберите маршруты для  1 пассажира и нажмите сюда.");
  g->Click(Ctl::LB_Card, 1);  // assigned after the choice: the choice stands
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->st.seat_dest[1], 9);
  EXPECT_EQ(g->st.cur_pass, 2);
}

TEST(Tickets, LocationClickOutsideFlightAndMapDoesNothing) {
  auto g = Tickets();
  const auto log = g->st.log_text;
  // In the ticket phase a location click neither moves the plane nor writes to the log.
  g->Click(Ctl::LB_Location, 2);
  EXPECT_EQ(g->st.plane_loc, 1);
  EXPECT_EQ(g->st.log_text, log);
}

TEST(FuelForCards, TradesWithinGauge3) {
  struct Case {
    int ticket_fuel, discards, fuel_gained;
  } cases[] = {{0, 2, 1}, {2, 4, 3}, {6, 4, 4}};
  for (const auto& c : cases) {
    auto g = Tickets();
    g->st.ticket_fuel = c.ticket_fuel;
    const int fuel = g->st.fuel;
    g->Click(Ctl::CMD_fuel_ticket);
    EXPECT_EQ(g->st.phase, discard);
    EXPECT_EQ(g->bd.Label8[3].fore, Green);
    for (int k = 1; k <= c.discards; ++k) g->Click(Ctl::LB_Card, k);
    EXPECT_EQ(g->st.fuel, fuel + c.fuel_gained);
    for (int k = 1; k <= c.discards; ++k) EXPECT_FALSE(g->bd.LB_Card[k].visible);
    g->Click(Ctl::Command1);  // the main button only refreshes in the mode
    EXPECT_EQ(g->st.phase, discard);
    g->Click(Ctl::CMD_fuel_ticket);
    EXPECT_EQ(g->st.phase, tickets);
    EXPECT_EQ(g->bd.Label8[3].fore, White);
    EXPECT_EQ(g->st.cur_pass, 1);
  }
}

TEST(FuelForCards, TradesCountOverTheDayAndAboveSeven) {
  auto g = Tickets();
  // Fuel already at 7 still rises to 8, so the trade is not held back at seven.
  g->st.fuel = 7;
  g->Click(Ctl::CMD_fuel_ticket);
  g->Click(Ctl::LB_Card, 1);
  EXPECT_EQ(g->st.fuel, 8);
  // Leaving the mode and entering it again does not reset the trade count: the discard of slot 2
  // gives no fuel and ticket_used stays 1.
  g->Click(Ctl::CMD_fuel_ticket);
  g->Click(Ctl::CMD_fuel_ticket);
  g->Click(Ctl::LB_Card, 2);
  EXPECT_EQ(g->st.fuel, 8);
  EXPECT_EQ(g->st.ticket_used, 1);
}

TEST(FuelForCards, DiscardingAnAssignedCardForgetsIt) {
  auto g = Tickets();
  g->Click(Ctl::LB_Card, 3);
  g->Click(Ctl::CMD_fuel_ticket);
  // Discarding slot 3 clears both its passenger and the state of card 7. Passenger 1 then has no
  // card, and the main button asks for the map.
  g->Click(Ctl::LB_Card, 3);
  EXPECT_EQ(g->st.card_pass[3], 0);
  EXPECT_EQ(g->st.card_state[7], 0);
  g->Click(Ctl::CMD_fuel_ticket);
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->st.phase, map_choice);
}

TEST(FuelForCards, ButtonDoesNothingOutsideTickets) {
  auto g = kvtest::New_game();
  g->Click(Ctl::CMD_fuel_ticket);
  EXPECT_EQ(g->st.phase, boarding);
  EXPECT_FALSE(g->st.ticket_mode);
  EXPECT_EQ(g->bd.Label8[3].fore, White);
}

// With switch 1 every slot without a cross is a candidate, empty ones too; an
// empty slot as the one candidate gives no card, so the map decides.
TEST(Tickets, SwitchOneWithAnEmptySlotAsTheOnlyCandidate) {
  kvtest::Files f = kvtest::Small_files();
  // Eight extra rows take the deck past the 12 rows of the small files, so hand numbers up to 14
  // name real cards. Slot 15 stays empty and is the one slot without a cross.
  for (int c = 13; c <= 20; ++c) f.cards += "Inuvik;13;1;13\n";
  auto g = kvtest::New_game(f);
  g->st.upg4 = 1;
  g->To_tickets(1, {1, 3});
  g->Set_hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  for (int k = 1; k <= 14; ++k) {
    g->st.card_pass[k] = 2;  // the other passenger's cards, all crossed out
    g->st.card_crossed[k] = true;
    g->st.card_state[g->st.hand[k]] = 3;
  }
  g->st.upg1 = 1;
  g->Click(Ctl::Command1);
  EXPECT_EQ(g->st.phase, map_choice);
  EXPECT_EQ(g->st.seat_dest[1], 0);
}

}  // namespace
