/*
 * Plays a Xi To hand on the board from server messages: the deal, the choice of the face-down
 * card, betting rounds with extra cards, and the showdown. BaiTayXiTo links the first steps: the
 * deal fills it in dealt order, the choice response rewrites it as hole card then face-up card,
 * and event 71 draws the user's row from it. That event also starts the first betting turn, and
 * later round messages settle the last action before they begin the next turn. IdNguoiDenLuot is
 * kept between messages, so one that names no next player leaves the earlier one in place. Seats
 * are looked up by uid when needed, and a uid without a seat is skipped.
 */
#include "games/poker/xito/ban_choi_xi_to.h"

#include <algorithm>

#include "core/result_records.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/poker/shared/cuoc_util.h"
#include "games/poker/shared/tham_so_cuoc.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/services/json_record.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

using core::Hien;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = PhanHoiLuotChoiXiTo;
using K71 = net::ThamSoTayBai;
using Ma = LoaiHanhDongCuocXiTo;
using platform::engine::Wait;

namespace {

// These message codes are passed as the tag to the read helpers and to Skipped, which ties a
// report about a bad field to the message it came in.
constexpr int32_t kTag20 = static_cast<int32_t>(net::HanhDong::BDVongChoiMoi);
constexpr int32_t kTag48 = static_cast<int32_t>(net::HanhDong::DatCuoc);
constexpr int32_t kTag64 = static_cast<int32_t>(net::HanhDong::HandRankHienTai);
constexpr int32_t kTag71 = static_cast<int32_t>(net::HanhDong::TayBaiXiTo);

// The face of `card` on one of the choice panel's card sprites.
void HienMatBai(const platform::engine::Ref<platform::ui::Sprite>& sprite, int32_t card) {
  if (!sprite) return;
  sprite->object().SetActive(true);
  sprite->set_sprite_name(table::Class_LaBai(core::EnumGameId::GXiTo, card, 0).SpriteName());
}

}  // namespace

BanChoi_XiTo::BanChoi_XiTo() : BanChoi_Cuoc(core::EnumGameId::GXiTo) {
  chip.AmKetThucTra = &core::Sounds_Manager::TinhTien;
}

// The base is set up first. The entry sound is a field of the sound manager, so it can be played
// only once an instance exists.
void BanChoi_XiTo::Awake() {
  BanChoi_Cuoc::Awake();
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->vaothoatban);
  }
}

void BanChoi_XiTo::AnKhiVaoBan() {
  Hien(goAuto, true);
  HienPanelTayBai(false);
  Hien(sptKQ, false);
  vecposDealer = {-32, 168, 0};
}

void BanChoi_XiTo::HienAnKieuBai(bool show) { Hien(sptKQ, show); }

void BanChoi_XiTo::HienKieuBai(const std::string& text) {
  HienAnKieuBai(true);
  if (lblKQ) lblKQ->set_text(text);
}

void BanChoi_XiTo::HienAnNutToTatTay(bool show) { Hien(btnAllIn, show); }

// Closing the panel also stops its clock, but opening it starts nothing: ChayDongHoTayBai has to
// set the time.
void BanChoi_XiTo::HienPanelTayBai(bool show) {
  Hien(panelTayBai, show);
  if (!show && donghoDemNgcTayBai) donghoDemNgcTayBai->DungDongHo();
}

// The bet totals are reset and the cards cleared here because ThietLapLaiTatCa touches neither.
// The stored name is written back to its label unless it is empty.
void BanChoi_XiTo::LamMoiGhe(NguoiChoi_Cuoc& base) {
  auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base);
  if (!seat) return;
  seat->resetSumBet();
  seat->resetBetRound();
  seat->HienAnTienCuoc(false);
  if (!seat->TenHienThi.empty()) seat->ThietLapTenHienThi(seat->TenHienThi);
  seat->ThietLapLaiTatCa();
  seat->HienAn_ImgHandRank(false);
  seat->HienAn_Borderwin(false);
  seat->XoaBai();
}

// With BaiTayXiTo empty, ChonBai refuses to send a pick until the next deal fills it again; -1
// stands for no card chosen.
void BanChoi_XiTo::LamMoiBanThem() {
  HienAnKieuBai(false);
  HienPanelTayBai(false);
  BaiTayXiTo.clear();
  BaiTayDaChon = -1;
}

void BanChoi_XiTo::XoaBaiKhiRoi(NguoiChoi_Cuoc& base, bool) {
  if (auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base)) seat->XoaBai();
}

void BanChoi_XiTo::XoaHienThiGhe(NguoiChoi_Cuoc& base) {
  if (auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base)) seat->ThietLapLaiTatCa();
}

void BanChoi_XiTo::DatAnte(NguoiChoi_Cuoc& seat, int64_t ante) {
  BanChoi_Cuoc::DatAnte(seat, ante);
  if (seat.quanlyHieuUng) seat.quanlyHieuUng->object().SetActive(false);
  Hien(seat.sprBoBai, false);
}

void BanChoi_XiTo::AnKhiDungLen() {
  HienAnKieuBai(false);
  HienPanelTayBai(false);
}

// --- The deal and the choice ---

void BanChoi_XiTo::PhatBai(const platform::messaging::ParameterTable& p) {
  // BaiChia is emptied before the seat check, so a user who only watches deals with no cards of
  // their own.
  BaiChia.clear();
  if (Ghe(UserInfor::getInst().Uid)) {
    BaiTayXiTo = SoNguyen(p, KhoaSo(K::BaiNCChinh), kTag48);
    // More than two cards are cut to two. Fewer are kept and shown, but ChonBai then sends nothing
    // because it needs both.
    if (BaiTayXiTo.size() != 2) {
      net::detail::Skipped(kTag48, "own cards: not two, shown as far as they go");
      if (BaiTayXiTo.size() > 2) BaiTayXiTo.resize(2);
    }
    BaiChia = BaiTayXiTo;
  }
  std::vector<int32_t> players = SoNguyen(p, KhoaSo(K::DSIDNguoiChoi), kTag48);
  const int32_t choose =
      net::detail::ReadNumberInt(p, KhoaSo(K::ThoiGianTayBai), kTag48).value_or(0);
  // A deal still running is stopped first, otherwise two routines would draw on the same seats.
  // The new one gets an empty action list, since the first betting turn comes with event 71, and a
  // missing choice time becomes 0, which stops the clocks in ChayDongHoTayBai.
  StopRoutine(ChiaBaiDangChay);
  ChiaBaiDangChay = StartRoutine(ChiaBaiVaoVan(1, std::move(players), {}, choose));
}

// The pass is used as an index into the seat's card places: pass 2 aims at the third place. A pass
// beyond the places, or a place with no item, falls back to the base's target.
platform::engine::Vec3 BanChoi_XiTo::DichBaiChia(NguoiChoi_Cuoc& seat, int32_t pass) const {
  const size_t i = static_cast<size_t>(pass);
  if (i < seat.ListCardItems.size() && seat.ListCardItems[i]) {
    return seat.ListCardItems[i]->object().position();
  }
  return BanChoi_Cuoc::DichBaiChia(seat, pass);
}

void BanChoi_XiTo::HienBaiChia(NguoiChoi_Cuoc& base, int32_t pass) {
  auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base);
  if (!seat) return;
  if (seat->Uid != UserInfor::getInst().Uid) {
    seat->ThietLapBaiUp(pass + 1);
    return;
  }
  // One card is shown on pass 0 and two on pass 1. If a single card arrived, n stays 1 on pass 1
  // and the second sprite is left hidden. This bound also keeps the span below inside BaiTayXiTo.
  const size_t n = std::min(BaiTayXiTo.size(), static_cast<size_t>(pass) + 1);
  if (n == 0) return;
  if (pass == 0) {
    if (sprBai2) sprBai2->object().SetActive(false);
    Hien(viensangbai1, true);
    Hien(viensangbai2, false);
    // The first card is preselected on the panel and lit, but nothing is sent; a message goes out
    // when the user clicks.
    BaiTayDaChon = BaiTayXiTo[0];
    HienMatBai(sprBai1, BaiTayXiTo[0]);
  } else if (n > 1) {
    HienMatBai(sprBai2, BaiTayXiTo[1]);
    Hien(viensangbai2, false);
  }
  seat->ThietLapBai(std::span<const int32_t>(BaiTayXiTo.data(), n));
}

void BanChoi_XiTo::XongChiaBai(const std::vector<int32_t>&, int32_t time) {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
  if (ListCardChia) core::Tool::XoaDoiTuong(ListCardChia.get());
  // The clocks are set for someone watching as well, while the panel opens only for a user who is
  // in the hand.
  ChayDongHoTayBai(time);
  if (UserInfor::getInst().trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
    HienPanelTayBai(true);
  }
}

// Zero or negative seconds stop the clocks instead of setting them. The table clock is shared with
// the base class, so its place and scale are written here rather than taken as they were left.
void BanChoi_XiTo::ChayDongHoTayBai(int32_t seconds) {
  for (table::DongHoDemNguoc* clock : {dongHo.get(), donghoDemNgcTayBai.get()}) {
    if (!clock) continue;
    if (seconds > 0) {
      clock->SetupThoiGian(static_cast<float>(seconds), false);
    } else {
      clock->DungDongHo();
    }
  }
  if (dongHo) {
    dongHo->object().set_local_position({0, 160, 0});
    dongHo->object().set_local_scale({1, 1, 1});
  }
}

// The picked card is the one that stays face down. With 12 and 30 dealt, a click on the second
// lights its frame and sends 30; a response with hole card 30 and face-up card 12 then turns
// BaiTayXiTo into 30, 12. The panel stays open until a later message closes it, so the pick can be
// sent again. The index must be 0 or 1, which the size check above makes valid.
void BanChoi_XiTo::ChonBai(size_t which) {
  if (BaiTayXiTo.size() < 2) {
    platform::Log(platform::LogLevel::kWarning, "BanChoi_XiTo",
                  "face-up choice without two dealt cards: nothing sent");
    return;
  }
  Hien(viensangbai1, which == 0);
  Hien(viensangbai2, which == 1);
  BaiTayDaChon = BaiTayXiTo[which];
  net::SendData::TayBaiXiTo(BaiTayDaChon);
}

void BanChoi_XiTo::TayBaiXiTo(const table::OperationResponse& r) {
  const auto& p = r.parameters;
  const auto hole = net::detail::ReadNumberInt(p, KhoaSo(K71::BaiTay), kTag71);
  const auto shown = net::detail::ReadNumberInt(p, KhoaSo(K71::BaiHien), kTag71);
  const auto who = net::detail::ReadNumberInt(p, KhoaSo(K71::IDTay), kTag71);
  // Both cards are needed: if either is missing, BaiTayXiTo keeps its dealt order and the panel
  // stays open.
  if (!hole || !shown) return;
  BaiTayXiTo = {*hole, *shown};
  if (!who || *who != UserInfor::getInst().Uid) return;
  if (NguoiChoi_XiTo* seat = GheXiTo(*who)) {
    seat->ThietLapBai(BaiTayXiTo);
    // HienBai is given the face-up card and dims the others, which leaves the hole card dimmed.
    seat->HienBai(*shown);
  }
  HienPanelTayBai(false);
}

void BanChoi_XiTo::TayBaiXiTo(const table::EventData& e) {
  const auto& p = e.parameters;
  DungDongHoBan();
  const std::vector<int32_t> ids = SoNguyen(p, KhoaSo(K71::IDTay), kTag71);
  const std::vector<int32_t> cards = SoNguyen(p, KhoaSo(K71::BaiHien), kTag71);
  if (ids.size() != cards.size()) {
    net::detail::Skipped(kTag71, "players and face-up cards of unequal length: pairs only");
  }
  const int32_t user = UserInfor::getInst().Uid;
  for (size_t i = 0; i < ids.size() && i < cards.size(); ++i) {
    NguoiChoi_XiTo* seat = GheXiTo(ids[i]);
    if (ids[i] != user) {
      // Another player's row becomes one back followed by the face-up card, as the hole card is
      // not in this message.
      if (seat) seat->BaiHienDau(cards[i]);
      continue;
    }
    if (seat) {
      seat->ThietLapBai(BaiTayXiTo);
      // HienBai compares card values, not places, so the right card is dimmed even if BaiTayXiTo
      // is still in dealt order.
      seat->HienBai(cards[i]);
    }
    HienPanelTayBai(false);
  }
  for (NguoiChoi_Cuoc* seat : CacGhe()) {
    if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) seat->MauAvatar(false);
  }
  // If the amount is absent, the earlier amount to call stays. It is set before BatDauLuotCuoc so
  // that the turn starts with the new figure.
  if (auto to_call = net::detail::ReadNumberLong(p, KhoaSo(K71::TienTheoCuocToiThieu), kTag71)) {
    ThietLapTienTheoCuoc(core::Tool_Format::Format_TienChu(*to_call), *to_call);
  }
  if (auto next = net::detail::ReadNumberInt(p, KhoaSo(K71::IDNext), kTag71)) IdNguoiDenLuot = *next;
  BatDauLuotCuoc(IdNguoiDenLuot, SoNguyen(p, KhoaSo(K71::CacHanhDong), kTag71));
  if (NguoiChoi_XiTo* next = GheXiTo(IdNguoiDenLuot)) {
    const int32_t t = p.Has(KhoaSo(K71::TurnTime))
                          ? net::detail::ReadNumberInt(p, KhoaSo(K71::TurnTime), kTag71).value_or(0)
                          : 0;
    next->ChayDemLuot(t, t);
    if (!next->TenHienThi.empty()) next->ThietLapTenHienThi(next->TenHienThi);
  }
}

// --- New rounds and the extra cards ---

void BanChoi_XiTo::Event_BatDauVongChoiMoi(const table::EventData& e) {
  const auto& p = e.parameters;
  const auto code = net::detail::ReadNumberInt(p, KhoaSo(K::TrangThaiLuot), kTag20);
  const std::vector<int32_t> actions = SoNguyen(p, KhoaSo(K::CacHanhDong), kTag20);
  const auto pots = net::detail::ReadIntegers(p, KhoaSo(K::TienTrongMoiPot), kTag20);
  Am(&core::Sounds_Manager::DanhBai);
  if (auto next = net::detail::ReadNumberInt(p, KhoaSo(K::IDNext), kTag20)) IdNguoiDenLuot = *next;
  const auto actor = net::detail::ReadNumberInt(p, KhoaSo(K::IDNguoiVuaCuoc), kTag20);
  const auto round = net::detail::ReadNumberLong(p, KhoaSo(K::TienCuocTrongVong), kTag20);
  const auto gold = net::detail::ReadNumberLong(p, KhoaSo(K::SoDuNgVuaCuoc), kTag20);
  const std::vector<int32_t> players = SoNguyen(p, KhoaSo(K::DSIDNguoiChoi), kTag20);
  // A new round opens with nothing to call, so the amount is cleared before the turn begins
  // further down.
  tientheocuoc = 0;

  // The message also carries the action that closed the previous round. It is settled first, so
  // that its chips lie at the seat before the loop below gathers them into the pot.
  if (NguoiChoi_XiTo* seat = actor ? GheXiTo(*actor) : nullptr; seat && code) {
    seat->KetThucLuot();
    if (*code == static_cast<int32_t>(Ma::BoBai)) {
      // A folding player's chips are gathered here because the seat is set to NgoiCho just after,
      // and the loop below gathers from seats in DangChoi alone.
      chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
      Am(&core::Sounds_Manager::BoLuot);
      if (!seat->TenHienThi.empty()) seat->ThietLapTenHienThi(seat->TenHienThi);
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
      seat->HienAnMask(true);
      seat->HienAnTienCuoc(false);
      BoBaiGhe(*seat);
    } else if (*code >= static_cast<int32_t>(Ma::NhuongTo) &&
               *code <= static_cast<int32_t>(Ma::ToTatTay)) {
      // The range test relies on the enum order from NhuongTo to ToTatTay. Codes inside it show
      // their action, but chips are placed just for TheoTo and ToTatTay, and then only if the
      // round's bet was sent.
      HienHanhDong(*seat, *code, true);
      if ((*code == static_cast<int32_t>(Ma::TheoTo) ||
           *code == static_cast<int32_t>(Ma::ToTatTay)) &&
          round) {
        DatChipGhe(seat->ViTriClient, *round);
      }
    }
    if (gold) seat->ThietLapTienHienThi(*gold);
    seat->HienAnNenBet(false);
  }
  for (int32_t uid : players) {
    NguoiChoi_XiTo* seat = GheXiTo(uid);
    if (!seat) continue;
    seat->HienAnNenBet(false);
    if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
      chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
    }
  }
  // The pot figures are updated after the seats' chips have been sent towards the pot.
  if (pots) CapNhatPot(*pots);
  const int32_t t = net::detail::ReadNumberInt(p, KhoaSo(K::TurnTime), kTag20).value_or(0);
  if (NguoiChoi_XiTo* next = GheXiTo(IdNguoiDenLuot)) {
    if (!next->TenHienThi.empty()) next->ThietLapTenHienThi(next->TenHienThi);
    next->ChayDemLuot(t, t);
  }
  // The round's first turn begins before the toggles are reset: one left on fires on it.
  BatDauLuotCuoc(IdNguoiDenLuot, actions);
  ResetAuto();

  std::vector<int32_t> extra =
      p.Has(KhoaSo(K::DSBaiPhatThem)) ? SoNguyen(p, KhoaSo(K::DSBaiPhatThem), kTag20)
                                      : std::vector<int32_t>{};
  // ChiaThemBai walks the ids and reads the card at the same index, so the ids must not outnumber
  // the cards. With four players and three cards, the first three players are served; without the
  // card list, the ids become empty and no routine starts. Surplus cards are not read.
  std::vector<int32_t> ids = players;
  if (extra.size() < ids.size()) {
    net::detail::Skipped(kTag20, "fewer extra cards than players: the listed pairs only");
    ids.resize(extra.size());
  }
  if (!ids.empty()) StartRoutine(ChiaThemBai(std::move(ids), std::move(extra)));
}

// The lists are taken by value because the routine goes on across its waits, after the message
// handler has returned.
platform::engine::Routine BanChoi_XiTo::ChiaThemBai(std::vector<int32_t> ids,
                                                    std::vector<int32_t> cards) {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ChayHieuUngChiaBai();
  for (size_t i = 0; i < ids.size(); ++i) {
    NguoiChoi_XiTo* seat = GheXiTo(ids[i]);
    if (!seat) {
      // A player without a seat still takes up a short pause, and the loop goes on with the next
      // id and its own card.
      co_await Wait(0.12);
      continue;
    }
    Am(&core::Sounds_Manager::ChiaBai);
    Object* card = core::Tool::TaoDoiTuong(MauBaiNho, ListCardChia.get(), Vec3{1, 1, 1},
                                           Vec3{0, 200, 0});
    // The card flies to the seat's next card place.
    if (card) {
      // The number of cards recorded is also the index of the next free place: a seat with two
      // cards receives this one at index 2.
      const Vec3 to = DichBaiChia(*seat, static_cast<int32_t>(seat->ListCards.size()));
      core::Tool_Effect::MovePositionThenDelete(*card, to, 0.1f);
    }
    co_await Wait(0.12);
    // The seat is looked up again because the player may have left during the wait. The flight
    // lasts 0.1 s and the wait 0.12 s, so the flying card has arrived before the real one appears.
    if (NguoiChoi_XiTo* still = GheXiTo(ids[i])) still->ThemCard(cards[i]);
    co_await Wait(0.12);
  }
  if (table::BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
}

// --- The end of a hand ---

void BanChoi_XiTo::KetThucVanDau(const table::EventData& e) {
  HienPanelTayBai(false);
  XuLyKetThucVan(e);
}

void BanChoi_XiTo::LatBaiNguoiChoi(const platform::messaging::ParameterTable& p,
                                   const std::vector<int32_t>& shown,
                                   const std::vector<int32_t>& hands, int32_t tag) {
  // Without this text, or when it does not decode, the method returns before any hand name is
  // shown, and the seats keep what they display.
  const auto text = net::detail::Read<std::string>(p, 2, tag);
  if (!text) return;
  auto rows = platform::services::ReadJson<core::DsLaBaiNguoiChoi>(*text);
  if (!rows) {
    net::detail::Skipped(tag, "card rows that do not decode: " + rows.error().ToString());
    return;
  }
  const auto& cards = rows.value().LaBaiNguoiChoi;
  if (cards.size() < shown.size()) net::detail::Skipped(tag, "fewer card rows than players");
  const int32_t user = UserInfor::getInst().Uid;
  for (size_t i = 0; i < shown.size() && i < cards.size(); ++i) {
    NguoiChoi_XiTo* seat = GheXiTo(shown[i]);
    // A seat that folded is no longer in DangChoi, so its row is passed over, but the index still
    // moves on and the later pairs stay matched.
    if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    // An empty row leaves the seat's present cards alone; the hand name below is set regardless.
    if (!cards[i].empty()) seat->ThietLapBai(cards[i]);
    if (i < hands.size()) {
      if (shown[i] == user) HienKieuBai(NguoiChoi_XiTo::parseResultToString(hands[i]));
      seat->ThietLapKieuBai(hands[i]);
    }
    seat->HienAnTienCuoc(false);
  }
}

void BanChoi_XiTo::TruocKetQua() { HienPanelTayBai(false); }

void BanChoi_XiTo::HienThangThua(int32_t winner, int32_t hand, const std::vector<int32_t>&) {
  // Every seat is first brought to the dimmed state, then the winner alone is lit again. If the
  // winner has no seat, the board stays dimmed and no win sound is asked for here.
  for (NguoiChoi_Cuoc* base : CacGhe()) {
    auto* seat = dynamic_cast<NguoiChoi_XiTo*>(base);
    if (!seat) continue;
    seat->HienAnMask(true);
    seat->HienAn_Borderwin(false);
    seat->HienAn_ImgHandRank(false);
    seat->ToiNenKieuBai();
    for (auto& card : seat->ListCardItems) {
      if (card) card->SangToiBai(false);
    }
  }
  NguoiChoi_XiTo* seat = GheXiTo(winner);
  if (!seat) return;
  seat->HienAnMask(false);
  if (!seat->TenHienThi.empty()) seat->ThietLapTenHienThi(seat->TenHienThi);
  AmThangThua(winner);
  seat->SangNenKieuBai(NguoiChoi_XiTo::parseResultToString(hand));
  seat->HienAn_ImgHandRank(true);
  seat->HienAn_Borderwin(true);
  // The five best cards passed in are not used: a hand here has at most five, so the winner's
  // whole row is lit.
  for (auto& card : seat->ListCardItems) {
    if (card) card->SangToiBai(true);
  }
}

void BanChoi_XiTo::onHandRank(const table::OperationResponse& r) {
  if (auto hand = net::detail::ReadNumberInt(r.parameters, 1, kTag64)) {
    HienKieuBai(NguoiChoi_XiTo::parseResultToString(*hand));
  }
}

// --- The early win (no show-cards at this table) ---

void BanChoi_XiTo::TruocToiTrang() { HienPanelTayBai(false); }

// The early win starts the seat's winning effect and hides its bet panel, without lighting the
// cards or the plate as HienThangThua does.
void BanChoi_XiTo::KhiTraThuongToiTrang(NguoiChoi_Cuoc& base) {
  auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base);
  if (!seat) return;
  seat->HienAn_ImgHandRank(true);
  seat->HienAnNenBet(false);
}

}  // namespace games::poker
