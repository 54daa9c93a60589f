#pragma once
// The manual's six pages: 21 text slots each, in five languages.
#include "catalogue/text_lang.h"

inline constexpr int kManualPageCount = 6;
inline constexpr int kManualSlotCount = 21;
// Slot k (1..21) is the label tagged kManualFirstSlotTag - 1 + k.
inline constexpr int kManualFirstSlotTag = 10;

enum class ManualSlotKind { Heading, Body };

// Where slot 1..21 stands and how large it is drawn; a slot outside 1..21
// is refused (std::out_of_range), never read past the table.
struct ManualSlot {
    ManualSlotKind kind;
    float fontSize;
    float x;  // fraction of the window width
    float y;  // fraction of the window height
};
const ManualSlot& manualSlot(int slot);

struct ManualPage {
    LangText slots[kManualSlotCount];  // "" where a language leaves a slot free
    // The Russian lines of these slots (first..last, 0: none) are drawn at
    // kManualRussianSmallSize, so that they fit.
    int russianSmallFirst, russianSmallLast;
};
inline constexpr float kManualRussianSmallSize = 11;

// Page 1..6; out of range is refused as for the slots.
const ManualPage& manualPage(int page);
