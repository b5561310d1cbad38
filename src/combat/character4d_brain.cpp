#include "combat/character4d.h"
