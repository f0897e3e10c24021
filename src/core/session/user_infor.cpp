/*
 * Fills the signed-in player's record in one pass and decides whether card top-up and reward
 * exchange are open. The record belongs to the current AppContext, so callers of getInst() there
 * share its fields. ThietLap also derives Level from the level text and passes the sound switch on
 * to the global volume. The redeem check reads DuDKMoNapThe and TongSoVanChoi, which ThietLap
 * leaves alone, so they must be filled separately.
 */
#include "core/session/user_infor.h"

#include <charconv>

#include "core/app_context.h"
#include "core/config/client_config.h"
#include "core/session_hooks.h"
#include "platform/engine/log.h"

namespace core {

UserInfor& UserInfor::getInst() { return AppContext::Current().Get<UserInfor>(); }

void UserInfor::ThietLap(std::int32_t uid, std::string ten_hien_thi, std::int64_t so_tien,
                         std::string cap_do, std::string chuc_vu_cap_do, std::int32_t diem_,
                         std::int32_t diem_cap_hien_tai, std::int32_t diem_len_cap,
                         std::string link_anh_dai_dien, std::string email_, std::int32_t gioi_tinh,
                         bool am_thanh, bool che_do_rung, std::int32_t qua_tang, std::string guid,
                         bool nhac_nen, bool nhan_moi_choi, bool nhan_add_friend,
                         bool tu_dong_san_sang, bool tu_dong_mua_vao_nx, bool bat_tat_tai_xiu) {
  Uid = uid;
  TenHienThi = std::move(ten_hien_thi);
  CapDo = std::move(cap_do);
  chucvucapdo = std::move(chuc_vu_cap_do);
  SoTien = so_tien;
  diem = diem_;
  diemcaphientai = diem_cap_hien_tai;
  diemlencap = diem_len_cap;
  LinkAnhDaiDien = std::move(link_anh_dai_dien);
  email = std::move(email_);
  gioitinh = gioi_tinh;
  AmThanh = am_thanh;
  Chedorung = che_do_rung;
  QuaTang = qua_tang;
  GUID = std::move(guid);

  // The level arrives as decimal text; anything else (empty, signs of junk, out of range) reads
  // as level 0 rather than failing the whole sign-in.
  std::int32_t level = 0;
  // Parses the member, because cap_do was moved from above and no longer holds the text.
  const char* first = CapDo.data();
  const char* last = first + CapDo.size();
  auto [end, error] = std::from_chars(first, last, level);
  // Both tests are needed: "12a" stops without an error at the letter with level already 12, and
  // only the end check turns it into 0. A minus sign is accepted, so "-3" gives -3.
  if (error != std::errc() || end != last) {
    platform::LogWarning("UserInfor", "level is not a decimal integer: \"" + CapDo + "\"");
    level = 0;
  }
  Level = level;

  NhacNen = nhac_nen;
  NhanMoiChoi = nhan_moi_choi;
  NhanAddFriend = nhan_add_friend;
  TuDongSanSang = tu_dong_san_sang;
  TuDongMuaVaoNX = tu_dong_mua_vao_nx;
  BatTatTaiXiu = bat_tat_tai_xiu;
  // Sound effects follow the player's switch through the global volume.
  const auto& set_volume = SessionHooks::Instance().set_global_volume;
  // Runs after AmThanh is stored; an unset hook leaves the volume as it was.
  if (set_volume) set_volume(AmThanh ? 1.0f : 0.0f);
}

bool UserInfor::KiemTraMoDoiThuong(std::int64_t round_to_open_redeem, bool du_dk_mo_nap_the,
                                   std::int64_t tong_so_van_choi) {
  // A threshold of 0 opens it for everyone, and the flag opens it whatever the count. Otherwise,
  // with a threshold of 10, 9 rounds keep it closed and 10 open it.
  return round_to_open_redeem == 0 || du_dk_mo_nap_the || tong_so_van_choi >= round_to_open_redeem;
}

bool UserInfor::KiemTraMoDoiThuong(const ClientConfig& config) const {
  return KiemTraMoDoiThuong(config.RoundToOpenRedeem, DuDKMoNapThe, TongSoVanChoi);
}

}  // namespace core
