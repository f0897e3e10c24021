#include "table/nguoi_choi_chinh.h"

namespace table {

// Out of line, so that the seat's virtual table lives in this library.
NguoiChoi_Chinh::~NguoiChoi_Chinh() = default;

}  // namespace table
