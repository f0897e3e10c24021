#pragma once

// The game server's replies about the signed-in account, handled inline by the dispatcher: the
// sign-in, gold, avatar, name, password and profile changes, store and reward acknowledgements,
// account linking, the configuration reload and the games-played counter. Each reads its keys
// leniently: a missing or mistyped key is skipped with a log line and the rest goes on.

#include "platform/messaging/messages.h"

namespace net::account_replies {

using platform::messaging::EventData;
using platform::messaging::OperationResponse;

void DangNhap(const OperationResponse& r);                  // 2: the token sign-in's reply
void UploadAvatar(const OperationResponse& r);              // 4
void ThanhToanIAP(const OperationResponse& r);              // 5
void ThuongDangNhap(const OperationResponse& r);            // 7
void LayClientConfig(const OperationResponse& r);           // 12
void KetNoiLai(const OperationResponse& r);                 // 30
void ThayDoiGold(const OperationResponse& r);               // 72
void DoiAvar(const OperationResponse& r);                   // 87
void ThayDoiMatKhau(const OperationResponse& r);            // 88
void CapNhatThongTin(const OperationResponse& r);           // 89
void DoiTenHienThi(const OperationResponse& r);             // 103
void ThayDoiThongTinTKSaiPham(const OperationResponse& r);  // 106
void CongTienTuServer(const OperationResponse& r);          // 108
void DangKyNotify(const OperationResponse& r);              // 171
void ThoatRoom(const OperationResponse& r);                 // 174
void DongBoTaiKhoan(const OperationResponse& r);            // 198
void ReloadClientConfig(const EventData& e);                // event 169
// Event 28, before the table's handler: the player's own games-played count.
void ThoatBanChoiSoVanChoi(const EventData& e);

}  // namespace net::account_replies
