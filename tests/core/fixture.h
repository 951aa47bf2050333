// A game on small data files with a fixed seed, and a host that records
// every message instead of showing it.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"

namespace kvtest {

struct Fake_host : kv::Host {
  std::vector<std::string> messages;
  std::vector<std::string> fatals;
  bool ended = false;
  std::string folder;
  int seed = 1234;
  void Message(const std::string& text) override { messages.push_back(text); }
  void Fatal(const std::string& text) override { fatals.push_back(text); }
  void End_program() override { ended = true; }
  std::string Program_folder() override { return folder; }
  int Seconds_since_midnight() override { return seed; }
};

// A file given as Missing is not written at all; one given as A_folder is a
// folder of that name; one given as Unreadable opens but fails at the first read.
inline const std::string Missing = "\x01missing";
inline const std::string A_folder = "\x01folder";
inline const std::string Unreadable = "\x01unreadable";
struct Files {
  std::string bonus, map, cards;
};
// Nine bonus cards (codes 1, 0, 3, 0, 1, 1, 1, 1, 1), a chain map 1-2-...-13
// where each leg costs 1, and twelve cards: card c goes to location c (13 for none).
Files Small_files();
// A map.csv whose legs are given as {from, to, cost}, the same both ways.
std::string Map_csv(std::initializer_list<std::initializer_list<int>> legs);
// Writes the files into a fresh folder and returns it. The folder lasts
// only as long as the test that is running: it is removed when the test ends.
std::string Write_files(const Files& f);

struct Test_game {
  Fake_host host;
  kv::Game game{host};
  kv::Game_state& st = game.st;
  kv::Board& bd = game.bd;

  // Clicks through the game's one entry, then checks the rules' invariants.
  void Click(kv::Ctl c, int element = 0);
  // Chooses pier p, gives the listed cubes the pier's number and boards them in order.
  void Board(int pier, std::initializer_list<int> cubes);
  // Boards the cubes at pier p and ends boarding: the tickets phase for passenger 1.
  void To_tickets(int pier, std::initializer_list<int> cubes);
  // Only these bonus cards are chosen.
  void Choose_bonus(std::initializer_list<int> cards);
  // Puts exactly these cards into the hand, slots 1, 2, ...; the rest back in the deck.
  void Set_hand(std::initializer_list<int> cards);
};

std::unique_ptr<Test_game> New_game(const Files& f = Small_files(), int seed = 1234);

}  // namespace kvtest
