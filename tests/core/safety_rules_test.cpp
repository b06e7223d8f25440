// SPDX-License-Identifier: MIT
#include "board.h"

#include "safety_rules.h"

#include <gtest/gtest.h>

namespace brodolan::test {
namespace {

struct Judged {
    const char* board;
    std::string log; /* what the rules append; empty when the position is safe */
};

// Each rule on each bank, alone and together; every broken rule adds its own line.
TEST(SafetyRules, judgePositionsOnBothBanks)
{
    const std::string prisoner = "Затворник без надзор!\r\n";
    const std::string father = "Баща с дъщери!\r\n";
    const std::string mother = "Майка със синове!\r\n";
    const Judged cases[] = {
        {"PXFMdDsS <| ........", ""},
        {"........ |> PXFMdDsS", ""},
        {".XFMdDsS |> P.......", prisoner},          // policeman rowed away alone
        {"P.FMdDsS |> .X......", prisoner},          // prisoner across alone: still without supervision
        {"PXF.dD.S |> ...M..s.", father},            // mother crossed with a son
        {"P...dD.. |> .XFM..sS", prisoner},
        {"PX..dD.. |> ..FM..sS", ""},
        {"PX.M.... |> ..F.dDsS", father},            // on the right bank
        {"PX..dDsS |> ..FM....", ""},                // father and mother crossed together
        {"PXF.dD.. <| ...M..sS", father + mother},   // both rules, one on each bank
        {".XF.dD.. |> P..M..sS", prisoner + father + mother},
        {".X.MdDsS |> P.F.....", prisoner + mother}, // father and policeman first
        {"..F.dD.. |> PX.M..sS", father + mother},
        {"..F.d.s. |> PX.M.D.S", ""},                // each parent with only one child
        {"..FMdDsS |> PX......", ""},                // both parents with all four
        {"PX..d.s. |> ..FM.D.S", ""},
    };
    for (const Judged& c : cases) {
        CrossingState state = MakeState(c.board);
        EXPECT_EQ(CheckSafetyRules(state), c.log.empty()) << c.board;
        EXPECT_EQ(state.LogText, c.log) << c.board;
    }
}

// Used to replace the whole log: the crossings and the earlier message were lost.
TEST(SafetyRules, messagesFollowTheCrossingLines)
{
    CrossingState state = MakeState(".X.MdDsS |> P.F.....");
    state.LogText = "1 Баща Полицай \r\n";
    CheckSafetyRules(state);
    EXPECT_EQ(state.LogText, Lines({"1 Баща Полицай ", "Затворник без надзор!", "Майка със синове!"}));
}

TEST(Goal, onlyEveryoneOnTheRightBankWins)
{
    EXPECT_TRUE(IsEveryoneAcross(MakeState("........ |> PXFMdDsS")));
    EXPECT_TRUE(IsEveryoneAcross(MakeState("........ <| PXFMdDsS")));
    EXPECT_FALSE(IsEveryoneAcross(MakeState("PXFMdDsS <| ........")));
    EXPECT_FALSE(IsEveryoneAcross(MakeState(".......S |> PXFMdDs.")));
    EXPECT_FALSE(IsEveryoneAcross(MakeState("P....... |> .XFMdDsS")));

    CrossingState foreign = MakeState("........ |> PXFMdDsS");
    foreign.Slots[15].label = PersonNames[6];
    EXPECT_FALSE(IsEveryoneAcross(foreign)) << "each name must stand in its own slot";
}

} // namespace
} // namespace brodolan::test
