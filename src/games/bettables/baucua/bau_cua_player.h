#pragma once

// A Bau Cua seat that keeps, for its own player, the chips lying on each of the eight spots: the
// chips staked there (bet chips) and the chips paid there (winning chips), and moves them through
// a round's reveal: a losing stake flies to the banker, the banker's payment flies onto a winning
// spot, stake and payment of a winning spot fly back to the seat, and a withdrawn bet flies back
// to the seat; half a second after a return or a withdrawal the seat removes all of its chips.
//
// The driving table creates the chips as children of the area that holds the seats and adds them
// to the lists; every position here is a local position in that area. The lists start missing
// (read as empty) and are made by the set-up and the clearings. The table of this client keeps
// its chips in its own pools, so nothing creates this seat yet.

#include <array>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "platform/engine/math.h"
#include "table/nguoi_choi_chinh.h"

namespace games::bettables {

class BauCuaPlayerController : public table::NguoiChoi_Chinh {
 public:
  using Chips = std::optional<std::vector<Ref<Object>>>;
  using Vec3 = platform::engine::Vec3;

  // Bet chips per spot.
  Chips listChipTom, ListChipCa, ListChipHuou, ListChipCua, ListChipGa, ListChipBau, ListChipXapDoi,
      ListChipXapBa;
  // Winning chips per spot.
  Chips listChipTomThang, ListChipCaThang, ListChipHuouThang, ListChipCuaThang, ListChipGaThang,
      ListChipBauThang, ListChipXapDoiThang, ListChipXapBaThang;

  // The spot's bet or winning list, or nullptr for a value outside Bau..XapBa.
  Chips* DanhSach(int64_t spot, bool thang);

  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      core::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void HuyCuoc();
  void TraTienVe(int64_t spot);
  void TraTienNhaCai(int64_t spot, Vec3 point);
  void NhaCaiBayVeCua(int64_t spot, Vec3 start);
  void XoaChip();
  void XoaChipThang();
  void XoaChipThua(int64_t spot);

  // Where the banker's payment lands on a spot, both ends of each range included.
  struct VungDap {
    float x_min, x_max, y_min, y_max;
  };
  static std::optional<VungDap> Vung(int64_t spot);

 private:
  void Bay(Chips& chips, Vec3 to);
  void Xoa(Chips& chips);
  // The eight lists of one kind in the sweep order: Tom, Bau, Ca, Cua, Ga, Huou, XapDoi, XapBa.
  std::array<Chips*, 8> Quet(bool thang);
  void HenXoa(bool thang_truoc);
};

}  // namespace games::bettables
