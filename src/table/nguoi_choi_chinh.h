#pragma once

// The base of every seat view at a table: one seat on the table screen, empty or holding one
// player. It shows the player's name, money, avatar and level badge, the owner and ready marks,
// the turn timer, the chat bubble or animated emoticon and, when empty, an invite sign or a
// sit-down sign; it carries the objects at which the game seats show cards and effects, and it
// answers touches. Each game derives its seat from it, overriding the two virtual operations and
// calling the base from the override. The table builds the seats from the game's seat template
// (BuildNguoiChoiChinh builds the base parts of one) and hands each seat its table.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/session/avatar.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/tween/tweens.h"
#include "table/card/class_la_bai.h"

namespace platform::ui {
class Label;
class Sprite;
class Texture;
class FrameAnimation;
}  // namespace platform::ui

namespace table {

class BanChoi_Chung;
class Fill_Timer;
class ItemLaBai;
class QuanLyHieuUng;
class HieuUngTraTien;

using core::TrangThaiNguoiChoi;

class NguoiChoi_Chinh : public platform::engine::Component {
 public:
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Vec3 = platform::engine::Vec3;

  ~NguoiChoi_Chinh() override;

  // --- Parts of the seat template (the ones marked "may be absent" are skipped when empty) ---
  Ref<Object> iconOwner;  // may be absent
  Ref<Object> iconReady;  // may be absent
  Ref<Object> InfosArea;
  Ref<Object> goMoiChoi;
  Ref<Object> goNgoiXuong;
  Ref<Object> CardsArea;      // may be absent
  Ref<Object> ViTriBaiDanh;   // may be absent
  Ref<Object> CardsArea3;     // may be absent
  Ref<Fill_Timer> FillTimer;  // may be absent
  Ref<platform::ui::Label> lblName;
  Ref<platform::ui::Label> lblBalance;
  Ref<platform::ui::Texture> Avatar;
  Ref<QuanLyHieuUng> quanlyHieuUng;  // may be absent
  Ref<platform::ui::Sprite> VatPham;
  Ref<platform::ui::Label> lblRemainCards;
  Ref<Object> RemainCardsArea;         // may be absent
  Ref<HieuUngTraTien> hieuUngTraTien;  // may be absent
  std::array<Ref<Object>, 2> PanelChat;
  std::array<Ref<platform::ui::Sprite>, 2> BackgroundChat;
  std::array<Ref<platform::ui::Label>, 2> lblChat;
  Ref<platform::ui::Sprite> chatdong;
  std::vector<Ref<ItemLaBai>> ListCardItems;  // created by the game tables and seats
  std::vector<Class_LaBai> ListCards;         // the seat's card values, kept by the game seats

  // --- State ---
  core::EnumGameId GameId = core::EnumGameId::Lobby;
  int32_t Uid = -1;  // -1: the seat is empty
  std::string TenHienThi;
  int64_t Gold = 0;
  int64_t Bet = 0;
  TrangThaiNguoiChoi trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  int32_t ViTriClient = 0;
  bool Ready = false;
  int32_t ViTriServer = 0;
  int32_t PanelChatIndex = 0;
  bool dangHienChat = false;
  double thoiDiemChat = 0;
  float thoiGianHienChat = 0;
  std::string Avarta;
  int32_t idVatPham = 0;
  int64_t TienHienThi = 0;
  bool coTheClick = true;
  // The table that built this seat (for the seat numbering of touches).
  Ref<BanChoi_Chung> banChoi;

  static constexpr int kDoDaiTen = 13;   // names are cut to 13 characters
  static constexpr int kDoDaiChat = 30;  // chat lines to 30
  static constexpr float kThoiGianChat = 6;
  static constexpr float kThoiGianEmo = 3;

  // Lays the seat out at client index `client_index` of game `game` and empties it.
  void ThietLap(core::EnumGameId game, int32_t client_index);
  // Slot 4: puts a player into the seat.
  virtual void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                              TrangThaiNguoiChoi state, const std::string& avatar, int32_t item_id);
  // Slot 5: shows the seat in a state. States DungXem, MoiChoi and TrongKhong empty the seat.
  virtual void ThietLapTrangThaiNC(TrangThaiNguoiChoi state);

  void SetGold(int64_t gold);
  // Counts the shown balance to `target` over 1 s.
  void ChayTienHienThi(int64_t target);
  void CapNhatNhanTien();
  void SetUserName(const std::string& name);
  // The avatar: a built-in picture, or a download that replaces the one still running.
  void TaiAnhDaiDien(const std::string& avatar);
  void SetOwner(bool owner);
  void onReady(bool ready);
  void SetVatPham(int32_t item_id);  // the badge sprite "LevelTB<id>"
  void startTimer(int32_t total_seconds, int32_t remaining_seconds);
  void ChayDemLuot(int32_t total_seconds, int32_t remaining_seconds) {
    startTimer(total_seconds, remaining_seconds);
  }
  void DungChayDemNguocVong();
  void KetThucLuot() { DungChayDemNguocVong(); }
  // Shows a chat line (6 s) or an animated emoticon (3 s).
  void onChat(const std::string& text);
  // The animation name of an emoticon code (":VIP10:" gives "like"); empty for any other text.
  static std::string_view MapToVipEmo(std::string_view code);
  // The server seat of the client place `client_index`, counted from the first occupied seat of
  // this seat's table.
  int32_t calcServerPosition(int32_t client_index) const;
  // The money effect's label offset for a seat at local x.
  static float XOffsetTheoX(float x);
  // Sets the money effect's label offset from the seat's local x and places the label's panel
  // (ViTriBangTien).
  void CapNhatXOffsetTraTien();
  // Where the money effect's panel goes for a seat at local `at` of a table whose seats sit at
  // `seats`. The amount rises kTienBay above its panel and stays there for seconds: it rises from
  // the seat as far as there is room above the seat's name (below the table bar, short of a seat
  // above); a seat with no such room (near the top, or with a seat close above it) has it rise to
  // its middle height beside it, towards the middle of the table unless another seat of its row
  // stands there.
  struct ChoBangTien {
    Vec3 panel;
    bool beside = false;
  };
  // `scale`: the effect's units in the seats' units (a seat drawn smaller rises less far).
  static ChoBangTien ViTriBangTien(Vec3 at, std::span<const Vec3> seats, float scale = 1);
  // The money effect's units in the units the seats are placed in.
  float TyLeHieuUngTien() const;
  static constexpr float kTienBay = 180;
  static constexpr float kCanhGhe = 150;

  // Touches.
  void ClickNguoiChoi();
  void ClicKNgoiXuong();
  void CliCkMoiChoi();
  void ClickVatPham() {}
  void ChoPhepClick() { coTheClick = true; }

  // Hides (or shows) the objects of the seat's effect players and of its turn timer.
  void HienHieuUng(bool on);
  // Hides the seat's result banner player only.
  void AnHieuUngKetQua();

 protected:
  void Update() override;

 private:
  // Puts the effect players at the seat's origin, hidden, with the money label's offset for the
  // seat's place.
  void DatLaiHieuUng();

  core::AvatarLoader avatar_;
};

// Builds the base seat's parts on `root` for `seat` (already on root) and wires them; `path` is
// where root sits below the template's root ("" for the root itself). A game's seat template adds
// its own component first, calls this, then adds its own parts.
void BuildNguoiChoiChinh(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                         NguoiChoi_Chinh& seat, const std::string& path);

}  // namespace table
