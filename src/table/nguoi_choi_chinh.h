#pragma once

// The base of every seat view at a table: a component that the tables fill with a player's data.
// Its two virtual operations are overridden by each game's seat; the rest of the seat comes with
// the table framework.

#include <cstdint>
#include <string>

#include "core/enums.h"
#include "platform/engine/component.h"

namespace table {

class NguoiChoi_Chinh : public platform::engine::Component {
 public:
  ~NguoiChoi_Chinh() override;

  // 4: fills the seat with a player (called by the tables when they seat someone).
  virtual void ThietLapDuLieu(int32_t /*uid*/, const std::string& /*name*/, int64_t /*gold*/,
                              int64_t /*bet*/, core::TrangThaiNguoiChoi /*state*/,
                              const std::string& /*avatar*/, int32_t /*level*/) {}
  // 5: the seat's state changed (called by the tables and by ThietLapDuLieu).
  virtual void ThietLapTrangThaiNC(core::TrangThaiNguoiChoi /*state*/) {}
};

}  // namespace table
