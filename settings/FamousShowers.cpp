#include "settings/FamousShowers.h"

const std::array<CFamousShower, 6> kFamousShowers = {{
    {"寶瓶座", 22, 20, 2, 1},
    {"金牛座", 3, 44, 22, 0},
    {"獅子座", 9, 59, 22, 0},
    {"天龍座", 15, 12, 52, 0},
    {"天琴座", 18, 4, 34, 0},
    {"英仙座", 3, 0, 57, 0},
}};
