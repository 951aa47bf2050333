// A whole week played in the real window, only by clicking the widgets as a
// careful player would: the prompts on the main button, the log box, every
// message box and the final score are checked as they reached the screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/widgets.h"
#include "window_support.h"

using kv::Ctl;

namespace {

constexpr int Seed = 4242;

const QString Boarding = QStringLiteral("Набираем пассажиров");
const QString Flying = QStringLiteral("Полетели. Нажмите, когда прилетите.");
const QString Map_choice = QStringLiteral("Выберите пункт назначения на карте");
const QString Refused = QStringLiteral("Нельзя лететь туда");
// A number joined into a caption brings its own leading blank.
QString Tickets_prompt(int pass) {
  return QStringLiteral("Выберите маршруты для  %1 пассажира и нажмите сюда.").arg(pass);
}
QString Discard_prompt(int limit) { return QStringLiteral("Сбросьте лишние карты до  %1").arg(limit); }

// What a delivery to each place is worth: its number, and more for the two furthest.
constexpr int Worth[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 16};

int Count(const QString& text, const QString& what) { return static_cast<int>(text.count(what)); }

struct Tally {
  int map_choices = 0, card_destinations = 0, deliveries = 0, upgrades_spent = 0, most_aboard = 0,
      refused_legs = 0;
  QStringList prompts;  // every caption the main button showed
};

class Player {
 public:
  explicit Player(kvwin::Window& win) : win_(win), st_(win.game().st) {}

  Tally Play_week() {
    week_marker_ = win_.W(Ctl::LB_week)->pos();
    for (day_ = 1; day_ <= 6 && !::testing::Test::HasFatalFailure(); ++day_) {
      SCOPED_TRACE("day " + std::to_string(day_));
      Play_day();
    }
    return t_;
  }

  // What the screen shows now.
  QString Caption() { return win_.As<kvapp::Caption_button>(Ctl::Command1)->Caption_label()->text(); }
  QString Log_box() { return win_.As<QPlainTextEdit>(Ctl::Text1)->toPlainText(); }
  QString Text(Ctl id, int e = 0) { return win_.As<QLabel>(id, e)->text(); }
  bool Shown(Ctl id, int e = 0) { return win_.W(id, e)->isVisible(); }
  int Gauge(int k) { return Text(Ctl::Label8, k).toInt(); }
  int Cash() { return Text(Ctl::LB_Cash).chopped(1).trimmed().toInt(); }
  int Seat_destination(int seat) { return win_.W(Ctl::LB_Cub_Pl, seat)->toolTip().toInt(); }
  int Cards_in_hand() {
    int n = 0;
    for (int k = 1; k <= 15; ++k) n += Shown(Ctl::LB_Card, k);
    return n;
  }
  // Everything the widgets show, to tell whether a click changed anything.
  QString Screen() {
    QString s;
    for (QWidget* w : win_.form.findChildren<QWidget*>()) {
      s += w->objectName() + (w->isVisible() ? "+" : "-") + QStringLiteral("%1,%2").arg(w->x()).arg(w->y());
      if (auto* l = qobject_cast<QLabel*>(w)) s += l->text();
      if (auto* c = qobject_cast<QCheckBox*>(w)) s += c->isChecked() ? "x" : "o";
      if (auto* t = qobject_cast<QPlainTextEdit*>(w)) s += t->toPlainText();
      s += '|';
    }
    return s;
  }

  // Clicks the control at a point of it that no other widget covers, through
  // the window as the mouse would, and answers each box it opens with its one
  // button; returns the boxes' texts. After every click the log box shows the log.
  QStringList Click(Ctl id, int e = 0, const std::function<void()>& peek = {}) {
    const std::string what = std::string(kv::Ctl_name(id)) + "(" + std::to_string(e) + ")";
    QWidget* w = win_.W(id, e);
    if (w == nullptr || !w->isVisible()) {
      ADD_FAILURE() << what << " is not on the screen";
      return {};
    }
    const std::optional<QPoint> at = win_.Uncovered(w);
    if (!at) {
      ADD_FAILURE() << what << " is covered all over";
      return {};
    }
    const auto boxes = kvwin::Answering_boxes(
        [&] { QTest::mouseClick(win_.form.windowHandle(), Qt::LeftButton, {}, *at); }, peek);
    QStringList texts;
    for (const kvwin::Box_seen& b : boxes) {
      EXPECT_TRUE(b.modal) << what;
      EXPECT_EQ(b.buttons, 1) << what << ": " << b.text.toStdString();
      EXPECT_FALSE(b.stayed_open) << what << ": its button did not close " << b.text.toStdString();
      texts << b.text;
    }
    EXPECT_EQ(Log_box(), kvapp::To_display(st_.log_text)) << "after " << what;
    const QString caption = Caption();
    if (t_.prompts.isEmpty() || t_.prompts.back() != caption) t_.prompts << caption;
    return texts;
  }
  void Click_quietly(Ctl id, int e = 0) {
    const QStringList boxes = Click(id, e);
    EXPECT_TRUE(boxes.isEmpty()) << kv::Ctl_name(id) << e << " opened " << boxes.join('/').toStdString();
  }

 private:
  // The cost of the leg from `a` to `b` on the map, 0 when there is none.
  int Leg(int a, int b) { return static_cast<int>(kv::Leading_number(st_.map_tab.Field(a + 1, b))); }

  // The first leg of the cheapest way from `from` to `to` (away and back when
  // they are the same place) and that way's whole cost; {0, 0} when there is none.
  std::pair<int, int> Route(int from, int to) {
    constexpr int far = 1000;
    int dist[14];
    std::fill(dist, dist + 14, far);
    dist[to] = 0;
    for (int round = 0; round < 13; ++round)
      for (int a = 1; a <= 13; ++a)
        for (int b = 1; b <= 13; ++b)
          if (Leg(a, b) > 0) dist[a] = std::min(dist[a], Leg(a, b) + dist[b]);
    std::pair<int, int> best{0, far};
    for (int n = 1; n <= 13; ++n)
      if (n != from && Leg(from, n) > 0 && Leg(from, n) + dist[n] < best.second) best = {n, Leg(from, n) + dist[n]};
    return best.first == 0 ? std::pair{0, 0} : best;
  }

  void Play_day() {
    if (Caption().startsWith(QStringLiteral("Сбросьте"))) Discard();
    EXPECT_EQ(Caption(), Boarding);
    plane_ = 1;
    best_ = 0;
    Board();
    if (::testing::Test::HasFatalFailure()) return;
    Tickets();
    Fly();
    Spend_upgrades();
    End_day();
  }

  // The hand over its limit: the cards furthest down go until it is within.
  void Discard() {
    const int limit = Gauge(4);
    EXPECT_EQ(Caption(), Discard_prompt(limit));
    bool tried_early = false;
    for (int k = 15; k >= 1 && Cards_in_hand() > limit; --k) {
      if (!Shown(Ctl::LB_Card, k)) continue;
      if (!tried_early && Cards_in_hand() == limit + 1) {
        // Pressed too soon, the button keeps asking.
        tried_early = true;
        Click_quietly(Ctl::Command1);
        EXPECT_EQ(Caption(), Discard_prompt(limit));
      }
      Click_quietly(Ctl::LB_Card, k);
      EXPECT_FALSE(Shown(Ctl::LB_Card, k));
    }
    Click_quietly(Ctl::Command1);
  }

  // The pier with the most cubes of one value; each cube showing it is clicked twice.
  void Board() {
    int count[7] = {};
    for (int i = 1; i <= 10; ++i)
      if (Shown(Ctl::LB_Cub, i)) count[Text(Ctl::LB_Cub, i).toInt()] += 1;
    int pier = 1;
    for (int v = 2; v <= 6; ++v)
      if (count[v] > count[pier]) pier = v;
    Click_quietly(Ctl::Piers, pier);
    EXPECT_EQ(win_.W(Ctl::Piers, pier)->palette().color(QPalette::Window), QColor(Qt::yellow));
    for (int i = 1; i <= 10; ++i) {
      if (!Shown(Ctl::LB_Cub, i) || Text(Ctl::LB_Cub, i).toInt() != pier) continue;
      Click_quietly(Ctl::LB_Cub, i);
      Click_quietly(Ctl::LB_Cub, i);
    }
    aboard_ = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Shown(Ctl::LB_Cub_Pl, s)) continue;
      ++aboard_;
      EXPECT_EQ(Text(Ctl::LB_Cub_Pl, s), QString::number(pier)) << "seat " << s;
    }
    ASSERT_GE(aboard_, 1) << "the first cube showing the pier always boards";
    t_.most_aboard = std::max(t_.most_aboard, aboard_);
    EXPECT_EQ(Caption(), Boarding);
    Click_quietly(Ctl::Command1);
  }

  // On the map: the best town that the fuel at take-off reaches from Whitehorse.
  int Choose_on_map() {
    const int fuel = std::min(7, Gauge(1) - aboard_ + 4 + Gauge(2));
    int choice = 2;
    for (int loc = 2; loc <= 13; ++loc) {
      const int cost = Route(1, loc).second;
      if (cost > 0 && cost <= fuel && Worth[loc] > Worth[choice]) choice = loc;
    }
    return choice;
  }

  // A hand card for every other passenger, the map for the rest.
  void Tickets() {
    for (int p = 1; p <= aboard_; ++p) {
      SCOPED_TRACE("passenger " + std::to_string(p));
      EXPECT_EQ(Caption(), Tickets_prompt(p));
      int slot = 0;
      if ((p + day_) % 2 == 0)
        for (int k = 1; k <= 15 && slot == 0; ++k)
          if (Shown(Ctl::LB_Card, k) && st_.card_pass[k] == 0) slot = k;
      if (slot != 0) Click_quietly(Ctl::LB_Card, slot);

      const QStringList boxes = Click(Ctl::Command1);
      if (boxes.isEmpty()) {
        ++t_.card_destinations;
        EXPECT_NE(slot, 0) << "a passenger without a card needs the map";
        // The card reads " <town number> <kind> <town>".
        const int town = Text(Ctl::LB_Card, slot).trimmed().section(' ', 0, 0).toInt();
        EXPECT_EQ(Seat_destination(p), town);
        EXPECT_TRUE(Log_box().endsWith("Назначение: " + Text(Ctl::LB_Card, slot).section(' ', 3) + "\n"));
      } else {
        EXPECT_EQ(boxes, QStringList{Map_choice});
        EXPECT_EQ(Caption(), Tickets_prompt(p)) << "the map choice keeps the prompt";
        ++t_.map_choices;
        const int loc = Choose_on_map();
        Click_quietly(Ctl::LB_Location, loc);
        EXPECT_EQ(Seat_destination(p), loc);
        EXPECT_TRUE(Log_box().endsWith("Назначение: " + Text(Ctl::LB_Location, loc) + "\n"));
        Click_quietly(Ctl::Command1);
      }
      EXPECT_EQ(Caption(), p < aboard_ ? Tickets_prompt(p + 1) : Flying);
    }
  }

  // Towards each passenger's town in turn, when the fuel shown covers the whole way.
  void Fly() {
    EXPECT_EQ(Caption(), Flying);
    for (int p = 1; p <= aboard_; ++p) {
      for (int hop = 0; hop < 13 && Seat_destination(p) != 0; ++hop) {
        const auto [step, cost] = Route(plane_, Seat_destination(p));
        const int fuel = Gauge(1);
        if (step == 0 || cost > fuel) break;
        std::vector<int> arriving;
        for (int s = 1; s <= aboard_; ++s)
          if (Seat_destination(s) == step) arriving.push_back(s);
        const qsizetype before = Log_box().size();
        Click_quietly(Ctl::LB_Location, step);
        // A bonus card may pay fuel for a delivery.
        if (arriving.empty()) EXPECT_EQ(Gauge(1), fuel - Leg(plane_, step));
        else EXPECT_GE(Gauge(1), fuel - Leg(plane_, step));
        plane_ = step;
        EXPECT_EQ(win_.W(Ctl::Image_plan)->pos(), kvwin::Place(win_.W(Ctl::LB_Location, step)).topLeft() + QPoint(0, 15))
            << "the token stands on the town";
        const QString added = Log_box().mid(before);
        for (int s : arriving) {
          EXPECT_TRUE(added.contains(QStringLiteral("Пассажир  %1 долетел в ").arg(s) + Text(Ctl::LB_Location, step)))
              << added.toStdString();
          EXPECT_EQ(Seat_destination(s), 0);
          ++t_.deliveries;
          best_ = std::max(best_, Worth[step]);
          visited_.push_back(step);
        }
      }
    }
    if (t_.refused_legs == 0) {
      // Once in the week a town with no leg from here: the game refuses.
      int nowhere = 1;
      while (nowhere == plane_ || Leg(plane_, nowhere) > 0) ++nowhere;
      const int fuel = Gauge(1);
      EXPECT_EQ(Click(Ctl::LB_Location, nowhere), QStringList{Refused});
      EXPECT_EQ(Gauge(1), fuel);
      EXPECT_EQ(win_.W(Ctl::Image_plan)->pos(), kvwin::Place(win_.W(Ctl::LB_Location, plane_)).topLeft() + QPoint(0, 15));
      ++t_.refused_legs;
    }
  }

  // While the board offers an upgrade: the next switch or gauge of the plan that has room.
  void Spend_upgrades() {
    struct Choice {
      Ctl id;
      int k, most;
    };
    static const Choice plan[] = {{Ctl::Check1, 4, 1}, {Ctl::Label8, 2, 3}, {Ctl::Check1, 3, 1},
                                  {Ctl::Label8, 4, 6}, {Ctl::Check1, 7, 1}, {Ctl::Label8, 5, 5},
                                  {Ctl::Label8, 6, 1000}};
    for (int guard = 0; guard < 20 && Shown(Ctl::LB_upgrade); ++guard) {
      EXPECT_EQ(Text(Ctl::LB_upgrade), "Доступно улучшение");
      for (const Choice& c : plan) {
        if (c.id == Ctl::Check1) {
          auto* sw = win_.As<QCheckBox>(Ctl::Check1, c.k);
          if (sw->isChecked()) continue;
          Click_quietly(Ctl::Check1, c.k);
          EXPECT_TRUE(sw->isChecked()) << "switch " << c.k;
        } else {
          const int level = Gauge(c.k);
          if (level >= c.most) continue;
          Click_quietly(Ctl::Label8, c.k);
          EXPECT_EQ(Gauge(c.k), level + (c.k == 3 ? 2 : 1)) << "gauge " << c.k;
        }
        ++t_.upgrades_spent;
        break;
      }
    }
    EXPECT_FALSE(Shown(Ctl::LB_upgrade));
  }

  void End_day() {
    const int cash = Cash();
    const QString before = Log_box();
    QString during;  // the log box while the box is open
    const QStringList boxes = Click(Ctl::Command1, 0, [&] { during = Log_box(); });
    ASSERT_EQ(boxes.size(), 1) << boxes.join("\n---\n").toStdString();
    const QString& box = boxes[0];
    if (day_ < 6) {
      // The day's log: the whole log so far, the day's money and day-end bonuses in it.
      EXPECT_TRUE(box.startsWith(before));
      EXPECT_EQ(during, box) << "the board is copied onto the window before the box";
      EXPECT_EQ(Log_box(), box + "Начинаем новый день\n");
      const int bonus = 2 * Count(box.mid(before.size()), "Бонус 2$ за выполнение ");
      EXPECT_EQ(Cash(), cash + best_ + aboard_ + bonus);
      EXPECT_EQ(win_.W(Ctl::LB_week)->pos(), week_marker_ + QPoint(60 * day_, -5 * day_));
      for (int s = 1; s <= 4; ++s) EXPECT_FALSE(Shown(Ctl::LB_Cub_Pl, s)) << "seat " << s;
      const QString next = Caption();
      EXPECT_TRUE(next == Boarding || next == Discard_prompt(Gauge(4))) << next.toStdString();
      EXPECT_TRUE(win_.ended.empty());
      return;
    }
    // The week's end: no log box, the final score in the log, then its box.
    const int before_score = static_cast<int>(Log_box().indexOf("Подсчет очков:\n", before.size()));
    ASSERT_GE(before_score, 0) << Log_box().mid(before.size()).toStdString();
    const int money = cash + best_ + aboard_ + 2 * Count(Log_box().mid(before.size(), before_score - before.size()),
                                                         "Бонус 2$ за выполнение ");
    const int xmas = Gauge(6);
    int cubes = 0;
    for (int i = 1; i <= 6; ++i) cubes = std::max(cubes, Text(Ctl::LB_Cub_Total, i).toInt());
    if (win_.As<QCheckBox>(Ctl::Check1, 7)->isChecked()) cubes *= 2;
    int towns = 0;
    for (int loc = 1; loc <= 13; ++loc)
      towns += win_.W(Ctl::LB_Location, loc)->palette().color(QPalette::WindowText) == QColor(0xC0, 0xC0, 0xC0);
    std::sort(visited_.begin(), visited_.end());
    EXPECT_EQ(towns, std::unique(visited_.begin(), visited_.end()) - visited_.begin())
        << "the towns delivered to are greyed on the map";
    // This week's score, added up by hand: 76 dollars in cash, no Christmas
    // bonus, 4 for the grey counter (the largest of 3 3 0 0 0 4, switch 7 off)
    // and 7 for the five places delivered to: 76 + 0 + 4 + 7 = 87.
    EXPECT_EQ(money, 76);
    EXPECT_EQ(xmas, 0);
    EXPECT_EQ(cubes, 4);
    EXPECT_EQ(towns, 5);
    EXPECT_EQ(Log_box().mid(before_score),
              "Подсчет очков:\n--------------\nНаличность: 76$\nРождественский бонус: 0$\nБонус за кубики: 4$\n"
              "Бонус за посещенные города: 7$\n");
    EXPECT_EQ(during, Log_box()) << "the score stands in the log box while the box is open";
    EXPECT_EQ(box, "Неделя закончена. Вы заработали  87$");
    EXPECT_EQ(Caption(), Flying) << "the window is not refreshed for a new day";
  }

  kvwin::Window& win_;
  kv::Game_state& st_;
  Tally t_;
  int day_ = 0, aboard_ = 0, plane_ = 1, best_ = 0;
  QPoint week_marker_;
  std::vector<int> visited_;
};

TEST(WholeGameWindow, SixDaysPlayedByClicksToTheFinalScore) {
  kvwin::Window win(KV_BUILD_DIR, Seed);
  win.Start();
  ASSERT_TRUE(win.form.Set_up());
  Player player(win);
  EXPECT_EQ(player.Caption(), Boarding);

  const Tally t = player.Play_week();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(win.ended, std::vector<int>{0}) << "the program ends once, with status 0";
  EXPECT_TRUE(win.game().Over());

  // The week went through what a player meets: both kinds of destination,
  // more than one passenger, deliveries, upgrades and a discard down to three.
  EXPECT_GE(t.map_choices, 1);
  EXPECT_GE(t.card_destinations, 1);
  EXPECT_GE(t.most_aboard, 2);
  EXPECT_GE(t.deliveries, 3);
  EXPECT_GE(t.upgrades_spent, 1);
  EXPECT_EQ(t.refused_legs, 1);
  for (const QString& prompt : {Boarding, Tickets_prompt(1), Tickets_prompt(2), Flying, Discard_prompt(3)})
    EXPECT_TRUE(t.prompts.contains(prompt)) << prompt.toStdString();
  EXPECT_EQ(t.prompts.back(), Flying) << "the last caption shown is the last day's flight";

  // After the final score no click acts: no box, nothing on the screen changes.
  const QString screen = player.Screen();
  const std::string log = win.game().st.log_text;
  for (auto [id, e] : std::vector<std::pair<Ctl, int>>{{Ctl::Command1, 0}, {Ctl::Piers, 1}, {Ctl::LB_Location, 2},
                                                       {Ctl::Check1, 1}, {Ctl::Label8, 2}, {Ctl::CMD_fuel_ticket, 0},
                                                       {Ctl::CMD_down, 0}}) {
    player.Click_quietly(id, e);
  }
  for (int k = 1; k <= 15; ++k)
    if (player.Shown(Ctl::LB_Card, k)) {
      player.Click_quietly(Ctl::LB_Card, k);
      break;
    }
  for (int i = 1; i <= 10; ++i)
    if (player.Shown(Ctl::LB_Cub, i)) {
      player.Click_quietly(Ctl::LB_Cub, i);
      break;
    }
  EXPECT_EQ(player.Screen(), screen);
  EXPECT_EQ(win.game().st.log_text, log);
  EXPECT_EQ(win.ended, std::vector<int>{0});
}

}  // namespace
