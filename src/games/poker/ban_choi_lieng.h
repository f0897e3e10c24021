#pragma once

// The Lieng board's header moved to its room; this name stays for the callers that still use it.
#include "games/poker/lieng/ban_choi_lieng.h"
