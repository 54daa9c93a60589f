#pragma once
// Lists of pattern frames for the clock tables of the boss tests.
#include <algorithm>
#include <initializer_list>
#include <set>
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
// Any number of lists in one, sorted, each frame once.
inline std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return {s.begin(), s.end()};
}
// Volleys whose records are held back by each of the delays: the frames the
// shots really appear on.
inline std::vector<int> delayed(const std::vector<int>& volleys, std::initializer_list<int> delays) {
    std::set<int> s;
    for (int v : volleys)
        for (int d : delays) s.insert(v + d);
    return {s.begin(), s.end()};
}

}  // namespace frame_lists
