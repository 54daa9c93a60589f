#pragma once
// Lists of pattern frames for the boss fingerprint tables: a cadence, the
// union of several, and volleys held back by their delays.
#include <initializer_list>
#include <set>
#include <vector>

namespace frames {

// a, a + step, ... up to b inclusive.
inline std::vector<int> steps(int a, int b, int step) {
    std::vector<int> v;
    for (int f = a; f <= b; f += step) v.push_back(f);
    return v;
}
// The union of several frame lists, in order.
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

}  // namespace frames
