#pragma once

// The Poker board's header moved to its room; this name stays for the callers that still use it.
#include "games/poker/poker/ban_choi_poker.h"
