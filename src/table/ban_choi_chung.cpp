#include "table/ban_choi_chung.h"

namespace table {

// Out of line, so that the table's virtual table lives in this library.
BanChoi_Chung::~BanChoi_Chung() = default;

}  // namespace table
