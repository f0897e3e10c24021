#pragma once

// "prefabLichSuTaiXiu": one entry of the dice tables' result history (Xoc Dia, Tai Xiu). Its
// first child carries the entry's picture; the entry has the clip "LSPingPongAni" that marks
// the newest result.

#include "platform/engine/resources.h"

namespace table {

inline constexpr const char* kLichSuTaiXiuPrefab = "prefabLichSuTaiXiu";

void RegisterLichSuPrefabTemplate(platform::engine::Resources& resources);

}  // namespace table
