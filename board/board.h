// The window as data. Every control of the game window is one Control here;
// the rules write these, and the Qt window only mirrors them onto widgets.
// Starting values (place, size, caption, font, colours) come from Make_board().
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/one_based.h"

namespace kv {

// Colours are the game's own blue-green-red numbers (0x00D75B5F is slate blue).
using Colour = std::uint32_t;
constexpr Colour Colour_default = 0xFFFFFFFFu;      // the toolkit's default for that control
constexpr Colour Colour_transparent = 0xFFFFFFFEu;  // a label that draws no background
constexpr Colour Sys_window_bg = 0x80000005u;       // the system's window background
constexpr Colour Sys_window_text = 0x80000008u;     // the system's window text

constexpr Colour White = 0x00FFFFFF, Black = 0x00000000, Yellow = 0x0000FFFF,
                 Grey = 0x00C0C0C0, Light_grey = 0x00E0E0E0, Green = 0x0000FF00,
                 Slate_blue = 0x00D75B5F;

// Every control (or control array) of the window. Clicks name one of these and an element.
enum class Ctl {
  Form1,
  Command1,
  CMD_fuel_ticket,
  CMD_up,
  CMD_down,
  Text1,
  Check1,
  Label8,
  LB_upgrade,
  LB_Cash,
  Label9,
  LB_Cub_Total,
  LB_Card_bonus,
  LB_Card,
  LB_Cub,
  LB_bonus,
  LB_Cub_Pl,
  Piers,
  LB_Location,
  LB_week,
  Image_plan,
  Image1,
  Line17,
};
const char* Ctl_name(Ctl c);

enum class Kind { Button, Label, Check, Text, Image, Line };
enum class Align { Left, Center, Right };
enum class Border { None, Flat, Sunken };

struct Font {
  std::string family;  // empty: the toolkit's default font
  double points = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

struct Control {
  Ctl id = Ctl::Form1;
  int index = 0;  // element of a control array; 0 for a single control or a template
  Kind kind = Kind::Label;
  std::string caption;
  Colour back = Colour_default;
  Colour fore = Colour_default;
  int left = 0, top = 0, width = 0, height = 0;  // a line: from (left, top), width and height its extent
  bool visible = true;
  bool enabled = true;
  Border border = Border::None;
  Align align = Align::Left;
  Font font;
  std::string tooltip;
  long z = 0;            // front-most stamp: a higher stamp lies in front
  bool checked = false;  // check boxes only
  std::string picture;   // images only: the picture's file name
  bool operator==(const Control&) const = default;
};

struct Board {
  // the window itself
  std::string caption = "Квелбит";
  int client_width = 1320, client_height = 801;
  Colour back = Light_grey;
  std::string picture = "board.svg";
  int picture_width = 788, picture_height = 800;

  Control Command1, CMD_fuel_ticket, CMD_up, CMD_down, Text1;
  One_based<Control, 1, 7> Check1;
  One_based<Control, 1, 6> Label8;
  Control LB_upgrade, LB_Cash, Label9;
  One_based<Control, 1, 6> LB_Cub_Total;
  One_based<Control, 1, 3> LB_Card_bonus;
  One_based<Control, 0, 15> LB_Card;  // element 0: the hidden template
  One_based<Control, 0, 10> LB_Cub;   // element 0: the hidden template
  One_based<Control, 0, 48> LB_bonus; // element 0: the hidden template
  One_based<Control, 1, 4> LB_Cub_Pl;
  One_based<Control, 1, 6> Piers;
  One_based<Control, 1, 13> LB_Location;
  Control LB_week, Image_plan, Image1, Line17;

  long z_counter = 1000;  // next front-most stamp

  // Puts a control in front of every label and picture (never of the buttons).
  void Bring_to_front(Control& c) { c.z = ++z_counter; }
  // A copy of a template: every property, its own index, hidden.
  static Control Copy_of(const Control& tmpl, int index);

  // The control named by (id, element), or nullptr when there is none.
  Control* Find(Ctl id, int element);
  const Control* Find(Ctl id, int element) const;
  // Every control, templates and run-time copies included, in a fixed order.
  std::vector<Control*> All();
  std::vector<const Control*> All() const;
};

// The window as the game starts: every control at its place with its caption,
// font, colours and visibility; the templates hidden; no run-time copies yet
// (they exist as hidden, empty copies until the set-up makes them).
Board Make_board();

}  // namespace kv
