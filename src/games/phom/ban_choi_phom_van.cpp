// The Phom table: game start, the deal and the new-game reset.
#include <algorithm>

#include "core/session/user_infor.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/ban_choi_phom_doc.h"
#include "net/tham_so.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::phom {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using net::ThamSoChiaBai;
using table::Class_LaBai;

// Empties the table between games. A pile count of 0 hides the pile.
void BanChoi_Phom::LamMoiBan() {
  for (NguoiChoi_Phom* seat : CacGhe()) {
    seat->Active_LaBaiCanh(false);
    seat->ThietLapLaiTatCa();
    seat->ResetHieuUng();
    seat->AnBaiNguoiChoi();
  }
  CapNhatSoBaiNoc(0);
  activeDealer(false);
  if (QLHieuUngBan) QLHieuUngBan->object().SetActive(false);
}

// The single place that changes the pile count, so the stored number, the label and the pile on
// the table agree. Below 1 the pile is hidden and its label keeps the old text unseen.
void BanChoi_Phom::CapNhatSoBaiNoc(int32_t count) {
  SoBaiNoc = count;
  if (count < 1) {
    if (goBaiGiuaBan) goBaiGiuaBan->SetActive(false);
    return;
  }
  if (lblSoBaiConLaiNoc) lblSoBaiConLaiNoc->set_text(std::to_string(count));
  if (goBaiGiuaBan) goBaiGiuaBan->SetActive(true);
}

void BanChoi_Phom::Event_StartGame(const table::EventData& e) {
  // Whatever ran for the hand before is over; its reset must not reach the new one.
  DungCacHieuUng();
  // The reset runs before the base class handles the start, so that it cannot wipe what that call
  // sets up.
  LamMoiBan();
  ResetHieuUng();
  for (NguoiChoi_Phom* seat : CacGhe()) {
    seat->ResetHieuUng();
    if (seat->RemainCardsArea) seat->RemainCardsArea->SetActive(false);
    seat->DungChayDemNguocVong();
    seat->AnBaiNguoiChoi();
    seat->ThietLapLaiTatCa();
  }
  BanChoi_Chung::Event_StartGame(e);
  if (btnSortCards) btnSortCards->SetActive(false);
  // Forgets the last discard, so that BatDauLuot cannot offer a card of the previous game for
  // eating.
  CardVuaDanh.reset();
  TurnPlayer = nullptr;
  NguoiVuaDanh = nullptr;
  SubStatus = VongChoiPhom::NONE;
  Phat(&core::Sounds_Manager::StartGame);

  const UserInfor& user = UserInfor::getInst();
  const std::vector<int32_t> playing = DocSoNguyen(e.parameters, 1, HanhDong::BDGame);
  // Only a user who is in this game moves to the playing position; a watcher's seat stays put.
  if (std::find(playing.begin(), playing.end(), user.Uid) != playing.end()) {
    if (NguoiChoi_Phom* mine = GheMinh()) {
      // A game without a configured position gives an empty result, and the seat then stays where
      // it is.
      if (auto at = table::Class_ThietLapGame::MinePlayerPositionWhenPlaying(GameId)) {
        mine->object().set_local_position(*at);
      }
      if (auto at = table::Class_ThietLapGame::MinePlayerCardPositionWhenPlaying(GameId);
          at && mine->CardsArea) {
        mine->CardsArea->set_local_position(*at);
      }
      mine->CapNhatXOffsetTraTien();
    }
  }
  CapNhatViTriChoNgoi();
  TatCacNutHanhDong();
  if (user.LaChuBan) {
    if (btnThietLapKhoa) btnThietLapKhoa->SetActive(true);
    if (sprKhoaBan) sprKhoaBan->object().SetActive(false);
  }
  SetContentThietLapBan(DaKhoaBan);
}

// Shows a hand card on the widget that card.Index names and ties its taps to the same index. A
// card without a widget is skipped.
void BanChoi_Phom::HienBaiTrenTay(NguoiChoi_Phom& seat, const Class_LaBai& card, int32_t depth,
                                  bool opened) {
  Phom_CardItem* item = seat.ItemAt(card.Index);
  if (!item) return;
  item->ThietLapDoSau(depth);
  const Vec3 rest = seat.CardsArea ? seat.CardsArea->position() : Vec3{};
  item->HienThi(card.SpriteName(), opened, card, TapBai(card.Index), rest);
}

// Stores the dealt hand at once and leaves only the showing to TienTrinhChiaBai, so the cards are
// known before the flight ends. The reply holds just the user's hand; other seats are only reset.
void BanChoi_Phom::Response_ChiaBai(const table::OperationResponse& r) {
  const auto& p = r.parameters;
  auto key = [](ThamSoChiaBai k) { return static_cast<uint8_t>(k); };
  if (table::BanChoi_TongQuan* hud = HUD(); hud && hud->lblthongbaovanmoi) {
    hud->lblthongbaovanmoi->object().SetActive(false);
  }
  const int32_t first = p.Get<int32_t>(key(ThamSoChiaBai::IDHaDau)).value_or(-1);
  if (NguoiChoi_Phom* seat = Ghe(first); seat && seat->sprCard) {
    setPosHa(seat->sprCard->object().position(), first);
  }
  TurnPlayer = nullptr;
  if (ListCardsArea) ListCardsArea->SetActive(true);

  const std::vector<int32_t> uids = DocSoNguyen(p, key(ThamSoChiaBai::DSIDNC), HanhDong::ChiaBai);
  const std::vector<int32_t> hand =
      DocSoNguyen(p, key(ThamSoChiaBai::BaiDuocChia), HanhDong::ChiaBai);
  for (const int32_t uid : uids) {
    NguoiChoi_Phom* seat = Ghe(uid);
    if (!seat) continue;
    seat->ThietLapLaiTatCa();
    if (!seat->LaGheMinh()) continue;
    seat->ThietLapCacLaBai(hand, true);
    for (size_t k = 0; k < seat->ListCards.size(); ++k) {
      // Depths start at 2, so nine cards take 2 to 10 and overlap in hand order.
      HienBaiTrenTay(*seat, seat->ListCards[k], static_cast<int32_t>(k) + 2, false);
      if (Phom_CardItem* item = seat->ItemAt(seat->ListCards[k].Index)) {
        // Parked hidden at the centre, where the flight of each card starts.
        item->object().set_position({0, 0, 0});
        item->object().SetActive(false);
      }
    }
  }
  // A newer deal replaces the one still flying.
  StopRoutine(hieuungchiabai);
  hieuungchiabai = StartRoutine(TienTrinhChiaBai(true, uids));
}

// Shows the deal, either in flight or, without effect, as its end state at once. The uid list is
// taken by value because the coroutine keeps using it after its caller has returned.
platform::engine::Routine BanChoi_Phom::TienTrinhChiaBai(bool effect, std::vector<int32_t> dsidnc) {
  const int32_t user = UserInfor::getInst().Uid;
  const bool dealt_to_user = std::find(dsidnc.begin(), dsidnc.end(), user) != dsidnc.end();
  if (!effect) {
    NguoiChoi_Phom* mine = GheMinh();
    if (dealt_to_user && mine && mine->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
      for (const Class_LaBai& card : mine->ListCards) {
        Phom_CardItem* item = mine->ItemAt(card.Index);
        if (!item) continue;
        item->PhongTo(0, {1.2f, 1.2f, 1.2f}, 0);
        // Closed (Opened cleared) so that the flip runs and the card takes taps afterwards.
        item->Opened = false;
        item->MoBai(0.2f, 0.2f);
        item->Opened = false;
        item->SetDragDrop(true);
      }
      mine->SapXepLaiBai();
      mine->SangCacBoPhom();
    }
    for (const int32_t uid : dsidnc) {
      NguoiChoi_Phom* seat = Ghe(uid);
      if (seat && !seat->LaGheMinh() && seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
        seat->Active_LaBaiCanh(true);
      }
    }
    co_return;
  }

  // The shown number drops by one per seat pass, starting at 52. It is only a running display,
  // corrected after the loop.
  int32_t deck = 52;
  for (int32_t r = 0; r < 10; ++r) {
    for (const int32_t uid : dsidnc) {
      // Looked up anew on each pass, since seats can change during the waits. A uid without a seat
      // takes no time and does not lower the count.
      NguoiChoi_Phom* seat = Ghe(uid);
      if (!seat) continue;
      Phom_CardItem* w = seat->ItemAt(r);
      if (w) {
        // The tint is reset because the widget may still be dimmed from an earlier discard row.
        w->SetCardColor(false, NguoiChoi_Phom::kTrang);
        // True while the user's hand still has a card for this round: with nine cards, rounds 0 to
        // 8. Anything else is shown as a card back.
        const bool hand_card =
            seat->LaGheMinh() && r < static_cast<int32_t>(seat->ListCards.size());
        if (hand_card) {
          w->ResetAll();
          w->ThietLapDoSau(r);
          const Vec3 base = seat->CardsArea ? seat->CardsArea->position() : Vec3{};
          // The same slot formula as in HieuUngBocBai, so a card drawn later continues the row.
          const Vec3 target = base + NguoiChoi_Phom::BuocBaiTrenTay() * static_cast<float>(r);
          w->PhongTo(0.1f, {1.2f, 1.2f, 1.2f}, 0);
          w->DichuyenLaBai({0, 0, 0}, target, 0.1f, {}, true, 0);
          w->MoBai(0.2f, 0.1f);
          // A hand card takes taps: the flip's open mark is cleared.
          w->Opened = false;
          w->SetDragDrop(true);
          // The last hand card is on its way, round 8 for a hand of nine. The sort is delayed so
          // that it does not rearrange cards still flying or turning over.
          if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi &&
              r == static_cast<int32_t>(seat->ListCards.size()) - 1) {
            Invoke("SapXepSauChia", 0.2, [this] { onSortCardClick(); });
            seat->SangCacBoPhom();
            if (btnSortCards) btnSortCards->SetActive(false);
          }
          Phat(&core::Sounds_Manager::ChiaBai);
        } else {
          w->ResetAll();
          w->HienThi(table::ItemLaBai::kBack, false, std::nullopt, nullptr, Vec3{});
          w->SetDragDrop(false);
          w->ThietLapDoSau(17);
          const Vec3 to = seat->RemainCardsArea ? seat->RemainCardsArea->position() : Vec3{};
          w->onMoveCard3({0, 0, 0}, to, 0.1f, true);
          seat->Active_LaBaiCanh(true);
        }
      } else {
        platform::LogOnce(platform::LogLevel::kWarning, "BanChoi_Phom", "deal pool",
                          "a seat's pool has no widget for a dealt card; skipped");
      }
      // Sets the pace of the deal: four seats and ten rounds make 40 waits of 0.05.
      co_await platform::engine::Wait(0.05);
      CapNhatSoBaiNoc(deck);
      --deck;
    }
  }
  // Sets the true count: nine cards each and one extra. With four players that is 52 - 37 = 15,
  // while the loop, counting 40 passes, last showed 13.
  CapNhatSoBaiNoc(51 - 9 * static_cast<int32_t>(dsidnc.size()));
  // Repeated for the seats the loop passed over because their pool had no widget.
  for (const int32_t uid : dsidnc) {
    NguoiChoi_Phom* seat = Ghe(uid);
    if (seat && !seat->LaGheMinh()) seat->Active_LaBaiCanh(true);
  }
}

}  // namespace games::phom
