#pragma once

// The small components beside the Chan table's play area: the dealer draw's piles (BocCai) and
// the view that raises them (HienThiBaiChonLoc), the stock view (Panel_XemNoc), the kitty view
// (PanelXemGa) and the table-settings popup (ThietLapBanChoiChan). Each reaches its table through
// a weak handle the table gives it when it makes them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/chan/rules/quan_bai.h"
#include "net/dispatch/table_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"

namespace games::chan {

class BanChoiChanMoi;

// One pile of the dealer draw, on a pile object named by its pile number in decimal; the piles
// are the children of one group object that carries a rotation tweener. A click by the drawer
// sends the pile's number once. The pile the server chose then reveals the drawn card: the card
// flies onto the pile (0.4 s), a copy stays on it lying as the pile lies, the group turns so the
// chosen pile points at the first player (0.5 s), and the piles fan out to the seat anchors "v1"
// to "v4" of the table (0.4 s), each landing telling the table.
class BocCai : public platform::engine::Component, public platform::ui::PointerHandler {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  static constexpr float kThoiGianBay = 0.4f;
  static constexpr float kThoiGianXoay = 0.5f;
  static constexpr float kThoiGianXoe = 0.4f;

  Ref<platform::ui::Sprite> baiBocCai;  // the flying card, with a position tweener
  Ref<BanChoiChanMoi> banChoi;
  int32_t ViTriNguoiBatDau = 0;
  std::optional<QuanBai> QuanBaiCai;
  bool ChoPhepBoc = true;

  // The pile's number from its object's name, or nullopt (logged) when the name is no number.
  std::optional<int32_t> SoCoc() const;
  void OnClick();
  void OnClick(const platform::ui::PointerEvent&) override { OnClick(); }
  void ThucHienPlay(std::string_view card, int32_t seat_position);
  void CapNhapLaBaiBocCai();
  void LatCocBai(int32_t position);
  void XoeCocBai();
  void XoeBaiThanhCong();
  // The anchor number ("v" + n) that group child `i` fans to.
  static int32_t NeoCho(int32_t i, int32_t first_plus_one, int32_t pile);
  // The group's turn about z that points pile `pile` at `position`.
  static float GocXoay(int32_t position, int32_t pile) {
    return static_cast<float>((position - pile) * 90 - 45);
  }
};

// On the deal effect's root: 1 s after the effect shows it hides the two side parts, shows the
// piles and asks the table to announce the drawer.
class HienThiBaiChonLoc : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  static constexpr double kTre = 1.0;

  Ref<platform::engine::Object> panelLeft;
  Ref<platform::engine::Object> panelRight;
  Ref<platform::engine::Object> cocBai;  // the group of piles
  Ref<BanChoiChanMoi> banChoi;
  bool DaHien() const { return da_hien_; }
  void HienBaiChonLoc();
  // The piles up without the announcement (a deal that arrives before they showed).
  void HienCocBai();

 protected:
  void OnEnable() override;

 private:
  bool da_hien_ = false;
};

// The stock view: up to 12 cards in the upper grid, the rest in the lower one.
class Panel_XemNoc : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  static constexpr const char* kMauQuanBai = "Chan/QuanBaiXuongCuoc";
  static constexpr int kSoTren = 12;

  Ref<platform::ui::Grid> grid_tren;
  Ref<platform::ui::Grid> grid_duoi;
  std::string MauQuanBai;

  void HienThiBaiNoc(const std::optional<std::string>& cards);
  void Tat();

 protected:
  void OnDisable() override;

 private:
  void XoaLuoi();
};

// The kitty view, filled from the reply to the kitty request.
class PanelXemGa : public platform::engine::Component, public net::IPanelXemGa {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  Ref<platform::ui::Label> sogachibachthu;
  Ref<platform::ui::Label> sogabachthuchi;
  Ref<platform::ui::Label> bachdinhhaybachdinhtom;
  Ref<platform::ui::Label> tamdohaytamdoleo;
  Ref<platform::ui::Label> lblGabachthuchi;

  void XemCuocGaDiem(const net::OperationResponse& r) override;
  void Tat();
};

// The table-settings popup: filled from the reply to the settings request; OK sends the settings
// when the user owns the table.
class ThietLapBanChoiChan : public platform::engine::Component, public net::IThietLapBanChoiChan {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Toggle = platform::ui::Toggle;
  Ref<Toggle> tog_luat41;
  Ref<Toggle> tog_chung;
  Ref<Toggle> tog_luatga;
  Ref<Toggle> tog_chibachthu1ga;
  Ref<Toggle> tog_chibachthu2ga;
  Ref<Toggle> tog_bachthuchi_coga;
  Ref<Toggle> tog_bachthuchi_kga;
  Ref<Toggle> tog_bachdinh;
  Ref<Toggle> tog_bachdinhtom;
  Ref<Toggle> tog_tamdo;
  Ref<Toggle> tog_tamdoleo;
  Ref<Toggle> tog_luatNangCao;
  Ref<BanChoiChanMoi> banChoi;
  int64_t SoTienToiThieu = 0;
  int64_t SoTienToiDa = 0;

  void ThayDoi(const net::OperationResponse& r) override;
  void DongY();
  void BoQua();
  void Init(int64_t, int64_t, int64_t, int32_t luat41, int32_t nang_cao);
};

}  // namespace games::chan
