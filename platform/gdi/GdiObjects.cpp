#include "platform/gdi/GdiObjects.h"
