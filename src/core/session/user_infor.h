#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/enums.h"
#include "core/session/avatar.h"

namespace core {

struct ClientConfig;

// What the client knows about the signed-in player. There is one signed-in player at a time; the
// record lives in the AppContext and is reached through getInst(). Fields start at their zero
// values and are not reset at sign-out: the next sign-in overwrites what it carries.
class UserInfor {
 public:
  static UserInfor& getInst();

  // Fills the record from the sign-in reply; called by LopLuuTruChung::SetThongTinNC.
  void ThietLap(std::int32_t uid, std::string ten_hien_thi, std::int64_t so_tien,
                std::string cap_do, std::string chuc_vu_cap_do, std::int32_t diem_,
                std::int32_t diem_cap_hien_tai, std::int32_t diem_len_cap,
                std::string link_anh_dai_dien, std::string email_, std::int32_t gioi_tinh,
                bool am_thanh, bool che_do_rung, std::int32_t qua_tang, std::string guid,
                bool nhac_nen, bool nhan_moi_choi, bool nhan_add_friend, bool tu_dong_san_sang,
                bool tu_dong_mua_vao_nx, bool bat_tat_tai_xiu);

  // Sets the balance (called when an animation showing gold arriving ends).
  void ThietLapTien(std::int64_t gold) { SoTien = gold; }

  // Whether card top-up and reward exchange are open to the player under `config`.
  bool KiemTraMoDoiThuong(const ClientConfig& config) const;
  static bool KiemTraMoDoiThuong(std::int64_t round_to_open_redeem, bool du_dk_mo_nap_the,
                                 std::int64_t tong_so_van_choi);

  // Fields, in declaration order.
  std::int32_t Uid = 0;
  std::string GUID;
  std::uint8_t NgonNgu = 0;
  std::string TenHienThi;
  TrangThaiNguoiChoi trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  std::int32_t ViTriServer = 0;
  bool LaChuBan = false;
  std::string CapDo;
  std::optional<AvatarPicture> AnhDaiDien;  // set by the session store's avatar loader
  std::string chucvucapdo;
  std::int64_t SoTien = 0;
  std::int32_t diemcaphientai = 0;
  std::int32_t diemlencap = 0;
  std::string LinkAnhDaiDien;
  std::string email;
  std::int32_t gioitinh = 0;
  std::int32_t QuaTang = 0;
  bool AmThanh = false;
  bool NhacNen = false;
  bool Chedorung = false;
  bool NhanMoiChoi = false;
  bool NhanAddFriend = false;
  bool TuDongSanSang = false;
  bool TuDongMuaVaoNX = false;
  bool BatTatTaiXiu = false;
  std::int32_t diem = 0;
  std::int32_t Level = 0;
  bool TatBatKenhThanhToanVN = false;
  bool DaTungNgoi = false;
  bool BatTatHomQua = false;
  bool HienInterstitialAd = false;
  std::int64_t SoTienDaNap = 0;
  bool IsActive = false;
  bool Will_churn = false;
  bool DuDKMoNapThe = false;
  std::int64_t TongSoVanChoi = 0;
  std::int32_t SoLuotVQMM = 0;
  std::int32_t SoLuotSlot = 0;
  std::int32_t SoVeXoSo = 0;
};

}  // namespace core
