#pragma once
// Where a line may break besides spaces: Chinese and Japanese run without spaces, so a line may break
// between any two characters when either is CJK, except before closing or after opening punctuation
// ("。" never starts a line, "「" never ends one).
namespace eng::text {

bool IsCjk(char32_t codepoint);
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace eng::text
