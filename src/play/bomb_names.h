#pragma once
// The bomb title each character calls out in the cut-in.

// The bomb name of a character code (both shot types share it) in a text
// language (kTextLang; languages without texts read English); null for a
// code outside 11..36.
const char* bombName(int charaId, int textLang);
