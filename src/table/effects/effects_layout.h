#pragma once

#include <string>

#include "platform/engine/resources.h"
#include "table/effects/hieu_ung_tien_bay.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace table {

// Builders of the table effects on `root`, wiring their fields; `path` is the root's path below
// the template being built ("" for its root). Each root is left hidden: the effects show
// themselves, and the lobby coins start when they are shown.
QuanLyHieuUng& BuildQuanLyHieuUng(platform::engine::TemplateBuilder& b,
                                  platform::engine::Object& root, const std::string& path);
QuanLyHieuUngBan& BuildQuanLyHieuUngBan(platform::engine::TemplateBuilder& b,
                                        platform::engine::Object& root, const std::string& path);
HieuUngTraTien& BuildHieuUngTraTien(platform::engine::TemplateBuilder& b,
                                    platform::engine::Object& root, const std::string& path);
HieuUngTienBay& BuildHieuUngTienBay(platform::engine::TemplateBuilder& b,
                                    platform::engine::Object& root, const std::string& path);

// The templates "QuanLyHieuUng", "QuanLyHieuUngBan", "HieuUngTraTien" and "HieuUngTienBay".
void RegisterEffectTemplates(platform::engine::Resources& resources);

}  // namespace table
