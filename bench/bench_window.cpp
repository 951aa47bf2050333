// The same clicks with the window mirroring them (offscreen). Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench_window --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/form1.h"
#include "bench_support.h"

namespace {

// Holds a window over a game prepared by Prepare_flight, with copies of its state and board taken
// after the first mirror, so each measured iteration starts from the same moment of play.
struct Prepared {
  kvbench::Null_host host;
  kvapp::Form1* form;
  kv::Game_state st;
  kv::Board bd;
  Prepared() {
    host.folder = KV_BUILD_DIR;
    // Built on the Null_host, so messages raised by the measured clicks open no box.
    form = new kvapp::Form1(host);
    kvbench::Prepare_flight(form->Game());
    // Mirrored once before the copies are taken, so each later Mirror starts from widgets that
    // already show the prepared board.
    form->Mirror();
    st = form->Game().st;
    bd = form->Game().bd;
  }
  // The form has no parent, so it is deleted here by hand.
  ~Prepared() { delete form; }
  void Restore() {
    form->Game().st = st;
    form->Game().bd = bd;
  }
};

// The baseline to subtract from the mirrored clicks.
void BM_Restore_and_mirror(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.Restore();
    p.form->Mirror();
  }
}
BENCHMARK(BM_Restore_and_mirror);

void BM_Landing_four_deliveries_mirrored(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.Restore();
    p.form->Game().Click(kv::Ctl::LB_Location, 2);
    p.form->Mirror();
  }
}
BENCHMARK(BM_Landing_four_deliveries_mirrored);

void BM_Day_end_mirrored(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.Restore();
    p.form->Game().Click(kv::Ctl::Command1, 0);
    p.form->Mirror();
  }
}
BENCHMARK(BM_Day_end_mirrored);

// Shows the state as it stands, with no restore: Show_all changes no game state between
// iterations.
void BM_Show_all_mirrored(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.form->Game().Show_all();
    p.form->Mirror();
  }
}
BENCHMARK(BM_Show_all_mirrored);

}  // namespace

int main(int argc, char** argv) {
  // Keeps a platform the caller set and falls back to offscreen otherwise. The variable must be
  // set before QApplication is constructed.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
