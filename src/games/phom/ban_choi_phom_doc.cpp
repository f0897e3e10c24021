/*
 * Turns JSON text held under a server key into card rows. Each reader fetches the string, decodes
 * it and hands back the result, and a failure at either step yields an empty list, so callers can
 * loop over what they get without a separate error check.
 */
#include "games/phom/ban_choi_phom_doc.h"

#include "platform/services/json_record.h"

namespace games::phom {

std::vector<std::vector<int32_t>> DocHangBai(const platform::messaging::ParameterTable& p,
                                             uint8_t key, net::HanhDong tag) {
  const auto text = net::detail::Read<std::string>(p, key, static_cast<int32_t>(tag));
  if (!text) return {};
  auto rows = platform::services::ReadJson<DsLaBaiNguoiChoi>(*text);
  if (!rows) {
    net::detail::Skipped(static_cast<int32_t>(tag),
                         "card rows that do not decode: " + rows.error().ToString());
    return {};
  }
  // The decoded record is a local, so its rows are moved out instead of copied.
  return std::move(rows->LaBaiNguoiChoi);
}

std::vector<DsLaBaiNguoiChoi> DocCacBoPhom(const platform::messaging::ParameterTable& p,
                                           uint8_t key, net::HanhDong tag) {
  const auto text = net::detail::Read<std::string>(p, key, static_cast<int32_t>(tag));
  if (!text) return {};
  auto melds = platform::services::ReadJson<std::vector<DsLaBaiNguoiChoi>>(*text);
  if (!melds) {
    net::detail::Skipped(static_cast<int32_t>(tag),
                         "melds that do not decode: " + melds.error().ToString());
    return {};
  }
  return std::move(*melds);
}

}  // namespace games::phom
