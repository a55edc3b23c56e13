#pragma once
// The catalogue document the shell builds from the folders to search for the three catalogue
// files.
#include "sky/VeskDoc.h"
