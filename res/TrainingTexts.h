// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the trainer's options, replays and exams (UTF-8), translated in the context
// "Training" where they are shown.

#include <QtGlobal>

// The options dialog's line under the rates: the zenithal hourly rate that an hour's count at the
// shower's rate gives, at the chart's limiting magnitude and the radiant's altitude. printf
// arguments: the ZHR, its statistical error, the limiting magnitude.
inline constexpr char kZhrLineFormat[] =
    QT_TRANSLATE_NOOP("Training", "相當於 ZHR %.0f ± %.0f（極限星等 %.1f）");
// The same when a number it needs is not valid yet.
inline constexpr char kZhrLineUnknown[] = QT_TRANSLATE_NOOP("Training", "相當於 ZHR －");
// Where to look, as the visual method advises: the field's centre some 40 to 50 degrees from the
// radiant (and high in the sky), not on the radiant itself. printf argument: the view centre's
// distance from the radiant in degrees.
inline constexpr char kLookHintFormat[] =
    QT_TRANSLATE_NOOP("Training", "視野中心距輻射點 %.0f°（宜 40~50°，且要高）");
// Beside the seed field: the seed of the last realistic run (printf argument), to type in for
// the same meteors again; nothing before the first.
inline constexpr char kLastSeedFormat[] = QT_TRANSLATE_NOOP("Training", "上次：%llu");
// Replay before any run was made.
inline constexpr char kNothingToReplay[] = QT_TRANSLATE_NOOP("Training", "還沒有可以重播的觀測");

// Exam files. printf arguments: the file's name first, then what the message names.
inline constexpr char kExamFileFilter[] =
    QT_TRANSLATE_NOOP("Training", "vesk 考題 (*.vesk-exam);;所有檔案 (*)");
inline constexpr char kExamFileSuffix[] = ".vesk-exam";
inline constexpr char kExamFileOpenCaption[] = QT_TRANSLATE_NOOP("Training", "開啟考題");
inline constexpr char kExamFileSaveCaption[] = QT_TRANSLATE_NOOP("Training", "匯出考題");
inline constexpr char kExamFileUnreadable[] = QT_TRANSLATE_NOOP("Training", "無法讀取考題檔 %s。");
inline constexpr char kExamFileNotRegular[] = QT_TRANSLATE_NOOP("Training", "%s 不是一般的檔案。");
inline constexpr char kExamFileTooLarge[] =
    QT_TRANSLATE_NOOP("Training", "考題檔 %s 太大，不是 vesk 的考題。");
inline constexpr char kExamFileBadJson[] =
    QT_TRANSLATE_NOOP("Training", "考題檔 %s 不是有效的 JSON：%s。");
inline constexpr char kExamFileWrongKind[] =
    QT_TRANSLATE_NOOP("Training", "%s 不是 vesk 的考題檔。");
inline constexpr char kExamFileNewer[] =
    QT_TRANSLATE_NOOP("Training", "考題檔 %s 是較新版本（%d）的格式，本程式讀不了。");
inline constexpr char kExamFileBadField[] =
    QT_TRANSLATE_NOOP("Training", "考題檔 %s 的「%s」缺少、不是數字或超出範圍。");
inline constexpr char kExamFileWriteFailed[] =
    QT_TRANSLATE_NOOP("Training", "無法寫入考題檔 %s：%s。");

// Exams. After the run: where to mark the radiant.
inline constexpr char kExamMarkRadiant[] =
    QT_TRANSLATE_NOOP("Training", "考試結束：請在星圖上點出你估計的輻射點。");
