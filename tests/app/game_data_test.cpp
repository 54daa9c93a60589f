/*
 * Checks that the game data is one shared object and that its setters count instead of storing
 * their argument.
 */
#include <gtest/gtest.h>

#include "app/game_data.h"

TEST(GameData, OneInstanceWithItsCountingSetters) {
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data, GameData::getInstance());

    // Both results equal 3 minus the argument: 3 - 2 = 1, then 3 - (-1) = 4, whatever the earlier
    // call left.
    data->setRetryCount(2);
    EXPECT_EQ(data->getRetryCount(), 1);
    data->setRetryCount(-1);
    EXPECT_EQ(data->getRetryCount(), 4);

    data->initSpellTotalCount(74);
    for (int i = 0; i < 3; ++i) data->setSpellTotalCount();
    EXPECT_EQ(data->getSpellTotalCount(), 77);
    data->initSpellGetCount(5);
    data->setSpellGetCount();
    EXPECT_EQ(data->getSpellGetCount(), 6);
}
