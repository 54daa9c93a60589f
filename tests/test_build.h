#pragma once
// What kind of build the tests run in.

namespace testbuild {

// True in the AddressSanitizer/UndefinedBehaviorSanitizer build, where a
// whole-stage playthrough would take minutes; the plain suite runs those.
constexpr bool kSanitized =
#ifdef VELMORA_SANITIZED
    true;
#else
    false;
#endif

}  // namespace testbuild
