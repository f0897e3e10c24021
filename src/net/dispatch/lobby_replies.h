#pragma once

// The game server's lobby and table-entry replies, handled inline by the dispatcher: entering a
// game, creating, finding and joining a table, the seat choice and start refusals, and the lobby's
// counters, notices, promotions, game list, top lists, gift boxes and the shared dice clock. Most
// keep a value in the session store and then refresh one lobby panel when it is up.

#include <string>

#include "core/enums.h"
#include "platform/messaging/messages.h"

namespace net::lobby_replies {

using platform::messaging::EventData;
using platform::messaging::OperationResponse;

void TaoBanChoi(const OperationResponse& r);              // 8
void VaoBan(const OperationResponse& r);                  // 9: the join reply
void SuKienGame(const OperationResponse& r);              // 10
void VaoGame(const OperationResponse& r);                 // 14
void ChuyenVaoBan(const OperationResponse& r);            // 15
void BDGame(const OperationResponse& r);                  // 18
void ChoiNgay(const OperationResponse& r);                // 19
void ChonChoNgoi(const OperationResponse& r);             // 41
void LayDSGame(const OperationResponse& r);               // 44
void GuiThu(const OperationResponse& r);                  // 78
void CoThuMoi(const OperationResponse& r);                // 81
void NhapGiftCode(const OperationResponse& r);            // 82
void CoKhuyenMai(const OperationResponse& r);             // 91
void XemKhuyenMai(const OperationResponse& r);            // 92
void ThongBaoTuSerVer(const OperationResponse& r);        // 93
void ThongBaoTuSerVer(const EventData& e);                // event 93
void BaoTriServer(const OperationResponse& r);            // 95
void BatBuocUpdate(const OperationResponse& r);           // 98
void ThietLapBanChoi(const OperationResponse& r);         // 102
void ThongBaoServerChoUser(const OperationResponse& r);   // 110
void CoGiftcodeMoi(const OperationResponse& r);           // 113
void DemNguocTaiXiuChung(const EventData& e);             // event 159
void ThayDoiTienTaiXiu(const OperationResponse& r);       // 161
void CapNhatTrangThaiHomQua(const OperationResponse& r);  // 196
void CapNhatDSTop(const OperationResponse& r);            // 205
void CapNhatLevelVinhDanh(const OperationResponse& r);    // 206
void DaDuocDuyetThuong(const OperationResponse& r);       // 213
// 215 and 216, the card-code replies: the wait ends before the shop refreshes the card.
void KetThucCho(const OperationResponse& r);

// The game's display name for the lobby's texts: the localized name of the game-name table, or a
// generic name for an id outside it.
std::string TenGame(core::EnumGameId game);

}  // namespace net::lobby_replies
