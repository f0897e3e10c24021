#pragma once

#include <string>

#include "platform/engine/resources.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/fill_timer.h"

namespace table {

// Builds a seat's turn timer on `root` (the ring as child "bg") and wires its fields; `path` is
// the root's path below the template being built ("" when it is the template's root). The root
// is left hidden: Run shows it.
Fill_Timer& BuildFillTimer(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                           const std::string& path);
// Builds a table clock on `root`: its sprite "clock0" with the ticking frames "clock0" to
// "clock3" (paused), the seconds in child "lblDongHo". Left hidden: SetupThoiGian shows it.
DongHoDemNguoc& BuildDongHoDemNguoc(platform::engine::TemplateBuilder& b,
                                    platform::engine::Object& root, const std::string& path);

// The templates "Fill_Timer" and "DongHoDemNguoc", built by the two functions above.
void RegisterTimerTemplates(platform::engine::Resources& resources);

}  // namespace table
