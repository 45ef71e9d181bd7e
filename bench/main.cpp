/*
 * Runs the registered benchmarks under one offscreen application that lives until main returns.
 */
#include <benchmark/benchmark.h>

#include "support/offscreen_application.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto application = lumbo::test::MakeOffscreenApplication(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
