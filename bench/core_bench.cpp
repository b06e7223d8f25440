// The crossing logic's costs: one turn, a Clear, the solver's whole search
// and the walk over every reachable state.
#include "commands.h"
#include "exploration.h"
#include "solver.h"

#include <benchmark/benchmark.h>

using namespace brodolan;

namespace {

/* the opening position with the father and the mother ticked, after a first crossing
   and its return, so that the log is short and is not emptied by the turn */
CrossingState ReadyToCross()
{
    CrossingState state;
    HandleStart(state);
    for (int slot : {2, 6}) SetTick(state, slot, true);
    HandleCommand(state, MoveCommand);
    SetTick(state, 10, true);
    HandleCommand(state, MoveCommand);
    SetTick(state, 2, true);
    SetTick(state, 3, true);
    return state;
}

void CopyRecord(benchmark::State& bench)
{
    const CrossingState ready = ReadyToCross();
    for (auto _ : bench) {
        CrossingState state = ready;
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(CopyRecord);

/* includes copying the record, which CopyRecord measures alone */
void Turn(benchmark::State& bench)
{
    const CrossingState ready = ReadyToCross();
    for (auto _ : bench) {
        CrossingState state = ready;
        HandleCommand(state, MoveCommand);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(Turn);

void Clear(benchmark::State& bench)
{
    const CrossingState ready = ReadyToCross();
    for (auto _ : bench) {
        CrossingState state = ready;
        HandleCommand(state, ClearCommand);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(Clear);

void Solve(benchmark::State& bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(SolveCrossing());
}
BENCHMARK(Solve)->Unit(benchmark::kMicrosecond);

void ExploreEveryState(benchmark::State& bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(test::ExploreEveryState());
}
BENCHMARK(ExploreEveryState)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
