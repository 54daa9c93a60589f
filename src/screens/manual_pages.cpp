#include "screens/manual_pages.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

using K = ManualSlotKind;

// Headings (page heading, then the four section headings) at 14 points and
// the heading indent; body lines at 12 points, indented further.
//   kind        size  x      y       slot
const std::array<ManualSlot, kManualSlotCount> kSlots = {{
    {K::Heading, 14, 0.05f, 0.83f},  //  1 page heading
    {K::Heading, 14, 0.05f, 0.78f},  //  2
    {K::Body, 12, 0.10f, 0.75f},     //  3
    {K::Body, 12, 0.10f, 0.72f},     //  4
    {K::Body, 12, 0.10f, 0.69f},     //  5
    {K::Body, 12, 0.10f, 0.66f},     //  6
    {K::Heading, 14, 0.05f, 0.62f},  //  7
    {K::Body, 12, 0.10f, 0.59f},     //  8
    {K::Body, 12, 0.10f, 0.56f},     //  9
    {K::Body, 12, 0.10f, 0.53f},     // 10
    {K::Body, 12, 0.10f, 0.50f},     // 11
    {K::Heading, 14, 0.05f, 0.46f},  // 12
    {K::Body, 12, 0.10f, 0.43f},     // 13
    {K::Body, 12, 0.10f, 0.40f},     // 14
    {K::Body, 12, 0.10f, 0.37f},     // 15
    {K::Body, 12, 0.10f, 0.34f},     // 16
    {K::Heading, 14, 0.05f, 0.30f},  // 17
    {K::Body, 12, 0.10f, 0.27f},     // 18
    {K::Body, 12, 0.10f, 0.24f},     // 19
    {K::Body, 12, 0.10f, 0.21f},     // 20
    {K::Body, 12, 0.10f, 0.18f},     // 21
}};

// Every page's slots, one row per slot in the order Japanese, English,
// Chinese, Russian, Spanish; then the slots whose Russian lines are drawn smaller.
const std::array<ManualPage, kManualPageCount> kPages = {{
#include "screens/manual_pages_text.inc"
}};

}  // namespace

const ManualSlot& manualSlot(int slot)
{
    if (slot < 1 || slot > kManualSlotCount) throw std::out_of_range("manual slot " + std::to_string(slot));
    return kSlots[static_cast<size_t>(slot - 1)];
}

const ManualPage& manualPage(int page)
{
    if (page < 1 || page > kManualPageCount) throw std::out_of_range("manual page " + std::to_string(page));
    return kPages[static_cast<size_t>(page - 1)];
}
