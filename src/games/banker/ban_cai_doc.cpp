/*
 * Turns what the banker tables receive into card rows, player ids and card numbers. Input that
 * cannot be used is logged or replaced rather than thrown. The two array conversions keep one
 * output per input, so arrays read side by side still match by index.
 */
#include "games/banker/ban_cai_doc.h"

#include <algorithm>
#include <limits>

#include "core/result_records.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "platform/services/json_record.h"

namespace banker {

void BoQua(net::HanhDong tag, std::string_view what) {
  net::detail::Skipped(static_cast<int32_t>(tag), what);
}

std::optional<std::vector<std::vector<int32_t>>> DocBaiNguoiChoi(
    const platform::messaging::ParameterTable& p, uint8_t key, net::HanhDong tag) {
  const auto text = net::Doc<std::string>(p, key, tag);
  if (!text) return std::nullopt;
  auto rows = platform::services::ReadJson<core::DsLaBaiNguoiChoi>(*text);
  if (!rows) {
    BoQua(tag, "cards record that does not decode: no hand revealed");
    return std::nullopt;
  }
  return std::move(rows->LaBaiNguoiChoi);
}

std::vector<int32_t> Uids(const std::vector<int64_t>& values) {
  std::vector<int32_t> out;
  out.reserve(values.size());
  for (const int64_t v : values) {
    // An id out of range becomes -1 instead of being cut to 32 bits, where it could name another
    // player: 3000000000 gives -1, not -1294967296.
    out.push_back(v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()
                      ? -1
                      : static_cast<int32_t>(v));
  }
  return out;
}

std::vector<int32_t> LaBai(const std::vector<int64_t>& values) {
  std::vector<int32_t> out;
  out.reserve(values.size());
  for (const int64_t v : values) {
    // Card numbers are held at the nearest limit instead: 3000000000 becomes 2147483647.
    out.push_back(static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max())));
  }
  return out;
}

}  // namespace banker
