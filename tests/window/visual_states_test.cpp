// What the player sees of each state, in the pixels of its control: every row
// is reached by clicks as a player would reach it, and its control is looked
// at on screens of device pixel ratio 1 and 2. A property set right that draws
// nothing fails here.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/form1.h"
#include "app/widgets.h"
#include "window_support.h"

using kv::Ctl;

namespace {

using kvwin::Window;

// The window's pixels over `rect` as a screen of ratio `dpr` shows them.
QImage Shot(QWidget& form, const QRect& rect, int dpr) {
  QImage img(rect.size() * dpr, QImage::Format_RGB32);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::magenta);
  form.render(&img, QPoint(), QRegion(rect));
  return img;
}

bool Near(QRgb p, QRgb want, int tolerance = 24) {
  return std::abs(qRed(p) - qRed(want)) <= tolerance && std::abs(qGreen(p) - qGreen(want)) <= tolerance &&
         std::abs(qBlue(p) - qBlue(want)) <= tolerance;
}

// Pixels of the picture inside `inset` device pixels from its edges that are near `colour`.
int Count(const QImage& img, QRgb colour, int inset = 0, int tolerance = 24) {
  int n = 0;
  for (int y = inset; y < img.height() - inset; ++y)
    for (int x = inset; x < img.width() - inset; ++x) n += Near(img.pixel(x, y), colour, tolerance);
  return n;
}

constexpr QRgb Black = 0xFF000000, White = 0xFFFFFFFF, Yellow = 0xFFFFFF00;

// A line of device pixels `depth` pixels in from one side, along the middle
// half of that side (away from the corners and the caption).
struct Side {
  const char* name;
  bool horizontal;  // top or bottom
  bool far;         // bottom or right
};
const Side Sides[4] = {{"top", true, false}, {"bottom", true, true}, {"left", false, false}, {"right", false, true}};

std::vector<QRgb> Line_of(const QImage& img, const Side& s, int depth) {
  std::vector<QRgb> line;
  const int length = s.horizontal ? img.width() : img.height();
  for (int along = length / 4; along < length * 3 / 4; ++along) {
    const int across = s.far ? (s.horizontal ? img.height() : img.width()) - 1 - depth : depth;
    line.push_back(s.horizontal ? img.pixel(along, across) : img.pixel(across, along));
  }
  return line;
}

int Lightness(const std::vector<QRgb>& line) {
  int sum = 0;
  for (QRgb p : line) sum += qGray(p);
  return sum / std::max<int>(1, int(line.size()));
}

// One logical pixel of the window text colour on every side, and the fill
// just inside it.
::testing::AssertionResult Flat_border(const QImage& img) {
  const int d = qRound(img.devicePixelRatio());
  for (const Side& s : Sides) {
    for (int depth = 0; depth <= d; ++depth) {
      const std::vector<QRgb> line = Line_of(img, s, depth);
      const bool border = depth < d;
      for (QRgb p : line)
        if (Near(p, Black, 40) != border)
          return ::testing::AssertionFailure()
                 << s.name << " side, " << depth << " device pixels in: " << (border ? "not the border colour"
                                                                                     : "the border colour again")
                 << " (#" << std::hex << (p & 0xFFFFFF) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// The toolkit's sunken panel, two logical pixels wide within the control:
// each side differs from the same control without it, darker at the top and
// left than at the bottom and right.
::testing::AssertionResult Sunken_border(const QImage& img, const QImage& plain) {
  const int d = qRound(img.devicePixelRatio());
  for (const Side& s : Sides)
    for (int depth = 0; depth < 2 * d; ++depth)
      if (Line_of(img, s, depth) == Line_of(plain, s, depth))
        return ::testing::AssertionFailure() << s.name << " side, " << depth << " device pixels in: no border";
  const int top = Lightness(Line_of(img, Sides[0], 0)), bottom = Lightness(Line_of(img, Sides[1], 0));
  const int left = Lightness(Line_of(img, Sides[2], 0)), right = Lightness(Line_of(img, Sides[3], 0));
  if (top >= bottom || left >= right)
    return ::testing::AssertionFailure() << "not sunken: lightness top " << top << ", bottom " << bottom
                                         << ", left " << left << ", right " << right;
  return ::testing::AssertionSuccess();
}

// A window at the start of a game, played by clicks.
struct Play {
  Window win;
  Play() { win.Start(); }
  kv::Game& game() { return win.game(); }
  QString Text(Ctl id, int e = 0) { return win.As<QLabel>(id, e)->text(); }
  void Click(Ctl id, int e = 0) {
    QWidget* w = win.W(id, e);
    ASSERT_TRUE(w->isVisible()) << kv::Ctl_name(id) << e;
    const std::optional<QPoint> at = win.Uncovered(w);
    ASSERT_TRUE(at) << kv::Ctl_name(id) << e << " is covered all over";
    kvwin::Answering_boxes([&] { win.Click_at(*at); });
  }
  // The pier of cube 1's number, and cube 1 aboard in seat 1.
  void Board_first_cube() {
    Click(Ctl::Piers, Text(Ctl::LB_Cub, 1).toInt());
    Click(Ctl::LB_Cub, 1);
    Click(Ctl::LB_Cub, 1);
    ASSERT_TRUE(win.W(Ctl::LB_Cub_Pl, 1)->isVisible());
  }
  void To_tickets() {
    Board_first_cube();
    Click(Ctl::Command1);
    ASSERT_EQ(game().st.phase, kv::tickets);
  }
  // The cheapest town one leg from Whitehorse.
  int Next_town() {
    int best = 0;
    long best_cost = 100;
    for (int d = 2; d <= 13; ++d) {
      const long cost = kv::Leading_number(game().st.map_tab.Field(2, d));
      if (cost > 0 && cost < best_cost) best = d, best_cost = cost;
    }
    return best;
  }
  // The first passenger's destination chosen on the map, and the aeroplane in the air.
  void To_flight(int town) {
    To_tickets();
    Click(Ctl::Command1);  // no card of its own: the map decides
    ASSERT_EQ(game().st.phase, kv::map_choice);
    Click(Ctl::LB_Location, town);
    Click(Ctl::Command1);
    ASSERT_EQ(game().st.phase, kv::flight);
  }
};

struct Row {
  const char* what;
  Ctl id;
  std::function<int(Play&)> element;  // which one of the control's elements to look at
  std::function<void(Play&)> before;  // the clicks up to the state before
  std::function<void(Play&)> act;     // the clicks that bring the state to look at
  // The control after the act, and the same place before it, at one ratio.
  std::function<::testing::AssertionResult(Play& p, const QImage& after, const QImage& before)> shows;
};

::testing::AssertionResult More(const char* what, int n, int at_least) {
  if (n >= at_least) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << ": " << n << " pixels, fewer than " << at_least;
}
::testing::AssertionResult Few(const char* what, int n, int at_most) {
  if (n <= at_most) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << ": " << n << " pixels, more than " << at_most;
}
::testing::AssertionResult Both(::testing::AssertionResult a, ::testing::AssertionResult b) { return !a ? a : b; }

std::function<int(Play&)> Element(int e) {
  return [e](Play&) { return e; };
}

int Area(const QImage& img) { return img.width() * img.height(); }
int Dpr2(const QImage& img) { return qRound(img.devicePixelRatio() * img.devicePixelRatio()); }

const Row Rows[] = {
    {"a selected cube shows the sunken border", Ctl::LB_Cub, Element(1), [](Play&) {},
     [](Play& p) { p.Click(Ctl::LB_Cub, 1); },
     [](Play&, const QImage& after, const QImage& before) { return Sunken_border(after, before); }},

    {"a hand card has its flat border on all four sides", Ctl::LB_Card, Element(1), [](Play&) {}, [](Play&) {},
     [](Play&, const QImage& after, const QImage&) { return Flat_border(after); }},

    {"the chosen pier turns yellow inside its border", Ctl::Piers, Element(3), [](Play&) {},
     [](Play& p) { p.Click(Ctl::Piers, 3); },
     [](Play&, const QImage& after, const QImage& before) {
       const int d = qRound(after.devicePixelRatio());
       return Both(Flat_border(after), Both(More("yellow", Count(after, Yellow, d), Area(after) / 2),
                                            Few("yellow before", Count(before, Yellow), 0)));
     }},

    {"the current passenger's seat shows its number in white", Ctl::LB_Cub_Pl, Element(1),
     [](Play& p) { p.Board_first_cube(); }, [](Play& p) { p.Click(Ctl::Command1); },
     [](Play&, const QImage& after, const QImage& before) {
       const int d = qRound(after.devicePixelRatio());
       return Both(Flat_border(after), Both(More("white digit", Count(after, White, d, 8), 8 * Dpr2(after)),
                                            Few("white digit before", Count(before, White, d, 8), 0)));
     }},

    {"a card assigned to the passenger takes its seat's colour", Ctl::LB_Card, Element(1),
     [](Play& p) { p.To_tickets(); }, [](Play& p) { p.Click(Ctl::LB_Card, 1); },
     [](Play& p, const QImage& after, const QImage&) {
       const int d = qRound(after.devicePixelRatio());
       const QImage seat = Shot(p.win.form, kvwin::Place(p.win.W(Ctl::LB_Cub_Pl, 1)), d);
       const QRgb colour = seat.pixel(2 * d, 2 * d);
       return Both(Flat_border(after), More("the seat's colour", Count(after, colour, d, 4), Area(after) / 2));
     }},

    {"a crossed-out card greys its text", Ctl::LB_Card, Element(1),
     [](Play& p) {
       p.To_tickets();
       p.Click(Ctl::LB_Card, 1);
     },
     [](Play& p) { p.Click(Ctl::LB_Card, 1); },
     [](Play&, const QImage& after, const QImage&) {
       const int d = qRound(after.devicePixelRatio());
       return Both(Flat_border(after), Both(More("grey text", Count(after, 0xFFE0E0E0, d, 6), 20 * Dpr2(after)),
                                            Few("black text", Count(after, Black, d, 60), 0)));
     }},

    {"a switch turned on by an upgrade shows its tick", Ctl::Check1, Element(3),
     [](Play& p) { p.Click(Ctl::Piers, 6); }, [](Play& p) { p.Click(Ctl::Check1, 3); },
     [](Play&, const QImage& after, const QImage& before) {
       return More("changed", kvwin::Differing_pixels(after, before), 6 * Dpr2(after));
     }},

    {"gauge 3 turns green while cards are traded for fuel", Ctl::Label8, Element(3),
     [](Play& p) { p.To_tickets(); }, [](Play& p) { p.Click(Ctl::CMD_fuel_ticket); },
     [](Play&, const QImage& after, const QImage& before) {
       return Both(More("green", Count(after, 0xFF00FF00, 0, 60), 20 * Dpr2(after)),
                   Few("green before", Count(before, 0xFF00FF00, 0, 60), 0));
     }},

    {"the upgrade notice shows", Ctl::LB_upgrade, Element(0), [](Play&) {}, [](Play& p) { p.Click(Ctl::Piers, 6); },
     [](Play&, const QImage& after, const QImage& before) {
       return Both(More("notice green", Count(after, 0xFF00C000, 0, 8), Area(after) / 2),
                   Few("notice green before", Count(before, 0xFF00C000, 0, 8), 0));
     }},

    {"the upgrade notice goes once the upgrade is spent", Ctl::LB_upgrade, Element(0),
     [](Play& p) { p.Click(Ctl::Piers, 6); }, [](Play& p) { p.Click(Ctl::Label8, 2); },
     [](Play&, const QImage& after, const QImage&) { return Few("notice green", Count(after, 0xFF00C000, 0, 8), 0); }},

    {"a visited town's name turns grey", Ctl::LB_Location, [](Play& p) { return p.Next_town(); },
     [](Play& p) { p.To_flight(p.Next_town()); }, [](Play& p) { p.Click(Ctl::LB_Location, p.Next_town()); },
     [](Play&, const QImage& whole_after, const QImage& whole_before) {
       // The aeroplane now stands on the town, 15 pixels below the top of its name.
       const int d = qRound(whole_after.devicePixelRatio());
       const QImage after = whole_after.copy(0, 0, whole_after.width(), 15 * d);
       const QImage before = whole_before.copy(0, 0, whole_before.width(), 15 * d);
       const int dark_before = Count(before, Black, 0, 60);
       return Both(More("dark text before", dark_before, 20 * d * d),
                   Both(Few("dark text", Count(after, Black, 0, 60), dark_before / 10),
                        More("grey text", Count(after, 0xFFC0C0C0, 0, 12), 20 * d * d)));
     }},
};

TEST(VisualStates, EachStateShowsInThePixelsOfItsControl) {
  for (const Row& row : Rows) {
    SCOPED_TRACE(row.what);
    Play p;
    row.before(p);
    if (::testing::Test::HasFatalFailure()) return;
    QWidget* w = p.win.W(row.id, row.element(p));
    ASSERT_NE(w, nullptr);
    const QRect was = kvwin::Place(w);
    const QImage before[2] = {Shot(p.win.form, was, 1), Shot(p.win.form, was, 2)};
    row.act(p);
    if (::testing::Test::HasFatalFailure()) return;
    const QRect place = kvwin::Place(w);
    for (int dpr : {1, 2}) {
      const QImage after = Shot(p.win.form, place, dpr);
      EXPECT_TRUE(row.shows(p, after, before[dpr - 1])) << "at device pixel ratio " << dpr;
    }
  }
}

}  // namespace
