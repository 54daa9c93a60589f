#pragma once
// The store keys of the play records. A key is a fixed prefix followed by the
// two-digit codes of the selection it belongs to, with no separator; ranking
// keys end with the place, "11" for the first.
#include <string>
#include <string_view>

#include "app/record_key.h"

// Which selection codes follow a record's prefix, in this order.
enum class RecordCodes {
    kNone,   // one record for the whole game
    kLSC,    // level, stage, character
    kLSCB,   // ... and boss
    kLSCBP,  // ... and phase
    kLC,     // level, character (the boss rush)
    kL,      // level only (the boss-rush rankings, before the place)
};

struct RecordSelection {
    int level = 11, stage = 11, chara = 11, boss = 11, phase = 11;
};

std::string makeRecordKey(std::string_view prefix, RecordCodes codes, const RecordSelection& sel);
