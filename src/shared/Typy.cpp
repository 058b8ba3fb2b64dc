#include "shared/Typy.h"
