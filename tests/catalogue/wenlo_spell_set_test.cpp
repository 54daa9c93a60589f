/*
 * Checks wenloSpellSet against a table of thirteen character pairs: three phases each give a body
 * from 1 to 5, and the other inputs tried give kWenloSpellNone.
 */
#include <gtest/gtest.h>

#include "catalogue/wenlo_spell_set.h"

namespace {

// The bodies met by each character (ids 11 + 2k and 12 + 2k), phases 12, 14, 15.
constexpr int kMet[13][3] = {
    {1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5}, {1, 4, 5}, {2, 3, 4},
    {2, 3, 5}, {2, 4, 5}, {3, 4, 5}, {1, 2, 3}, {1, 2, 4}, {1, 2, 5},
};

}  // namespace

TEST(WenloSpellSet, EachCharacterMeetsItsThreeBodiesInOrder)
{
    for (int k = 0; k < 13; ++k) {
        // Two neighbouring ids share a row: k = 9 stands for 29 and 30, which meet 3, 4, 5. The
        // last, k = 12, ends at 36.
        for (int chara : {11 + 2 * k, 12 + 2 * k}) {
            EXPECT_EQ(wenloSpellSet(12, chara), kMet[k][0]) << chara;
            EXPECT_EQ(wenloSpellSet(14, chara), kMet[k][1]) << chara;
            EXPECT_EQ(wenloSpellSet(15, chara), kMet[k][2]) << chara;
        }
    }
}

TEST(WenloSpellSet, OtherPhasesAndCharactersMeetNoBody)
{
    for (int chara : {0, 10, 37, 40, -1}) {
        for (int phase : {12, 14, 15}) EXPECT_EQ(wenloSpellSet(phase, chara), kWenloSpellNone);
    }
    for (int phase : {0, 11, 13, 16, 17}) EXPECT_EQ(wenloSpellSet(phase, 11), kWenloSpellNone);
}
