#pragma once

// The lower text block of the spell-practice screen: a heading and, under
// it, the comment of the chosen card (or the placeholder until the chosen
// character has captured it at the chosen difficulty). Neither label wraps:
// a line ends only at a "\n".

#include "catalogue/text_lang.h"

inline constexpr float kCommentScreenWidth = 320.0f;  // the design screen
inline constexpr const char* kCommentFont = "Arial-BoldMT";
inline constexpr float kCommentHeadingFontSize = 14.0f;
inline constexpr float kCommentFontSize = 12.0f;
inline constexpr int kCommentOutline = 1;
inline constexpr float kCommentAnchorX = 0.0f;
inline constexpr float kCommentAnchorY = 0.5f;
inline constexpr float kCommentHeadingX = 0.1f;  // fractions of the window
inline constexpr float kCommentHeadingY = 0.25f;
inline constexpr float kCommentX = 0.12f;
inline constexpr float kCommentY = 0.19f;
inline constexpr int kCommentZOrder = 2;
inline constexpr int kCommentHeadingTag = 14;
inline constexpr int kCommentTag = 15;

inline constexpr LangText kCommentHeading = {"補足:", "Supplement:", "补充:", "Дополнительно:", "Suplemento:"};
inline constexpr const char* kCommentPlaceholder = "????????????????????????\n????????????????????????";
