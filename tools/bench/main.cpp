#include <benchmark/benchmark.h>

#include "battle/factories/QuorinFactory.h"
#include "data/GameData.h"
#include "effects/RegisterAllEffects.h"

/// The tables and factories are loaded once, before any benchmark runs.
int main(int argc, char** argv) {
    const Quorin::GameData data;
    const Quorin::QuorinFactory factories(Quorin::RegisterAllEffects());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
