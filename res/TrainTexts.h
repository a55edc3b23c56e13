#pragma once
// Texts of the trainer: the live log, the score window, the history window and the
// exported files (UTF-8).

// The score window.
inline constexpr char kScoreCaption[] = "評分";
inline constexpr char kSummaryTab[] = "摘要";
inline constexpr char kClassTab[] = "各星等";
inline constexpr char kPairsTab[] = "配對";
inline constexpr char kPictureTab[] = "路徑圖";
inline constexpr char kExportPairsButton[] = "匯出配對表 (CSV)…";
inline constexpr char kExportReportButton[] = "匯出報表 (CSV)…";
inline constexpr char kExportPictureButton[] = "存路徑圖 (PNG)…";
inline constexpr char kCloseButton[] = "關閉";
inline constexpr char kToleranceLabel[] = "記下最多可比流星晚";
inline constexpr char kCsvFilter[] = "CSV 檔 (*.csv)";
inline constexpr char kPngFilter[] = "PNG 圖檔 (*.png)";
inline constexpr char kExportFailed[] = "無法寫入 %1：%2";

// Summary lines: a label and its value.
inline constexpr char kShownLabel[] = "出現流星";
inline constexpr char kSeenLabel[] = "看到";
inline constexpr char kMissedLabel[] = "漏看";
inline constexpr char kFalseLabel[] = "誤報";
inline constexpr char kDelayLabel[] = "按鍵延遲 中位數 / 標準差";
inline constexpr char kStartErrorLabel[] = "起點誤差 中位數";
inline constexpr char kEndErrorLabel[] = "終點誤差 中位數";
inline constexpr char kDirectionErrorLabel[] = "方向誤差 中位數";
inline constexpr char kRadiantLabel[] = "反向延長過輻射點 5° 內（記錄 / 實際 / 一致）";
inline constexpr char kMagnitudeLabel[] = "星等偏差 / 離散（估計減實際）";
inline constexpr char kTrainLabel[] = "尾跡：出現 / 記到 / 漏記 / 誤記";
inline constexpr char kNoValue[] = "—";

// The table by magnitude class and its chart.
inline constexpr char kClassColumn[] = "星等";
inline constexpr char kClassShownColumn[] = "出現";
inline constexpr char kClassSeenColumn[] = "看到";
inline constexpr char kClassRateColumn[] = "看到率";
inline constexpr char kClassChartTitle[] = "各星等的看到率 (%)";

// The paired table.
inline constexpr const char* kPairColumns[] = {
    "流星",      "出現時間",  "記下時間",  "延遲 (秒)",
    "實際 從",   "實際 到",   "記錄 從",   "記錄 到",
    "星等",      "估計",      "尾跡",      "記尾跡",
    "起點誤差°", "終點誤差°", "方向誤差°", "輻射點 記錄/實際",
};
inline constexpr char kFalseAlarmMark[] = "誤報";
inline constexpr char kMissMark[] = "漏看";
inline constexpr char kYesMark[] = "是";
inline constexpr char kNoMark[] = "否";
inline constexpr char kTrainMark[] = "有";

// The history window.
inline constexpr char kHistoryCaption[] = "訓練紀錄";
inline constexpr const char* kHistoryColumns[] = {
    "日期", "每分鐘", "長度", "看到率", "路徑誤差 中位數", "星等偏差",
};
inline constexpr char kHistoryOpen[] = "開啟評分";
inline constexpr char kHistoryDelete[] = "刪除";
inline constexpr char kHistoryDeleteAsk[] = "刪除 %1 的觀測紀錄？";
inline constexpr char kHistorySkipped[] = "略過無法讀取的檔案：";
inline constexpr char kProgressTitle[] = "進步情形";
inline constexpr char kProgressSeen[] = "看到率 (%)";
inline constexpr char kProgressPlotError[] = "路徑誤差 (°)";
inline constexpr char kProgressRunAxis[] = "第幾次";
inline constexpr char kHistorySaveFailed[] = "觀測紀錄無法存檔：%1";

// The log editor, for what was noted on paper.
inline constexpr char kLogEditCaption[] = "補登紀錄";
inline constexpr const char* kLogEditColumns[] = {"時間", "從", "到", "星等", "尾跡"};
inline constexpr char kLogEditAdd[] = "新增";
inline constexpr char kLogEditDelete[] = "刪除";
inline constexpr char kLogEditPickStart[] = "在星圖上點起點";
inline constexpr char kLogEditPickEnd[] = "在星圖上點終點";
inline constexpr char kLogEditPicking[] = "請在星圖上點一下。";
inline constexpr char kLogEditBadTime[] = "第 %1 筆：時間要寫成 時:分:秒，例如 21:05:07";
inline constexpr char kLogEditBadPlace[] = "第 %1 筆：認不出「%2」，請寫星名或 x,y";
inline constexpr char kLogEditHalfPlot[] = "第 %1 筆：起點和終點要一起填，或都不填";
inline constexpr char kLogEditBadMagnitude[] = "第 %1 筆：星等要在 -1 到 6 之間";

// The live log over the chart during a run.
inline constexpr char kLivePanelTitle[] =
    "紀錄：%1 筆（空白鍵記下，拖曳畫路徑，數字鍵星等，T 尾跡）";
inline constexpr char kLiveMagnitude[] = "星等 %1";
inline constexpr char kLiveTrain[] = "尾跡";
inline constexpr char kLivePlotted[] = "已畫";
