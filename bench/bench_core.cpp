// The heaviest clicks through the core alone. Run by hand:
//   build/bench_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

struct Prepared {
  kvbench::Null_host host;
  kv::Game game{host};
  kv::Game_state st;
  kv::Board bd;
  Prepared() {
    host.folder = KV_BUILD_DIR;
    kvbench::Prepare_flight(game);
    st = game.st;
    bd = game.bd;
  }
  void Restore() {
    game.st = st;
    game.bd = bd;
  }
};

// What restoring the prepared moment costs by itself: subtract it from the rest.
void BM_Restore(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.Restore();
    benchmark::DoNotOptimize(p.game.st.cash);
  }
}
BENCHMARK(BM_Restore);

void BM_Landing_four_deliveries(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.Restore();
    p.game.Click(kv::Ctl::LB_Location, 2);
    benchmark::DoNotOptimize(p.game.st.cash);
  }
}
BENCHMARK(BM_Landing_four_deliveries);

void BM_Day_end(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.Restore();
    p.game.Click(kv::Ctl::Command1, 0);
    benchmark::DoNotOptimize(p.game.st.day);
  }
}
BENCHMARK(BM_Day_end);

void BM_Show_all(benchmark::State& state) {
  Prepared p;
  for (auto _ : state) {
    p.game.Show_all();
    benchmark::DoNotOptimize(p.game.bd.LB_Cash.caption);
  }
}
BENCHMARK(BM_Show_all);

}  // namespace

BENCHMARK_MAIN();
