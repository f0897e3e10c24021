// The Chan table's deal and turns: the allowed actions on the buttons, the dealer-draw prompt,
// the deal and the end of its fan-out, a draw from the stock, another player's discard, the reply
// to the user's discard, the discard voices and the stock view.
#include <algorithm>
#include <charconv>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_doc.h"
#include "games/chan/rules/danh_sach_bai.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/collider.h"
#include "platform/ui/markup.h"
#include "table/effects/hieu_ung_chia_bai.h"

namespace games::chan {

using core::Sounds_Manager;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

namespace {

constexpr std::string_view kTag = "BanChoiChanMoi";
// A card put on the table in BayVaoBan or MoNoc starts at kNho and is zoomed with kTo as the
// target; LamTrangHangBai sets it back to kMot once another card takes its place.
constexpr platform::engine::Vec3 kMot{1, 1, 1};
constexpr platform::engine::Vec3 kNho{0.2f, 0.2f, 0.2f};
constexpr platform::engine::Vec3 kTo{1.2f, 1.2f, 1.2f};

using Clip = Sounds_Manager::OptionalClip Sounds_Manager::*;
// Takes a pointer to member rather than a clip, so the clip is read only after the instance check.
// Without a sound manager the call is silent, and callers need no check of their own.
void Phat(Clip clip) {
  if (auto* sounds = Sounds_Manager::Instance()) Sounds_Manager::Play(sounds->*clip, 1, 1);
}

// The index is stored with the card and has no part in reading the text. Callers must handle
// nullopt: one bad card is dropped and the rest of the event still runs.
std::optional<LaBaiChan> DocLaBai(std::string_view wire, int32_t index) {
  auto card = LaBaiChan::FromString(wire, index);
  if (!card) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad card",
                      "a card text from the server does not parse; the card is skipped");
  }
  return card;
}

// The whole text has to be one int32: "12" gives 12, while "12a", " 12", an empty text and an
// overflowing number all give nullopt. from_chars does not throw, so server text can be passed in
// directly.
std::optional<int32_t> SoNguyen(std::string_view text) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return v;
}

// The cast does no range check. A value outside the enum matches none of the callers' comparisons,
// so such an event neither passes the turn nor opens a wait.
MoNocCoThe DocTiepTheo(const ParameterTable& p, HanhDong tag) {
  const auto v = Doc<int32_t>(p, K::HanhDongCoThe, tag);
  if (!v) return MoNocCoThe::DanhTiep;  // logged: play goes on
  return static_cast<MoNocCoThe>(*v);
}

}  // namespace

// --- Buttons ---

void BanChoiChanMoi::AnHienNutTheoHanhDong(const std::optional<std::string>& list) {
  // NguoiChoiDenLuot must be set before this call, since the buttons show only when that seat is
  // the user's. A missing or empty list, or another player's turn, hides everything.
  if (!list || list->empty() || !NguoiChoiDenLuot ||
      NguoiChoiDenLuot->Uid != UserInfor::getInst().Uid) {
    setActive_All_Btn(false);
    return;
  }
  // Cleared first because the loop only turns buttons on; those of the previous list would
  // otherwise stay next to the new ones.
  setActive_All_Btn(false);
  const std::vector<std::string> items = TachDauPhay(*list);
  if (items.empty()) return;
  // k is the number handed to the activeBtn calls and grows with the list. A lone action gets 1;
  // with two or more, the first gets 0. So DanhBai alone is called with 1, while AnBai, MoNoc,
  // DanhBai are called with 0, 1 and 2.
  int32_t k = items.size() == 1 ? 1 : 0;
  for (const std::string& item : items) {
    const auto code = SoNguyen(item);
    if (!code) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "action list",
                        "an allowed action is not a number; the rest of the list is dropped");
      return;
    }
    switch (static_cast<HanhDong>(*code)) {
      case HanhDong::DanhBai: activeBtnDanhBai(true, k++); break;
      case HanhDong::AnBai: activeBtnAnBai(true, k++); break;
      // The draw button is passed a fixed 1 whatever its place in the list, yet k still advances,
      // so the actions after it keep counting. CuaDuoi and BoChiu work the same way.
      case HanhDong::MoNoc: activeBtnBocBai(true, 1); ++k; break;
      case HanhDong::CuaDuoi: activeBtnDuoi(true, 1); ++k; break;
      case HanhDong::Chiu: activeBtnChiu(true, k++); break;
      case HanhDong::BoChiu: activeBtnBoChiu(true, 1); ++k; break;
      case HanhDong::BoU: activeBtnBoU(true, k++); break;
      case HanhDong::BaoU: activeBtnBaoU(true, k++); break;
      case HanhDong::TraCua: activeBtnTraCua(true, k++); break;
      // Takes back the buttons that earlier items turned on. The loop goes on, so an item after
      // this one can still show its button.
      case HanhDong::KhongDuocHanhDong: setActive_All_Btn(false); break;
      case HanhDong::ChiuU: activeBtnChiuU(true, k++); break;
      case HanhDong::ChonCuocDeXuong: activeBtnXuongCuoc(true, k); break;
      default: ThongBaoChu("Chờ người chơi báo ù"); break;
    }
  }
}

// --- The dealer draw and the deal ---

void BanChoiChanMoi::HienThiChonLoc() {
  // No seat with this id means no prompt and no clock. The clock runs on the drawer's seat for
  // everyone, and only the notice differs between the drawer and the others.
  NguoiChoiChanMoi* seat = Ghe(IdDuocBocCai);
  if (!seat) return;
  ChuyenLuot(seat, ThoiGianBocCai, ThoiGianBocCai);
  if (seat->Uid == UserInfor::getInst().Uid) {
    ThongBaoChu("Mời bạn bốc cái");
  } else {
    ThongBaoChu("Chờ người chơi " + platform::ui::EscapeMarkup(seat->TenHienThi) + " bốc cái ...");
  }
}

// Reached from the click callbacks set in BatDauChoiChan. The seat is looked up again by uid on
// each click, so no callback holds a seat pointer that could go stale.
void BanChoiChanMoi::ChonLaBaiTay(int32_t uid, int32_t index) {
  NguoiChoiChanMoi* seat = Ghe(uid);
  if (seat && uid == UserInfor::getInst().Uid) seat->onSelectCards(index);
}

// Lays the user's hand out hidden, stores the turn data, then starts the fan-out of the chosen
// pile. The first turn and its buttons wait for KetThucXoebai, which reads TurnTime,
// HanhDongDauVan, SoNguoiDuocChia and NguoiChoiDenLuot as they are stored here.
void BanChoiChanMoi::BatDauChoiChan(const table::EventData& e) {
  constexpr HanhDong kDeal = HanhDong::BatDauChoiChan;
  const ParameterTable& p = e.parameters;
  const int32_t uid = UserInfor::getInst().Uid;
  NguoiChoiChanMoi* mine = GheMinh();
  const std::string hand = Doc<std::string>(p, K::BaiTay, kDeal).value_or("");
  if (mine && !hand.empty()) {
    mine->ListLaBaiTay.clear();
    const std::vector<std::string> texts = TachDauPhay(hand);
    // The click callbacks can outlive the table, so they hold a Ref and test it before use instead
    // of capturing this.
    Ref<BanChoiChanMoi> self(*this);
    for (size_t i = 0; i < texts.size(); ++i) {
      // The position in the text is also the pool slot and the card's Index, which LoiDanhBai
      // later uses to find the item. A bad card leaves its slot unused: with three texts and the
      // middle one bad, slots 0 and 2 are filled and CardsUsedCount ends at 3.
      const auto index = static_cast<int32_t>(i);
      auto card = DocLaBai(texts[i], index);
      if (!card) continue;
      ChanCardItem* item = mine->ItemAt(index);
      if (!item) {
        platform::LogOnce(platform::LogLevel::kWarning, kTag, "long hand",
                          "a hand longer than the seat's pool; the cards past it are skipped");
        break;
      }
      mine->ListLaBaiTay.push_back(*card);
      item->ThietLap();
      item->object().set_local_scale({1.3f, 1.3f, 1.3f});
      item->show(card->ToString(), [self, uid, index] {
        if (BanChoiChanMoi* table = self.get()) table->ChonLaBaiTay(uid, index);
      });
      item->SetLeoGiua(false);
      item->AddLaiRotation();
      item->object().set_local_euler_angles({});
      if (item->Rotation) item->Rotation->from = {};
      // The cards stay hidden during the fan-out; KetThucXoebai lays out the hand with XepBai(1).
      item->hide();
      mine->CardsUsedCount = index + 1;
    }
  }
  // Restarts the count of finished piles. It must be zero before any pile of this deal fans out,
  // because KetThucXoebai compares it for equality.
  SoLanXoeXong = 0;
  const int32_t first = Doc<int32_t>(p, K::NguoiDanhDauTien, kDeal).value_or(-1);
  // TurnTime keeps its previous value when the event carries no time.
  if (auto t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kDeal)) TurnTime = *t;
  const auto stock = Doc<int32_t>(p, K::SoQuanTrongNoc, kDeal);
  HanhDongDauVan = Doc<std::string>(p, K::HanhDongDuocPhep, kDeal).value_or("");
  SoNguoiDuocChia = static_cast<int32_t>(DocDanhSachSo(p, K::DSIDNguoiChoi, kDeal).size());
  const auto pile = Doc<uint8_t>(p, K::ViTriBocCai, kDeal);
  if (stock) setQuanNoc(*stock);
  if (!HieuUngChiaBaiHienTai) TaoHieuUngChiaBai();
  core::LopLuuTruChung::getInst().DuocBocCai = false;
  NguoiChoiChanMoi* first_seat = Ghe(first);
  bool fanning = false;
  if (HieuUngChiaBaiHienTai) {
    auto* effect = HieuUngChiaBaiHienTai->GetComponent<table::HieuUngChiaBai>();
    if (effect) {
      for (const auto& o : effect->listBaiChia) {
        if (!o) continue;
        // With the colliders off, the piles no longer take clicks once the deal has begun. This
        // covers every pile, not only the chosen one.
        if (auto* box = o->GetComponent<platform::ui::BoxCollider>()) box->set_enabled(false);
      }
      // The piles are told apart by object name, which is the pile number in decimal: pile 2 is
      // the object named "2". Only the first match is used.
      const std::string name = pile ? std::to_string(*pile) : std::string{};
      for (const auto& o : effect->listBaiChia) {
        if (!o || !pile || o->name() != name) continue;
        if (first_seat) {
          if (auto* boc = o->GetComponent<BocCai>()) {
            boc->ThucHienPlay(StrQuanBaiBocCai, first_seat->ViTriClient);
            fanning = true;
          }
        }
        break;
      }
    }
  }
  // Must come before the direct KetThucXoebai call below, which gives the first turn to this seat.
  // It may be null, and then no clock starts.
  NguoiChoiDenLuot = first_seat;
  if (!fanning) {
    // Without a pile to fan out (no effect, no pile of that number, no seat for the first
    // player) the deal ends at once, so the hand and the first turn still come.
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no fan-out",
                      "the deal names no pile or first player at this table; dealt at once");
    // One short of the target, so that the increment in KetThucXoebai lands exactly on it. With
    // three players this stores 2 and the call makes it 3; with none listed it stores 0 and the
    // call makes it 1.
    SoLanXoeXong = std::clamp(SoNguoiDuocChia, 1, 4) - 1;
    KetThucXoebai();
  }
}

// Called once per finished pile, and only one of those calls gets past the check. With two players
// the first call returns, the second ends the deal, and the third and fourth return again because
// the test is for equality.
void BanChoiChanMoi::KetThucXoebai() {
  ++SoLanXoeXong;
  // Four piles fan out whatever the players: the deal ends at the arrival of the last dealt
  // player's pile (at the first, when the deal listed nobody).
  if (SoLanXoeXong != std::clamp(SoNguoiDuocChia, 1, 4)) return;
  NguoiChoiChanMoi* mine = GheMinh();
  // Only a user who is playing this hand has cards to lay out; a user in any other state still
  // gets the turn clock and the stock view below.
  if (mine && mine->trangThaiNguoiChoi == core::TrangThaiNguoiChoi::DangChoi) mine->XepBai(1);
  if (NguoiChoiDenLuot) ChuyenLuot(NguoiChoiDenLuot, TurnTime, TurnTime);
  AnHienNutTheoHanhDong(HanhDongDauVan);
  if (DiaNoc) DiaNoc->SetActive(true);
  resetValue();
}

// --- Draws and discards ---

void BanChoiChanMoi::LamTrangHangBai(NguoiChoiChanMoi& seat) {
  // Puts the row's cards back to plain colour and normal size, so that the card added next is the
  // only one that stands out. Empty entries are skipped.
  for (const auto& item : seat.ListBaiDanhItems) {
    if (!item) continue;
    item->ResetMau();
    item->object().set_local_scale(kMot);
  }
}

// The item comes from the pool of `from`, while the card joins the row of `row`; the two may be
// the same seat. Nullopt means the text did not parse. If the pool has no item left, the card is
// still returned so the caller can play its voice, but nothing is added to the table.
std::optional<LaBaiChan> BanChoiChanMoi::BayVaoBan(NguoiChoiChanMoi& from, NguoiChoiChanMoi& row,
                                                   std::string_view wire, bool index_from_row,
                                                   bool discarded) {
  LamTrangHangBai(row);
  auto card = DocLaBai(wire, from.CardsUsedCount);
  if (!card) return std::nullopt;
  ChanCardItem* item = from.LayItemMoi();
  if (!item) return card;
  QuanBaiTrenBanItem = Ref<ChanCardItem>(*item);
  QuanBaiTrenBan = *card;
  item->ThietLap();
  item->show(card->ToString(), nullptr);
  item->object().set_position(from.object().position());
  item->object().set_local_scale(kNho);
  item->onZoomOut(0.2f, kTo);
  item->ActionWhenClick = nullptr;
  // Has to run before the push_back calls, while the row's size is still the position the new card
  // will take: with four cards in the row it gets 4. Otherwise the card keeps the CardsUsedCount
  // it was read with.
  if (index_from_row) card->Index = static_cast<int32_t>(row.ListBaiDanhItems.size());
  item->LaLaDanh = discarded;
  row.ListBaiDanh.push_back(*card);
  row.ListBaiDanhItems.emplace_back(item);
  row.SapXepLaiBaiDanh();
  item->SetMauBai(ChanCardItem::kTrang);
  // Stored a second time because Index may have changed since the first copy.
  QuanBaiTrenBan = *card;
  return card;
}

// The drawn card replaces the one on the table, and K::HanhDongCoThe then decides what follows:
// the drawer's turn goes on, or the table waits in ChoU or ChoChiu. The card is shown in all three
// cases.
void BanChoiChanMoi::MoNoc(const table::EventData& e) {
  constexpr HanhDong kDraw = HanhDong::MoNoc;
  const ParameterTable& p = e.parameters;
  // The old table card loses its highlight here, whichever row it lies in. LamTrangHangBai below
  // clears only the drawer's row, and the last card may belong to another player.
  if (QuanBaiTrenBan) {
    if (ChanCardItem* item = QuanBaiTrenBanItem.get()) {
      item->ResetMau();
      item->object().set_local_scale(kMot);
    }
    QuanBaiTrenBanItem = {};
    QuanBaiTrenBan.reset();
  }
  const MoNocCoThe next = DocTiepTheo(p, kDraw);
  NguoiChoiChanMoi* drawer = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kDraw).value_or(-1));
  // Set even when the drawer has no seat here, so that the previous player does not keep the turn.
  // AnHienNutTheoHanhDong below relies on it.
  NguoiChoiDenLuot = drawer;
  if (drawer) {
    LamTrangHangBai(*drawer);
    const auto card =
        DocLaBai(Doc<std::string>(p, K::QuanMoNoc, kDraw).value_or(""), drawer->CardsUsedCount);
    Phat(&Sounds_Manager::DealCard);
    if (card) {
      if (p.Get<int32_t>(Khoa(K::Nhai)).value_or(0) != 0) {
        AmThanhDanhBai(*card, std::nullopt, true);
      } else {
        Phat(&Sounds_Manager::NhaiRoi);
      }
      if (ChanCardItem* item = drawer->LayItemMoi()) {
        item->ThietLap();
        item->show(card->ToString(), nullptr);
        item->object().set_position({0, 0.3f, 0});
        item->object().set_local_scale(kNho);
        item->onZoomIn(0.5f, kTo);
        item->LaLaDanh = false;
        drawer->ListBaiDanhItems.emplace_back(item);
        drawer->ListBaiDanh.push_back(*card);
        QuanBaiTrenBanItem = Ref<ChanCardItem>(*item);
        QuanBaiTrenBan = *card;
        drawer->SapXepLaiBaiDanh();
        item->SetMauBai(ChanCardItem::kTrang);
      }
    }
    if (auto n = Doc<int32_t>(p, K::SoQuanTrongNoc, kDraw)) setQuanNoc(*n);
    if (next == MoNocCoThe::DanhTiep) {
      const bool mine = drawer->Uid == UserInfor::getInst().Uid;
      // A banned user's draw under the advanced rules changes neither buttons nor clocks.
      if (!(mine && drawer->DaBiBan() && CoLuatNangCao != 0)) {
        // This time applies to the present turn only. TurnTime is the fallback and is left
        // unchanged, unlike in Event_DanhBai, which stores the new time.
        const int32_t t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kDraw).value_or(TurnTime);
        if (mine) drawer->CapNhatMauBoBai();
        AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kDraw));
        ChuyenLuot(drawer, t, t);
      }
      HanhDongVuaXong = HanhDong::MoNoc;
      return;
    }
  } else if (next == MoNocCoThe::DanhTiep) {
    // The turn went to a player this table has no seat for: no clock runs, no button shows.
    ChuyenLuot(nullptr, 0, 0);
    setActive_All_Btn(false);
  }
  // Recorded before ChoU or ChoChiu runs, so the wait already sees the draw as the last action.
  HanhDongVuaXong = HanhDong::MoNoc;
  if (next == MoNocCoThe::ChoU) ChoU(e);
  if (next == MoNocCoThe::ChoChiu) ChoChiu(e);
}

// Only the DanhTiep case lays the card out and passes the turn here. For the two waits the whole
// event is handed on to ChoChiu or ChoUDanhBai.
void BanChoiChanMoi::Event_DanhBai(const table::EventData& e) {
  constexpr HanhDong kDiscard = HanhDong::DanhBai;
  const ParameterTable& p = e.parameters;
  const MoNocCoThe next = DocTiepTheo(p, kDiscard);
  if (next == MoNocCoThe::DanhTiep) {
    if (auto t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kDiscard)) TurnTime = *t;
    const auto actions = DocNeuCo<std::string>(p, K::HanhDongDuocPhep, kDiscard);
    const auto wire = DocNeuCo<std::string>(p, K::QuanBaiDanh, kDiscard);
    NguoiChoiDenLuot = Ghe(Doc<int32_t>(p, K::NguoiDanhTiep, kDiscard).value_or(-1));
    NguoiChoiVuaDanh = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kDiscard).value_or(-1));
    NguoiChoiChanMoi* by = NguoiChoiVuaDanh;
    // The user's own discard is laid out by LoiDanhBai when the reply arrives; doing it here too
    // would put the card on the table twice.
    if (by && by->Uid != UserInfor::getInst().Uid) {
      Phat(&Sounds_Manager::DanhBai);
      by->DungChayDemNguocVong();
      if (auto card = BayVaoBan(*by, *by, wire.value_or(""), false, true)) {
        AmThanhDanhBai(*card, QuanBaiVuaAn, false);
      }
      by->LaBaiChon.reset();
    }
    // A next player without a seat: every clock stops.
    ChuyenLuot(NguoiChoiDenLuot, TurnTime, NguoiChoiDenLuot ? TurnTime : 0);
    AnHienNutTheoHanhDong(actions);
  }
  // Must follow AmThanhDanhBai, which checks whether the action before this discard was AnBai.
  // Setting it earlier would lose the voice for that case.
  HanhDongVuaXong = HanhDong::DanhBai;
  if (next == MoNocCoThe::ChoChiu) ChoChiu(e);
  if (next == MoNocCoThe::ChoU) ChoUDanhBai(e);
}

// Despite the name, this handles accepted discards as well as refused ones. Under the plain rules
// a nonzero return code stops after the notice and gives the discard button back; under the
// advanced rules the card goes on the table all the same.
void BanChoiChanMoi::LoiDanhBai(const table::OperationResponse& r) {
  const ParameterTable& p = r.parameters;
  constexpr HanhDong kDiscard = HanhDong::DanhBai;
  // Parameter 0 names the action being answered; replies to other actions are ignored.
  if (p.Get<int32_t>(0).value_or(-1) != static_cast<int32_t>(kDiscard)) return;
  if (r.return_code == -2) {
    ThongBaoChu("Bạn chưa chọn lá đánh");
    if (btn_danhbai) btn_danhbai->SetActive(true);
    return;
  }
  const auto code = static_cast<LuatDanhBai>(p.Get<uint8_t>(1).value_or(0));
  const bool advanced = CoLuatNangCao != 0;
  NguoiChoiChanMoi* mine = GheMinh();
  if (code != LuatDanhBai::Khong) ThongBao(TenLuat(code));
  if (advanced) {
    if (static_cast<uint8_t>(code) >= 3 && mine) mine->BanNguoiChoi(true);
  } else {
    activeBtnDanhBai(true, 1);
  }
  if (r.return_code != 0 && !advanced) return;
  setActive_All_Btn(false);
  if (mine) {
    const auto wire = net::detail::Read<std::string>(p, 2, static_cast<int32_t>(kDiscard));
    const auto card = DocLaBai(wire.value_or(""), 0);
    if (card) {
      Phat(&Sounds_Manager::DanhBai);
      AmThanhDanhBai(*card, QuanBaiVuaAn, false);
      LamTrangHangBai(*mine);
      const std::string display = card->ToString();
      // The hand is searched by display text. The result is a position in ListLaBaiTay, while the
      // item is found by that card's Index, its pool slot. The two drift apart as cards leave the
      // hand: once the card at position 0 is gone, the one now there still has its old slot.
      auto at = TimLaDau<LaBaiChan>(mine->ListLaBaiTay, display);
      ChanCardItem* item = at ? mine->ItemAt(mine->ListLaBaiTay[*at].Index) : nullptr;
      if (item) {
        // A copy, because the erase below removes the element it came from. Its Index then changes
        // from the pool slot to the position in the discard row, read before the item is added.
        LaBaiChan hand_card = mine->ListLaBaiTay[*at];
        item->object().set_position(mine->object().position());
        item->object().set_local_scale(kTo);
        item->onZoomIn(0, kTo);
        item->onRotation({}, 0.4f);
        mine->ListLaBaiTay.erase(mine->ListLaBaiTay.begin() + static_cast<std::ptrdiff_t>(*at));
        hand_card.Index = static_cast<int32_t>(mine->ListBaiDanhItems.size());
        // A pick that reads the same as the discarded card is dropped, so it cannot be sent again;
        // a different pick is kept.
        if (mine->LaBaiChon && mine->LaBaiChon->ToString() == display) mine->LaBaiChon.reset();
        item->LaLaDanh = true;
        mine->ListBaiDanh.push_back(hand_card);
        mine->ListBaiDanhItems.emplace_back(item);
        mine->XepBai(0);
        item->ActionWhenClick = nullptr;
        QuanBaiTrenBanItem = Ref<ChanCardItem>(*item);
        QuanBaiTrenBan = hand_card;
        mine->SapXepLaiBaiDanh();
        item->SetMauBai(ChanCardItem::kTrang);
      } else {
        // A card the hand does not hold: shown as the server sent it, from the seat's pool.
        platform::LogOnce(platform::LogLevel::kWarning, kTag, "discard not in hand",
                          "the user's discard is not in the hand; shown as sent");
        BayVaoBan(*mine, *mine, *wire, true, true);
      }
    }
  }
  if (code != LuatDanhBai::Khong) {
    ThongBao(TenLuat(code));
    if (mine) mine->BanNguoiChoi(true);
  }
}

void BanChoiChanMoi::XemNoc(const table::EventData& e) {
  if (!PanelXemNoc) return;
  // An absent list is passed on as nullopt, so the panel can tell it from an empty one.
  PanelXemNoc->HienThiBaiNoc(
      DocNeuCo<std::string>(e.parameters, K::BaiDuoiNoc, HanhDong::XemNoc));
}

// --- Voices ---

bool BanChoiChanMoi::QuanBaiAmThanhRieng(const LaBaiChan& card) {
  // These three cards share one voice, and AmThanhDanhBai uses it for discards only.
  return (card.SoQuanBai == So::That && card.ChatQuanBai == Chat::VanCheo) ||
         (card.SoQuanBai == So::Tam &&
          (card.ChatQuanBai == Chat::Sach || card.ChatQuanBai == Chat::VanVuong));
}

// The first matching branch wins, so the order is the priority: a discard of the same number as
// the card just eaten beats the card's own voice. A plain drawn card gets one of the drawing
// voices, and a plain discard stays silent.
void BanChoiChanMoi::AmThanhDanhBai(const LaBaiChan& card, const std::optional<LaBaiChan>& previous,
                                    bool drawn) {
  Sounds_Manager* s = Sounds_Manager::Instance();
  if (!s) return;
  auto is = [&card](So so, Chat chat) { return card.SoQuanBai == so && card.ChatQuanBai == chat; };
  auto first_of = [](const std::vector<Sounds_Manager::AudioClip>& clips) {
    return clips.empty() ? Sounds_Manager::OptionalClip{} : Sounds_Manager::OptionalClip{clips[0]};
  };
  Sounds_Manager::OptionalClip clip;
  if (previous && HanhDongVuaXong == HanhDong::AnBai && previous->SoQuanBai == card.SoQuanBai) {
    clip = s->AnGiDanhNay;
  } else if (card.SoQuanBai == So::ChiChi) {
    clip = s->ChiChi;
  } else if (is(So::Bat, Chat::VanVuong)) {
    clip = s->BatChep;
  } else if (is(So::Bat, Chat::VanCheo)) {
    clip = s->CaKheo;
  } else if (is(So::That, Chat::VanVuong)) {
    clip = s->ThatVong;
  } else if (is(So::Nhi, Chat::Sach)) {
    clip = s->ChongGay;
  } else if (is(So::Ngu, Chat::VanCheo)) {
    // The special voice is for a draw; a discard takes the first general discard clip. first_of
    // returns no clip for an empty list, which leaves the discard silent.
    clip = drawn ? s->NguVanGoiChiChi : first_of(s->Danh);
  } else if (QuanBaiAmThanhRieng(card) && !drawn) {
    clip = s->BoTomOmLeo;
  } else if (is(So::Tu, Chat::VanVuong)) {
    clip = s->TuXeBo;
  } else if (is(So::Ngu, Chat::VanVuong)) {
    clip = s->NguChua;
  } else if (is(So::Luc, Chat::VanVuong)) {
    clip = s->CuocDat;
  } else if (!previous && drawn) {
    // Capped at three and at what is loaded: five clips give a choice of 0 to 2, two give 0 or 1,
    // and none skips the voice.
    const int n = std::min<int>(3, static_cast<int>(s->Boc.size()));
    if (n > 0) {
      // Uniform over the first three, as many as there are.
      const int i = world().random().Range(0, n);
      clip = s->Boc[static_cast<size_t>(i)];
    }
  }
  if (clip) Sounds_Manager::Play(*clip, 1, 1);
}

}  // namespace games::chan
