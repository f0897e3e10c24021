#pragma once

// A seat of the Chan table. Besides the base seat's player view it shows the player's cards with
// the seat's pool of card widgets: the user's hand, grouped, sorted and fanned almost all the
// way round a point of the table's card area, one card selectable at a time; every seat's
// discard row from its discard anchor; every seat's eaten pile in columns of pairs from its card
// area; and the ban mark. The table fills the card lists from the server and takes widgets from
// the pool in order (CardsUsedCount); the seat lays them out. It sends nothing to the server.
//
// Client seats: 0 the user at the bottom, 1 right, 2 top, 3 left.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/chan/chan_card_item.h"
#include "games/chan/rules/quan_bai.h"
#include "table/nguoi_choi_chinh.h"

namespace platform::ui {
class Sprite;
}

namespace games::chan {

class NguoiChoiChanMoi : public table::NguoiChoi_Chinh {
 public:
  static constexpr const char* kTemplate = "Chan_Player";
  using Items = std::vector<Ref<ChanCardItem>>;
  using Cards = std::vector<LaBaiChan>;

  // --- Parts of the seat template ---
  Ref<platform::ui::Sprite> iconbannc;
  Ref<platform::ui::Sprite> vienava;
  Ref<platform::ui::Sprite> vientien;

  // --- Cards ---
  Items ListCardChanItems;  // the pool; a hand card's Index is its widget's place here
  Items ListBaiDanhItems;   // the discard row's widgets, oldest first
  Items ListBaiAnItems;     // the eaten pile's widgets, two per pair
  Cards ListLaBaiTay;       // the hand
  Cards ListBaiDanh;        // parallel to ListBaiDanhItems
  Cards ListBaiAn;          // parallel to ListBaiAnItems: the table's card, then the player's
  std::optional<LaBaiChan> LaBaiChon;  // the hand card the user picked
  // The eat-rule warnings of the user's last pick; a draw clears them.
  LuatDanhBai LoiAnCa = LuatDanhBai::Khong;
  LuatDanhBai LoiAnChan = LuatDanhBai::Khong;
  int32_t CardsUsedCount = 0;
  // Steps between pile cards, in world units; the horizontal one from the screen's shape.
  Vec3 KhoangCachNgang{0.1f, 0, 0};
  Vec3 KhoangCachDoc{0, 0.14f, 0};
  int32_t depthlaan = 10;
  int32_t depthladanh = 40;

  // Raised places of the fan (local to the table's card area) for an even and an odd hand.
  static constexpr std::array<Vec3, 20> ViTriXoeChan{
      {{-36, -224}, {-41, -212}, {-44, -202}, {-47, -191}, {-46, -179}, {-44, -168}, {-39, -156},
       {-30, -147}, {-19, -141}, {-7, -136},  {6, -137},   {19, -141},  {31, -146},  {41, -154},
       {48, -165},  {54, -177},  {55, -191},  {52, -204},  {48, -217},  {38, -226}}};
  static constexpr std::array<Vec3, 19> ViTriXoeLe{{{-40, -219},
                                                    {-45, -208},
                                                    {-48, -197},
                                                    {-48, -185},
                                                    {-47, -173},
                                                    {-42, -162},
                                                    {-33, -153},
                                                    {-23, -146},
                                                    {-12, -143},
                                                    {0, -142},
                                                    {11, -146},
                                                    {22, -149},
                                                    {31, -156},
                                                    {40, -163},
                                                    {44, -174},
                                                    {46, -185},
                                                    {45, -196},
                                                    {42, -207},
                                                    {37, -217}}};
  // Degrees between neighbouring cards of the fan.
  static constexpr float kGocQuat = 14;

  bool DaBiBan() const { return da_bi_ban; }

  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      table::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void SetDepthNguoiChoi(int32_t base);
  // A new hand: piles emptied, ban lifted, every widget hidden. The hand list stays.
  void BatDauVanMoi();
  void AnBaiHetNguoiChoi();
  void BanNguoiChoi(bool banned);

  // The pool's widget at `index`, or nullptr.
  ChanCardItem* ItemAt(int32_t index) const;
  // The next free widget (CardsUsedCount then rises), or nullptr with a log line when the pool is
  // spent: the caller skips that card.
  ChanCardItem* LayItemMoi();

  // Groups, sorts and fans the hand out over `duration` seconds.
  void XepBai(float duration);
  // Selects or deselects the hand card shown by pool widget `index`.
  void onSelectCards(int32_t index);
  void BoChonTatCa();
  void SapXepLaiBaiDanh();
  void SapXepLaiBaiAn();
  // Rebuild the discard row or the eaten pile of a running hand from wire forms; a card that does
  // not parse, or finds no widget, is skipped with a log line; a missing or unreadable discarded
  // flag reads as "True".
  void ThietLapBaiDaDanh(std::span<const std::string> cards, std::span<const std::string> flags);
  void ThietLapBaiDaAn(std::span<const std::string> cards);
  // Every hand card's widget white and its rule code cleared.
  void CapNhatMauBoBai();
  void AnHienBaiTayAnDanh();
  // The last discard's widget, zoomed to 1.2 at once, when that discard is this card; else
  // nullptr.
  ChanCardItem* HienThiLaBaiVuaDanh(std::string_view wire);
  // The last discard with this card's display form.
  std::optional<LaBaiChan> LaBaiVuaDanh(std::string_view wire) const;
  // The widgets of the hand cards with this display form, in hand order.
  std::vector<ChanCardItem*> ListBaiChiu(std::string_view display) const;
  void HieuUngThangThua(int64_t amount, bool win);
  // The table shows its kitty plate above the left seat and its rule captions above the right
  // one: a side seat's amount rises only as far as the space below them.
  void HaBangTienGheCanh();
  // The hand from wire forms joined by ",", each card's Index its widget's place; the widgets get
  // a fresh look and are shown or hidden.
  void ThietLapBai(std::string_view cards, bool visible);
  // The first hand card with this display form, or nullptr.
  LaBaiChan* getQuanBaiToList(std::string_view display);

  bool LaGheMinh() const;
  // The horizontal pile step for a screen of aspect `size_camera`: 0.12 at 1.7 or more, else 0.1.
  static Vec3 KhoangCachNgangCho(float size_camera);

 protected:
  void Awake() override;

 private:
  // A card from its wire form, or nullopt with a log line.
  static std::optional<LaBaiChan> DocLaBai(std::string_view wire, int32_t index);
  // The raised place of card i of an n-card fan; past the tables' ends, their end entries.
  static Vec3 ViTriXoe(std::size_t i, std::size_t n);

  bool da_bi_ban = false;
};

// Builds the seat template "Chan_Player": the base seat plus the ban mark and the two frames.
void RegisterChanPlayerTemplate(platform::engine::Resources& resources);

// Registers the Chan seat and card templates.
void RegisterChanTemplates(platform::engine::Resources& resources);

}  // namespace games::chan
