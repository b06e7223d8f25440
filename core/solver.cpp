// SPDX-License-Identifier: MIT
#include "solver.h"

#include "commands.h"
#include "safety_rules.h"

#include <array>

namespace brodolan {
namespace {

// 2 << 8 is 512: each of the 256 sets of people across, once per boat side.
constexpr int PositionCount = 2 << PersonCount;

int IndexOf(Position position)
{
    // Bits 0..7 hold who is across and bit 8 the boat's side: StartPosition gives 0, GoalPosition
    // gives 255 | 256 = 511.
    return position.across | position.boatSide << PersonCount;
}

Position PositionAt(int index)
{
    // The inverse of IndexOf: the low eight bits, then the bit above them as the side.
    return {static_cast<std::uint8_t>(index & 0xFF), index >> PersonCount};
}

bool IsAcross(Position position, int person)
{
    return position.across >> person & 1;
}

/* every load of one or two people from the boat's bank */
std::vector<Load> LoadsFrom(Position position)
{
    std::vector<int> ashore;
    for (int p = 0; p < PersonCount; ++p) {
        // A person is on the boat's bank when their across bit equals whether the boat lies right:
        // boat left and bit 0 gives false == false.
        if (IsAcross(position, p) == (position.boatSide == RightBank))
            ashore.push_back(p);
    }
    std::vector<Load> loads;
    // Singles and ascending pairs: with eight people ashore, 8 + 28 = 36 loads. Loads of children
    // only are kept; the game refuses them.
    for (std::size_t i = 0; i < ashore.size(); ++i) {
        loads.push_back({{ashore[i]}});
        for (std::size_t j = i + 1; j < ashore.size(); ++j)
            loads.push_back({{ashore[i], ashore[j]}});
    }
    return loads;
}

// One way into a position at its shortest depth: the predecessor's index and the load that was
// rowed.
struct Arrival {
    int from;
    Load load;
};

void CollectPaths(const std::vector<std::vector<Arrival>>& arrivals, int at, std::vector<Load>& path,
                  std::vector<std::vector<Load>>& out, bool all)
{
    // Paths are built from the goal backwards, so reaching the start reverses the path into
    // playing order.
    if (at == IndexOf(StartPosition)) {
        out.emplace_back(path.rbegin(), path.rend());
        return;
    }
    for (const Arrival& arrival : arrivals[at]) {
        path.push_back(arrival.load);
        CollectPaths(arrivals, arrival.from, path, out, all);
        path.pop_back();
        // Each arrival comes from the layer before, so every chain leads back to the start and the
        // first descent already finishes one path.
        if (!all && !out.empty())
            return;
    }
}

} // namespace

CrossingState StateAt(Position position)
{
    // Built once and copied on each call. StepCount 1 keeps MoveBoat from emptying the log as on a
    // first crossing.
    static const CrossingState opening = [] {
        CrossingState state;
        HandleStart(state);
        state.LogText.clear();
        state.StepCount = 1;
        return state;
    }();
    CrossingState state = opening;
    for (int p = 0; p < PersonCount; ++p) {
        const bool across = IsAcross(position, p);
        // Only the labels change; ticks stay as the opening left them, all cleared with TickCount
        // 0.
        state.Slots[SlotOf(p, LeftBank)].label = across ? std::string_view{} : PersonNames[p];
        state.Slots[SlotOf(p, RightBank)].label = across ? PersonNames[p] : std::string_view{};
    }
    state.BoatSide = position.boatSide;
    state.BankInputEnabled = {position.boatSide == LeftBank, position.boatSide == RightBank};
    return state;
}

Position PositionOf(const CrossingState& state)
{
    Position position{0, state.BoatSide};
    for (int p = 0; p < PersonCount; ++p) {
        if (!state.Slots[SlotOf(p, RightBank)].label.empty())
            position.across |= static_cast<std::uint8_t>(1 << p);
    }
    return position;
}

Judgement JudgeCrossing(Position from, const Load& load)
{
    CrossingState state = StateAt(from);
    const int steps = state.StepCount;
    for (int person : load.people)
        SetTick(state, SlotOf(person, from.boatSide), true);
    HandleCommand(state, MoveCommand);
    // MoveBoat always raises StepCount, so an unchanged count means HandleCommand refused the
    // load.
    if (state.StepCount == steps)
        return {Outcome::Refused, from};
    const Position next = PositionOf(state);
    // A win also turns Move off, so it is tested before MoveEnabled is read as a broken rule.
    if (IsEveryoneAcross(state))
        return {Outcome::Won, next};
    return {state.MoveEnabled ? Outcome::Safe : Outcome::BreaksRule, next};
}

SolverResult SolveCrossing(bool allSolutions)
{
    // -1 marks a position not yet reached; ways counts shortest paths into each position.
    std::array<int, PositionCount> distance;
    distance.fill(-1);
    std::array<std::uint64_t, PositionCount> ways{};
    std::vector<std::vector<Arrival>> arrivals(PositionCount);

    SolverResult result;
    std::vector<int> layer{IndexOf(StartPosition)};
    distance[layer.front()] = 0;
    ways[layer.front()] = 1;
    result.safePositionCount = 1;
    for (int depth = 1; !layer.empty(); ++depth) {
        std::vector<int> next;
        for (int at : layer) {
            const Position from = PositionAt(at);
            // The goal is not expanded, as the game disables Move there.
            if (from == GoalPosition)
                continue; // the game is over: Move is disabled
            for (const Load& load : LoadsFrom(from)) {
                const Judgement judgement = JudgeCrossing(from, load);
                // Positions after a broken rule are not entered: the game allows no further move
                // from them.
                if (judgement.outcome == Outcome::Refused || judgement.outcome == Outcome::BreaksRule)
                    continue;
                const int to = IndexOf(judgement.next);
                // Only the first layer to reach a position sets its distance and queues it.
                if (distance[to] == -1) {
                    distance[to] = depth;
                    ++result.safePositionCount;
                    next.push_back(to);
                }
                // Every arrival at the same depth, from any predecessor in this layer, adds its
                // ways and is kept; arrivals from later layers are dropped.
                if (distance[to] == depth) {
                    ways[to] += ways[at];
                    arrivals[to].push_back({at, load});
                }
            }
        }
        layer = std::move(next);
    }

    const int goal = IndexOf(GoalPosition);
    // An unreached goal leaves minimumCrossings at -1 and no solutions.
    if (distance[goal] == -1)
        return result;
    result.minimumCrossings = distance[goal];
    result.shortestSolutionCount = ways[goal];
    std::vector<Load> path;
    CollectPaths(arrivals, goal, path, result.solutions, allSolutions);
    return result;
}

void PlaySolution(CrossingState& state, const std::vector<Load>& solution)
{
    for (const Load& load : solution) {
        // BoatSide changes after each Move, so each load is ticked on the bank the boat lies at by
        // then.
        for (int person : load.people)
            SetTick(state, SlotOf(person, state.BoatSide), true);
        HandleCommand(state, MoveCommand);
    }
}

} // namespace brodolan
