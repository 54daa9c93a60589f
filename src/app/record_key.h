#pragma once
// Record keys: a fixed prefix followed by the decimal selection codes, with no
// separator, in the order difficulty, stage, character, boss, phase (as many as
// the record needs), and a ranking place last ("HighScore" + 13 + 12 + 15 ->
// "HighScore131215").
#include <initializer_list>
#include <string>
#include <string_view>

inline std::string makeRecordKey(std::string_view prefix, std::initializer_list<int> codes) {
    std::string key(prefix);
    for (int code : codes) key += std::to_string(code);
    return key;
}
