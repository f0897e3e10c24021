#include "games/bacay/ba_cay_enums.h"

#include <algorithm>
#include <limits>

#include "core/result_records.h"
#include "net/dispatch/reply_util.h"
#include "platform/services/json_record.h"

namespace bacay {

void BoQua(net::HanhDong tag, std::string_view what) {
  net::detail::Skipped(static_cast<int32_t>(tag), what);
}

std::optional<std::vector<std::vector<int32_t>>> DocBaiNguoiChoi(
    const platform::messaging::ParameterTable& p, uint8_t key, net::HanhDong tag) {
  const auto text = net::detail::Read<std::string>(p, key, static_cast<int32_t>(tag));
  if (!text) return std::nullopt;
  auto rows = platform::services::ReadJson<core::DsLaBaiNguoiChoi>(*text);
  if (!rows) {
    BoQua(tag, "cards record that does not decode: no hand revealed");
    return std::nullopt;
  }
  return std::move(rows->LaBaiNguoiChoi);
}

}  // namespace bacay
