/*
 * Reads the round's parameters into arrays and hands of cards that the table can use without
 * further checks on their shape. Input that is missing or does not decode gives an empty column or
 * no value, and uneven or undecodable data is logged through BoQua.
 */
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

int32_t MangSongSong::Uid(size_t column, size_t row) const {
  if (column >= cot.size() || row >= cot[column].size()) return -1;
  // A number beyond 32 bits gives -1 and is not cut down: 4294967301 would otherwise turn into 5,
  // another player's id.
  const int64_t v = cot[column][row];
  return v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()
             ? -1
             : static_cast<int32_t>(v);
}

MangSongSong DocMangSongSong(const platform::messaging::ParameterTable& p,
                             std::initializer_list<uint8_t> keys, net::HanhDong tag) {
  MangSongSong out;
  size_t longest = 0;
  for (const uint8_t key : keys) {
    out.cot.push_back(net::detail::ReadIntegers(p, key, static_cast<int32_t>(tag))
                          .value_or(std::vector<int64_t>{}));
    const size_t n = out.cot.back().size();
    // The first column sets the count and later ones can only lower it. Columns of 5 and 3 entries
    // give 3 rows, and the longest, 5, triggers the log.
    out.hang = out.cot.size() == 1 ? n : std::min(out.hang, n);
    longest = std::max(longest, n);
  }
  if (longest != out.hang) BoQua(tag, "parallel arrays of unequal length: whole entries only");
  return out;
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
