#pragma once

// Who pays whom at the end of a won Chan hand, as the table's flights show it: worked out from
// the server's amounts alone, so that the routine only plays the plan.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace games::chan {

// A money flight from one seat to another, carried by the effect of seat `hieu_ung`; `so_tien`
// is the label (0: unlabelled).
struct ChuyenTien {
  int32_t tu = -1;
  int32_t den = -1;
  int32_t hieu_ung = -1;
  int64_t so_tien = 0;
  bool operator==(const ChuyenTien&) const = default;
};

struct KeHoachTraTien {
  std::vector<int32_t> thang;      // winners with a seat, in the arrays' order
  std::vector<int64_t> tien_thang;
  std::vector<int32_t> thua;       // losers with a seat
  std::vector<int64_t> tien_thua;
  std::vector<ChuyenTien> chuyen;
  // The user's own loss, shown as the table's lose effect; nullopt when the user lost nothing.
  std::optional<int64_t> minh_thua;
};

// `co_ghe` tells whether a uid has a seat at this table. Amounts and uids are read in step up to
// the shorter of the two.
KeHoachTraTien LapKeHoachTraTien(std::span<const int64_t> amounts, std::span<const int32_t> uids,
                                 const std::function<bool(int32_t)>& co_ghe, int32_t user);

}  // namespace games::chan
