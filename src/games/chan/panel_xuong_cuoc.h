#pragma once

// The winning-hand calling panel: the winner's cards in three grids (the chan pairs, the ca pairs
// and the winning pair) and, for the winner only, the board of cuoc buttons with which the call
// is built, the running summary of the call and a countdown. The choice is a list of records in
// the order they were picked, sent as "cuoc,count" entries joined by "-". After the server's
// verdict the table writes the called cuoc and the verdict into two labels of the panel, which
// also names the cuoc and hands out their voices.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/chan/chan_enums.h"
#include "platform/audio/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"

namespace platform::ui {
class Grid;
class Label;
}

namespace games::chan {

// One chosen cuoc.
struct LuuTruXuongCuoc {
  XuongCuoc Cuocxuong = XuongCuoc::Xuong;
  int32_t SoCuoc = 0;
  int32_t SoCuocMax = 0;
};

class Panel_XuongCuoc;

// One cuoc button of the board: each click counts up to MaxCount, the next one deselects it.
class Btn_XuongCuoc : public platform::engine::Component {
 public:
  static constexpr platform::engine::Color kMauChon{231 / 255.0f, 99 / 255.0f, 1, 1};

  int32_t Count = 0;
  platform::engine::Ref<platform::ui::Label> lbl_xuongcuoc;  // the summary label of the call
  int32_t MaxCount = 1;
  XuongCuoc xuong_cuoc = XuongCuoc::Xuong;
  platform::engine::Ref<Panel_XuongCuoc> panelXuongCuoc;
  // Clip k - 1 is the voice for calling the cuoc k times; one per count, named by the cuoc and
  // the count, filled on first use (the button's cuoc and MaxCount are set with the template).
  mutable std::vector<platform::audio::AudioClip> AmThanh;

  void KhoiTao();
  void OnClick();
  // The summary of the whole choice: "Chì - 2 Lèo".
  std::string SetText() const;
  std::optional<platform::audio::AudioClip> GetAudioClip(int32_t k) const;
  static std::string GetTenCuoc(int32_t cuoc);
  bool CungCuoc(const LuuTruXuongCuoc& record) const { return record.Cuocxuong == xuong_cuoc; }
  // The caption label (the first child's).
  platform::ui::Label* NhanTen() const;

 private:
  void NapAmThanh() const;
};

class Panel_XuongCuoc : public platform::engine::Component {
 public:
  static constexpr const char* kMauQuanBai = "Chan/QuanBaiXuongCuoc";

  platform::engine::Ref<platform::ui::Grid> grid_chan, grid_ca, grid_u;
  platform::engine::Ref<platform::ui::Grid> grid_xuongcuoc;
  platform::engine::Ref<platform::ui::Label> ten_nguoi_u;
  platform::engine::Ref<platform::ui::Label> lbl_xuongCuoc;
  platform::engine::Ref<platform::ui::Label> lbl_Tien;
  std::string MauQuanBai;
  std::vector<LuuTruXuongCuoc> DsCuocXuong;
  bool DangDemNguoc = false;
  platform::engine::Ref<platform::ui::Label> lbldemnguocxuong;
  float ThoiGianDemNguoc = 0;

  void HienThiGiaoGien(std::string_view chan, std::string_view ca, std::string_view u,
                       const std::string& title, bool choice_shown);
  void KhoiTao();
  static void XoaDanhSachGrid(platform::ui::Grid* grid);
  std::string TraVeXuongCuoc() const;
  // The caption of the cuoc's button, or nullopt when no button has it.
  std::optional<std::string> getTenCuoc(int32_t cuoc) const;
  std::optional<platform::audio::AudioClip> GetAudioClip(int32_t cuoc, int32_t k) const;
  void ThongBaoketQuaXuongCuoc(const std::string& called, const std::string& verdict);
  void SetDemNguocTime(float seconds);
  // Stops the countdown and clears its label.
  void DungDemNguoc();
  std::vector<Btn_XuongCuoc*> CacNut() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  // The cards of a comma list under `grid`, one template copy each; entries that do not parse
  // are skipped with a log line.
  void DatBai(platform::ui::Grid* grid, std::string_view cards);
};

// The board's caption and most calls of each cuoc, in the enumeration's order.
struct CauHinhNutCuoc {
  XuongCuoc cuoc;
  const char* caption;
  int32_t max_count;
};
extern const CauHinhNutCuoc kCacNutCuoc[kSoCuoc];

// The clip name of the voice for calling `cuoc` `k` times.
std::string TenAmThanhCuoc(int32_t cuoc, int32_t k);

}  // namespace games::chan
