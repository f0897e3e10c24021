#pragma once

// What the game-server dispatcher calls on the lobby: the lobby controller (Panel_Controller), the
// panels it holds, the menu bar, the drop-down banner and the two lobby mini-games. The lobby
// implements these interfaces; net reaches them only through the controller registered in
// DispatchTargets. A panel accessor returns nullptr while that panel does not exist; the
// `SetBang*` openers build the panel when needed and return it (nullptr if it could not be built).

#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "net/protocol_enums.h"
#include "net/dispatch/table_handler.h"

namespace net {

// ---- Panels ---------------------------------------------------------------------------------

class IPopup_TBXoXuong {  // the drop-down banner
 public:
  virtual ~IPopup_TBXoXuong() = default;
  virtual void SetContentShow(const std::string& text) = 0;
};

class IPanel_Menu {  // the menu bar
 public:
  virtual ~IPanel_Menu() = default;
  virtual void HienThiThuMoi(int32_t count) = 0;
  virtual void HienThiSoLuongGiftcodeMoi(int32_t count) = 0;
  virtual void HienThiSoLuongDoiThuong(int32_t count) = 0;
  virtual void SetKhuyenMaiMarkVisible(bool visible) = 0;  // the promotion mark goKM
  virtual void SetUsername(const std::string& text) = 0;   // the name label lblUsername
  virtual void ClickNapThe() = 0;                          // opens the top-up panel
  virtual void CapNhatVqmm() = 0;  // the wheel badge shows the spins left
};

class IPanel_DSGame {  // the game list
 public:
  virtual ~IPanel_DSGame() = default;
  virtual void ThietLapDSTroChoi() = 0;
  virtual void ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) = 0;
  virtual void CapNhatTrangThaiRuong(const OperationResponse& r) = 0;
  virtual void SetDSTop(const OperationResponse& r) = 0;
};

class IPanel_DSChonBanChoi {  // bet levels and tables
 public:
  virtual ~IPanel_DSChonBanChoi() = default;
  virtual void TaoDSBanChoi(const OperationResponse& r) = 0;
};

class IPopup_TTCNNguoiChoi {  // own profile
 public:
  virtual ~IPopup_TTCNNguoiChoi() = default;
  virtual void ThietLapThongTinNC(const OperationResponse& r) = 0;
};

class IPopup_ThongTinCaNhan {  // another player's profile
 public:
  virtual ~IPopup_ThongTinCaNhan() = default;
  virtual void ThietLapThongTin(const OperationResponse& r) = 0;
};

class IPanel_Friendlist {
 public:
  virtual ~IPanel_Friendlist() = default;
  virtual void XoaBan(int32_t friend_id) = 0;
  virtual void ThietLapDSBanBe(const OperationResponse& r) = 0;
  virtual void LayThongTinChiTietBanBe(const OperationResponse& r) = 0;
};

class IPanel_DSMoiChoi {  // players to invite
 public:
  virtual ~IPanel_DSMoiChoi() = default;
  virtual void ThietLapDSMoiChoi(const OperationResponse& r) = 0;
};

class IPanel_FriendInvite {  // an incoming table invitation
 public:
  virtual ~IPanel_FriendInvite() = default;
  virtual void ThietLapNoiDung(const OperationResponse& r) = 0;
};

class IPanel_DSXepHang {  // rankings
 public:
  virtual ~IPanel_DSXepHang() = default;
  virtual void ThietLapDSXepHang(const OperationResponse& r) = 0;
};

class IPopup_ThuGuiNhan {  // the mail box
 public:
  virtual ~IPopup_ThuGuiNhan() = default;
  virtual void XoaThu() = 0;
  virtual void ThietLapNoiDungThu(const OperationResponse& r) = 0;
};

class IPopup_SDGiftCode {  // the gift-code list
 public:
  virtual ~IPopup_SDGiftCode() = default;
  virtual void ThietLapDSMaThuong(const OperationResponse& r) = 0;
};

class IPanel_DoiMaGiftCode {  // the rewards of an entered gift code
 public:
  virtual ~IPanel_DoiMaGiftCode() = default;
  virtual void SetContent(const std::vector<int32_t>& kinds,
                          const std::vector<int64_t>& amounts) = 0;
};

class IPopup_TBTucThoi {  // the instant notice
 public:
  virtual ~IPopup_TBTucThoi() = default;
  virtual void ThietLapNoiDungThongBaoTucThoi(const std::string& text, int32_t value) = 0;
};

class IPanel_BuyCoinCard {  // the top-up shop (the controller's panelShop)
 public:
  virtual ~IPanel_BuyCoinCard() = default;
  virtual bool IsActive() const = 0;
  virtual void ThietLapThongBaoBaoTriThe(const OperationResponse& r) = 0;
  virtual void ThongBaoNapThe(int32_t thong_bao, int64_t menh_gia, int32_t so_vong_quay,
                              int32_t phan_tram_tru, bool wait_call_back) = 0;
  virtual void ThietLapKhuyenMaiIAP(const std::vector<int32_t>& percents,
                                    const std::vector<std::string>& values) = 0;
  virtual void ThietLapKhongCoKM() = 0;
  virtual void SetKhuyenMai(const std::vector<int32_t>& card_percents,
                            const std::vector<std::string>& card_values,
                            int32_t first_top_up_percent) = 0;
};

class IPanelShop {  // the reward-exchange shop (the controller's panelDoiThuong)
 public:
  virtual ~IPanelShop() = default;
  virtual void ThietLapThongTinDoiTheCao(const OperationResponse& r) = 0;
  virtual void ThietLapDSDoiThuong(const OperationResponse& r) = 0;
  virtual void ThietLapLichSuDaDoi(const OperationResponse& r) = 0;
  virtual void ThietLapChiTietDoiThuong(const OperationResponse& r) = 0;
  virtual void ThietLapThongBaoDoiThe(uint8_t result, const std::string& text1,
                                      const std::string& text2, int32_t value1, int32_t value2,
                                      const OperationResponse& r) = 0;
  // The reply to taking a card's code (215) or topping it up with the extra (216).
  virtual void LamMoiChiTiet(const OperationResponse& r) = 0;
  // Ends the pending top-up and stops its 30-second support routine.
  virtual void DungHieuUngNapTheHotline() = 0;
};

class IPopUp_PlayersInBoard {  // the players at the table
 public:
  virtual ~IPopUp_PlayersInBoard() = default;
  virtual void SetContent(const OperationResponse& r) = 0;
};

class IPanel_TTVIP {
 public:
  virtual ~IPanel_TTVIP() = default;
  virtual void ThietLapThongTinVIP(const OperationResponse& r) = 0;
  virtual void SetTTHoanPhe(const OperationResponse& r) = 0;
};

class IPanel_ThongTinTop {
 public:
  virtual ~IPanel_ThongTinTop() = default;
  virtual void LayThongTinTop(const OperationResponse& r) = 0;
};

class IPopup_SKGame {  // events and notices
 public:
  virtual ~IPopup_SKGame() = default;
  virtual void ThietLapDSSK(const OperationResponse& r) = 0;
  virtual void ThietLapDSMaThuong(const std::vector<std::string>& codes) = 0;
};

class IPopup_MoRuongThuong {  // the chest reward
 public:
  virtual ~IPopup_MoRuongThuong() = default;
  virtual void MoRuongResponse(const OperationResponse& r) = 0;
};

class IPopup_MoThuongNgay {  // the daily reward
 public:
  virtual ~IPopup_MoThuongNgay() = default;
  virtual void MoThuongNgay(const OperationResponse& r) = 0;
};

// ---- Mini-games -----------------------------------------------------------------------------

class IGame_VQMM {  // the lucky wheel
 public:
  virtual ~IGame_VQMM() = default;
  virtual void MuaLuotQuayVQMM(const OperationResponse& r) = 0;
  virtual void QuayVQMM(const OperationResponse& r) = 0;
  // The reply that enters the wheel: sets the spin count, shows the wheel, hides the loading.
  virtual void MoVQMM(const OperationResponse& r) = 0;
  // After an advertisement reward was credited: the spin count and the balance shown again, and
  // auto-spin taken up again when it was on.
  virtual void CapNhatLaiSoLuot() = 0;
  virtual void CapNhatLaiSoGold() = 0;
  virtual void CheckAutoSauXemQC() = 0;
};

class IPanel_GameTaiXiu {  // the dice game
 public:
  virtual ~IPanel_GameTaiXiu() = default;
  virtual bool IsActive() const = 0;
  virtual void BatGameTaiXiu(const OperationResponse& r) = 0;
  virtual void DatCuocTaiXiuMoi(const EventData& e) = 0;
  virtual void DatCuocTaiXiuMoi(const OperationResponse& r) = 0;
  virtual void ThietLapLichSuTaiXiu(const OperationResponse& r) = 0;
  virtual void ThietLapXepHangTaiXiu(const OperationResponse& r) = 0;
  virtual void DemNguocDatCuocTaiXiu(const EventData& e) = 0;
  virtual void KetThucDatCuocTaiXiu(const EventData& e) = 0;
  virtual void SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t gold) = 0;
  // The shared round's banker started balancing the sides for `seconds` (the lobby's dice
  // button passes it on).
  virtual void DemNguocCaiCanCuaTaiXiu(int32_t seconds) = 0;
};

// ---- The lobby controller -------------------------------------------------------------------

// Where a join reply that names a game other than the current one goes.
enum class JoinTarget {
  kCurrent,  // the current board (the two games share it)
  kEnter,    // that game is entered first, as for a join from the lobby
  kSkip,     // a game without a table here while a table is open: the open table stays
};

class IPanel_Controller {
 public:
  virtual ~IPanel_Controller() = default;

  // The board of the current game (nullptr at the lobby). A Chan table also implements
  // IBanChoiChanMoi.
  virtual IBanChoi_Chung* CurrentBoard() = 0;
  // Where a join reply naming `game` (its key 5), not the current game, goes.
  virtual JoinTarget JoinTargetFor(core::EnumGameId /*game*/) { return JoinTarget::kCurrent; }
  // Whether the current board's table shows: the current game is then its game.
  virtual bool TableShows() { return false; }

  // Panels it holds (nullptr while absent).
  virtual IPopup_TBXoXuong* panelThongBaoTuTrenXuong() = 0;
  virtual IPanel_Menu* panelMenu() = 0;
  virtual IPanel_DSGame* panelMenuGame() = 0;
  virtual IPanel_DSChonBanChoi* panelListMucCuoc() = 0;
  virtual IPanel_Friendlist* panelFriendlist() = 0;
  virtual IPanel_DSMoiChoi* panelDSMoiChoi() = 0;
  virtual IPanel_FriendInvite* panelFriendInvite() = 0;
  virtual IPopup_ThuGuiNhan* panelHopThu() = 0;
  virtual IPopup_SDGiftCode* panelGiftCode() = 0;
  virtual IPopup_TBTucThoi* panelTBTucThoi() = 0;
  virtual IPanel_BuyCoinCard* panelShop() = 0;
  virtual IPanelShop* panelDoiThuong() = 0;
  virtual IPopup_SKGame* panelSuKien() = 0;
  virtual IPopup_MoRuongThuong* panelMoRuong() = 0;
  virtual IPopup_MoThuongNgay* panelMoThuongNgay() = 0;
  virtual IGame_VQMM* panelVQMM() = 0;
  virtual IPanel_GameTaiXiu* panelTaiXiu() = 0;
  virtual IBanChoi_TongQuan* banChoi_TongQuan() = 0;

  // Openers: build the panel on first use (or reuse it) and show it.
  virtual IPopup_TTCNNguoiChoi* SetBangThongTinCaNhanNC() = 0;
  virtual IPopup_ThongTinCaNhan* SetBangTTNCCungBan() = 0;
  virtual IPanel_Friendlist* SetBangBanBe() = 0;
  virtual IPanel_DSXepHang* SetBangDSXepHang() = 0;
  virtual IPopup_ThuGuiNhan* SetBangHopThuGuiNhan() = 0;
  virtual IPopUp_PlayersInBoard* SetBangDSNCTrongBan() = 0;
  virtual IPanel_TTVIP* SetBangThongTinVIP() = 0;
  virtual IPanel_ThongTinTop* SetBangTTTop() = 0;
  virtual IPanel_DoiMaGiftCode* SetBangNhanThuongMaGift() = 0;
  virtual IPopup_SKGame* SetBangSuKien() = 0;

  // Its own operations.
  virtual void VaoMiniGame(const OperationResponse& r) = 0;
  virtual void VaoGame(core::EnumGameId game) = 0;
  virtual void ThongBaoNapThe(int32_t thong_bao, int64_t menh_gia, int32_t so_vong_quay,
                              int32_t phan_tram_tru, bool wait_call_back) = 0;
  virtual void SetDemNguocTaiXiu(core::TrangThaiTaiXiu state, int32_t seconds,
                                 core::CuaTaiXiu result) = 0;
  virtual void SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t gold) = 0;
  virtual void VinhDanh(const OperationResponse& r) = 0;
  virtual void HienCacThongBao() = 0;
  virtual void HideDoiTen() = 0;               // hides the name-change popup panelDoiTen
  virtual void HideMuaVaoNX() = 0;             // hides the buy-in popup when it exists
  virtual void HideSoTienThayDoiTaiXiu() = 0;  // hides lblSoTienThayDoiTaiXiu
};

// The cross-scene overlay (PanelGlobal_Controller), for what the session hooks do not carry.
class IPanelGlobal_Controller {
 public:
  virtual ~IPanelGlobal_Controller() = default;
  virtual void NhanThuongQuangCao(LoaiQuangCao kind, int64_t amount, int64_t new_value) = 0;
};

}  // namespace net
