/*
 * Builds the window's starting board as data and gives access to its controls by name or all at
 * once. Make_board fills each control through Make, which sets its place, size, caption and a
 * front-most stamp chosen by kind, then sets fonts, colours and flags. The anonymous-namespace
 * tables give the places of the check boxes, gauges, piers and locations. Element 0 of LB_Card,
 * LB_Cub and LB_bonus is a template whose hidden copies fill the rest of each array. All lists
 * every control in a fixed order, and Find maps an (id, element) pair to one control or nullptr.
 */
#include "board/board.h"

#include <type_traits>

namespace kv {

namespace {

// Front-most stamps at the start: pictures at the back, the captions over the
// map, the aeroplane token over the captions, the gauge numbers over the
// aeroplane's board, the hand cards over all of these; buttons, switches and
// the log box in front of every label.
constexpr long Z_picture = 1, Z_label = 10, Z_token = 20, Z_on_plane_board = 30,
               Z_hand = 40, Z_widget = 1'000'000'000;

// Bold italic unless told otherwise; the cube and seat labels pass false, false for a plain face.
const Font Verdana(double pt, bool bold = true, bool italic = true) {
  return Font{"Verdana", pt, bold, italic};
}

// Buttons, check boxes and the text box get Z_widget and everything else Z_label. Make_board then
// overrides z for the pictures, the aeroplane token, the gauges, the upgrade label and the
// hand-card template.
Control Make(Ctl id, int index, Kind kind, int left, int top, int width, int height,
             std::string caption = "") {
  Control c;
  c.id = id;
  c.index = index;
  c.kind = kind;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = std::move(caption);
  c.z = (kind == Kind::Button || kind == Kind::Check || kind == Kind::Text) ? Z_widget : Z_label;
  return c;
}

struct Location_layout {
  const char* caption;
  int left, top, width, height;
  double points;
  Align align;
};

// Row i-1 lays out location i. The trailing "\r\n" pairs are part of the caption text and push it
// up inside its label; June Lake carries two.
const Location_layout Locations_layout[13] = {
    {"Whitehorse", 488, 528, 137, 41, 12, Align::Center},
    {"Skagway\r\n", 376, 628, 105, 49, 14.25, Align::Center},
    {"Muncho Lake", 640, 624, 137, 49, 14.25, Align::Center},
    {"Destruction Bay\r\n", 344, 484, 133, 49, 14.25, Align::Center},
    {"Tungsten\r\n", 652, 428, 113, 49, 14.25, Align::Center},
    {"Whatson Lake\r\n", 644, 520, 117, 49, 14.25, Align::Center},
    {"Cinnamon Strip\r\n", 444, 416, 137, 49, 14.25, Align::Center},
    {"Dawson City\r\n", 340, 312, 117, 49, 14.25, Align::Right},
    {"June Lake\r\n\r\n", 616, 312, 105, 49, 14.25, Align::Right},
    {"Taco Bar\r\n", 476, 208, 81, 49, 14.25, Align::Center},
    {"Fort Norman\r\n", 620, 208, 125, 49, 14.25, Align::Center},
    {"Old Crow\r\n", 364, 100, 97, 65, 14.25, Align::Center},
    {"Inuvik\r\n", 488, 56, 121, 49, 14.25, Align::Center},
};

// Each row is left, top and width of check box k; every box is 25 high.
const int Check_places[7][3] = {{812, 660, 41}, {1008, 660, 49}, {812, 688, 41}, {1008, 688, 49},
                                {812, 716, 41}, {1008, 716, 49}, {1008, 744, 49}};
// Each row is left, top, width and height of gauge k.
const int Gauge_places[6][4] = {{848, 464, 25, 33}, {924, 464, 89, 73}, {1036, 464, 89, 73},
                                {812, 576, 93, 69}, {932, 576, 73, 65}, {1036, 576, 89, 61}};
// Every pier is 33 high except pier 2, which is 37.
const int Pier_tops[6] = {96, 188, 288, 388, 496, 592};
// In blue-green-red order, so total 1 is yellow, 2 green, 3 red, 4 blue, 5 magenta and 6 grey,
// matching the header's Yellow, Green and Grey.
const Colour Total_colours[6] = {0x0000FFFF, 0x0000FF00, 0x000000FF,
                                 0x00FF0000, 0x00FF00FF, 0x00C0C0C0};

}  // namespace

// Gives the enumerator's own spelling; "?" is reached only for a value outside the enumeration.
const char* Ctl_name(Ctl c) {
  switch (c) {
    case Ctl::Form1: return "Form1";
    case Ctl::Command1: return "Command1";
    case Ctl::CMD_fuel_ticket: return "CMD_fuel_ticket";
    case Ctl::CMD_up: return "CMD_up";
    case Ctl::CMD_down: return "CMD_down";
    case Ctl::Text1: return "Text1";
    case Ctl::Check1: return "Check1";
    case Ctl::Label8: return "Label8";
    case Ctl::LB_upgrade: return "LB_upgrade";
    case Ctl::LB_Cash: return "LB_Cash";
    case Ctl::Label9: return "Label9";
    case Ctl::LB_Cub_Total: return "LB_Cub_Total";
    case Ctl::LB_Card_bonus: return "LB_Card_bonus";
    case Ctl::LB_Card: return "LB_Card";
    case Ctl::LB_Cub: return "LB_Cub";
    case Ctl::LB_bonus: return "LB_bonus";
    case Ctl::LB_Cub_Pl: return "LB_Cub_Pl";
    case Ctl::Piers: return "Piers";
    case Ctl::LB_Location: return "LB_Location";
    case Ctl::LB_week: return "LB_week";
    case Ctl::Image_plan: return "Image_plan";
    case Ctl::Image1: return "Image1";
    case Ctl::Line17: return "Line17";
  }
  return "?";
}

// Every other property, caption and z included, comes from the template unchanged.
Control Board::Copy_of(const Control& tmpl, int index) {
  Control c = tmpl;
  c.index = index;
  c.visible = false;
  return c;
}

Board Make_board() {
  Board b;
  b.Command1 = Make(Ctl::Command1, 0, Kind::Button, 1124, 376, 193, 41, "Набираем пассажиров");
  b.CMD_fuel_ticket = Make(Ctl::CMD_fuel_ticket, 0, Kind::Button, 1040, 376, 77, 41, "1 Топливо за билет");
  b.CMD_up = Make(Ctl::CMD_up, 0, Kind::Button, 12, 308, 37, 33, "^");
  b.CMD_down = Make(Ctl::CMD_down, 0, Kind::Button, 12, 380, 37, 29, "V");
  b.Text1 = Make(Ctl::Text1, 0, Kind::Text, 1084, 8, 229, 245);
  b.Text1.back = Light_grey;

  for (int k = 1; k <= 7; ++k) {
    const int* p = Check_places[k - 1];
    b.Check1[k] = Make(Ctl::Check1, k, Kind::Check, p[0], p[1], p[2], 25);
  }
  for (int k = 1; k <= 6; ++k) {
    const int* p = Gauge_places[k - 1];
    // Every gauge starts at "2". Gauge 1 keeps the default text colour and is disabled; gauges 2
    // to 6 are white and enabled.
    Control& g = b.Label8[k] = Make(Ctl::Label8, k, Kind::Label, p[0], p[1], p[2], p[3], "2");
    g.font = Verdana(18);
    g.back = Colour_transparent;
    g.fore = k == 1 ? Colour_default : White;
    g.align = Align::Center;
    g.enabled = k != 1;
    g.z = Z_on_plane_board;
  }

  b.LB_upgrade = Make(Ctl::LB_upgrade, 0, Kind::Label, 844, 424, 253, 25, "Доступно улучшение");
  b.LB_upgrade.font = Verdana(14.25);
  b.LB_upgrade.back = 0x0000C000;
  b.LB_upgrade.fore = White;
  b.LB_upgrade.align = Align::Center;
  // Hidden at the start; the rules show it when an upgrade becomes available.
  b.LB_upgrade.visible = false;
  b.LB_upgrade.z = Z_on_plane_board;

  b.LB_Cash = Make(Ctl::LB_Cash, 0, Kind::Label, 1224, 332, 81, 25, "3$");
  b.LB_Cash.font = Verdana(12);
  b.LB_Cash.back = Colour_transparent;
  b.LB_Cash.align = Align::Center;

  b.Label9 = Make(Ctl::Label9, 0, Kind::Label, 1152, 332, 73, 17, "Деньги:");
  b.Label9.font = Verdana(12);
  b.Label9.back = Colour_transparent;

  for (int i = 1; i <= 6; ++i) {
    // Totals sit 40 pixels apart: total 3 starts at 1080 + 80 = 1160.
    Control& t = b.LB_Cub_Total[i] =
        Make(Ctl::LB_Cub_Total, i, Kind::Label, 1080 + 40 * (i - 1), 268, 30, 30, "1");
    t.font = Verdana(15.75);
    t.back = Total_colours[i - 1];
    t.fore = Black;
    t.align = Align::Center;
  }
  for (int s = 1; s <= 3; ++s) {
    // Bonus slots sit 96 pixels apart: slot 3 starts at 12 + 192 = 204.
    Control& c = b.LB_Card_bonus[s] = Make(Ctl::LB_Card_bonus, s, Kind::Label, 12 + 96 * (s - 1), 664, 85, 117);
    c.font = Verdana(9.75);
    c.back = Slate_blue;
    c.fore = White;
  }

  // The hand-card template gets Z_hand, so every copy made from it lies over the map captions and
  // the aeroplane's board.
  Control& card = b.LB_Card[0] = Make(Ctl::LB_Card, 0, Kind::Label, 796, 0, 237, 29);
  card.font = Font{"Courier New", 14.25, true, false};
  card.back = Sys_window_bg;
  card.fore = Black;
  card.border = Border::Flat;
  card.visible = false;
  card.z = Z_hand;

  Control& cube = b.LB_Cub[0] = Make(Ctl::LB_Cub, 0, Kind::Label, 72, 92, 25, 25);
  cube.font = Verdana(12, false, false);
  cube.align = Align::Center;
  cube.visible = false;

  Control& marker = b.LB_bonus[0] = Make(Ctl::LB_bonus, 0, Kind::Label, 512, 512, 13, 13);
  marker.back = 0x00FF80FF;
  marker.visible = false;

  // The run-time copies exist from the start as hidden copies; the set-up gives them life.
  for (int k = 1; k <= 15; ++k) b.LB_Card[k] = Board::Copy_of(card, k);
  for (int i = 1; i <= 10; ++i) b.LB_Cub[i] = Board::Copy_of(cube, i);
  for (int m = 1; m <= 48; ++m) b.LB_bonus[m] = Board::Copy_of(marker, m);

  for (int s = 1; s <= 4; ++s) {
    // Seats sit 32 pixels apart: seat 4 starts at 292 + 96 = 388.
    Control& seat = b.LB_Cub_Pl[s] = Make(Ctl::LB_Cub_Pl, s, Kind::Label, 292 + 32 * (s - 1), 64, 25, 25);
    seat.font = Verdana(12, false, false);
    seat.back = Sys_window_bg;
    seat.fore = Sys_window_text;
    seat.align = Align::Center;
    seat.border = Border::Flat;
    seat.visible = false;
  }
  for (int p = 1; p <= 6; ++p) {
    Control& pier = b.Piers[p] = Make(Ctl::Piers, p, Kind::Label, 280, Pier_tops[p - 1], 33, p == 2 ? 37 : 33);
    pier.back = Slate_blue;
    pier.fore = Sys_window_text;
    pier.border = Border::Flat;
  }
  for (int i = 1; i <= 13; ++i) {
    const Location_layout& l = Locations_layout[i - 1];
    Control& loc = b.LB_Location[i] =
        Make(Ctl::LB_Location, i, Kind::Label, l.left, l.top, l.width, l.height, l.caption);
    loc.font = Verdana(l.points);
    loc.back = Colour_transparent;
    loc.fore = Sys_window_text;
    loc.align = l.align;
  }

  b.LB_week = Make(Ctl::LB_week, 0, Kind::Label, 408, 760, 25, 25);
  b.LB_week.back = 0x00404040;
  // Z_token puts the aeroplane over the location captions, while Image1 below stays behind every
  // label.
  b.Image_plan = Make(Ctl::Image_plan, 0, Kind::Image, 512, 544, 64, 39);
  b.Image_plan.picture = "plane.svg";
  b.Image_plan.z = Z_token;
  b.Image1 = Make(Ctl::Image1, 0, Kind::Image, 792, 424, 525, 375);
  b.Image1.picture = "plane_board.svg";
  b.Image1.z = Z_picture;
  // A vertical line of width 0: from (784, 72) down to (784, 152).
  b.Line17 = Make(Ctl::Line17, 0, Kind::Line, 784, 72, 0, 80);
  return b;
}

// One template serves both All overloads, so the const and non-const lists keep the same order.
// The list runs through the members in declaration order, element 0 templates included, which
// makes 133 controls.
template <class B, class C>
static std::vector<C*> All_of(B& b) {
  std::vector<C*> v{&b.Command1, &b.CMD_fuel_ticket, &b.CMD_up, &b.CMD_down, &b.Text1};
  for (int k = 1; k <= 7; ++k) v.push_back(&b.Check1[k]);
  for (int k = 1; k <= 6; ++k) v.push_back(&b.Label8[k]);
  v.push_back(&b.LB_upgrade);
  v.push_back(&b.LB_Cash);
  v.push_back(&b.Label9);
  for (int k = 1; k <= 6; ++k) v.push_back(&b.LB_Cub_Total[k]);
  for (int k = 1; k <= 3; ++k) v.push_back(&b.LB_Card_bonus[k]);
  for (int k = 0; k <= 15; ++k) v.push_back(&b.LB_Card[k]);
  for (int k = 0; k <= 10; ++k) v.push_back(&b.LB_Cub[k]);
  for (int k = 0; k <= 48; ++k) v.push_back(&b.LB_bonus[k]);
  for (int k = 1; k <= 4; ++k) v.push_back(&b.LB_Cub_Pl[k]);
  for (int k = 1; k <= 6; ++k) v.push_back(&b.Piers[k]);
  for (int k = 1; k <= 13; ++k) v.push_back(&b.LB_Location[k]);
  v.push_back(&b.LB_week);
  v.push_back(&b.Image_plan);
  v.push_back(&b.Image1);
  v.push_back(&b.Line17);
  return v;
}

std::vector<Control*> Board::All() { return All_of<Board, Control>(*this); }
std::vector<const Control*> Board::All() const { return All_of<const Board, const Control>(*this); }

// Forwards to the const overload; casting away const is sound here because this Board is not
// const.
Control* Board::Find(Ctl id, int element) {
  return const_cast<Control*>(static_cast<const Board*>(this)->Find(id, element));
}

const Control* Board::Find(Ctl id, int element) const {
  // Bounds come from each One_based type's own Lo and Hi, so element 0 is found for LB_Card,
  // LB_Cub and LB_bonus but not for Check1. An element out of range gives nullptr rather than the
  // throw that operator[] would raise.
  auto in = [&](const auto& arr) -> const Control* {
    using A = std::decay_t<decltype(arr)>;
    return A::In_range(element) ? &arr[element] : nullptr;
  };
  // A single control answers only to element 0.
  auto single = [&](const Control& c) -> const Control* { return element == 0 ? &c : nullptr; };
  switch (id) {
    case Ctl::Command1: return single(Command1);
    case Ctl::CMD_fuel_ticket: return single(CMD_fuel_ticket);
    case Ctl::CMD_up: return single(CMD_up);
    case Ctl::CMD_down: return single(CMD_down);
    case Ctl::Text1: return single(Text1);
    case Ctl::Check1: return in(Check1);
    case Ctl::Label8: return in(Label8);
    case Ctl::LB_upgrade: return single(LB_upgrade);
    case Ctl::LB_Cash: return single(LB_Cash);
    case Ctl::Label9: return single(Label9);
    case Ctl::LB_Cub_Total: return in(LB_Cub_Total);
    case Ctl::LB_Card_bonus: return in(LB_Card_bonus);
    case Ctl::LB_Card: return in(LB_Card);
    case Ctl::LB_Cub: return in(LB_Cub);
    case Ctl::LB_bonus: return in(LB_bonus);
    case Ctl::LB_Cub_Pl: return in(LB_Cub_Pl);
    case Ctl::Piers: return in(Piers);
    case Ctl::LB_Location: return in(LB_Location);
    case Ctl::LB_week: return single(LB_week);
    case Ctl::Image_plan: return single(Image_plan);
    case Ctl::Image1: return single(Image1);
    case Ctl::Line17: return single(Line17);
    // The window itself is not a Control of the board.
    case Ctl::Form1: return nullptr;
  }
  // Reached only for a value outside the enumeration.
  return nullptr;
}
}  // namespace kv
