#pragma once

// The parts the Tien Len and Sam templates share: the seat on the base seat (result label,
// collusion and pass marks, the badge's number) and the board (seats, card area, the play, pass
// and sort buttons, the chop label, the table notice, the lock indicator and the effect manager).

#include "platform/engine/resources.h"

namespace games::tienlen {

class BanChoi_TLMN;
class NguoiChoi_TienLenMienNam;

void BuildTienLenSeat(platform::engine::TemplateBuilder& b, NguoiChoi_TienLenMienNam& seat);
// Returns the controls' group "Controls".
platform::engine::Object& BuildTienLenBoard(platform::engine::TemplateBuilder& b,
                                            BanChoi_TLMN& board);

}  // namespace games::tienlen
