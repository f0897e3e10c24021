#include "games/phom/ban_choi_phom_doc.h"

#include <limits>

#include "platform/services/json_record.h"

namespace games::phom {

std::vector<int32_t> DocSoNguyen(const platform::messaging::ParameterTable& p, uint8_t key,
                                 net::HanhDong tag) {
  std::vector<int32_t> out;
  const auto values = net::detail::ReadIntegers(p, key, static_cast<int32_t>(tag));
  if (!values) return out;
  for (const int64_t v : *values) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      net::detail::Skipped(static_cast<int32_t>(tag), "an integer entry out of range");
      continue;
    }
    out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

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
