#pragma once

// An independent reference for the Tien Len and Sam rulebooks, written from the definitions of
// the combinations and from the beat and chop rules, never from the engines' searches: a set is
// classified by counting its cards per rank.

#include "games/tienlen/rules/card_list.h"
#include "games/tienlen/rules/luat_choi_sam.h"
#include "games/tienlen/rules/luat_choi_tien_len_mien_nam.h"

namespace games::tienlen::reference {

TlmnCardType TlmnType(const CardList& cards);
bool TlmnBeats(const CardList& board, const CardList& selection);

SamCardType SamType(const CardList& cards);
bool SamBeats(const CardList& board, const CardList& selection);

}  // namespace games::tienlen::reference
