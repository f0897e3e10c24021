#pragma once

#include "platform/engine/resources.h"

namespace games::poker {

// The three betting boards ("Poker_Board", "Lieng_Board", "XiTo_Board"), their seats, the pot
// plate "Pot_prefab" and the lottery winner row "ItemXoSoChungPoker".
void RegisterPokerTemplates(platform::engine::Resources& resources);

}  // namespace games::poker
