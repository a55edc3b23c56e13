// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FamousShowers.h"

#include <QtGlobal>

const std::array<CFamousShower, 6> kFamousShowers = {{
    {QT_TRANSLATE_NOOP("FamousShowers", "寶瓶座"), 22, 20, 2, 1},
    {QT_TRANSLATE_NOOP("FamousShowers", "金牛座"), 3, 44, 22, 0},
    {QT_TRANSLATE_NOOP("FamousShowers", "獅子座"), 9, 59, 22, 0},
    {QT_TRANSLATE_NOOP("FamousShowers", "天龍座"), 15, 12, 52, 0},
    {QT_TRANSLATE_NOOP("FamousShowers", "天琴座"), 18, 4, 34, 0},
    {QT_TRANSLATE_NOOP("FamousShowers", "英仙座"), 3, 0, 57, 0},
}};
