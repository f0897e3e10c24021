// The Ba Cay kitty (paying in by hand or automatically, the payments of every player with their
// chips, the figure's animations) and opening the user's cards at both games: the flip button,
// tapping card by card, the squeeze panel, and every player's flip.
#include <algorithm>

#include "core/app_services.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bacay/ba_cay_enums.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "games/bacay/script_nan_bai.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/item_la_bai.h"

namespace bacay {

using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using Vec3 = platform::engine::Vec3;

namespace {

// Callers handle an empty result themselves: a missing payer or flipping player ends the handler,
// a missing kitty total becomes 0.
template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::Read<T>(p, key, static_cast<int32_t>(tag));
}

// Where the paid chips gather: the kitty figure's place.
constexpr Vec3 kViTriGa{0, 180, 0};

// Numbers run from 1 to kSoHinhChip; the + 1 keeps the last picture in the draw.
std::string HinhChipNgauNhien() {
  return "Chip" + std::to_string(core::Tool::TuyChon(1, kSoHinhChip + 1));
}

}  // namespace

// --- The kitty ---

platform::ui::Toggle* BanChoi_BaCay_BaiCao::ToggleTuGopGa() const {
  // Null both without the toggle object and when the object lacks the component, so callers have
  // one test to make.
  return togTuGopGa ? togTuGopGa->GetComponent<platform::ui::Toggle>() : nullptr;
}

// Only sends the request. The button, the kitty figure and the seat's mark change when
// GopGaChungEvent arrives, so a refused payment leaves nothing to undo.
void BanChoi_BaCay_BaiCao::ClickGopGa() { net::SendData::GopGa(); }

void BanChoi_BaCay_BaiCao::ClickTogAutoGopGa() {
  const platform::ui::Toggle* toggle = ToggleTuGopGa();
  // The visible kitty button stands for a payment that can still be made. Switching the toggle on
  // then pays at once; in any other case, including switching it off, the delayed automatic
  // payment is cancelled by its name.
  if (toggle && toggle->value() && btnGopGa && btnGopGa->active_self()) {
    ClickGopGa();
  } else {
    CancelInvoke(kGoiGopGa);
  }
}

void BanChoi_BaCay_BaiCao::DungGa() {
  if (!sprGopGaVoCanh) return;
  // The still frame is set after the pause; otherwise the running animation could replace it
  // again. GaVoCanh starts the flapping once more.
  sprGopGaVoCanh->Pause();
  if (auto* sprite = sprGopGaVoCanh->object().GetComponent<platform::ui::Sprite>()) {
    sprite->set_sprite_name("gagop1");
  }
}

void BanChoi_BaCay_BaiCao::GaVoCanh() {
  if (sprGopGaVoCanh) sprGopGaVoCanh->Play();
}

void BanChoi_BaCay_BaiCao::ChayHieuUngAnGa() {
  if (!aniGopGa) return;
  if (auto* clips = aniGopGa->GetComponent<platform::ui::ClipAnimation>()) clips->Play(kClipAnGa);
}

void BanChoi_BaCay_BaiCao::GopGaChungResponse(const table::OperationResponse& r) {
  // An accepted payment is shown by the payment event; only refusals speak here.
  switch (r.return_code) {
    case 1:
      core::Tool::ShowToast("Bạn không đủ Xu để góp Gà", 1);
      break;
    case 2:
      core::Tool::ShowToast("Hết thời gian góp Gà", 1);
      break;
    case 3:
      core::Tool::ShowToast("Bạn đã góp Gà rồi", 1);
      break;
    default:
      break;
  }
}

void BanChoi_BaCay_BaiCao::GopGaChungEvent(const table::EventData& e) {
  constexpr HanhDong kKitty = HanhDong::GopGa;
  const ParameterTable& p = e.parameters;
  const auto payer = Doc<int32_t>(p, Key(ThamsoGopGaChung::IDNguoiGopGa), kKitty);
  // A missing total does not stop the event: the payment is still shown, with 0 on the figure.
  const int64_t total = Doc<int64_t>(p, Key(ThamsoGopGaChung::SoGoldTrongGa), kKitty).value_or(0);
  const auto balance = Doc<int64_t>(p, Key(ThamsoGopGaChung::SoGoldNCSauKhiGop), kKitty);
  // Done before the payer is checked, so the kitty appears and the dealer is hidden even for an
  // event that names nobody.
  Hien(aniGopGa, true);
  if (table::BanChoi_TongQuan* hud = HUD()) hud->HienAnDealer(false);
  if (!payer) return BoQua(kKitty, "payment without its payer: no chips");
  const bool mine = *payer == UserInfor::getInst().Uid;
  if (mine) {
    Hien(btnGopGa, false);
    // Paid by hand within the automatic payment's delay: that payment would only be refused.
    CancelInvoke(kGoiGopGa);
  }
  NguoiChoi_BaCay_BaiCao* seat = Ghe(*payer);
  if (!seat) return;
  if (balance) seat->setDisplayBalance(*balance);
  // The seat is marked as having paid before any chip is made, so the mark does not depend on the
  // chip layer being there.
  seat->ThietLapGopGa(true);
  if (!ListChipCuoc) return;
  // The clamp matches the ten entries of ViTriNguoiChoi; an index outside 0 to 9 would read beyond
  // the array.
  const Vec3 at = ViTriNguoiChoi[static_cast<size_t>(std::clamp(seat->ViTriClient, 0, 9))];
  const Vec3 from{at.x, at.y - 30, 0};
  if (Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, from)) {
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) sprite->set_sprite_name("Chip1");
    Ref<BanChoi_BaCay_BaiCao> self(*this);
    Ref<Object> flying(*chip);
    // The callback runs 0.3 later, when the board or the chip may be gone, so both are held as
    // references and looked up again. The chip is destroyed first, even if the board no longer
    // exists. The total is captured by value, so each landing shows the figure of its own event.
    core::Tool_Effect::Move_ObNotFrom(*chip, kViTriGa, 0.3f, [self, flying, total] {
      if (Object* c = flying.get()) c->world().Destroy(c);
      BanChoi_BaCay_BaiCao* board = self.get();
      if (!board) return;
      // The amount changes as the leading chip lands, together with the clip and the sound; the
      // followers below carry no callback and never touch it.
      if (board->lblTienGa) board->lblTienGa->set_text(core::Tool_Format::Format_TienPhay(total));
      if (board->aniGopGa) {
        if (auto* clips = board->aniGopGa->GetComponent<platform::ui::ClipAnimation>()) {
          clips->Play(kClipGopGa);
        }
      }
      if (auto* sounds = core::Sounds_Manager::Instance()) {
        core::Sounds_Manager::Play(sounds->ThuKB, 1, 1);
      }
    });
  }
  // Followers for show: six slower ones for the user's own payment, three for another's.
  const int followers = mine ? 6 : 3;
  const float step = mine ? 0.15f : 0.1f;
  for (int i = 1; i <= followers; ++i) {
    Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, from);
    if (!chip) break;
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(HinhChipNgauNhien());
    }
    const float f = static_cast<float>(i);
    // Both times grow with the chip's number, which spreads the chips into a trail: the user's
    // sixth gets 0.9 and 0.3, another player's third gets 0.3 and 0.15.
    core::Tool_Effect::MoveThenDelete(*chip, kViTriGa, step * f, 0.05f * f);
  }
}

// --- Opening the cards ---

void BanChoi_BaCay_BaiCao::Rung(int32_t uid) {
  const UserInfor& user = UserInfor::getInst();
  // Vibrates for the user's own uid alone, and only with the Chedorung setting on; the service
  // itself may be absent.
  if (uid != user.Uid || !user.Chedorung) return;
  if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
}

// The cards are not turned here: LatBaiEvent opens them for the user and the others alike once the
// server answers.
void BanChoi_BaCay_BaiCao::ClickLatBai() { net::SendData::LatBai(); }

// Sends the same request as the button, under a name of its own for the delayed call in
// MoLaBaiCham.
void BanChoi_BaCay_BaiCao::GuiLatBai() { net::SendData::LatBai(); }

void BanChoi_BaCay_BaiCao::GanChamLaBai(NguoiChoi_BaCay_BaiCao& mine) {
  // Entry i belongs to card i, so the order must follow ListCardItems. The loop below stops at 3
  // because there are no more handlers.
  static constexpr void (BanChoi_BaCay_BaiCao::*kCham[3])() = {&BanChoi_BaCay_BaiCao::ClickMoCard1,
                                                               &BanChoi_BaCay_BaiCao::ClickMoCard2,
                                                               &BanChoi_BaCay_BaiCao::ClickMoCard3};
  Ref<BanChoi_BaCay_BaiCao> self(*this);
  for (size_t i = 0; i < mine.ListCardItems.size() && i < 3; ++i) {
    if (table::ItemLaBai* item = mine.ListCardItems[i].get()) {
      const auto click = kCham[i];
      // The handler is captured by value and the board through a reference, so a tap on a card
      // that outlives the board does nothing.
      item->ActionWhenClick = [self, click] {
        if (BanChoi_BaCay_BaiCao* board = self.get()) (board->*click)();
      };
    }
  }
}

void BanChoi_BaCay_BaiCao::MoLaBaiCham(int32_t index) {
  NguoiChoi_BaCay_BaiCao* mine = GheMinh();
  if (!mine || index < 0 || static_cast<size_t>(index) >= mine->ListCardItems.size()) return;
  table::ItemLaBai* item = mine->ListCardItems[static_cast<size_t>(index)].get();
  // Only a closed card turns and counts: counting taps on an open one would send the flip
  // request while other cards are still closed.
  if (!item || item->Opened) return;
  item->MoBai(0.2f, 0);
  ++SoLaDaMo;
  // The hand is open once all three are, whichever way the others were opened.
  if (mine->SoLaDangMo() >= 3) {
    HienWidget(lblDiemNCChinh, true);
    // An open card returns above, so further taps on a finished hand do not send the request again
    // from here.
    Invoke("GuiLatBai", kTreGuiLatBai, [this] { GuiLatBai(); });
  }
}

bool BanChoi_BaCay_BaiCao::DatLaBaiNan(NguoiChoi_BaCay_BaiCao& mine) {
  // Takes the lowest closed index, so the squeeze runs from the first card to the last; an empty
  // widget is passed over like an open card. With card 0 open and card 1 closed, the panel gets
  // the face from ListCards[1] and the index 1.
  for (size_t i = 0; i < mine.ListCardItems.size() && i < 3; ++i) {
    const table::ItemLaBai* item = mine.ListCardItems[i].get();
    if (!item || item->Opened) continue;
    // With fewer known cards than widgets the panel keeps its earlier face, yet the card still
    // counts as found.
    if (sprBaiNan && i < mine.ListCards.size()) {
      sprBaiNan->set_sprite_name(mine.ListCards[i].SpriteName());
    }
    if (nanbaidrag) nanbaidrag->indexbailai = static_cast<int32_t>(i);
    return true;
  }
  return false;
}

void BanChoi_BaCay_BaiCao::ClickNanBai() {
  NguoiChoi_BaCay_BaiCao* mine = GheMinh();
  if (!mine) return;
  Hien(btnNanBai, false);
  // Closed cards leave the table while they are squeezed, and SetNanBai brings each back when it
  // is opened. DatLaBaiNan looks at Opened, not at visibility, so it still finds the hidden ones.
  for (auto& item : mine->ListCardItems) {
    if (item && !item->Opened) item->object().SetActive(false);
  }
  if (DatLaBaiNan(*mine)) {
    Hien(goLatBai, true);
  } else {
    Hien(goLatBai, false);
    // Nothing was left to squeeze, so the hand is reported as open straight away.
    net::SendData::LatBai();
  }
}

void BanChoi_BaCay_BaiCao::SetNanBai(int32_t index) {
  NguoiChoi_BaCay_BaiCao* mine = GheMinh();
  if (!mine || mine->ListCardItems.empty()) return;
  // A bad index is logged and no card is opened, but the method goes on: the panel still moves to
  // the next closed card or closes.
  if (index < 0 || static_cast<size_t>(index) >= mine->ListCardItems.size() ||
      !mine->ListCardItems[static_cast<size_t>(index)]) {
    platform::LogOnce(platform::LogLevel::kWarning, "BanChoi_BaCay_BaiCao", "squeeze index",
                      "squeezed card " + std::to_string(index) + " is not one of the user's cards");
  } else {
    table::ItemLaBai& item = *mine->ListCardItems[static_cast<size_t>(index)];
    // Opened without a turning time, as the squeeze has already uncovered the face. It has to come
    // before DatLaBaiNan, which would otherwise pick the same card again.
    item.MoBai(0, 0);
    item.object().SetActive(true);
  }
  if (DatLaBaiNan(*mine)) return;
  // Reached only when every card is open: the panel closes, the flip is requested, and the back
  // returns to its rest place for the next squeeze.
  Hien(goLatBai, false);
  net::SendData::LatBai();
  if (nanbaidrag) nanbaidrag->object().set_local_position(Script_NanBai::kViTriNghi);
}

void BanChoi_BaCay_BaiCao::LatBaiEvent(const table::EventData& e) {
  constexpr HanhDong kFlip = HanhDong::LatBai;
  const ParameterTable& p = e.parameters;
  const auto uid = Doc<int32_t>(p, Key(PhanHoiLuotChoiBaCay::IDNCLatBai), kFlip);
  if (!uid) return BoQua(kFlip, "flip without its player");
  if (*uid == UserInfor::getInst().Uid) {
    // Hidden before the seat is looked up, so the opening controls disappear even if the user has
    // no seat.
    for (const Ref<Object>* o : {&btnLatBai, &btnNanBai, &goLatBai}) Hien(*o, false);
    NguoiChoi_BaCay_BaiCao* mine = GheMinh();
    if (!mine) return;
    // The user's hand opens from what the table already holds; the cards in the event are not
    // read. DiemNCChinh serves both games, as points at Ba Cay and as the kind of hand at Bai Cao.
    mine->onOpenAllCard();
    if (LaBaCay()) {
      mine->SetDiemLatBaiBaCay(DiemNCChinh);
    } else {
      mine->SetKieuBaiBaiCao(DiemNCChinh);
    }
    return;
  }
  NguoiChoi_BaCay_BaiCao* seat = Ghe(*uid);
  if (!seat) return;
  const auto raw = net::detail::ReadIntegers(p, Key(PhanHoiLuotChoiBaCay::BaiNCVuaLat),
                                             static_cast<int32_t>(kFlip));
  if (!raw || raw->empty()) return BoQua(kFlip, "flip without the player's cards");
  std::vector<int32_t> cards;
  for (const int64_t c : *raw) {
    // Limited before narrowing, because a plain cast would turn 4294967297 into 1, a different and
    // plausible card; here it becomes INT32_MAX.
    cards.push_back(static_cast<int32_t>(std::clamp<int64_t>(c, INT32_MIN, INT32_MAX)));
  }
  // Only a log entry: the hand is still set below with the widgets there are.
  if (seat->ListCardItems.size() < cards.size()) {
    BoQua(kFlip, "a seat with fewer card widgets than cards: the missing ones skipped");
  }
  seat->ActiveBaiNho2(false);
  seat->ActiveBaiNho3(false);
  seat->ActiveBaiNho1(false);
  seat->setCards(cards, true);
  // At Bai Cao another player's flip shows the cards alone, so the points are not looked for.
  if (!LaBaCay()) return;
  // The points are one number; an array gives its first entry.
  const uint8_t key = Key(PhanHoiLuotChoiBaCay::TongDiemTatCaNC);
  // Read with Get instead of Doc so that the array form can be tried before the key is reported as
  // bad.
  std::optional<int64_t> points = p.Get<int64_t>(key);
  if (!points) {
    if (const auto many = p.GetIntegers(key); many && !many->empty()) {
      BoQua(kFlip, "points as an array: its first entry taken");
      points = many->front();
    }
  }
  if (!points) return BoQua(kFlip, net::detail::BadKey(key));
  // The lower limit keeps -1 as the smallest value passed on, so -5 also arrives as -1; 0 passes
  // unchanged.
  seat->SetDiemBaiBaCay(static_cast<int32_t>(std::clamp<int64_t>(*points, -1, INT32_MAX)));
}

}  // namespace bacay
