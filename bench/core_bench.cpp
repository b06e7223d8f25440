// SPDX-License-Identifier: MIT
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

/* a press of `command` on a copy of the ready record; -1 presses nothing,
   which measures the copy alone */
void Press(benchmark::State& bench, int command)
{
    const CrossingState ready = ReadyToCross();
    for (auto _ : bench) {
        CrossingState state = ready;
        HandleCommand(state, command);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK_CAPTURE(Press, CopyRecord, -1);
BENCHMARK_CAPTURE(Press, Turn, MoveCommand);
BENCHMARK_CAPTURE(Press, Clear, ClearCommand);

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
