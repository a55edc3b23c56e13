// SPDX-License-Identifier: GPL-3.0-or-later
// The message that names what kept the catalogue from loading.
#include "app/CatalogueMessage.h"
#include "app/VeskApp.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(CatalogueMessageTest, NamesTheFileTheRecordAndTheFault) {
    const CVeskApp app; // registers the program's strings
    using Kind = CCatalogueError::Kind;
    struct Case {
        CCatalogueError error;
        const char* message;
    };
    const Case cases[] = {
        {{"stars.dat", 0, Kind::Missing, ""}, "無法載入星表 stars.dat：找不到這個檔案。"},
        {{"cnames.dat", 0, Kind::Unreadable, ""}, "無法載入星表 cnames.dat：無法讀取這個檔案。"},
        {{"stars.dat", 0, Kind::Missing, "stars.dat\n/usr/share/vesk/stars.dat"},
         "無法載入星表 stars.dat：找不到這個檔案（stars.dat、/usr/share/vesk/stars.dat）。"},
        // Paths are in the file system's encoding, not Big5.
        {{"stars.dat", 0, Kind::Missing, "/home/觀測者/stars.dat"},
         "無法載入星表 stars.dat：找不到這個檔案（/home/觀測者/stars.dat）。"},
        {{"/home/觀測者/stars.dat", 0, Kind::Unreadable, ""},
         "無法載入星表 /home/觀測者/stars.dat：無法讀取這個檔案。"},
        {{"stars.dat", 0, Kind::TooLarge, ""}, "無法載入星表 stars.dat：檔案太大，不像星表。"},
        {{"conlines.dat", 0, Kind::NotText, ""}, "無法載入星表 conlines.dat：不是文字檔。"},
        {{"stars.dat", 12, Kind::BadNumber, "4x5"},
         "無法載入星表 stars.dat：第 12 筆記錄的數值欄位不是數字（4x5）。"},
        {{"stars.dat", 6000, Kind::TooManyStars, ""},
         "無法載入星表 stars.dat：第 6000 筆記錄超出 5999 顆恆星的上限。"},
        {{"conlines.dat", 3, Kind::BadConstellation, "95"},
         "無法載入星表 conlines.dat：第 3 筆記錄的星座編號不在 0 到 89 之間（95）。"},
        {{"cnames.dat", 40, Kind::TooFewLabels, ""},
         "無法載入星表 cnames.dat：第 40 筆記錄不完整：應有 89 筆星座名稱。"},
        // A word from the file is Big5 and shown decoded; "%1" in it stays as it is.
        {{"cnames.dat", 7, Kind::WordTooLong, "\xa4\xd1\xc6\x4e%1"},
         "無法載入星表 cnames.dat：第 7 筆記錄的文字欄位太長（天鷹%1）。"},
    };
    for (const Case& c : cases) {
        // A file read by its bare name is named with the current directory as its folder; one
        // found nowhere is named as it was looked for.
        QString expected = QString::fromUtf8(c.message);
        if (!c.error.file.empty() && c.error.file[0] != '/' &&
            !(c.error.kind == Kind::Missing && !c.error.detail.empty()))
            expected.replace(QString::fromStdString(c.error.file),
                             QDir::current().filePath(QString::fromStdString(c.error.file)));
        EXPECT_EQ(CatalogueMessage(c.error), expected);
    }
}

} // namespace
