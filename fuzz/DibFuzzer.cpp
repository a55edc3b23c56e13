// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the fuzzer's bytes as a packed bitmap, the way bitmap resources are read: the parser, the
// pixel decoder (with the stored colour table and with none), and CWzdBitmap, which the splash
// window loads with, palette and light-grey replacement included. The data is used in place, so
// AddressSanitizer sees any read past its last byte.
#include "Require.h"
#include "app/WzdBitmap.h"
#include "platform/gdi/Dib.h"

#include <QGuiApplication>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    // The light-grey replacement asks the application palette for the button-face colour. The
    // application lives for the whole process and is never deleted; it gets only the program
    // name, as libFuzzer's flags are not Qt's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QGuiApplication(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray dib =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    DibInfo info;
    std::string error;
    const bool ok = ParsePackedDib(dib, &info, &error);
    if (!ok) {
        Require(!error.empty(), "refused without a reason");
        Require(info.width == 0 && info.colors.empty(), "info changed on failure");
    } else {
        Require(info.colors.size() == static_cast<std::size_t>(info.colorCount), "colour count");
        Require(info.bitsOffset <= size, "pixel rows start past the data");
        const QSize expected(info.width, info.height);
        Require(DibToImage(dib, info, info.colors).size() == expected, "picture size");
        Require(DibToImage(dib, info, {}).size() == expected, "picture size without colours");
    }

    CWzdBitmap bitmap;
    bitmap.LoadFromPackedDib(dib, 1);
    Require(bitmap.IsValid() == ok, "CWzdBitmap and the parser disagree");
    if (ok) {
        Require(bitmap.m_width == info.width && bitmap.m_height == info.height, "bitmap size");
        Require(bitmap.Image().size() == QSize(info.width, info.height), "bitmap picture size");
        Require((bitmap.m_palette != nullptr) == (info.colorCount != 0), "palette presence");
        Require(!bitmap.m_palette || bitmap.m_palette->GetEntryCount() == info.colorCount,
                "palette entries");
    } else {
        Require(!bitmap.m_palette && bitmap.m_width == 0 && bitmap.m_height == 0,
                "failed load left state behind");
    }
    return 0;
}
