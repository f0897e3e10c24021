#pragma once

// The Xi To board's header moved to its room; this name stays for the callers that still use it.
#include "games/poker/xito/ban_choi_xi_to.h"
