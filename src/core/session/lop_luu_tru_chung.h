#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/client_config.h"
#include "core/enums.h"
#include "core/session/avatar.h"
#include "platform/messaging/value.h"

namespace core {

// A kept server reply: its parameter table (the lobby reads only the keys).
using ServerReply = platform::messaging::ParameterTable;

// The session store: what more than one screen needs about the current session. It lives in the
// AppContext for the whole run, across scene changes. It keeps the game server's address and
// token, the sign-in kind, the flags that steer the lobby and the table entry, the counters and
// replies that wait for the lobby, the client configuration, the shared dice game's state and a
// few Chan values; it owns the app-wide dialogs, the configuration cache and the player's avatar.
//
// Main thread only.
class LopLuuTruChung {
 public:
  LopLuuTruChung();

  static LopLuuTruChung& getInst();

  // Preference keys of the configuration cache.
  static constexpr std::string_view kVersionConfigKey = "VersionConfigMoi";
  // The preference that held the configuration text before it moved to its own file
  // (ConfigCache); removed at start.
  static constexpr std::string_view kClientConfigKey = "ClientConfigMoi";

  // ---- Session-wide values ----
  EnumGameId GameIDCurrent = EnumGameId::Lobby;
  EnumGameId GameIDDynamicLink = EnumGameId::Lobby;
  std::int32_t IDHomDangMo = 0;
  std::string TokenThongBao;  // the device's push token

  // ---- Connection and sign-in ----
  std::string GameServerAddress;  // host:port
  std::string GameServerAppId;
  std::string LoginToken;
  bool Logged = false;
  KieuDangNhap kieuDangNhap = KieuDangNhap::TaiKhoan;
  HeDieuHanh hedieuhanh = HeDieuHanh::Android;
  std::uint8_t StoreTT = 0;
  bool VNZone = false;
  std::int32_t DoManhMang = 0;  // last round trip in ms; -1 after a connection loss

  std::int32_t getCurScreen() const { return cur_screen_; }
  void setCurScreen(std::int32_t screen) { cur_screen_ = screen; }

  // ---- Tables ----
  bool ChuaDuocVaoBan = false;  // the seating gate
  bool ThoatBan = false;        // leaving returns to the table list (true) or the game list
  std::vector<std::string> NoiDungChat;
  std::int32_t IDPlayerClicked = 0;  // the uid of the seat the user last touched
  std::array<std::string, 24> EMOTICON_SHORTCUT;  // ":VIP1:" .. ":VIP24:"
  bool DuocBocCai = false;
  std::int32_t IdNguoiChoiDuocDanh = 0;  // the Chan player the chiu wait of a restored hand names
  std::any LaBaiTruoc;  // the Chan card widget's previous card object (its own type)

  // Whether a chat text stands for an emote.
  bool IsEmoticonShortcut(std::string_view text) const;

  // ---- Lobby and account ----
  bool BatBuocDoiTen = false;
  bool ThayAvar = false;
  std::vector<std::uint8_t> AnhUpload;
  bool KhuyenMai = false;
  std::int32_t PhamTramKMNapLanDau = 0;
  std::int32_t PhamTramKMNapLonNhat = 0;
  std::vector<std::string> NDThongBaoSV;
  std::int64_t SoTienCongSV = 0;
  std::string LyDoCongTienSV;
  bool thuongDangNhap = false;
  std::int64_t SotienthuongDangNhap = 0;
  bool showVqmm = false;
  std::int32_t countThu = 0;
  std::int32_t countSLGiftcode = 0;
  std::int32_t countSLDuocDuyet = 0;
  ClassLuuDSGame DSGameData;
  ClientConfig clientConfig;
  std::optional<ServerReply> reponseSuKien;
  std::optional<ServerReply> reponseCapNhatTrangThaiHom;
  std::optional<ServerReply> responseVinhDanh;
  std::optional<ServerReply> responseDSTop;
  TrangThaiTaiXiu trangthaitaixiu = TrangThaiTaiXiu::DatCua;
  std::int32_t timetaixiu = 0;
  CuaTaiXiu ketquataixiu = CuaTaiXiu::None;
  std::int64_t soGoldThayDoiTaiXiu = 0;

  // ---- A store purchase waiting for the server (never written to the preferences) ----
  bool ThanhToanIAP = false;
  std::string TenItemIAP;
  std::string StringIAP;
  std::string KeyIAP;
  std::string GiaoDichIAP;
  std::int32_t IDThanhToan = 0;  // -1 once settled
  PurchaseType Purchared_Type = PurchaseType::Consumable;
  // Any reply to the purchase request settles it: flag off, texts empty, IDThanhToan -1.
  void XoaThanhToanIAP();

  // ---- Operations ----
  // Passes the sign-in reply's values, unchanged and in order, to UserInfor::ThietLap.
  void SetThongTinNC(std::int32_t uid, std::string ten_hien_thi, std::int64_t so_tien,
                     std::string cap_do, std::string chuc_vu_cap_do, std::int32_t diem,
                     std::int32_t diem_cap_hien_tai, std::int32_t diem_len_cap,
                     std::string link_anh_dai_dien, std::string email, std::int32_t gioi_tinh,
                     bool am_thanh, bool che_do_rung, std::int32_t qua_tang, std::string guid,
                     bool nhac_nen, bool nhan_moi_choi, bool nhan_add_friend, bool tu_dong_san_sang,
                     bool tu_dong_mua_vao_nx, bool bat_tat_tai_xiu);
  // Sends the push registration with TokenThongBao.
  void GuiDangKyNoti();
  void ThuongDangNhap(std::int64_t amount);
  void SetSuKien(std::optional<ServerReply> reply) { reponseSuKien = std::move(reply); }
  void ThayDoiTienNc(std::int64_t gold);

  // Stores, caches and applies the client configuration. An empty text changes nothing, not even
  // the cache. The cache (version and text) is written before the text is parsed; a text that
  // fails leaves an empty configuration and the cached version "0", so that the next sign-in
  // asks for the whole configuration again. The third argument is not used.
  void ConfigGameClient(std::string_view version, std::string_view text, bool unused = false);
  // Empties the cached configuration and its version together: the next sign-in then sends no
  // version, so that a server which sends the configuration only for another version sends it.
  void XoaConfigDaLuu();

  // Sets the player's avatar reference and loads its picture: built-in pictures at once, web
  // pictures when their download ends (a newer SetAva cancels an older download).
  void SetAva(std::string_view link);
  // A finished avatar download: an 8 by 8 picture (or a failure) shows the default avatar.
  void OnTaiAnhXong(std::optional<platform::services::Picture> picture);
  // Shows the picture on the own-profile popup and the menu bar.
  void CapNhatAnhDaiDien(const std::optional<AvatarPicture>& picture);

  // Play-now reply: 0 found (join it), 1 none found (toast); others nothing.
  void onFastJoinBoard(std::int32_t state, EnumGameId game, std::int32_t table_id);
  // The game-list reply (keys 1..4) replaces DSGameData; the dispatcher refreshes the panel.
  void SetDSGame(const ServerReply& reply);
  void CapNhatDSTop(const ServerReply& reply) { responseDSTop = reply; }
  // The account-violation notice; only for the player's own id.
  void ThayDoiThongTinTKSaiPham(const ServerReply& reply);

  // ---- Dialogs (the app-wide message box) ----
  void ThoatGame();
  void KetNoiLaiThatBai();
  void SaiTenTKMK();
  void ThongBaoBaoTriServer();
  void CoNguoiChoiChuaSanSang();
  void ThongBaoUpdate(std::string message, std::string link);
  void ThongBaoServerChoUser(std::string message);

  // ---- Their buttons ----
  void QuayLaiManHinhDangNhap();
  void DongGame();
  void XacNhanUpdate();
  void XacNhanBatDauGame();
  void LienHeQuenMatKhau();
  void ClickHotLine();

 private:
  void OpenSupportChat();

  void SetAnhDaiDien(std::optional<AvatarPicture> picture);

  std::int32_t cur_screen_ = 0;
  AvatarLoader avatar_loader_;
  std::string linkCapNhat;
};

}  // namespace core
