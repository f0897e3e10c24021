#pragma once

// One row of the dice game's two lists ("ItemLS_XHTaiXiu"): a round of the player's own history
// (round, side bet, stake, winning side, win or loss, refund, time) or a place of the ranking
// (cup or rank badge, avatar, name, winnings). The ranking row loads its player's avatar; the
// download ends with the row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/session/avatar.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform::ui {
class Label;
class Sprite;
class Texture;
}  // namespace platform::ui

namespace lobby {

class ItemLS_XHTaiXiu : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Label = platform::ui::Label;

  static constexpr std::string_view kTemplate = "ItemLS_XHTaiXiu";
  static constexpr int kDoDaiTen = 17;

  Ref<platform::engine::Object> LS, XH, scaleAva;
  Ref<Label> lblUsername, lblthanhtich, lblXepHang;
  Ref<platform::ui::Texture> anhavarta;
  Ref<platform::ui::Sprite> sprXepHangTo, sprXepHangNho;
  Ref<Label> lblIDVan, lblCuaDat, lblSoGoldDat, lblCuaVe, lblSoGoldAn, lblTraVe, lblThoiGian;
  std::string LinkAnh;

  void SetTTLichSu(int64_t round, core::CuaTaiXiu side_bet, int64_t stake, core::CuaTaiXiu side_won,
                   int64_t win_loss, int64_t returned, const std::string& time);
  void SetTTXepHang(int32_t rank, const std::string& avatar, const std::string& name,
                    int64_t winnings);
  void TaiAnhDaiDien(const std::string& avatar);
  static void HienTenCua(Label* label, core::CuaTaiXiu side);
  // The win or loss as the history shows it, with its colour marks.
  static std::string ChuThangThua(int64_t win_loss);

 protected:
  void OnDestroy() override { DangTaiAnh.Cancel(); }

 private:
  void OnTaiAnhXong(const std::optional<core::AvatarPicture>& picture);

  core::AvatarLoader DangTaiAnh;
};

}  // namespace lobby
