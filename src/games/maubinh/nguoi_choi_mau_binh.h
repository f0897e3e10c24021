#pragma once

// One seat of a Mau Binh table (plain and ace-chi alike): the player's thirteen cards laid out as
// three chi (front chi 1 of three, middle chi 2 and back chi 3 of five), the arranging status, the
// outcome and total plates and the instant-win name. It decides nothing: the table calls it with
// the server's data. Server hands are never trusted: at most 3, 5 and 5 cards are laid out (extra
// entries are ignored), a number outside 0..51 shows the card's back, and a dealt-card index
// outside 0..12 is ignored.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/routine.h"
#include "table/card/class_la_bai.h"
#include "table/nguoi_choi_chinh.h"

namespace games::maubinh {

class NguoiChoi_MauBinh : public table::NguoiChoi_Chinh {
 public:
  static constexpr const char* kTemplate = "MauBinh_Player";
  static constexpr int kSoLaBai = 13;
  // The card widgets' scale at rest on the seat (the card template is drawn at twice that size).
  static constexpr float kCoBai = 0.5f;
  using Cards = std::vector<table::Class_LaBai>;
  using Color = platform::engine::Color;
  using TrangThaiNguoiChoi = core::TrangThaiNguoiChoi;

  NguoiChoi_MauBinh();

  // --- Parts of the seat template ---
  Ref<platform::ui::Label> lblDiem;
  Ref<platform::ui::Sprite> nendiem;
  Ref<Object> slchi;
  Ref<platform::ui::Label> lblslChi;
  Ref<platform::ui::Label> lblKieuBai;
  Ref<platform::ui::Sprite> sprnenkieubai;
  Ref<Object> goTongChiKQ;
  Ref<platform::ui::Label> lblTongChiKQ;
  Ref<platform::ui::Label> lblToiTrang;
  Ref<platform::ui::Label> lblTrangThaiXep;
  Ref<platform::ui::Label> lblHeSoSapLangThang, lblHeSoSapLangThua;

  // --- Cards ---
  Cards ListCardsChi1, ListCardsChi2, ListCardsChi3;
  std::vector<Ref<table::ItemLaBai>> ListItemsChi1, ListItemsChi2, ListItemsChi3;
  bool DaChiaNhomLaBai = false;

  // Layout tables, local to the card area.
  std::array<Vec3, 3> ViTriBaiChi1;
  std::array<Vec3, 5> ViTriBaiChi2;
  std::array<Vec3, 5> ViTriBaiChi3;
  std::array<Vec3, 3> GocXoayChi1{};
  std::array<Vec3, 5> GocXoayChi23{};
  std::array<Vec3, 4> ViTriKieuBai, ViTriToiTrang, ViTriTrangThaiXep, ViTriNenDiem;

  // The seat's animation clip now playing ("ArrangeCardAni" or "XepXongMB").
  std::string clip;
  static constexpr const char* kDangXep = "ArrangeCardAni";
  static constexpr const char* kXepXong = "XepXongMB";
  void PlayClip(const std::string& name);
  void StopClip(const std::string& name);

  bool LaGheMinh() const;

  // --- Set-up and state ---
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void ThietLapTrangThaiNC(TrangThaiNguoiChoi state) override;
  void ChiaNhomLaBai();
  void ResetAll();
  void SetUserName(const std::string& name);
  void ThietLapTienHienThi(int64_t gold);
  void SetDangXepBai(bool arranging);
  void ClickXepLaiBai();

  // --- Cards ---
  void SetCards(const std::vector<int32_t>& chi1, const std::vector<int32_t>& chi2,
                const std::vector<int32_t>& chi3, bool faceDown);
  void DeleteCards();
  void DisableAllCard();
  // Resets a card widget (ItemLaBai::ResetAll) and gives it the seat's resting scale, kCoBai.
  static void ResetWidget(table::ItemLaBai& item);
  void HieuUngHienBaiThu(int32_t i, float delay);
  void SetLaiThuocTinh();
  void SetLaiViTriVaDepth();
  void AnHetBai();
  void MoHetBai();

  // --- Labels and results ---
  std::string ChuyenKieuThangThua(int kind);
  void ThietLapLung();
  // The mis-set mark of a finished arrangement: the localized "Lung" on the dark plate at `at`.
  void HienLung(Vec3 at);
  void ThietLapKetQuaCuoi(int32_t total, int kind, int64_t gold);
  void SetToiTrang(int kind);
  std::string parseToiTrang(int kind);

  // --- The comparison and the settlement (nguoi_choi_mau_binh_ket_qua.cpp) ---
  // The text of a chi's hand code.
  static std::string parseResultToString(int code);
  // Lights chi 0..2 (raised, enlarged, turned face up) and puts the chi count beside it.
  void MoChiTrongBoBai(int chi);
  // The hand name of a compared chi; with `withoutCount` false also the signed chi count.
  void SetCardType(int chi, int code, int32_t delta, bool withoutCount);
  std::string ChuyenKieuSoChi(int kind);
  std::string ChuyenKieuSoChiToiTrang(int kind);
  void ThietLapKetQuaSauSoChi(int32_t total, int kind);
  void ThietLapKetQuaToiTrang(int32_t total, int kind);
  void ThietLapTongChiAt(int32_t total);
  // Marks the aces of the hand.
  void SangQuanAt();
  void ChayHieuUngSapLang(bool win, int32_t factor);

 private:
  std::vector<Ref<table::ItemLaBai>>& Items(int chi);
  Cards& ListCards(int chi);
  static int DoSauGoc(int chi, int place);
  Vec3 ViTri(int chi, int place) const;
  void DatTongChi(int32_t total);
  platform::engine::Routine HienBaiThu(int32_t i, float delay);
  std::vector<platform::engine::RoutineHandle> hien_bai_;
};

}  // namespace games::maubinh
