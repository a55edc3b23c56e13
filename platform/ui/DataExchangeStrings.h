#pragma once
// The standard messages of the dialogs' data exchange (UTF-8).

// A field that must hold a whole number does not.
inline constexpr char kParseIntMessage[] = "請輸入一個整數。";
// A whole number outside its range; printf arguments: the lowest and the highest value allowed.
inline constexpr char kParseIntRangeMessage[] = "請輸入一個介於 %d 和 %d 之間的整數。";
