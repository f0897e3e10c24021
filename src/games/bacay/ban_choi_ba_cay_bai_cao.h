#pragma once

// The Ba Cay and Bai Cao table (games GBaCay and GBaiCao, template "BaCayBaiCao_Board"): three-card
// games against a banker, who is the table owner. Each round every player but the banker has a
// stake (a starting stake from the server, raised with the slider within a countdown); the server
// deals three cards to each, decides every hand and pays. The table shows it: the seats laid out
// for five or nine players with the banker at client seat 4, the countdowns with their notice,
// the stake controls and every seat's chip stack, the kitty figure (Ba Cay), players arriving,
// leaving and standing up, and the round restored on a join.
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// give only the entries every array holds, a uid or a seat index without a seat is skipped, and
// the slider's divisors are guarded (a table bet below 1 counts as 1); each is logged once, and
// the join always opens the gate.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/bacay/nguoi_choi_ba_cay_bai_cao.h"
#include "games/banker/ban_choi_co_cai.h"
#include "platform/engine/routine.h"

namespace platform::ui {
class FrameAnimation;
class Sprite;
class Toggle;
}  // namespace platform::ui

namespace bacay {

class Script_NanBai;

class BanChoi_BaCay_BaiCao : public banker::BanChoi_CoCai {
 public:
  static constexpr const char* kTemplate = "BaCayBaiCao_Board";
  static constexpr const char* kMauBaiNho = "Cardnho_prefab";
  // The banker other than the user sits at this client seat.
  static constexpr int32_t kGheChuong = 4;
  // The name of the delayed automatic kitty payment, so that it can be cancelled.
  static constexpr const char* kGoiGopGa = "ClickGopGa";
  static constexpr double kTreTuGopGa = 3;
  // The flip request follows the third tapped card by this much.
  static constexpr double kTreGuiLatBai = 0.3;
  // The kitty figure's clips.
  static constexpr const char* kClipGopGa = "GopGaAnimation";
  static constexpr const char* kClipAnGa = "AnGa";
  // Where the squeezed card lies on the squeeze panel (the back's rest place).
  static constexpr platform::engine::Vec3 kViTriNan{0, 80, 0};

  BanChoi_BaCay_BaiCao();

  // --- Parts of the board template ---
  Ref<Object> btnGopGa, btnNanBai, btnLatBai;
  Ref<Label> lblTienGa, lblDiemNCChinh;
  Ref<Object> aniGopGa, togTuGopGa;
  // The kitty's flapping chicken; its still frame is "gagop1".
  Ref<platform::ui::FrameAnimation> sprGopGaVoCanh;
  // The squeeze panel: the face of the card being squeezed and the back dragged off it.
  Ref<Object> goLatBai;
  Ref<platform::ui::Sprite> sprBaiNan;
  Ref<Script_NanBai> nanbaidrag;
  Ref<table::DongHoDemNguoc> dongHoDemNguoc;
  Ref<Object> goTongKet;
  std::array<Ref<Label>, 4> lbltienTK, lblTD;

  // --- State ---
  int32_t SoLaDaMo = 0;
  int32_t DiemNCChinh = 0;
  std::array<Vec3, 10> ViTriNguoiChoi{};
  std::array<Vec3, kSoGheToiDa> ViTriVatPhamGhe{}, ViTriDiem{}, ViTriLaBai{};
  std::array<int32_t, kSoGheToiDa> ChiSoPanelChat{};
  // The seats' layout has rows for this many seats (0: none built).
  int32_t SoGheBoCuc = 0;
  platform::engine::RoutineHandle DangChayChiaBai, DangChayTraThuong, DangChayTongKet;

  // --- Seats ---
  NguoiChoi_BaCay_BaiCao* Ghe(int32_t uid) const {
    return GheTheoKieu<NguoiChoi_BaCay_BaiCao>(uid);
  }
  NguoiChoi_BaCay_BaiCao* GheMinh() const;
  NguoiChoi_BaCay_BaiCao* TimNguoiChoiTheoViTri(int32_t client) const;
  std::vector<NguoiChoi_BaCay_BaiCao*> CacGhe() const {
    return CacGheTheoKieu<NguoiChoi_BaCay_BaiCao>();
  }
  bool LaBaCay() const { return GameId == core::EnumGameId::GBaCay; }

  // --- Bet controls (the rest are the banker tables') ---
  void ClickAllIn();

  // --- Operations ---
  void ThietLapViTriBan();
  void ResetBanChoi() override;
  void ResetDatCuoc();
  void DatViTriNutTuGopGa(bool closed);
  void AnNutHanhDong();
  // Ba Cay puts the kitty figure back above the middle first.
  void BatDauDemNguoc(int32_t seconds, const std::string& text) override;
  void XepChoChuong(int32_t banker);

  // --- The kitty (Ba Cay) ---
  void ClickGopGa();
  void ClickTogAutoGopGa();
  void DungGa();
  void GaVoCanh();
  void ChayHieuUngAnGa();
  platform::ui::Toggle* ToggleTuGopGa() const;

  // --- Opening the cards ---
  void ClickLatBai();
  void ClickNanBai();
  void GuiLatBai();
  void ClickMoCard1() { MoLaBaiCham(0); }
  void ClickMoCard2() { MoLaBaiCham(1); }
  void ClickMoCard3() { MoLaBaiCham(2); }
  void SetNanBai(int32_t index);
  // Replaces a seat's chip stack with a new one for `amount`, flying in from the seat's place.
  using BanChoi_CoCai::DatChipCuoc;
  void DatChipCuoc(int32_t client, int64_t amount);
  // A random number of chips by the amount's size, each with a random picture.
  ChipList& TaoChipCuoc(ChipList& list, int64_t amount, Vec3 start, Vec3 stack) override;

  // --- Server messages ---
  using BanChoi_Chung::KetThucVanDau;
  void Event_ThayDoiChuBan(const table::EventData& e) override;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void Event_DemNguocVaoVanMoi(const table::EventData& e) override;
  void Response_ChiaBai(const table::OperationResponse& r) override;
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override;
  void KetThucVanDau(const table::EventData&) override {}
  void GopGaChungEvent(const table::EventData& e) override;
  void GopGaChungResponse(const table::OperationResponse& r) override;
  void LatBaiEvent(const table::EventData& e) override;
  void LatBaiResponse(const table::OperationResponse&) override {}
  void KetThucVanDau(const table::OperationResponse& r) override;

  // --- Round sequences ---
  using Cards = std::vector<std::vector<int32_t>>;
  platform::engine::Routine TienTrinhChiaBai(std::vector<int32_t> ids, int32_t flip_seconds);
  // The hands of `ids` face up; points, results and coefficients go with entry i when given.
  void HienBaiTatCa(const std::vector<int32_t>& ids, const Cards& cards,
                    const std::vector<int64_t>& points, const std::vector<int64_t>& results,
                    const std::vector<int64_t>& coefficients);
  void HienBaiTatCaBaiCao(const std::vector<int32_t>& ids, const Cards& cards,
                          const std::vector<int64_t>& points);
  // What the result event carries, read whole.
  struct KetQua {
    int32_t idchuong = -1;
    std::vector<int32_t> dsidnc, dsidthua, idthang, dsidhoa;
    std::vector<int64_t> dssogold, sogoldthang, dsgoldcuancthang, datlai, tienhoa;
    int64_t chuong_tra = 0, chuong_thang = 0;
    int32_t idnguoianga = -1;
    int64_t sogoldncanga = 0;
    bool ChuongPhaiTraTien = false;
  };
  platform::engine::Routine TraThuongCoGa(KetQua kq);
  platform::engine::Routine TraThuongCoHoa(KetQua kq);
  platform::engine::Routine ChuongTraThuong(const KetQua& kq);
  platform::engine::Routine HienTongKet(int64_t ga, int64_t cuoc, int64_t de, int64_t tong);
  void AnTongKet();
  // Line i of the summary: its caption and amount.
  void DienDongTongKet(size_t line, int64_t value);
  static std::string ChuTongKet(size_t line, int64_t value);
  static std::string TienTongKet(int64_t value);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string MauGhe() const override { return NguoiChoi_BaCay_BaiCao::kTemplate; }
  void TaoViTriNguoiChoi(int32_t seat_count) override;
  // The banker tables' hooks.
  table::DongHoDemNguoc* DongHo() const override { return dongHoDemNguoc.get(); }
  void DongNutCuoc() override { ResetDatCuoc(); }
  void KhiMoDatCuoc(bool open) override { DatViTriNutTuGopGa(!open); }
  void SauCuocCuaToi(banker::NguoiChoi_CoCai* seat) override;
  Vec3 NoiBayChip(const banker::NguoiChoi_CoCai& seat) const override;
  void BatDauVan(const table::EventData& e) override;
  bool XepNguoiVao(const NguoiVao& who, const platform::messaging::ParameterTable& p) override;
  void DonGhe(banker::NguoiChoi_CoCai& seat) override;
  void KhiToiDungLen() override { AnNutHanhDong(); }

 private:
  void KhoiPhucVan(const platform::messaging::ParameterTable& p);
  // A tap on the user's card `index`: a closed card turns and counts; an open one does nothing.
  void MoLaBaiCham(int32_t index);
  // Puts the first closed card of the user under the squeeze back; false when all are open.
  bool DatLaBaiNan(NguoiChoi_BaCay_BaiCao& mine);
  // Binds taps on the user's dealt cards to ClickMoCard1 to ClickMoCard3.
  void GanChamLaBai(NguoiChoi_BaCay_BaiCao& mine);
  void KhoiPhucKetQua(const platform::messaging::ParameterTable& p);
  // A seat's stack flies to `target` less a random offset.
  void BayChongChip(NguoiChoi_BaCay_BaiCao& seat, Vec3 target);
  void KetThucTraThuong(const KetQua& kq);
  // A seat's place on the board (its layout row's), by client index.
  Vec3 ViTriGhe(int32_t client) const;
};

// The Ba Cay and Bai Cao templates: the board and the seat.
void RegisterBaCayTemplates(platform::engine::Resources& resources);

}  // namespace bacay
