#pragma once

// The rankings (the best players of one ranking kind, cups for the first three places), the top
// player's details, the strip of top players beside the game list, and the player-item button
// of the tables.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/avatar.h"
#include "lobby/social/social_util.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

// The ranking kinds, sent as a byte.
enum class KieuXepHang : uint8_t { Doi = 0, TienGold = 1 };

class ItemXepHang : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "ItemXepHang";

  platform::engine::Ref<platform::ui::Label> lblUsername;
  platform::engine::Ref<platform::ui::Label> lblthanhtich;
  platform::engine::Ref<platform::ui::Sprite> sprLevel;
  platform::engine::Ref<platform::ui::Label> lblXepHang;
  platform::engine::Ref<platform::ui::Texture> anhavatar;
  platform::engine::Ref<platform::ui::Sprite> sprXepHangTo;
  platform::engine::Ref<platform::engine::Object> sprXepHangNho;
  platform::engine::Ref<platform::ui::Sprite> sprXepHang;
  std::string linkAnh;

  void SetContent(int place, std::string_view avatar, std::string_view name, int64_t amount);
};

class Panel_DSXepHang : public platform::engine::Component, public net::IPanel_DSXepHang {
 public:
  static constexpr std::string_view kTemplate = "Popup_DSXepHang";

  platform::engine::Ref<platform::ui::ScrollView> ListContent;
  platform::engine::Ref<platform::engine::Object> gridLSTop;
  platform::engine::Ref<platform::ui::Toggle> toggleDaiGia;
  platform::engine::Ref<platform::ui::Toggle> toggDoi;

  KieuXepHang KieuXh() const { return kieuXh_; }
  void set_KieuXh(KieuXepHang kind) { kieuXh_ = kind; }

  void ThietLapDSXepHang(const net::OperationResponse& r) override;
  void ClickLayDSDoiThuong();
  void ClickLayDSDaiGia();
  void clickBack();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LayDSXepHang();

  KieuXepHang kieuXh_ = KieuXepHang::Doi;
  social::AnhDanhSach anhDanhSach_;
};

class Panel_ThongTinTop : public platform::engine::Component, public net::IPanel_ThongTinTop {
 public:
  static constexpr std::string_view kTemplate = "Panel_TTTop";

  platform::engine::Ref<platform::ui::Label> lblUID;
  platform::engine::Ref<platform::ui::Label> lblPhuongTien;
  platform::engine::Ref<platform::ui::Label> lblUsername;
  platform::engine::Ref<platform::ui::Label> lblLua;
  platform::engine::Ref<platform::ui::Sprite> sprLevel;
  platform::engine::Ref<platform::ui::Texture> anhavarta;
  int32_t idNguoiChoi = 0;

  void LayThongTinTop(const net::OperationResponse& r) override;
  void Close();

 protected:
  void OnDisable() override;

 private:
  core::AvatarLoader anh_;
};

// A top player in the strip beside the game list; a tap asks for the player's details.
class ItemTop : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "ItemTop";

  platform::engine::Ref<platform::ui::Label> lblUsername;
  platform::engine::Ref<platform::ui::Label> lblsoxu;
  platform::engine::Ref<platform::ui::Sprite> sprLevel;
  platform::engine::Ref<platform::ui::Texture> anhavatar;
  std::string linkAnh;
  int32_t uidTop = 0;

  void SetContent(int32_t id, int32_t level, std::string_view avatar, std::string_view name,
                  int64_t gold);
  void OnClick();
};

// The strip of top players beside the game list: the richest with their gold, then the best
// known. Filled from the stored top-list reply when it shows, and again by every new one.
class PanelTopNguoiChoi : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Object> gridTop;

  void SetDSTop(const net::OperationResponse& r);
  std::size_t AnhDangCho() const { return anhDanhSach_.cho(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  social::AnhDanhSach anhDanhSach_;
};

class Panel_Controller;
// The top bar's ranking button: builds the popup (hidden until its reply) set to the gold ranking.
void OpenGoldRanking(Panel_Controller& lobby);

// A player-item button of a table: its sprite's name ends in the item's number.
class ItemVatPhamNguoiChoi : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::Sprite> sprite;
  void ClickVatPham();
};

}  // namespace lobby
