// What the window tests share: a window on the build folder's data files with
// a fixed seed, and the answering of modal boxes while a click runs.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/widgets.h"
#include "app/window_host.h"

namespace kvwin {

// The place and size of a control in the window: a label's frame (its widget
// may reach past the frame to show a slanted caption), any other widget's own.
inline QRect Place(QWidget* w) {
  if (auto* l = qobject_cast<kvapp::Click_label*>(w)) return l->Frame();
  return w->geometry();
}

// A window on the data files and pictures of the build folder, with a fixed
// seed; the end of the program is recorded instead of ending the test.
struct Window {
  explicit Window(const std::string& folder = KV_BUILD_DIR, int seed = 1234)
      : host(folder, seed, [this](int status) { ended.push_back(status); }), form(host) {
    host.Attach(&form);
  }
  // Shows the window and waits for its first activation, which runs the set-up.
  void Start() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  kv::Game& game() { return form.Game(); }
  QWidget* W(kv::Ctl id, int element = 0) { return form.Widget_of(id, element); }
  template <class T>
  T* As(kv::Ctl id, int element = 0) {
    return qobject_cast<T*>(W(id, element));
  }
  // A left click at a point of the client area, hit where the player would hit it.
  void Click_at(QPoint p) { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, p); }
  void Click_on(kv::Ctl id, int element = 0) {
    QWidget* w = W(id, element);
    Click_at(w->geometry().center());
  }
  // A point of the window inside `w` where the mouse hits `w` itself (a marker
  // or the aeroplane token may lie over part of a caption); none when `w` is
  // covered all over.
  std::optional<QPoint> Uncovered(QWidget* w) {
    auto hits = [&](QPoint local) {
      QWidget* c = form.childAt(w->mapTo(&form, local));
      return c == w || (c != nullptr && w->isAncestorOf(c));
    };
    const QRect inner = Place(w).translated(-w->pos());
    if (hits(inner.center())) return w->mapTo(&form, inner.center());
    for (int y = inner.top() + 1; y < inner.bottom(); y += 2)
      for (int x = inner.left() + 1; x < inner.right(); x += 2)
        if (hits({x, y})) return w->mapTo(&form, QPoint(x, y));
    return std::nullopt;
  }

  std::vector<int> ended;
  kvapp::Window_host host;
  kvapp::Form1 form;
};

// The number of pixels in which two pictures of the same size differ by more
// than a rounding step; all of them when the sizes differ.
inline int Differing_pixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      n += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
           std::abs(qBlue(p) - qBlue(q)) > 2;
    }
  return n;
}

struct Box_seen {
  QString text;
  int buttons = 0;
  bool modal = false;
  QSize size;
  bool error = false;
  // Where a message box's text lies in the box, as its font draws it; where
  // the text and the icon together lie; and the box's width.
  QRect text_rect;
  QRect content_rect;
  int width = 0;
  bool scrolls = false;      // the text lies in the scrolling box of long texts
  bool stayed_open = false;  // the answer did not close the box (it was closed after it)
};

// Runs `act`, answering every modal box it opens with its one button, or with
// `answer` where one is given; `peek` looks at the window while a box is open.
inline std::vector<Box_seen> Answering_boxes(const std::function<void()>& act,
                                             const std::function<void()>& peek = {},
                                             const std::function<void(QWidget* box)>& answer = {}) {
  std::vector<Box_seen> seen;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    Box_seen b;
    b.modal = box->isModal();
    b.size = box->frameGeometry().size();
    if (auto* m = qobject_cast<kvapp::Message_box*>(box)) {
      b.text = m->Text();
      b.error = m->Error();
      QLabel* l = m->Text_label();
      const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
      b.text_rect =
          l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text()).translated(l->mapTo(m, QPoint(0, 0)));
      b.content_rect = b.text_rect;
      if (QLabel* icon = m->Icon_label(); icon != nullptr && icon->isVisible())
        b.content_rect |= icon->geometry();
    } else if (auto* view = box->findChild<QPlainTextEdit*>()) {
      b.text = view->toPlainText();
      b.scrolls = true;
    }
    b.width = box->width();
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
      if (button->isVisible()) buttons.push_back(button);
    b.buttons = static_cast<int>(buttons.size());
    if (peek) peek();
    if (answer) answer(box);
    else if (!buttons.isEmpty()) QTest::mouseClick(buttons.front(), Qt::LeftButton);
    b.stayed_open = box->isVisible();
    if (b.stayed_open) box->close();
    seen.push_back(b);
  });
  timer.start();
  act();
  timer.stop();
  return seen;
}

}  // namespace kvwin
