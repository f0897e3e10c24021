// The Chan table around the card on the table: eating it, passing, chiu and the chiu wait,
// declining a chiu, giving up u, tra cua (returning a card after a chiu), the waits for u, the
// rule report, the replies to the user's eat and tra cua, and the chiu panel.
#include <algorithm>
#include <charconv>

#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_doc.h"
#include "games/chan/rules/danh_sach_bai.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace games::chan {

using core::Sounds_Manager;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

namespace {

constexpr std::string_view kTag = "BanChoiChanMoi";
constexpr platform::engine::Vec3 kMot{1, 1, 1};

using Clip = Sounds_Manager::OptionalClip Sounds_Manager::*;
// Clips are named by member pointer, so callers need not look up Sounds_Manager first; while there
// is no instance the call plays nothing.
void Phat(Clip clip) {
  if (auto* sounds = Sounds_Manager::Instance()) Sounds_Manager::Play(sounds->*clip, 1, 1);
}

// One of the first four spoken variants, uniformly, as many as there are.
void PhatMotTrongBon(platform::engine::World& world,
                     std::vector<Sounds_Manager::AudioClip> Sounds_Manager::*clips) {
  Sounds_Manager* s = Sounds_Manager::Instance();
  if (!s) return;
  const auto& list = s->*clips;
  // Six clips give n = 4 and leave the last two unused; two clips give n = 2. An empty list
  // returns before a random draw over an empty range.
  const int n = std::min<int>(4, static_cast<int>(list.size()));
  if (n <= 0) return;
  Sounds_Manager::Play(list[static_cast<size_t>(world.random().Range(0, n))], 1, 1);
}

// The index travels with the card and is what ItemAt later uses to find its widget. Callers that
// only compare display forms pass 0; callers that show the card on a new widget pass
// CardsUsedCount. An unreadable text gives an empty optional, which each caller has to test.
std::optional<LaBaiChan> DocLaBai(std::string_view wire, int32_t index) {
  auto card = LaBaiChan::FromString(wire, index);
  if (!card) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad card",
                      "a card text from the server does not parse; the card is skipped");
  }
  return card;
}

// A null seat gives false, so !LaMinh(seat) is also true for an empty seat. Code that goes on to
// use the seat as another player's must test the pointer as well.
bool LaMinh(const NguoiChoiChanMoi* seat) {
  return seat && seat->Uid == UserInfor::getInst().Uid;
}

// The number is cast without a range check, so a value outside the enum's names can come back.
// TraCua ignores such a value, while BoU treats everything but ChoChiu as the turn moving on.
MoNocCoThe DocTiepTheo(const ParameterTable& p, HanhDong tag) {
  const auto v = Doc<int32_t>(p, K::HanhDongCoThe, tag);
  if (!v) return MoNocCoThe::DanhTiep;  // logged: play goes on
  return static_cast<MoNocCoThe>(*v);
}

// Takes `item` out of the seat's discard row, with the card beside it (the lists go in step).
void BoKhoiHangDanh(NguoiChoiChanMoi& seat, const ChanCardItem* item) {
  // The match is on the widget itself, not on the display form, because several cards in a row may
  // look the same. One position serves both lists, and a widget that is not in the row leaves both
  // untouched.
  for (size_t i = 0; i < seat.ListBaiDanhItems.size(); ++i) {
    if (seat.ListBaiDanhItems[i].get() != item) continue;
    seat.ListBaiDanhItems.erase(seat.ListBaiDanhItems.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < seat.ListBaiDanh.size()) {
      seat.ListBaiDanh.erase(seat.ListBaiDanh.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return;
  }
}

}  // namespace

// --- Eat ---

void BanChoiChanMoi::AnBaiEvent(const table::EventData& e) {
  constexpr HanhDong kEat = HanhDong::AnBai;
  const ParameterTable& p = e.parameters;
  if (auto t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kEat)) TurnTime = *t;
  NguoiChoiChanMoi* eater = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kEat).value_or(-1));
  // The eater becomes the seat on turn, so the clock and the buttons set at the end belong to him
  // and not to the seat that lost the card.
  NguoiChoiDenLuot = eater;
  NguoiChoiChanMoi* victim = Ghe(Doc<int32_t>(p, K::IDNguoiVuaDanh, kEat).value_or(-1));
  const std::string eaten = Doc<std::string>(p, K::QuanBaiDanh, kEat).value_or("");
  const std::string own = Doc<std::string>(p, K::QuanBaiAn, kEat).value_or("");
  // No card known on the table: the eaten card is the last of that display form in the row it
  // is taken from (key 18's, which is the eater's own row when he eats his own draw).
  if (!QuanBaiTrenBan && eater && victim) {
    // Card and widget are looked up separately by the same text. If either is missing,
    // AnBaiLenHang takes its fallback and draws the eaten card on a new widget.
    QuanBaiTrenBan = victim->LaBaiVuaDanh(eaten);
    ChanCardItem* item = victim->HienThiLaBaiVuaDanh(eaten);
    QuanBaiTrenBanItem = item ? Ref<ChanCardItem>(*item) : Ref<ChanCardItem>{};
  }
  if (victim && eater) AnBaiLenHang(*eater, *victim, eaten, own);
  ChuyenLuot(NguoiChoiDenLuot, TurnTime, TurnTime);
  // The optional is passed on as read, so a missing list of actions can still be told apart from
  // an empty one.
  AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kEat));
  HanhDongVuaXong = HanhDong::AnBai;
}

// Works in three steps: find or create the eater's own card, settle the eaten card, then move both
// to the eaten pile together. The card on the table is forgotten at the end whether or not the
// pair could be moved.
void BanChoiChanMoi::AnBaiLenHang(NguoiChoiChanMoi& eater, NguoiChoiChanMoi& victim,
                                  std::string_view eaten, std::string_view own) {
  Object* area = eater.CardsArea ? eater.CardsArea.get() : &eater.object();
  // The size is read before the pair is added, so the target is the next free place: with four
  // cards already eaten it lies four steps from the start of the area.
  const Vec3 target = area->position() + BuocBaiAn * static_cast<float>(eater.ListBaiAn.size());
  PhatMotTrongBon(world(), &Sounds_Manager::An);
  QuanBaiVuaAn = DocLaBai(own, 0);

  // The eater's own card of the pair and its widget.
  std::optional<LaBaiChan> hand;
  ChanCardItem* widget = nullptr;
  // Only the user's hand is searched for the card. For another seat the widget stays null and the
  // branch further down draws the card from the server's text.
  if (LaMinh(&eater) && QuanBaiVuaAn) {
    const std::string display = QuanBaiVuaAn->ToString();
    const auto at = TimLaDau<LaBaiChan>(eater.ListLaBaiTay, display);
    if (at) {
      // The card is copied before the erase, since the position no longer refers to it afterwards.
      // Its own Index is needed for the widget; the card parsed above carries only a 0.
      hand = eater.ListLaBaiTay[*at];
      widget = eater.ItemAt(hand->Index);
      eater.ListLaBaiTay.erase(eater.ListLaBaiTay.begin() + static_cast<std::ptrdiff_t>(*at));
      if (widget) {
        // The click action is removed so that a card in the eaten pile no longer reacts as a card
        // in the hand.
        widget->ActionWhenClick = nullptr;
        widget->onZoomOut(0.5f, kMot);
        widget->onRotation({}, 0.4f);
        widget->ResetMau();
      }
      // The selection is compared by display form, so it is also dropped when the user had picked
      // another copy of the same card.
      if (eater.LaBaiChon && eater.LaBaiChon->ToString() == display) eater.LaBaiChon.reset();
      eater.XepBai(0);
    } else {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "eat not in hand",
                        "the user's eating card is not in the hand; shown as sent");
    }
  }
  // Reached for other seats, for a user's card that is not in the hand, and for a hand card
  // without a widget. The text is parsed again so that the card carries the index of the new
  // widget instead of the old one.
  if (!widget) {
    const int32_t i = eater.CardsUsedCount;
    hand = DocLaBai(own, i);
    widget = hand ? eater.LayItemMoi() : nullptr;
    if (widget) {
      widget->ThietLap();
      widget->show(hand->ToString(), nullptr);
      widget->onZoomOut(0.5f, kMot);
      widget->ResetMau();
    }
  }

  // The eaten card: the one on the table, or, when no row holds it, shown on the eater's next
  // widget so that the eaten pile keeps its pairs.
  bool from_row = QuanBaiTrenBan && QuanBaiTrenBanItem;
  if (!from_row) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "eaten card not found",
                      "the eaten card is in no row; shown on the eater's next widget");
    // This comes after the own card has taken its widget, so CardsUsedCount is read afresh here
    // and not reused from above.
    QuanBaiTrenBan = DocLaBai(eaten, eater.CardsUsedCount);
    ChanCardItem* item = QuanBaiTrenBan ? eater.LayItemMoi() : nullptr;
    QuanBaiTrenBanItem = item ? Ref<ChanCardItem>(*item) : Ref<ChanCardItem>{};
    if (item) {
      item->ThietLap();
      item->show(QuanBaiTrenBan->ToString(), nullptr);
      // The new widget starts at the seat the card was taken from, because the move below begins
      // at the widget's current position.
      item->object().set_position(victim.object().position());
    }
  }
  ChanCardItem* table_item = QuanBaiTrenBanItem.get();
  // All four parts are required before any eaten list changes. ListBaiAn and ListBaiAnItems
  // therefore grow by two each or not at all, with the eaten card first and the eater's own
  // second.
  if (table_item && widget && hand && QuanBaiTrenBan) {
    table_item->onMoveCard(table_item->object().position(), target, 0.25f, nullptr, true);
    // Both cards fly to the same place in the pile; LechBaiAn shifts the own card so that the two
    // do not cover each other exactly.
    widget->onMoveCard(widget->object().position(), target - LechBaiAn, 0.25f, nullptr, true);
    table_item->ResetMau();
    table_item->onZoomIn(0.5f, kMot);
    eater.ListBaiAn.push_back(*QuanBaiTrenBan);
    eater.ListBaiAn.push_back(*hand);
    eater.ListBaiAnItems.emplace_back(table_item);
    eater.ListBaiAnItems.emplace_back(widget);
    // A card drawn by the fallback was never in the discard row, so there is nothing to take out.
    if (from_row) BoKhoiHangDanh(victim, table_item);
    victim.SapXepLaiBaiDanh();
    eater.SapXepLaiBaiAn();
  } else {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "eat without a pair",
                      "an eat without both cards or widgets moves no card");
  }
  // Cleared even when no pair moved. An empty QuanBaiTrenBan is what makes the next AnBaiEvent
  // search the row, and a leftover card would be eaten in place of the right one.
  QuanBaiTrenBan.reset();
  QuanBaiTrenBanItem = {};
  Phat(&Sounds_Manager::DanhBai);
}

void BanChoiChanMoi::LoiAnBai(const table::OperationResponse& r) {
  const ParameterTable& p = r.parameters;
  const auto v = net::detail::Read<uint8_t>(p, 1, static_cast<int32_t>(HanhDong::AnBai));
  const auto code = static_cast<LuatDanhBai>(v.value_or(0));
  if (r.return_code != 0) ThongBao(TenLuat(code));
  NguoiChoiChanMoi* mine = GheMinh();
  // Code 2 never bans; code 3 or higher bans the user's seat, but only while CoLuatNangCao is
  // nonzero. A missing code reads as 0 and so does not ban.
  if (static_cast<uint8_t>(code) >= 3 && mine && CoLuatNangCao != 0) mine->BanNguoiChoi(true);
}

// --- Pass, chiu, decline ---

void BanChoiChanMoi::CuaDuoi(const table::EventData& e) {
  constexpr HanhDong kPass = HanhDong::CuaDuoi;
  const ParameterTable& p = e.parameters;
  HanhDongVuaXong = HanhDong::CuaDuoi;
  NguoiChoiVuaDanh = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kPass).value_or(-1));
  if (NguoiChoiChanMoi* by = NguoiChoiVuaDanh) {
    Phat(&Sounds_Manager::BoLuot);
    by->DungChayDemNguocVong();
    if (LaMinh(by)) by->CapNhatMauBoBai();
  }
  PhatMotTrongBon(world(), &Sounds_Manager::Duoi);
  if (auto t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kPass)) TurnTime = *t;
  NguoiChoiDenLuot = Ghe(Doc<int32_t>(p, K::NguoiDanhTiep, kPass).value_or(-1));
  // Without a next seat the turn is not handed on, but the buttons are still refreshed from the
  // event.
  if (NguoiChoiDenLuot) ChuyenLuot(NguoiChoiDenLuot, TurnTime, TurnTime);
  AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kPass));
}

void BanChoiChanMoi::Chiu(const table::EventData& e) {
  constexpr HanhDong kChiu = HanhDong::Chiu;
  const ParameterTable& p = e.parameters;
  HanhDongVuaXong = HanhDong::Chiu;
  // Two seats matter here: IDNguoiChiu takes the cards, while IDNguoiDanh is the seat whose
  // discard row loses one.
  NguoiChoiChanMoi* c = Ghe(Doc<int32_t>(p, K::IDNguoiChiu, kChiu).value_or(-1));
  NguoiChoiVuaDanh = c;
  NguoiChoiChanMoi* v = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kChiu).value_or(-1));
  const int32_t next = Doc<int32_t>(p, K::NguoiDanhTiep, kChiu).value_or(-1);
  NguoiChoiDenLuot = Ghe(next);
  const std::string wire = Doc<std::string>(p, K::QuanBaiDanh, kChiu).value_or("");
  if (c) {
    c->DungChayDemNguocVong();
    Phat(&Sounds_Manager::Chatbai);
    const auto k = DocLaBai(wire, 0);
    ChanCardItem* table_item = QuanBaiTrenBanItem.get();
    // Cards move only when the table card has the display form the server names. On a mismatch, or
    // with no table card, the clock and the turn are still handled but all lists stay as they are.
    if (k && v && QuanBaiTrenBan && QuanBaiTrenBan->ToString() == k->ToString()) {
      const std::string display = k->ToString();
      Phat(&Sounds_Manager::Chiu);
      if (table_item) {
        table_item->onZoomIn(0.5f, kMot);
        table_item->ResetMau();
        c->ListBaiAnItems.emplace_back(table_item);
        c->ListBaiAn.push_back(*QuanBaiTrenBan);
        BoKhoiHangDanh(*v, table_item);
      } else {
        platform::LogOnce(platform::LogLevel::kWarning, kTag, "chiu without widget",
                          "the chiu'd table card has no widget; its three copies only");
      }
      if (LaMinh(c)) {
        for (ChanCardItem* w : c->ListBaiChiu(display)) {
          // The position is searched again on every pass because each erase shifts the hand. Every
          // widget is stored with one card, which keeps the two eaten lists in step, and the loop
          // stops when the hand has no further copy.
          const auto at = TimLaDau<LaBaiChan>(c->ListLaBaiTay, display);
          if (!at) break;
          const LaBaiChan card = c->ListLaBaiTay[*at];
          c->ListLaBaiTay.erase(c->ListLaBaiTay.begin() + static_cast<std::ptrdiff_t>(*at));
          w->ActionWhenClick = nullptr;
          w->onZoomOut(0.5f, kMot);
          w->onRotation({}, 0.4f);
          c->ListBaiAn.push_back(card);
          c->ListBaiAnItems.emplace_back(w);
        }
        if (c->LaBaiChon && c->LaBaiChon->ToString() == display) c->LaBaiChon.reset();
        c->SapXepLaiBaiAn();
        QuanBaiTrenBan.reset();
        QuanBaiTrenBanItem = {};
        c->XepBai(0);
        HienHieuUngChiu(display);
      } else {
        // The other seat's hand is not searched; three copies are drawn from the server's text.
        // With the table card they make the four cards of a chiu. CardsUsedCount is read on each
        // pass so that every copy gets an index of its own.
        for (int n = 0; n < 3; ++n) {
          const auto card = DocLaBai(wire, c->CardsUsedCount);
          ChanCardItem* w = card ? c->LayItemMoi() : nullptr;
          if (!w) break;  // logged: the pool is spent
          w->ThietLap();
          w->show(card->ToString(), nullptr);
          w->onZoomOut(0.5f, kMot);
          c->ListBaiAn.push_back(*card);
          c->ListBaiAnItems.emplace_back(w);
        }
        c->SapXepLaiBaiAn();
        QuanBaiTrenBan.reset();
        QuanBaiTrenBanItem = {};
      }
      if (v) v->SapXepLaiBaiDanh();
    }
  }
  if (NguoiChoiDenLuot) {
    // The time is used for this turn only and not stored. TurnTime serves as the fallback when the
    // event carries none.
    const int32_t t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kChiu).value_or(TurnTime);
    ChuyenLuot(NguoiChoiDenLuot, t, t);
    if (next == UserInfor::getInst().Uid) {
      AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kChiu));
    } else {
      setActive_All_Btn(false);
    }
  }
}

void BanChoiChanMoi::HienHieuUngChiu(const std::string& display) {
  if (!panel_chiu) return;
  const std::vector<Object*> parts = panel_chiu->children();
  if (!parts.empty()) {
    const std::vector<Object*> sprites = parts[0]->children();
    // Counting starts at 1, so the first child keeps its own look; children without a Sprite are
    // passed over.
    for (size_t i = 1; i < sprites.size(); ++i) {
      if (auto* sprite = sprites[i]->GetComponent<platform::ui::Sprite>()) {
        sprite->set_sprite_name(display);
      }
    }
  }
  panel_chiu->SetActive(true);
  // A newer panel keeps its full 3 s: the older pending hide is dropped.
  StopRoutine(an_panel_chiu_);
  // The handle is kept so that the next chiu can stop this pending hide.
  an_panel_chiu_ = StartRoutine(HienPanelChiu());
}

// Runs for its own event and also for TraCua and BoU, which hand over their event when a chiu wait
// follows. It may therefore rely only on keys that those events carry too, or on fallbacks.
void BanChoiChanMoi::ChoChiu(const table::EventData& e) {
  constexpr HanhDong kWait = HanhDong::ChoChiu;
  const ParameterTable& p = e.parameters;
  const int32_t who = Doc<int32_t>(p, K::IDNguoiChiu, kWait).value_or(-1);
  NguoiChoiDenLuot = Ghe(who);
  NguoiChoiVuaDanh = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kWait).value_or(-1));
  // This key, IDNguoiTraCua and LoaiChiu are read directly instead of through Doc, since their
  // absence is an expected case with a fallback of -1.
  NguoiChoiChanMoi* row = Ghe(p.Get<int32_t>(Khoa(K::IDNguoiBiChiu)).value_or(-1));
  const int32_t returner = p.Get<int32_t>(Khoa(K::IDNguoiTraCua)).value_or(-1);
  NguoiChoiChanMoi* t = Ghe(returner);
  const std::string wire = Doc<std::string>(p, K::QuanBaiDanh, kWait).value_or("");
  // A returner means the wait follows a tra cua, and the card flies from his seat into the row of
  // the IDNguoiBiChiu seat. Otherwise the card comes from the seat in IDNguoiDanh and lands in
  // that seat's own row.
  if (returner != -1) {
    if (t) {
      t->DungChayDemNguocVong();
      // The user's own returned card is skipped because TraCuaOperation puts it on the table;
      // showing it here would add it a second time.
      if (!LaMinh(t) && row) BayVaoBan(*t, *row, wire, true, true);
    }
  } else if (NguoiChoiChanMoi* by = NguoiChoiVuaDanh) {
    by->DungChayDemNguocVong();
    // Only a LoaiChiu of exactly 0 shows the card here. An absent key reads as -1 and shows
    // nothing.
    if (!LaMinh(by) && p.Get<int32_t>(Khoa(K::LoaiChiu)).value_or(-1) == 0) {
      BayVaoBan(*by, *by, wire, false, false);
    }
  }
  if (NguoiChoiDenLuot) {
    const int32_t time = Doc<int32_t>(p, K::ThoiGianLuotChoi, kWait).value_or(TurnTime);
    ChuyenLuot(NguoiChoiDenLuot, time, time);
    if (who == UserInfor::getInst().Uid) {
      NguoiChoiDenLuot->CapNhatMauBoBai();
      AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kWait));
    } else {
      setActive_All_Btn(false);
      ThongBaoChu("Chờ người chơi chíu");
    }
  }
}

// Declining moves no card: QuanBaiTrenBan and its widget stay set for the action that follows.
void BanChoiChanMoi::BoChiu(const table::EventData& e) {
  constexpr HanhDong kDecline = HanhDong::BoChiu;
  const ParameterTable& p = e.parameters;
  HanhDongVuaXong = HanhDong::BoChiu;
  const int32_t next = Doc<int32_t>(p, K::NguoiDanhTiep, kDecline).value_or(-1);
  NguoiChoiDenLuot = Ghe(next);
  if (NguoiChoiChanMoi* by = Ghe(Doc<int32_t>(p, K::IDNguoiChiu, kDecline).value_or(-1))) {
    by->DungChayDemNguocVong();
    Phat(&Sounds_Manager::BoLuot);
  }
  if (NguoiChoiDenLuot) {
    const int32_t t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kDecline).value_or(TurnTime);
    ChuyenLuot(NguoiChoiDenLuot, t, t);
    if (next == UserInfor::getInst().Uid) {
      AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kDecline));
    } else {
      setActive_All_Btn(false);
    }
  }
}

// --- Tra cua ---

void BanChoiChanMoi::TraCua(const table::EventData& e) {
  constexpr HanhDong kReturn = HanhDong::TraCua;
  const ParameterTable& p = e.parameters;
  HanhDongVuaXong = HanhDong::TraCua;
  // The follow-up is decided before any seat is read, because ChoChiu and ChoUTraCua read the
  // event themselves and set the turn, the clocks and the card. A value outside the three known
  // ones leaves turn and cards unchanged.
  const MoNocCoThe next = DocTiepTheo(p, kReturn);
  if (next == MoNocCoThe::ChoChiu) {
    ChoChiu(e);
    return;
  }
  if (next == MoNocCoThe::ChoU) {
    ChoUTraCua(e);
    return;
  }
  if (next != MoNocCoThe::DanhTiep) return;
  if (auto t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kReturn)) TurnTime = *t;
  // On this path the returner comes under IDNguoiChiu, whereas ChoChiu and ChoUTraCua read him
  // from IDNguoiTraCua.
  const int32_t returner = Doc<int32_t>(p, K::IDNguoiChiu, kReturn).value_or(-1);
  NguoiChoiChanMoi* t = Ghe(returner);
  NguoiChoiDenLuot = Ghe(Doc<int32_t>(p, K::NguoiDanhTiep, kReturn).value_or(-1));
  NguoiChoiVuaDanh = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kReturn).value_or(-1));
  NguoiChoiChanMoi* next_seat = NguoiChoiDenLuot;
  // If the next seat is missing or not playing, no clock stops, no card flies and the turn is not
  // passed on; only the buttons are updated.
  if (next_seat && next_seat->trangThaiNguoiChoi == core::TrangThaiNguoiChoi::DangChoi) {
    if (t) t->DungChayDemNguocVong();
    if (NguoiChoiVuaDanh && t && returner != UserInfor::getInst().Uid) {
      BayVaoBan(*t, *NguoiChoiVuaDanh,
                Doc<std::string>(p, K::QuanBaiDanh, kReturn).value_or(""), true, false);
    }
    if (LaMinh(next_seat)) next_seat->CapNhatMauBoBai();
    ChuyenLuot(next_seat, TurnTime, TurnTime);
  }
  AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kReturn));
}

// Handles the reply to the user's own return and moves the card out of his hand, which is why the
// event handlers skip the user when they show a returned card.
void BanChoiChanMoi::TraCuaOperation(const table::OperationResponse& r) {
  constexpr auto kTagCode = static_cast<int32_t>(HanhDong::TraCua);
  const ParameterTable& p = r.parameters;
  const auto code =
      static_cast<LuatDanhBai>(net::detail::Read<uint8_t>(p, 2, kTagCode).value_or(0));
  NguoiChoiChanMoi* u = Ghe(net::detail::Read<int32_t>(p, 3, kTagCode).value_or(-1));
  NguoiChoiChanMoi* row = Ghe(net::detail::Read<int32_t>(p, 4, kTagCode).value_or(-1));
  const bool advanced = CoLuatNangCao != 0;
  if (r.return_code != 0) {
    ThongBao(TenLuat(code));
    // Without CoLuatNangCao a refusal gives the button back and ends here, whatever the code. With
    // it, code 2 ends here without the button, while code 3 bans the seat and goes on, so the card
    // still leaves the hand.
    if (static_cast<uint8_t>(code) >= 3 && u) {
      if (!advanced) {
        activeBtnTraCua(true, 1);
        return;
      }
      u->BanNguoiChoi(true);
    } else {
      if (!advanced) activeBtnTraCua(true, 1);
      return;
    }
  }
  // The returned card leaves the user's hand for the receiving row and is the card on the table.
  if (!u || !row) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "tra cua seats",
                      "a tra cua reply names a seat the table does not have; nothing moves");
    return;
  }
  LamTrangHangBai(*row);
  const auto k = DocLaBai(net::detail::Read<std::string>(p, 5, kTagCode).value_or(""), 0);
  if (!k) return;
  const std::string display = k->ToString();
  const auto at = TimLaDau<LaBaiChan>(u->ListLaBaiTay, display);
  if (!at) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "tra cua not in hand",
                      "the returned card is not in the user's hand; nothing moves");
    return;
  }
  // Copied before the erase below; the widget also has to be found now, while Index still holds
  // the hand's numbering.
  LaBaiChan hand = u->ListLaBaiTay[*at];
  ChanCardItem* w = u->ItemAt(hand.Index);
  if (u->LaBaiChon && u->LaBaiChon->ToString() == display) u->LaBaiChon.reset();
  u->ListLaBaiTay.erase(u->ListLaBaiTay.begin() + static_cast<std::ptrdiff_t>(*at));
  u->XepBai(0);
  // By now the card has already left the hand. Without a widget neither the receiving row nor the
  // table card changes.
  if (!w) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "tra cua widget",
                      "the returned card names no widget; it is not shown");
    return;
  }
  QuanBaiTrenBanItem = Ref<ChanCardItem>(*w);
  w->show(display, nullptr);
  w->object().set_position(u->object().position());
  // The widget is put at the returner's seat at a fifth of its size and grows to 1.2, so the card
  // seems to come out of the seat.
  w->object().set_local_scale({0.2f, 0.2f, 0.2f});
  w->onZoomOut(0.2f, {1.2f, 1.2f, 1.2f});
  w->onRotation({}, 0.5f);
  w->LaLaDanh = false;
  w->ActionWhenClick = nullptr;
  // Index changes from the hand's numbering to the place in the row. It is read before the push: a
  // row of three cards gives 3. The table card is set afterwards so that it carries the same index
  // as the row's copy.
  hand.Index = static_cast<int32_t>(row->ListBaiDanhItems.size());
  QuanBaiTrenBan = hand;
  row->ListBaiDanh.push_back(hand);
  row->ListBaiDanhItems.emplace_back(w);
  row->SapXepLaiBaiDanh();
  w->SetMauBai(ChanCardItem::kTrang);
}

// --- U ---

void BanChoiChanMoi::DungDongHoChoU(bool state_test) {
  // Every seat's clock stops, but only the user's hand is recoloured, and only while it holds
  // cards. ChoU passes true and so also requires the user to be playing; the two other u waits
  // pass false and skip that test.
  for (const int32_t uid : ListUid) {
    NguoiChoiChanMoi* seat = Ghe(uid);
    if (!seat) continue;
    seat->DungChayDemNguocVong();
    if (!LaMinh(seat) || seat->ListLaBaiTay.empty()) continue;
    if (!state_test || seat->trangThaiNguoiChoi == core::TrangThaiNguoiChoi::DangChoi) {
      seat->CapNhatMauBoBai();
    }
  }
}

void BanChoiChanMoi::ChoU(const table::EventData& e) {
  constexpr HanhDong kWait = HanhDong::ChoU;
  const ParameterTable& p = e.parameters;
  // Must come before the turn is set: it stops every clock, including one that ChuyenLuot would
  // start for the user further down.
  DungDongHoChoU(true);
  if (auto t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kWait)) TurnTime = *t;
  NguoiChoiChanMoi* mine = GheMinh();
  if (!mine) return;
  const auto list = Doc<std::string>(p, K::HanhDongDuocPhep, kWait);
  const std::vector<std::string> items = TachDauPhay(list.value_or(""));
  // An item that is not a number is skipped, here and on the buttons, so the rest still offers u.
  std::vector<int32_t> codes;
  std::string numbers;
  for (const std::string& item : items) {
    int32_t code = 0;
    const char* end = item.data() + item.size();
    auto [ptr, ec] = std::from_chars(item.data(), end, code);
    // The whole item has to be a number: "129" is accepted, "129x" stops before the end and is
    // skipped, and an empty item fails at once.
    if (ec != std::errc{} || ptr != end) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "u list",
                        "an item of the u wait's actions is not a number; it is skipped");
      continue;
    }
    codes.push_back(code);
    // The list is rebuilt from the accepted items only, so "129,x,139" reaches the buttons as
    // "129,139".
    numbers += (numbers.empty() ? "" : ",") + item;
  }
  // The first BaoU or ChiuU gives the user the turn and shows all accepted actions, then ends the
  // loop. Any other code only stops his clock, and if no u action is found the buttons are not
  // touched.
  for (const int32_t code : codes) {
    if (code == static_cast<int32_t>(HanhDong::BaoU) ||
        code == static_cast<int32_t>(HanhDong::ChiuU)) {
      ChuyenLuot(mine, TurnTime, TurnTime);
      NguoiChoiDenLuot = mine;
      AnHienNutTheoHanhDong(numbers);
      break;
    }
    mine->DungChayDemNguocVong();
  }
  if (std::find(items.begin(), items.end(), "129") == items.end() &&
      std::find(items.begin(), items.end(), "139") == items.end()) {
    ThongBaoChu("Chờ người chơi báo Ù");
  }
}

void BanChoiChanMoi::ChoUDanhBai(const table::EventData& e) {
  constexpr HanhDong kDiscard = HanhDong::DanhBai;
  const ParameterTable& p = e.parameters;
  DungDongHoChoU(false);
  if (auto t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kDiscard)) TurnTime = *t;
  NguoiChoiVuaDanh = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kDiscard).value_or(-1));
  // The user's own discard is not flown in here; only another seat's card is, from that seat into
  // its own row.
  if (NguoiChoiChanMoi* by = NguoiChoiVuaDanh; by && !LaMinh(by)) {
    BayVaoBan(*by, *by, Doc<std::string>(p, K::QuanBaiDanh, kDiscard).value_or(""), true, true);
  }
  const int32_t who = Doc<int32_t>(p, K::IDNguoiChiu, kDiscard).value_or(-1);
  NguoiChoiDenLuot = Ghe(who);
  // Only the user's own wait starts a clock. For another seat NguoiChoiDenLuot is still set, but
  // the table shows just the notice.
  if (who == UserInfor::getInst().Uid && NguoiChoiDenLuot) {
    ChuyenLuot(NguoiChoiDenLuot, TurnTime, TurnTime);
  } else {
    ThongBaoChu("Chờ người chơi báo Ù");
  }
  AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kDiscard));
}

void BanChoiChanMoi::ChoUTraCua(const table::EventData& e) {
  constexpr HanhDong kReturn = HanhDong::TraCua;
  const ParameterTable& p = e.parameters;
  DungDongHoChoU(false);
  // Kept local, unlike in ChoUDanhBai, so TurnTime stays as it was for later turns.
  const int32_t t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kReturn).value_or(TurnTime);
  NguoiChoiDenLuot = Ghe(Doc<int32_t>(p, K::IDNguoiChiu, kReturn).value_or(-1));
  NguoiChoiVuaDanh = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kReturn).value_or(-1));
  NguoiChoiChanMoi* by = Ghe(p.Get<int32_t>(Khoa(K::IDNguoiTraCua)).value_or(-1));
  if (by && !LaMinh(by) && NguoiChoiVuaDanh) {
    // The card flies from the returner to the row of the seat in IDNguoiDanh, so both seats must
    // exist.
    BayVaoBan(*by, *NguoiChoiVuaDanh, Doc<std::string>(p, K::QuanBaiDanh, kReturn).value_or(""),
              true, false);
  }
  AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kReturn));
  if (LaMinh(NguoiChoiDenLuot)) {
    ChuyenLuot(NguoiChoiDenLuot, t, t);
  } else {
    ThongBaoChu("Chờ người chơi báo Ù");
  }
}

void BanChoiChanMoi::BoU(const table::EventData& e) {
  constexpr HanhDong kGiveUp = HanhDong::BoU;
  const ParameterTable& p = e.parameters;
  HanhDongVuaXong = HanhDong::BoU;
  // If a chiu wait follows, ChoChiu sets turn, clocks and buttons from the same event, and nothing
  // below may run after it.
  if (DocTiepTheo(p, kGiveUp) == MoNocCoThe::ChoChiu) {
    ChoChiu(e);
    return;
  }
  NguoiChoiDenLuot = Ghe(Doc<int32_t>(p, K::NguoiDanhTiep, kGiveUp).value_or(-1));
  if (NguoiChoiDenLuot) {
    const int32_t t = Doc<int32_t>(p, K::ThoiGianLuotChoi, kGiveUp).value_or(TurnTime);
    ChuyenLuot(NguoiChoiDenLuot, t, t);
    if (LaMinh(NguoiChoiDenLuot)) NguoiChoiDenLuot->CapNhatMauBoBai();
  }
  AnHienNutTheoHanhDong(Doc<std::string>(p, K::HanhDongDuocPhep, kGiveUp));
  if (panel_xuongCuoc) panel_xuongCuoc->SetActive(false);
}

void BanChoiChanMoi::BiBaoLoi(const table::EventData& e) {
  constexpr auto kTagCode = static_cast<int32_t>(HanhDong::BiBaoLoi);
  const ParameterTable& p = e.parameters;
  const auto uid = net::detail::Read<int32_t>(p, 1, kTagCode);
  const auto code = net::detail::Read<uint8_t>(p, 2, kTagCode);
  // A report with a missing seat or code is ignored, as are codes below 3: code 2 does nothing,
  // code 3 bans the seat. Unlike the reply to an eat, this does not look at CoLuatNangCao.
  if (!uid || !code || *code < 3) return;
  if (NguoiChoiChanMoi* seat = Ghe(*uid)) seat->BanNguoiChoi(true);
}

}  // namespace games::chan
