#pragma once
// Texts of the chart under the mouse pointer: the pointer's sky position in status pane 0 and the
// tool tip of a star (UTF-8).

// Pane 0: the right ascension in hours and the declination in degrees under the pointer.
constexpr const char* kPointerPaneFormat = "游標：%.3fh  %.3f°";
// A star's tool tip: its name as the report writes it, its constellation, its magnitude.
constexpr const char* kStarTipNameFormat = "%s %s";
constexpr const char* kStarTipConstellationFormat = "（%s）";
constexpr const char* kStarTipMagnitudeFormat = "星等 %.2f";
