/*
 * Applies the game server's account replies to two shared records, the session and the player's
 * UserInfor, and triggers the toasts, banners and scene changes that follow. Handlers read
 * numbered keys through readers that may return nothing, and a value that cannot be read leaves
 * the stored one alone unless a default is given. DangNhap is the central path: it checks the
 * result and the session's Logged flag, then SignedIn refreshes both records and either loads the
 * main scene or goes back to the table's game. Logged, ThayAvar and BatBuocDoiTen tie the handlers
 * together: sign-in sets or tests them, and the linking, avatar and rename replies clear them.
 */
#include "net/dispatch/account_replies.h"

#include <string>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "net/command_codes.h"
#include "net/dispatch/pending_receipts.h"
#include "net/dispatch/reply_util.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/storage/preferences.h"

namespace net::account_replies {
namespace {

using core::LopLuuTruChung;
using core::UserInfor;
using detail::ParameterTable;
using detail::Read;
using detail::ReadNumberInt;
using detail::ReadNumberLong;
using detail::ReadText;
using platform::ui::Localize;

constexpr auto Tag(HanhDong tag) { return static_cast<int32_t>(tag); }

// Results of the sign-in reply (PhanHoiDangNhap).
enum class PhanHoiDangNhap : int32_t {
  Ok = 0,
  SaiTenDangNhap = 1,
  SaiMatKhau = 2,
  NguoiChoiDangOnline = 3,
  TaiKhoanBiKhoa = 4,
  ServerBaoTri = 5,
  VaoLaiBanChoi = 6,
};

// Results of account linking (PhanHoiDongBoTaiKhoan).
enum class PhanHoiDongBoTaiKhoan : uint8_t { Ok = 0, TkFbDaTonTai = 1, Loi = 2 };

// Keys of the sign-in reply (ThamSoDangNhap_PhanHoi) that the client reads.
enum class ThamSoDangNhap_PhanHoi : uint8_t {
  TrangThaiDangNhap = 1,
  IDNguoiChoi = 2,
  TenDangNhap = 3,
  CapDo = 4,
  ChucVuCapDo = 5,
  TienGold = 6,
  Diem = 7,
  DiemCapHienTai = 8,
  DiemLenCap = 9,
  URL_AVARTAR = 10,
  Email = 11,
  GioiTinh = 12,
  AmThanh = 16,
  Rung = 17,
  QuaTang = 18,
  GUID = 19,
  CurrentGameID = 22,
  NhacNen = 23,
  NhanLoiMoiChoi = 24,
  NhanLoiKetBan = 25,
  TuDongSanSang = 26,
  TuDongMuaVaoNX = 27,
  BatBuocDoiTen = 28,
  NoiDungChat = 29,
  // DangNhap reads this text by its number, 30, when the result is TaiKhoanBiKhoa.
  LyDoBiBanNick = 30,
  TatBatKenhThanhToanVN = 31,
  BatTatTaiXiu = 34,
  TongSoVanChoi = 36,
  SoLuotVQMM = 37,
  BatTatHomQua = 38,
  HienInterstitialAd = 39,
  SoTienDaNap = 40,
  DuDKMoNapThe = 45,
  IsActive = 46,
};

// Reads of the sign-in reply: a key that is missing or of another type keeps the player record's
// value (logged once).
class SignInReader {
 public:
  // Keeps only a reference, so the table must outlive the reader; SignedIn uses it as a local
  // beside its own parameter.
  explicit SignInReader(const ParameterTable& p) : p_(p) {}

  using K = ThamSoDangNhap_PhanHoi;
  static constexpr int32_t kTag = Tag(HanhDong::DangNhap);

  // The caller passes the stored value as the fallback. With SoLuotVQMM at 3 and key 37 missing,
  // the result is 3 and assigning it back changes nothing; with key 37 holding 5, the record
  // becomes 5.
  int32_t Int(K key, int32_t current) const {
    return Read<int32_t>(p_, Key(key), kTag).value_or(current);
  }
  int64_t Long(K key, int64_t current) const {
    return Read<int64_t>(p_, Key(key), kTag).value_or(current);
  }
  bool Bool(K key, bool current) const { return Read<bool>(p_, Key(key), kTag).value_or(current); }
  // Returns a copy even when it falls back, so SetThongTinNC gets no reference into the record it
  // may be updating.
  std::string Text(K key, const std::string& current) const {
    return ReadText(p_, Key(key), kTag).value_or(current);
  }
  int32_t NumberInt(K key, int32_t current) const {
    return ReadNumberInt(p_, Key(key), kTag).value_or(current);
  }
  int64_t NumberLong(K key, int64_t current) const {
    return ReadNumberLong(p_, Key(key), kTag).value_or(current);
  }

  const ParameterTable& params() const { return p_; }
  static uint8_t Key(K key) { return static_cast<uint8_t>(key); }

 private:
  const ParameterTable& p_;
};

// Results 0 and 6 sign the player in; 6 re-enters a table that is still in play.
void SignedIn(const ParameterTable& p, bool back_to_table) {
  using K = ThamSoDangNhap_PhanHoi;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  UserInfor& user = UserInfor::getInst();
  const SignInReader in(p);

  if (!back_to_table) session.showVqmm = false;

  // The id is checked before it is stored, so a number outside EnumGameId leaves the previous game
  // current. This has to precede the restore branch below, which passes GameIDCurrent to VaoGame.
  if (auto game = Read<int64_t>(p, SignInReader::Key(K::CurrentGameID), SignInReader::kTag)) {
    if (auto id = core::EnumFromValue<core::EnumGameId>(*game)) {
      session.GameIDCurrent = *id;
    } else {
      detail::Skipped(SignInReader::kTag, "unknown game id " + std::to_string(*game));
    }
  }

  user.TatBatKenhThanhToanVN = in.Bool(K::TatBatKenhThanhToanVN, user.TatBatKenhThanhToanVN);
  user.SoLuotVQMM = in.Int(K::SoLuotVQMM, user.SoLuotVQMM);
  user.TongSoVanChoi = in.Long(K::TongSoVanChoi, user.TongSoVanChoi);
  user.DuDKMoNapThe = in.Bool(K::DuDKMoNapThe, user.DuDKMoNapThe);
  user.BatTatHomQua = in.Bool(K::BatTatHomQua, user.BatTatHomQua);
  user.HienInterstitialAd = in.Bool(K::HienInterstitialAd, user.HienInterstitialAd);
  user.SoTienDaNap = in.Long(K::SoTienDaNap, user.SoTienDaNap);
  if (!back_to_table) user.IsActive = in.Bool(K::IsActive, user.IsActive);

  if (back_to_table) session.BatBuocDoiTen = false;

  // What waited for a connection goes out again: a picture to upload, a store receipt.
  if (session.ThayAvar) SendData::MAvatar(session.AnhUpload);
  SendPendingReceipt(/*again=*/true);
  // From here DangNhap ignores further replies other than result 6 until the flag is cleared, as
  // DongBoTaiKhoan does after linking.
  session.Logged = true;

  // GUID may be absent; the record keeps what it had then.
  std::string guid = user.GUID;
  if (auto g = p.Get<std::string>(SignInReader::Key(K::GUID))) guid = std::move(*g);
  // Each argument falls back to what the record holds now, so a partial reply updates just the
  // keys it contains. Many neighbours share a type, so a swapped pair would still compile.
  session.SetThongTinNC(
      in.Int(K::IDNguoiChoi, user.Uid), in.Text(K::TenDangNhap, user.TenHienThi),
      in.NumberLong(K::TienGold, user.SoTien), in.Text(K::CapDo, user.CapDo),
      in.Text(K::ChucVuCapDo, user.chucvucapdo), in.Int(K::Diem, user.diem),
      in.Int(K::DiemCapHienTai, user.diemcaphientai), in.Int(K::DiemLenCap, user.diemlencap),
      in.Text(K::URL_AVARTAR, user.LinkAnhDaiDien), in.Text(K::Email, user.email),
      in.NumberInt(K::GioiTinh, user.gioitinh), in.Bool(K::AmThanh, user.AmThanh),
      in.Bool(K::Rung, user.Chedorung), in.Int(K::QuaTang, user.QuaTang), std::move(guid),
      in.Bool(K::NhacNen, user.NhacNen), in.Bool(K::NhanLoiMoiChoi, user.NhanMoiChoi),
      in.Bool(K::NhanLoiKetBan, user.NhanAddFriend), in.Bool(K::TuDongSanSang, user.TuDongSanSang),
      in.Bool(K::TuDongMuaVaoNX, user.TuDongMuaVaoNX), in.Bool(K::BatTatTaiXiu, user.BatTatTaiXiu));

  if (!back_to_table) {
    session.ThoatBan = false;
    // The fallback is false and not the stored value: a missing key must not force a rename the
    // server did not ask for. DoiTenHienThi clears the flag once a new name is accepted.
    session.BatBuocDoiTen = in.Bool(K::BatBuocDoiTen, false);
    detail::ChangeScene(std::string(kSceneMain));
    if (in.Bool(K::NhacNen, false)) detail::StartMusic();
    session.GuiDangKyNoti();
  } else {
    // Leaving this table returns to its game's table list.
    session.ThoatBan = true;
    if (auto lines = Read<std::vector<std::string>>(p, SignInReader::Key(K::NoiDungChat),
                                                    SignInReader::kTag)) {
      session.NoiDungChat = std::move(*lines);
    }
    // From another scene the main one is loaded and no lobby call is made here. If it is already
    // loaded, the registered lobby is told directly to enter the restored game.
    if (LoadedScene() != kSceneMain) {
      detail::ChangeScene(std::string(kSceneMain));
    } else if (IPanel_Controller* lobby = detail::Lobby(SignInReader::kTag)) {
      lobby->VaoGame(session.GameIDCurrent);
    }
  }

  if (session.kieuDangNhap == core::KieuDangNhap::Facebook) detail::SignOutSocialIfSignedIn();
}

// Tags 12 and event 169: the configuration version and text. A missing version caches "0", so
// that the next sign-in asks for the whole configuration again.
void ApplyConfig(const ParameterTable& p, int32_t tag) {
  const auto text = Read<std::string>(p, 2, tag);
  // Without the text nothing is applied, not even a version that did arrive, so a new version is
  // not stored without its text.
  if (!text) return;
  const auto version = Read<std::string>(p, 1, tag);
  LopLuuTruChung::getInst().ConfigGameClient(version.value_or("0"), *text);
}

void AvatarChanged(const OperationResponse& r, int32_t tag) {
  detail::Banner(tag, "Doiavathanhcong");
  if (auto link = Read<std::string>(r.parameters, 1, tag)) LopLuuTruChung::getInst().SetAva(*link);
}

}  // namespace

// Reads the result, rejects repeats, hides the loading indicator and only then acts. A repeat
// leaves before the indicator and the seating flag are touched, so a table in play is not
// disturbed.
void DangNhap(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::DangNhap);
  // An empty optional compares unequal to 6 in the check below, so an unreadable result is also
  // ignored while signed in; when signed out, it ends as a failed sign-in.
  const auto result = ReadNumberInt(r.parameters, 1, kTag);
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // Only the sign-in screen asks for this reply, and every road back to it signs out: once the
  // player is signed in, another one is a repeat (or a stray). Taken, it would load the lobby
  // scene again and shut the seating gate under a table in play. A table restore (result 6)
  // still counts.
  if (session.Logged && result != static_cast<int32_t>(PhanHoiDangNhap::VaoLaiBanChoi)) {
    detail::Skipped(kTag, "a sign-in reply while signed in, ignored");
    return;
  }
  detail::HideLoading();
  session.ChuaDuocVaoBan = true;  // no table is joined yet
  if (!result) {
    detail::SignInFailed({});
    return;
  }
  switch (static_cast<PhanHoiDangNhap>(*result)) {
    case PhanHoiDangNhap::Ok:
      SignedIn(r.parameters, false);
      break;
    case PhanHoiDangNhap::SaiTenDangNhap:
    case PhanHoiDangNhap::SaiMatKhau:
      session.SaiTenTKMK();
      break;
    case PhanHoiDangNhap::NguoiChoiDangOnline:
      detail::Toast("TXT_NCDANGONLINE");
      break;
    case PhanHoiDangNhap::TaiKhoanBiKhoa:
      detail::SignInFailed(ReadText(r.parameters, 30, kTag).value_or(""));
      break;
    case PhanHoiDangNhap::ServerBaoTri:
      detail::ShowBox(
          core::MakeMessageBox(Localize("serverbaotri"), "thongbao", "Donglai", "Xacnhan"));
      break;
    case PhanHoiDangNhap::VaoLaiBanChoi:
      SignedIn(r.parameters, true);
      break;
    default:
      // The cast above is defined for any int32 because the enum's underlying type is fixed. A
      // value such as 9 matches no case, is logged and ends as a failed sign-in.
      detail::Skipped(kTag, "unknown sign-in result " + std::to_string(*result));
      detail::SignInFailed({});
      break;
  }
}

void UploadAvatar(const OperationResponse& r) {
  AvatarChanged(r, Tag(HanhDong::UploadAvatar));
  // Stops SignedIn from sending the same picture again at the next sign-in.
  LopLuuTruChung::getInst().ThayAvar = false;
}

void DoiAvar(const OperationResponse& r) {
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // Drops the waiting upload together with its picture, whereas UploadAvatar clears only the flag
  // and keeps AnhUpload.
  session.ThayAvar = false;
  session.AnhUpload.clear();
  AvatarChanged(r, Tag(HanhDong::DoiAvar));
}

void ThanhToanIAP(const OperationResponse& r) { SettlePendingReceipt(r.return_code); }

void ThuongDangNhap(const OperationResponse& r) {
  if (auto amount = Read<int64_t>(r.parameters, 1, Tag(HanhDong::ThuongDangNhap))) {
    LopLuuTruChung::getInst().ThuongDangNhap(*amount);
  }
}

void LayClientConfig(const OperationResponse& r) {
  ApplyConfig(r.parameters, Tag(HanhDong::LayClientConfig));
}

void ReloadClientConfig(const EventData& e) {
  ApplyConfig(e.parameters, Tag(HanhDong::ReloadClientConfig));
}

void KetNoiLai(const OperationResponse& r) {
  // Only result 0 counts as a failed reconnect; any other value changes nothing here.
  if (detail::ResultByte(r) == 0) LopLuuTruChung::getInst().KetNoiLaiThatBai();
}

void ThayDoiGold(const OperationResponse& r) {
  if (auto gold = Read<int64_t>(r.parameters, 1, Tag(HanhDong::ThayDoiGold))) {
    LopLuuTruChung::getInst().ThayDoiTienNc(*gold);
  }
}

void ThayDoiMatKhau(const OperationResponse& r) {
  detail::Banner(Tag(HanhDong::ThayDoiMatKhau),
                 r.return_code == 1 ? "ThayDoiMKThanhCong" : "Matkhaucukhongdung");
}

void CapNhatThongTin(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::CapNhatThongTin);
  // Success is 1 here, unlike DoiTenHienThi and DongBoTaiKhoan, where 0 means success.
  switch (r.return_code) {
    case 1:
      detail::Banner(kTag, "CAPNHATTHONGTINTHANHCONG");
      SendData::XemThongTinCaNhan();  // reload the profile
      break;
    case -1:
      detail::Banner(kTag, "SDTdatontai");
      break;
    default:
      detail::Banner(kTag, "CAPNHATTHONGTINTHATBAI");
      break;
  }
}

void DoiTenHienThi(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::DoiTenHienThi);
  detail::HideLoading();
  switch (detail::ResultByte(r)) {
    case 0: {
      detail::Toast("Dattenthanhcong");
      UserInfor& user = UserInfor::getInst();
      // The record is updated before the lobby is looked up, so the label below shows the new
      // name; without a readable key 1 the old name stays and is shown.
      if (auto name = Read<std::string>(r.parameters, 1, kTag)) user.TenHienThi = std::move(*name);
      LopLuuTruChung::getInst().BatBuocDoiTen = false;
      if (IPanel_Controller* lobby = detail::Lobby(kTag)) {
        lobby->HideDoiTen();
        if (IPanel_Menu* menu = lobby->panelMenu()) {
          menu->SetUsername(core::Tool_Format::Format_UserName(user.TenHienThi, 18));
        }
        // What waited behind the forced rename can show now.
        lobby->HienCacThongBao();
      }
      break;
    }
    case 1:
      detail::Toast("Dattentrungtaikhoan");
      break;
    default:
      detail::Toast("Dattenthatbai");
      break;
  }
}

void ThayDoiThongTinTKSaiPham(const OperationResponse& r) {
  LopLuuTruChung::getInst().ThayDoiThongTinTKSaiPham(r.parameters);
}

void CongTienTuServer(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::CongTienTuServer);
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  if (auto amount = Read<int64_t>(r.parameters, 1, kTag)) session.SoTienCongSV = *amount;
  if (auto reason = Read<std::string>(r.parameters, 2, kTag)) {
    session.LyDoCongTienSV = std::move(*reason);
  }
}

void DangKyNotify(const OperationResponse&) {
  if (const auto& preferences = core::AppServices::Instance().preferences) {
    preferences->SetInt("DaDangKyNoti", 1);
  } else {
    platform::LogWarning(detail::kLogTag, "no preferences; push registration not remembered");
  }
}

void ThoatRoom(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::ThoatRoom);
  UserInfor& user = UserInfor::getInst();
  // Read as 32 bits here, while sign-in reads 64; both replace the same counter, and
  // ThoatBanChoiSoVanChoi does so too.
  if (auto played = Read<int32_t>(r.parameters, 2, kTag)) user.TongSoVanChoi = *played;
  if (auto allowed = Read<bool>(r.parameters, 3, kTag)) user.DuDKMoNapThe = *allowed;
}

void DongBoTaiKhoan(const OperationResponse& r) {
  detail::HideLoading();
  // The byte is cast without a range check; numbers above 2 reach the empty default, where only
  // the loading indicator has been hidden.
  switch (static_cast<PhanHoiDongBoTaiKhoan>(detail::ResultByte(r))) {
    case PhanHoiDongBoTaiKhoan::Loi:
      detail::ToastText("Đồng bộ tài khoản gặp lỗi!");
      break;
    case PhanHoiDongBoTaiKhoan::TkFbDaTonTai:
      detail::ToastText("Đồng bộ tài khoản thất bại. Tài khoản FB đã tồn tại!");
      break;
    case PhanHoiDongBoTaiKhoan::Ok: {
      // The account is linked: sign out, so that the player signs in with the linked account.
      SendData::MLogout();
      // The logout goes first because ConnectionSend uses whichever peer is current at the call;
      // after a renewal it would leave through the new one.
      if (NetworkController* game = NetworkController::Instance()) {
        game->TaoPeerMoi();
      } else {
        detail::Skipped(Tag(HanhDong::DongBoTaiKhoan), "no game-server connection");
      }
      detail::SignOutSocialIfSignedIn();
      detail::ChangeScene(std::string(kSceneLogin));
      detail::StopMusic();
      detail::ToastText("Đồng bộ tài khoản thành công!");
      // Without this, DangNhap would ignore the next result 0 as a repeat, and the player could
      // not sign in with the linked account.
      LopLuuTruChung::getInst().Logged = false;
      break;
    }
    default:
      break;
  }
}

void ThoatBanChoiSoVanChoi(const EventData& e) {
  constexpr int32_t kTag = Tag(HanhDong::ThoatBanChoi);
  // Checked first, so an event without a count ends silently instead of logging a missing key.
  if (!e.parameters.Has(3)) return;
  const auto leaver = ReadNumberInt(e.parameters, 1, kTag);
  UserInfor& user = UserInfor::getInst();
  // Only the player's own departure counts. With Uid 7, leaver 9 changes nothing, while leaver 7
  // with key 3 at 120 sets the counter to 120.
  if (!leaver || *leaver != user.Uid) return;
  if (auto played = ReadNumberLong(e.parameters, 3, kTag)) user.TongSoVanChoi = *played;
}

}  // namespace net::account_replies
