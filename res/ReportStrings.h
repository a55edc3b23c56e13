#pragma once
// The texts of the observation report's list (UTF-8).

struct CReportColumn {
    const char* heading;
    int width; // pixels
};

// The list's columns in order: time, start point, end point, magnitude class, remark.
inline constexpr CReportColumn kReportColumns[] = {
    {"時間", 100}, {"從", 100}, {"到", 100}, {"星等", 40}, {"備注", 100},
};

// The remark of a meteor that left a train.
inline constexpr char kReportTrainText[] = "有尾跡";
