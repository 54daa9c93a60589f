#pragma once
// Lists of pattern frames for the clock tables of the boss tests.
#include <algorithm>
#include <vector>

namespace frame_lists {

// a, a + step, ... up to b.
inline std::vector<int> steps(int a, int b, int step) {
    std::vector<int> v;
    for (int f = a; f <= b; f += step) v.push_back(f);
    return v;
}
// Both lists in one, sorted, each frame once.
inline std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

}  // namespace frame_lists
