#pragma once

// The small pictures of the betting and dice tables: "Chip_prefab" (one chip, its picture chosen
// by sprite name, "Chip1" to "Chip13") and "Cardnho_prefab" (the small card back that flies
// during a deal).

#include "platform/engine/resources.h"

namespace table {

inline constexpr const char* kChipPrefab = "Chip_prefab";
inline constexpr const char* kCardNhoPrefab = "Cardnho_prefab";

void RegisterChipPrefabTemplates(platform::engine::Resources& resources);

}  // namespace table
