// The Qt window on the offscreen platform: the starting window, the model
// reaching the widgets, clicks reaching the game, and the message boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "app/widgets.h"
#include "app/window_host.h"
#include "window_support.h"

using kv::Ctl;

namespace {

using kvwin::Answering_boxes;
using kvwin::Box_seen;
using kvwin::Differing_pixels;
using kvwin::Window;

QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// ---------------------------------------------------------------------------
// The starting window, written from the game's own tables of controls.

enum class C { Default, Transparent, Sys_bg, Sys_text, Value };
struct Colour {
  C kind = C::Default;
  unsigned rgb = 0;  // red-green-blue, as the eye reads it
};
const Colour Dflt{C::Default}, Transp{C::Transparent}, Sys_bg{C::Sys_bg}, Sys_text{C::Sys_text};
Colour V(unsigned rgb) { return {C::Value, rgb}; }

struct Font {
  const char* family = nullptr;  // nullptr: the window's default font
  int px = 0;
  bool bold = false, italic = false;
};
const Font Default_font{};
Font Verdana(int px, bool bold_italic = true) { return {"DejaVu Sans", px, bold_italic, bold_italic}; }

enum class B { None, Flat };
enum class A { Left, Center, Right, Na };

struct Expected {
  Ctl id;
  int element;
  int left, top, width, height;
  QString caption;
  Colour back, fore;
  Font font;
  bool visible;
  A align = A::Na;
  B border = B::None;
  bool enabled = true;
};

const unsigned Slate_blue = 0x5F5BD7, White = 0xFFFFFF, Black = 0x000000;

std::vector<Expected> Starting_window() {
  std::vector<Expected> t = {
      {Ctl::Command1, 0, 1124, 376, 193, 41, "Набираем пассажиров", Dflt, Dflt, Default_font, true},
      {Ctl::CMD_fuel_ticket, 0, 1040, 376, 77, 41, "1 Топливо за билет", Dflt, Dflt, Default_font, true},
      {Ctl::CMD_up, 0, 12, 308, 37, 33, "^", Dflt, Dflt, Default_font, true},
      {Ctl::CMD_down, 0, 12, 380, 37, 29, "V", Dflt, Dflt, Default_font, true},
      {Ctl::Text1, 0, 1084, 8, 229, 245, "", V(0xE0E0E0), Dflt, Default_font, true},
      {Ctl::LB_upgrade, 0, 844, 424, 253, 25, "Доступно улучшение", V(0x00C000), V(White), Verdana(19), false,
       A::Center},
      {Ctl::LB_Cash, 0, 1224, 332, 81, 25, "3$", Transp, Dflt, Verdana(16), true, A::Center},
      {Ctl::Label9, 0, 1152, 332, 73, 17, "Деньги:", Transp, Dflt, Verdana(16), true, A::Left},
      {Ctl::LB_Card, 0, 796, 0, 237, 29, "", Sys_bg, V(Black), Font{"Liberation Mono", 19, true, false}, false,
       A::Left, B::Flat},
      {Ctl::LB_Cub, 0, 72, 92, 25, 25, "", Dflt, Dflt, Verdana(16, false), false, A::Center},
      {Ctl::LB_bonus, 0, 512, 512, 13, 13, "", V(0xFF80FF), Dflt, Default_font, false},
      {Ctl::LB_week, 0, 408, 760, 25, 25, "", V(0x404040), Dflt, Default_font, true},
      {Ctl::Image_plan, 0, 512, 544, 64, 39, "", Dflt, Dflt, Default_font, true},
      {Ctl::Image1, 0, 792, 424, 525, 375, "", Dflt, Dflt, Default_font, true},
      {Ctl::Line17, 0, 784, 72, 1, 80, "", Dflt, Dflt, Default_font, true},
  };
  const int check[7][3] = {{812, 660, 41}, {1008, 660, 49}, {812, 688, 41}, {1008, 688, 49},
                           {812, 716, 41}, {1008, 716, 49}, {1008, 744, 49}};
  for (int k = 1; k <= 7; ++k)
    t.push_back({Ctl::Check1, k, check[k - 1][0], check[k - 1][1], check[k - 1][2], 25, "", Dflt, Dflt,
                 Default_font, true});
  const int gauge[6][4] = {{848, 464, 25, 33}, {924, 464, 89, 73}, {1036, 464, 89, 73},
                           {812, 576, 93, 69}, {932, 576, 73, 65}, {1036, 576, 89, 61}};
  for (int k = 1; k <= 6; ++k)
    t.push_back({Ctl::Label8, k, gauge[k - 1][0], gauge[k - 1][1], gauge[k - 1][2], gauge[k - 1][3], "2", Transp,
                 k == 1 ? Dflt : V(White), Verdana(24), true, A::Center, B::None, k != 1});
  const unsigned totals[6] = {0xFFFF00, 0x00FF00, 0xFF0000, 0x0000FF, 0xFF00FF, 0xC0C0C0};
  for (int i = 1; i <= 6; ++i)
    t.push_back({Ctl::LB_Cub_Total, i, 1080 + 40 * (i - 1), 268, 30, 30, "1", V(totals[i - 1]), V(Black),
                 Verdana(21), true, A::Center});
  for (int s = 1; s <= 3; ++s)
    t.push_back({Ctl::LB_Card_bonus, s, 12 + 96 * (s - 1), 664, 85, 117, "", V(Slate_blue), V(White), Verdana(13),
                 true, A::Left});
  for (int s = 1; s <= 4; ++s)
    t.push_back({Ctl::LB_Cub_Pl, s, 292 + 32 * (s - 1), 64, 25, 25, "", Sys_bg, Sys_text, Verdana(16, false),
                 false, A::Center, B::Flat});
  const int pier_tops[6] = {96, 188, 288, 388, 496, 592};
  for (int p = 1; p <= 6; ++p)
    t.push_back({Ctl::Piers, p, 280, pier_tops[p - 1], 33, p == 2 ? 37 : 33, "", V(Slate_blue), Sys_text,
                 Default_font, true, A::Na, B::Flat});
  struct Loc {
    const char* caption;
    int left, top, width, height, px;
    A align;
  };
  const Loc locs[13] = {
      {"Whitehorse", 488, 528, 137, 41, 16, A::Center},      {"Skagway\n", 376, 628, 105, 49, 19, A::Center},
      {"Muncho Lake", 640, 624, 137, 49, 19, A::Center},     {"Destruction Bay\n", 344, 484, 133, 49, 19, A::Center},
      {"Tungsten\n", 652, 428, 113, 49, 19, A::Center},      {"Whatson Lake\n", 644, 520, 117, 49, 19, A::Center},
      {"Cinnamon Strip\n", 444, 416, 137, 49, 19, A::Center}, {"Dawson City\n", 340, 312, 117, 49, 19, A::Right},
      {"June Lake\n\n", 616, 312, 105, 49, 19, A::Right},    {"Taco Bar\n", 476, 208, 81, 49, 19, A::Center},
      {"Fort Norman\n", 620, 208, 125, 49, 19, A::Center},   {"Old Crow\n", 364, 100, 97, 65, 19, A::Center},
      {"Inuvik\n", 488, 56, 121, 49, 19, A::Center},
  };
  for (int i = 1; i <= 13; ++i) {
    const Loc& l = locs[i - 1];
    t.push_back({Ctl::LB_Location, i, l.left, l.top, l.width, l.height, QString::fromUtf8(l.caption), Transp,
                 Sys_text, Verdana(l.px), true, l.align});
  }
  return t;
}

QString Caption_of(QWidget* w) {
  if (auto* b = qobject_cast<kvapp::Caption_button*>(w)) return b->Caption();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
  if (auto* c = qobject_cast<QCheckBox*>(w)) return c->text();
  return {};
}

std::string Name(const Expected& e) { return std::string(kv::Ctl_name(e.id)) + "(" + std::to_string(e.element) + ")"; }

TEST(Window, StartsAsTheTablesOfControlsSay) {
  Window win;
  const QPalette app = QApplication::palette();
  EXPECT_EQ(win.form.windowTitle(), "Квелбит");
  EXPECT_EQ(win.form.size(), QSize(1320, 801));
  EXPECT_EQ(win.form.minimumSize(), win.form.maximumSize()) << "the window must not be resizable";
  EXPECT_FALSE(win.form.Set_up()) << "the set-up waits for the first activation";

  for (const Expected& e : Starting_window()) {
    SCOPED_TRACE(Name(e));
    QWidget* w = win.W(e.id, e.element);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(kvwin::Place(w), QRect(e.left, e.top, e.width, e.height));
    EXPECT_TRUE(w->geometry().contains(kvwin::Place(w)));
    EXPECT_EQ(Caption_of(w), e.caption);
    EXPECT_EQ(!w->isHidden(), e.visible);
    EXPECT_EQ(w->isEnabled(), e.enabled);

    const bool is_text = e.id == Ctl::Text1;
    const QPalette def = QApplication::palette(w);
    const QPalette::ColorRole back_role = is_text ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole fore_role = is_text ? QPalette::Text : QPalette::WindowText;
    auto resolve = [&](const Colour& c, QPalette::ColorRole role) {
      switch (c.kind) {
        case C::Sys_bg: return app.color(QPalette::Base);
        case C::Sys_text: return app.color(QPalette::Text);
        case C::Value: return Rgb(c.rgb);
        default: return def.color(role);
      }
    };
    auto* label = qobject_cast<kvapp::Click_label*>(w);
    if (e.back.kind == C::Default || e.back.kind == C::Transparent) {
      if (label != nullptr) {
        EXPECT_FALSE(label->Fills()) << "draws no background";
      }
    } else {
      if (!is_text) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->Fills());
      }
      EXPECT_EQ(w->palette().color(back_role), resolve(e.back, back_role));
    }
    EXPECT_EQ(w->palette().color(QPalette::Active, fore_role), resolve(e.fore, fore_role));

    if (e.font.family == nullptr) {
      EXPECT_FALSE(w->testAttribute(Qt::WA_SetFont)) << "keeps the window's default font";
    } else {
      EXPECT_EQ(w->font().family(), e.font.family);
      EXPECT_EQ(w->font().pixelSize(), e.font.px);
      EXPECT_EQ(w->font().bold(), e.font.bold);
      EXPECT_EQ(w->font().italic(), e.font.italic);
    }
    if (auto* l = qobject_cast<kvapp::Click_label*>(w)) {
      EXPECT_EQ(l->Border(), e.border == B::Flat ? kvapp::Click_label::Flat : kvapp::Click_label::None);
      EXPECT_TRUE(l->wordWrap());
      const Qt::Alignment h = l->alignment() & Qt::AlignHorizontal_Mask;
      const Qt::Alignment want = e.align == A::Left     ? Qt::AlignLeft
                                 : e.align == A::Center ? Qt::AlignHCenter
                                 : e.align == A::Right  ? Qt::AlignRight
                                                        : h;
      EXPECT_EQ(h, want);
    }
  }

  // The log box: multi-line, no scroll bars, open to typing.
  auto* log = win.As<QPlainTextEdit>(Ctl::Text1);
  ASSERT_NE(log, nullptr);
  EXPECT_FALSE(log->isReadOnly());
  EXPECT_EQ(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // Light grey where no picture lies; the board picture at the top left.
  const QImage shot = win.form.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(1050, 310)), Rgb(0xE0E0E0));
  EXPECT_EQ(QColor(shot.pixel(1318, 800)), Rgb(0xE0E0E0));
  int board_pixels = 0;
  for (int y = 5; y < 800; y += 50)
    for (int x = 5; x < 788; x += 50) board_pixels += QColor(shot.pixel(x, y)) != Rgb(0xE0E0E0);
  EXPECT_GT(board_pixels, 200) << "the board picture is not drawn";
}

// ---------------------------------------------------------------------------
// The pictures: the PNG that the build drew beside the program, or the SVG
// beside it where the PNG is missing or was drawn for another size.

// A picture of one colour.
QImage Plain(const QColor& colour, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(Window, PicturesComeFromTheDrawnPngsOrElseFromTheirSvg) {
  const QImage built = Window().form.grab().toImage();

  // A folder with the data files and the SVG pictures only.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* f : {"bonus.csv", "map.csv", "cards.csv", "board.svg", "plane.svg", "plane_board.svg"})
    ASSERT_TRUE(QFile::copy(QDir(KV_BUILD_DIR).filePath(f), dir.filePath(f))) << f;
  const std::string folder = dir.path().toStdString();
  EXPECT_EQ(Differing_pixels(Window(folder).form.grab().toImage(), built), 0)
      << "the SVG drawn by the window differs from the build's PNG";

  // The PNG is what the window shows where it is there.
  ASSERT_TRUE(Plain(Qt::red, {788, 800}).save(dir.filePath("board.png")));
  ASSERT_TRUE(Plain(Qt::blue, {525, 375}).save(dir.filePath("plane_board.png")));
  const QImage drawn = Window(folder).form.grab().toImage();
  EXPECT_EQ(QColor(drawn.pixel(5, 5)), QColor(Qt::red));
  EXPECT_EQ(QColor(drawn.pixel(1000, 790)), QColor(Qt::blue));

  // A PNG of another size is left aside for the SVG.
  ASSERT_TRUE(Plain(Qt::red, {394, 400}).save(dir.filePath("board.png")));
  ASSERT_TRUE(QFile::remove(dir.filePath("plane_board.png")));
  EXPECT_EQ(Differing_pixels(Window(folder).form.grab().toImage(), built), 0);
}

// ---------------------------------------------------------------------------
// After the set-up: the refresh on the widgets, stacking, captions that fit.

TEST(Window, FirstActivationSetsUpTheGameOnce) {
  Window win;
  win.Start();
  ASSERT_TRUE(win.form.Set_up());
  EXPECT_EQ(win.game().st.phase, kv::boarding);
  const char* gauges[6] = {"4", "0", "0", "3", "2", "0"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(win.As<QLabel>(Ctl::Label8, k)->text(), gauges[k - 1]);
  EXPECT_EQ(win.As<QLabel>(Ctl::LB_Cash)->text(), " 3$");
  EXPECT_EQ(win.W(Ctl::Image_plan)->pos(), QPoint(488, 543));
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(win.W(Ctl::LB_Card, k)->isVisible(), k <= 6) << "hand label " << k;
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(win.W(Ctl::LB_Cub, i)->isVisible()) << "cube " << i;
  for (int m = 1; m <= 48; ++m) EXPECT_TRUE(win.W(Ctl::LB_bonus, m)->isVisible()) << "marker " << m;

  // Another activation does not deal a new game.
  const std::string hand_caption = win.game().bd.LB_Card[1].caption;
  const int seed_cube = win.game().st.cube_val[1];
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  win.form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&win.form));
  EXPECT_EQ(win.game().bd.LB_Card[1].caption, hand_caption);
  EXPECT_EQ(win.game().st.cube_val[1], seed_cube);
  EXPECT_TRUE(win.ended.empty());
}

struct No_activation : QObject {
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::ActivationChange || e->type() == QEvent::WindowActivate;
  }
};

// A desktop that shows a new window without activating it: the game is set
// up all the same, as in a window that was activated.
TEST(Window, AWindowShownWithoutActivationIsSetUpTheSame) {
  Window activated;
  activated.Start();
  ASSERT_TRUE(activated.form.Set_up());

  Window shown;
  // The offscreen platform activates every window it shows: there no
  // activation reaches this one, as on such a desktop. On a bare X server
  // (no window manager) a window shown so is never activated.
  No_activation filter;
  if (QGuiApplication::platformName() == "offscreen") shown.form.installEventFilter(&filter);
  shown.form.setAttribute(Qt::WA_ShowWithoutActivating);
  shown.form.show();
  // Before it is set up, a click does not reach the game.
  ASSERT_FALSE(shown.form.Set_up());
  shown.Click_at({280 + 16, 96 + 16});
  EXPECT_EQ(shown.game().st.pier, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.form.Set_up(); })) << "not set up without an activation";
  EXPECT_TRUE(shown.W(Ctl::LB_Cub, 1)->isVisible());
  EXPECT_EQ(shown.As<QLabel>(Ctl::Label8, 1)->text(), "4");

  // The same game both ways, on the board and after a click.
  auto same = [&](const char* when) {
    const auto a = activated.game().bd.All(), b = shown.game().bd.All();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_TRUE(*a[i] == *b[i]) << when << ": " << kv::Ctl_name(a[i]->id) << a[i]->index;
  };
  same("set up");
  for (Window* w : {&activated, &shown}) w->Click_at({280 + 16, 96 + 16});
  EXPECT_EQ(shown.game().st.pier, 1);
  same("after a pier");
  EXPECT_TRUE(shown.ended.empty());
}

TEST(Window, ControlsLieInFrontAsTheBoardStacksThem) {
  Window win;
  win.Start();
  kv::Board& bd = win.game().bd;
  // Hand labels 12 to 15 reach over the aeroplane's board: they lie in front of
  // the upgrade notice and the gauge numbers.
  for (int k = 12; k <= 15; ++k) bd.LB_Card[k].visible = true;
  bd.LB_upgrade.visible = true;
  win.form.Mirror();

  struct Case {
    QPoint at;
    Ctl id;
    int element;
    const char* why;
  };
  const Case cases[] = {
      {{900, 430}, Ctl::LB_Card, 12, "a hand label over the upgrade notice"},
      {{860, 490}, Ctl::LB_Card, 14, "a hand label over gauge 1"},
      {{1080, 500}, Ctl::Label8, 3, "a gauge number over the aeroplane's board"},
      {{815, 670}, Ctl::Check1, 1, "a switch over the aeroplane's board"},
      {{500, 560}, Ctl::Image_plan, 0, "the aeroplane token over the caption where it stands"},
      {{600, 535}, Ctl::LB_Location, 1, "the uncovered part of that caption"},
  };
  for (const Case& c : cases) {
    QWidget* want = win.W(c.id, c.element);
    EXPECT_EQ(win.form.childAt(c.at), want) << c.why << ": found "
                                            << (win.form.childAt(c.at) ? win.form.childAt(c.at)->objectName()
                                                                       : QString("nothing"))
                                                   .toStdString();
  }

  // A cube laid out again comes to the front of a caption it is moved onto.
  bd.LB_Cub[1].left = 500;
  bd.LB_Cub[1].top = 640;
  bd.Bring_to_front(bd.LB_Cub[1]);
  win.form.Mirror();
  EXPECT_EQ(win.form.childAt(510, 650), win.W(Ctl::LB_Cub, 1));
}

// True when the label's caption, wrapped at blanks, fits inside it: no line
// runs wider than the label, and every line stands on a baseline inside it.
::testing::AssertionResult Fits(QLabel* l) {
  QString text = l->text();
  while (text.endsWith('\n')) text.chop(1);  // trailing line breaks show nothing
  const QRect room = l->contentsRect();
  const QFontMetrics fm = l->fontMetrics();
  const QRect need = fm.boundingRect(room, Qt::TextWordWrap | int(l->alignment()), text);
  if (need.width() <= room.width() && need.height() - fm.descent() <= room.height())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" needs " << need.width() << "x"
                                       << need.height() << " in " << room.width() << "x" << room.height();
}

TEST(Window, CaptionsReadWhole) {
  Window win;
  win.Start();
  kv::Board& bd = win.game().bd;

  // The main button's longest prompt wraps within the button.
  bd.Command1.caption = "Выберите маршруты для  1 пассажира и нажмите сюда.";
  win.form.Mirror();
  auto* button = win.As<kvapp::Caption_button>(Ctl::Command1);
  QLabel* inside = button->Caption_label();
  EXPECT_EQ(inside->text(), "Выберите маршруты для  1 пассажира и нажмите сюда.");
  EXPECT_TRUE(button->rect().contains(inside->geometry()));
  EXPECT_TRUE(Fits(inside));
  EXPECT_TRUE(Fits(win.As<kvapp::Caption_button>(Ctl::CMD_fuel_ticket)->Caption_label()));
  // The new day's discard prompt keeps its number on its one line.
  bd.Command1.caption = "Сбросьте лишние карты до  3";
  win.form.Mirror();
  const QFontMetrics fm = inside->fontMetrics();
  EXPECT_LT(fm.boundingRect(inside->contentsRect(), Qt::TextWordWrap | int(inside->alignment()), inside->text())
                .height(),
            2 * fm.lineSpacing())
      << "the prompt wraps";

  // Every caption on the board as the game starts, the bonus cards drawn by
  // the set-up among them, and the widest hand label.
  for (kv::Control* c : bd.All()) {
    auto* l = qobject_cast<QLabel*>(win.W(c->id, c->index));
    if (l != nullptr && c->visible && !c->caption.empty()) {
      EXPECT_TRUE(Fits(l)) << kv::Ctl_name(c->id) << c->index;
    }
  }
  // Whichever bonus cards the set-up draws, each reads whole on its card.
  const kv::Csv_table& bonus = win.game().st.bonus_tab;
  for (int r = 1; r <= bonus.Rows(); ++r) {
    bd.LB_Card_bonus[1].caption = bonus.Field(r, 2);
    win.form.Mirror();
    EXPECT_TRUE(Fits(win.As<QLabel>(Ctl::LB_Card_bonus, 1))) << "bonus card " << r;
  }
  bd.LB_Card[7].caption = " 4 T Destruction Bay";
  bd.LB_Card[7].visible = true;
  win.form.Mirror();
  EXPECT_TRUE(Fits(win.As<QLabel>(Ctl::LB_Card, 7)));
}

TEST(Window, ACaptionsItalicOverhangShowsOutsideItsLabel) {
  Window win;
  win.Start();
  kv::Game& game = win.game();
  // "June Lake" fills its right-aligned label: the tail of the slanted J
  // reaches left of the label's edge, over the board.
  const QRect label(616, 312, 105, 49);
  const QRect left_of_label(label.left() - 6, label.top(), 6, label.height());
  auto strip = [&] { return win.form.grab(left_of_label).toImage(); };
  const QImage with_caption = strip();
  game.bd.LB_Location[9].visible = false;
  win.form.Mirror();
  EXPECT_GT(Differing_pixels(with_caption, strip()), 0) << "the tail of the J is cut off at the label's edge";
  game.bd.LB_Location[9].visible = true;
  win.form.Mirror();

  // The overhang is no part of the label: a click there is not a click on June Lake.
  game.st.phase = kv::flight;
  game.st.fuel = 7;
  const auto beside = Answering_boxes([&] { win.Click_at({label.left() - 2, label.top() + 10}); });
  EXPECT_TRUE(beside.empty());
  EXPECT_EQ(game.st.plane_loc, 1);
  const auto on = Answering_boxes([&] { win.Click_at({label.left() + 1, label.top() + 10}); });
  EXPECT_TRUE(!on.empty() || game.st.plane_loc == 9) << "a click just inside the label reaches June Lake";
}

// ---------------------------------------------------------------------------
// The model reaches the widgets.

TEST(Window, ChangesInTheModelReachTheWidgets) {
  Window win;
  win.Start();
  kv::Board& bd = win.game().bd;
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"caption", [&] { bd.LB_Cash.caption = "-2$"; }, [&] { return win.As<QLabel>(Ctl::LB_Cash)->text() == "-2$"; }},
      {"background",
       [&] { bd.Piers[3].back = kv::Yellow; },
       [&] { return win.W(Ctl::Piers, 3)->palette().color(QPalette::Window) == Rgb(0xFFFF00); }},
      {"text colour",
       [&] { bd.LB_Location[2].fore = kv::Grey; },
       [&] { return win.W(Ctl::LB_Location, 2)->palette().color(QPalette::WindowText) == Rgb(0xC0C0C0); }},
      {"place", [&] { bd.LB_week.left += 60, bd.LB_week.top -= 5; },
       [&] { return win.W(Ctl::LB_week)->pos() == QPoint(468, 755); }},
      {"visibility", [&] { bd.LB_upgrade.visible = true; }, [&] { return win.W(Ctl::LB_upgrade)->isVisible(); }},
      {"tool-tip", [&] { bd.LB_Cub_Pl[1].tooltip = "9"; }, [&] { return win.W(Ctl::LB_Cub_Pl, 1)->toolTip() == "9"; }},
      {"sunken border", [&] { bd.LB_Cub[1].border = kv::Border::Sunken; },
       [&] { return win.As<kvapp::Click_label>(Ctl::LB_Cub, 1)->Border() == kvapp::Click_label::Sunken; }},
      {"switch", [&] { bd.Check1[3].checked = true; }, [&] { return win.As<QCheckBox>(Ctl::Check1, 3)->isChecked(); }},
      {"main button caption", [&] { bd.Command1.caption = "Полетели. Нажмите, когда прилетите."; },
       [&] { return win.As<kvapp::Caption_button>(Ctl::Command1)->Caption() == "Полетели. Нажмите, когда прилетите."; }},
      {"log", [&] { win.game().Add_log("Пассажир  1 долетел в Skagway\r\n"); },
       [&] { return win.As<QPlainTextEdit>(Ctl::Text1)->toPlainText() == "Пассажир  1 долетел в Skagway\n\n"; }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_FALSE(c.shown()) << c.what << " shown before the window copied the model";
    win.form.Mirror();
    EXPECT_TRUE(c.shown()) << c.what;
  }
}

// Typing text of any script, as a keyboard with that layout would send it.
void Type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }
}

TEST(Window, WhatThePlayerTypesIntoTheLogStaysInTheLog) {
  Window win;
  win.Start();
  kv::Game& game = win.game();
  auto* log = win.As<QPlainTextEdit>(Ctl::Text1);
  log->setFocus();
  Type(log, "мой план");
  QTest::keyClick(log, Qt::Key_Return);
  Type(log, "ok");
  EXPECT_EQ(game.st.log_text, "мой план\r\nok");

  // An unrelated change copied onto the window leaves the typing where it is.
  game.bd.LB_Cash.caption = " 4$";
  win.form.Mirror();
  EXPECT_EQ(log->textCursor().position(), log->toPlainText().size());
  Type(log, "!");
  EXPECT_EQ(game.st.log_text, "мой план\r\nok!");

  // The next line of the rules follows what was typed.
  game.Add_log("Начинаем новый день");
  win.form.Mirror();
  EXPECT_EQ(log->toPlainText(), "мой план\nok!Начинаем новый день\n");
}

// ---------------------------------------------------------------------------
// Clicks reach the game.

TEST(Window, ClicksOnPiersCubesAndButtonsReachTheGame) {
  Window win;
  win.Start();
  kv::Game& game = win.game();

  win.Click_at({280 + 16, 96 + 16});
  EXPECT_EQ(game.st.pier, 1);
  EXPECT_EQ(win.W(Ctl::Piers, 1)->palette().color(QPalette::Window), Rgb(0xFFFF00));

  // A cube, an element of a label array: selected, shown sunken.
  win.Click_on(Ctl::LB_Cub, 7);
  EXPECT_EQ(game.st.sel_cube, 7);
  EXPECT_EQ(win.As<kvapp::Click_label>(Ctl::LB_Cub, 7)->Border(), kvapp::Click_label::Sunken);

  // The cube button turns it, at a price.
  const int value = game.st.cube_val[7];
  win.Click_on(Ctl::CMD_down);
  EXPECT_EQ(game.st.cube_val[7], value % 6 + 1);
  EXPECT_EQ(win.As<QLabel>(Ctl::LB_Cub, 7)->text(), QString::number(value % 6 + 1));
  EXPECT_EQ(win.As<QLabel>(Ctl::LB_Cash)->text(), " 2$");

  // A press on the cube and a release outside it is no click.
  const QPoint on = win.W(Ctl::LB_Cub, 7)->geometry().center();
  QTest::mousePress(win.form.windowHandle(), Qt::LeftButton, {}, on);
  QTest::mouseRelease(win.form.windowHandle(), Qt::LeftButton, {}, on + QPoint(0, 40));
  EXPECT_EQ(game.st.sel_cube, 7);
  EXPECT_TRUE(win.ended.empty());
}

TEST(Window, SwitchesAndGaugesShowOnlyWhatTheGameSays) {
  Window win;
  win.Start();
  kv::Game& game = win.game();
  auto* sw = win.As<QCheckBox>(Ctl::Check1, 1);

  // No upgrade available: the switch stays as it was.
  win.Click_on(Ctl::Check1, 1);
  EXPECT_FALSE(sw->isChecked());
  EXPECT_EQ(game.st.upg1, 0);

  // With one, the click anywhere on the switch takes it.
  game.st.upgrades = 1;
  game.Show_all();
  win.form.Mirror();
  win.Click_at(sw->geometry().topLeft() + QPoint(sw->width() - 3, sw->height() - 3));
  EXPECT_TRUE(sw->isChecked());
  EXPECT_EQ(game.st.upg1, 1);
  EXPECT_FALSE(win.W(Ctl::LB_upgrade)->isVisible());
  // Spent: a further click leaves it ticked.
  win.Click_on(Ctl::Check1, 1);
  EXPECT_TRUE(sw->isChecked());

  // A gauge takes an upgrade; gauge 1 is disabled and takes no click.
  game.st.upgrades = 1;
  game.Show_all();
  win.form.Mirror();
  auto* gauge1 = win.As<QLabel>(Ctl::Label8, 1);
  EXPECT_FALSE(gauge1->isEnabled());
  win.Click_on(Ctl::Label8, 1);
  EXPECT_EQ(game.st.upgrades, 1);
  win.Click_on(Ctl::Label8, 2);
  EXPECT_EQ(game.st.upgrades, 0);
  EXPECT_EQ(game.st.fuel_plus, 1);
  EXPECT_EQ(win.As<QLabel>(Ctl::Label8, 2)->text(), "1");
}

TEST(Window, TheTokenCoversTheCaptionItStandsOn) {
  Window win;
  win.Start();
  kv::Game& game = win.game();
  game.st.phase = kv::flight;
  game.st.fuel = 7;

  // On the token nothing happens; on the uncovered part of Whitehorse the game
  // refuses the flight to where the aeroplane already stands.
  auto on_token = Answering_boxes([&] { win.Click_at({500, 560}); });
  EXPECT_TRUE(on_token.empty());
  auto on_caption = Answering_boxes([&] { win.Click_at({600, 535}); });
  ASSERT_EQ(on_caption.size(), 1u);
  EXPECT_EQ(on_caption[0].text, "Нельзя лететь туда");

  // A location: the aeroplane flies to Skagway and the token follows it.
  win.Click_on(Ctl::LB_Location, 2);
  EXPECT_EQ(game.st.plane_loc, 2);
  EXPECT_EQ(win.W(Ctl::Image_plan)->pos(), QPoint(376, 628 + 15));
  EXPECT_EQ(win.As<QLabel>(Ctl::Label8, 1)->text(), "6");
}

// ---------------------------------------------------------------------------
// Message boxes and the end of the program.

TEST(Window, TheGamesMessageIsAModalBoxWithOneButton) {
  Window win;
  win.Start();
  const auto boxes = Answering_boxes([&] { win.Click_on(Ctl::Command1); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Выберите хоть одного пассажира");
  EXPECT_TRUE(boxes[0].modal);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(win.game().st.phase, kv::boarding);
}

TEST(Window, AMessageBoxGivesItsTextTheSameMarginOnBothSides) {
  Window win;
  win.Start();
  kv::Game& game = win.game();
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"no passenger aboard", [&] { win.Click_on(Ctl::Command1); }},
      {"a leg that does not exist",
       [&] {
         game.st.phase = kv::flight;
         win.Click_at({600, 535});
       }},
      {"the final score",
       [&] {
         game.st.day = 6;
         win.Click_on(Ctl::Command1);
       }},
  };
  for (const Case& c : cases) {
    const auto boxes = Answering_boxes(c.act);
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    const QRect text = boxes[0].text_rect;
    ASSERT_FALSE(text.isEmpty()) << c.what;
    const int left = text.left(), right = boxes[0].width - 1 - text.right();
    EXPECT_GT(left, 0) << c.what;
    EXPECT_NEAR(left, right, 1) << c.what << ": \"" << boxes[0].text.toStdString() << '"';
  }
}

TEST(Window, TheDaysLogScrollsInABoxThatFitsTheScreenWhileTheBoardShowsTheDaysEnd) {
  Window win;
  win.Start();
  kv::Game& game = win.game();
  std::string log;
  for (int i = 1; i <= 120; ++i) log += "Пассажир  1 долетел в Skagway " + std::to_string(i) + "\r\n\r\n";
  game.Set_log_text(log);
  game.st.phase = kv::flight;
  win.Click_at({296, 112});  // today's pier, coloured until the day ends
  ASSERT_EQ(game.st.pier, 1);

  bool pier_cleared = false, week_moved = false;
  const auto boxes = Answering_boxes([&] { win.Click_on(Ctl::Command1); },
                                     [&] {
                                       pier_cleared = win.W(Ctl::Piers, 1)->palette().color(QPalette::Window) ==
                                                      Rgb(0xFFFFFF);
                                       week_moved = win.W(Ctl::LB_week)->pos() == QPoint(468, 755);
                                     });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kvapp::To_display(log));
  EXPECT_TRUE(boxes[0].modal);
  EXPECT_EQ(boxes[0].buttons, 1);
  const QRect screen = win.form.screen()->availableGeometry();
  EXPECT_LE(boxes[0].size.height(), screen.height());
  EXPECT_LE(boxes[0].size.width(), screen.width());
  EXPECT_TRUE(pier_cleared) << "the board is copied onto the window before the box";
  EXPECT_TRUE(week_moved) << "the board is copied onto the window before the box";
  EXPECT_TRUE(win.As<QPlainTextEdit>(Ctl::Text1)->toPlainText().endsWith("Начинаем новый день\n"));
  EXPECT_TRUE(win.ended.empty());
}

TEST(Window, TheFinalScoreEndsTheProgramWithStatusZero) {
  Window win;
  win.Start();
  kv::Game& game = win.game();
  game.st.day = 6;
  game.st.phase = kv::flight;
  const auto boxes = Answering_boxes([&] { win.Click_on(Ctl::Command1); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.startsWith("Неделя закончена. Вы заработали ")) << boxes[0].text.toStdString();
  EXPECT_EQ(win.ended, std::vector<int>{0});
  EXPECT_TRUE(win.As<QPlainTextEdit>(Ctl::Text1)->toPlainText().contains("Подсчет очков:"));
}

// What the program writes to its standard error while it runs.
class Stderr_capture {
 public:
  Stderr_capture() : file_(std::tmpfile()) {
    std::fflush(stderr);
    saved_ = dup(2);
    dup2(fileno(file_), 2);
  }
  ~Stderr_capture() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    std::fclose(file_);
  }
  // The lines written so far that `pick` keeps (the toolkit writes notes of its own).
  QStringList Lines(const std::function<bool(const QString&)>& pick) const {
    std::fflush(stderr);
    std::string all;
    char buf[4096];
    std::rewind(file_);
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;) all.append(buf, n);
    QStringList lines;
    for (const QString& l : QString::fromStdString(all).split('\n'))
      if (pick(l)) lines << l;
    return lines;
  }

 private:
  std::FILE* file_;
  int saved_;
};

// Whether the label lays its text out with no line break inside `what` (its
// characters in order, word joiners aside).
bool On_one_line(QLabel* l, const QString& what) {
  const QString text = l->text();
  qsizetype first = -1, last = -1;
  for (qsizetype at = 0; at < text.size() && first < 0; ++at) {
    qsizetype i = at, k = 0;
    while (i < text.size() && k < what.size()) {
      if (text[i] == QChar(0x2060)) ++i;
      else if (text[i] == what[k]) ++i, ++k;
      else break;
    }
    if (k == what.size()) first = at, last = i - 1;
  }
  if (first < 0) return false;
  QTextLayout layout(text, l->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    line.setLineWidth(l->contentsRect().width());
  layout.endLayout();
  return layout.lineForTextPosition(int(first)).lineNumber() == layout.lineForTextPosition(int(last)).lineNumber();
}

TEST(Window, ARefusalAtStartIsOneLineOnStderrAndAnErrorBoxWithThePathWhole) {
  // A folder whose path would wrap in the box, yet fits on one line of the
  // screen, wherever the temporary folder lies.
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  QString folder = base.path() + "/a-folder-for-the-game";
  while (folder.size() < 72) folder += "/under-it";
  ASSERT_TRUE(QDir().mkpath(folder));
  Stderr_capture err;
  auto refusals = [&] { return err.Lines([](const QString& l) { return l.contains("Игра не может начаться"); }); };
  std::optional<Window> win;
  QStringList on_stderr_while_open;
  bool path_whole = false, icon_shown = false;
  std::vector<QImage> pictures;
  const auto boxes = Answering_boxes(
      [&] {
        win.emplace(folder.toStdString());
        win->form.show();
        win->form.activateWindow();
        QTest::qWait(300);
      },
      [&] {
        on_stderr_while_open = refusals();
        auto* box = qobject_cast<kvapp::Message_box*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        path_whole = On_one_line(box->Text_label(), folder);
        icon_shown = box->Icon_label() != nullptr && box->Icon_label()->isVisible() &&
                     !box->Icon_label()->pixmap().isNull();
        pictures.push_back(box->grab().toImage());
      });
  ASSERT_EQ(boxes.size(), 1u);
  const Box_seen& box = boxes[0];
  EXPECT_TRUE(box.text.contains("bonus.csv")) << box.text.toStdString();
  EXPECT_TRUE(box.text.contains("(" + folder + ")")) << box.text.toStdString();
  EXPECT_TRUE(box.error);
  EXPECT_TRUE(icon_shown);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_TRUE(path_whole) << "the box breaks the line inside the program's folder";
  EXPECT_NEAR(box.content_rect.left(), box.width - 1 - box.content_rect.right(), 1);
  EXPECT_EQ(on_stderr_while_open, QStringList{box.text}) << "one line, before the box waits";
  EXPECT_EQ(refusals(), QStringList{box.text}) << "once";
  ASSERT_EQ(win->ended.size(), 1u);
  EXPECT_NE(win->ended[0], 0);
}

TEST(Window, EnterAndEscapeCloseAMessageBox) {
  Window win;
  win.Start();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    const auto boxes = Answering_boxes([&] { win.Click_on(Ctl::Command1); },  // no passenger aboard: the game says so
                                       {}, [&](QWidget* box) { QTest::keyClick(box, key); });
    ASSERT_EQ(boxes.size(), 1u) << "key " << key;
    EXPECT_FALSE(boxes[0].stayed_open) << "key " << key;
  }
}

// A text too long for a label's layout (a whole data file quoted, say)
// scrolls in the box of the day's log, which opens at once.
TEST(Window, AVeryLongTextScrollsInItsBox) {
  Window win;
  const QString text = "Поле «" + QString(1000000, 'x') + "» — не число. " + QString("Длинный текст ").repeated(20000);
  const auto boxes = Answering_boxes([&] { kvapp::Show_box(&win.form, text, true); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].scrolls);
  EXPECT_EQ(boxes[0].text, text);
  EXPECT_EQ(boxes[0].buttons, 1);
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless a test asks for a (virtual) screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
