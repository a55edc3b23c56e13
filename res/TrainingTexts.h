#pragma once
// Texts of the trainer's options and of replayed runs (UTF-8).

// The options dialog's line under the rates: the zenithal hourly rate that an hour's count at the
// shower's rate gives, at the chart's limiting magnitude and the radiant's altitude. printf
// arguments: the ZHR, its statistical error, the limiting magnitude.
inline constexpr char kZhrLineFormat[] = "相當於 ZHR %.0f ± %.0f（極限星等 %.1f）";
// The same when a number it needs is not valid yet.
inline constexpr char kZhrLineUnknown[] = "相當於 ZHR －";
// Beside the seed field: the seed of the last realistic run (printf argument), to type in for
// the same meteors again; nothing before the first.
inline constexpr char kLastSeedFormat[] = "上次：%llu";
// Replay before any run was made.
inline constexpr char kNothingToReplay[] = "還沒有可以重播的觀測";
