#pragma once

namespace velmora {

// kCharaGroupOdd: characters with an odd number (ids 11, 12, 15, 16, ... 35, 36);
// kCharaGroupEven: the even numbers (ids 13, 14, 17, 18, ... 33, 34).
constexpr bool isCharaGroupOdd(int charaId)
{
    return charaId >= 11 && charaId <= 36 && ((charaId - 11) / 2) % 2 == 0;
}

constexpr bool isCharaGroupEven(int charaId)
{
    return charaId >= 11 && charaId <= 36 && ((charaId - 11) / 2) % 2 == 1;
}

}  // namespace velmora
