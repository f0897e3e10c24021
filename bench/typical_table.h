#pragma once

// The parameter table the messaging benches send: a typical game event.

#include <cstdint>
#include <vector>

#include "platform/messaging/value.h"

namespace bench {

// Ten keys: the command, two 13-card arrays, a name and six scalars of four widths.
inline platform::messaging::ParameterTable TypicalTable() {
  platform::messaging::ParameterTable t;
  t.Set(0, int32_t{26});
  t.Set(1, std::vector<int32_t>{3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51});
  t.Set(2, std::vector<int32_t>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48});
  t.Set(3, "Người chơi số một");
  t.Set(4, int64_t{1234567890123});
  t.Set(5, int32_t{4});
  t.Set(6, true);
  t.Set(7, uint8_t{8});
  t.Set(8, int32_t{-1});
  t.Set(9, int64_t{500000});
  return t;
}

}  // namespace bench
