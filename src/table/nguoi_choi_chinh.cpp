/*
 * Runs one seat of a table, from laying it out to filling it with a player, showing money and
 * chat, and answering touches. ThietLap places and empties the seat, ThietLapDuLieu fills it, and
 * both go through the virtual ThietLapTrangThaiNC, which decides what is visible. A Uid of -1
 * marks the seat as empty, and the badge and the seat numbering depend on it. Gold is the balance
 * itself, while TienHienThi is the amount on the label and may lag behind during a count. Chat is
 * shown and time-stamped by onChat and hidden again by Update.
 */
#include "table/nguoi_choi_chinh.h"

#include <algorithm>
#include <cmath>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_chung.h"
#include "table/bo_cuc_ghe.h"
#include "table/sanh.h"

namespace table {
namespace {

using core::Hien;
using core::UserInfor;

// Pairs the whole text of a chat message with the prefix of its frame sprites: "like" starts at
// sprite "like0".
struct Emo {
  std::string_view code;
  std::string_view name;
};

constexpr Emo kEmo[] = {
    {":VIP1:", "aothuat"},    {":VIP2:", "chem"},       {":VIP3:", "loanxa"},
    {":VIP4:", "dauhang"},    {":VIP5:", "hamom"},      {":VIP6:", "hoangso"},
    {":VIP7:", "khoc"},       {":VIP8:", "rungrung"},   {":VIP9:", "kinhhai"},
    {":VIP10:", "like"},      {":VIP11:", "longlanh"},  {":VIP12:", "maulua"},
    {":VIP13:", "ngatxiu"},   {":VIP14:", "nghap"},     {":VIP15:", "nhodai"},
    {":VIP16:", "non"},       {":VIP17:", "quy"},       {":VIP18:", "sao"},
    {":VIP19:", "thaphuong"}, {":VIP20:", "thenthung"}, {":VIP21:", "toatmohoi"},
    {":VIP22:", "traitim"},   {":VIP23:", "tucgian"},   {":VIP24:", "cuoihipmat"},
};

}  // namespace

// Out of line, so that the seat's virtual table lives in this library.
NguoiChoi_Chinh::~NguoiChoi_Chinh() = default;

// Compares the whole text, so ":VIP1:" is not taken for ":VIP10:", and a code with other words
// around it finds nothing. The returned view points into the constant table and stays valid after
// the call.
std::string_view NguoiChoi_Chinh::MapToVipEmo(std::string_view code) {
  for (const Emo& emo : kEmo) {
    if (emo.code == code) return emo.name;
  }
  return {};
}

// Shifts towards the middle of the table at the outer seats, limits included: x = -540 gives 35, x
// = 600 gives -35, x = 539 gives 0.
float NguoiChoi_Chinh::XOffsetTheoX(float x) {
  if (x <= -540) return 35;
  if (x >= 540) return -35;
  return 0;
}

// When the layout has no place for the index, the seat keeps its old position and anchors but is
// emptied all the same. Uid is cleared here because the states NgoiCho, DangChoi and SanSang leave
// it alone.
void NguoiChoi_Chinh::ThietLap(core::EnumGameId game, int32_t client_index) {
  object().SetActive(true);
  Uid = -1;
  GameId = game;
  const std::optional<ViTriGhe> place = BoCucGhe::ViTri(game, client_index);
  if (place) object().set_local_position(place->ViTriPlayer);
  // Must follow the new position and GameId: the money label's offset and panel are worked out
  // from both.
  DatLaiHieuUng();
  if (place) {
    if (VatPham) VatPham->object().set_local_position(place->ViTriVatPham);
    if (iconReady) iconReady->set_local_position(place->ViTriVatPham);
    if (RemainCardsArea && place->ViTriRemainCard) {
      RemainCardsArea->set_local_position(*place->ViTriRemainCard);
    }
  }
  // Both bubbles are hidden because PanelChatIndex may change below, and Update hides just the
  // bubble at the current index.
  Hien(PanelChat[0], false);
  Hien(PanelChat[1], false);
  if (place) {
    if (CardsArea && place->ListCardPositions)
      CardsArea->set_local_position(*place->ListCardPositions);
    if (ViTriBaiDanh && place->ViTriBaiDanh) ViTriBaiDanh->set_local_position(*place->ViTriBaiDanh);
    if (CardsArea3 && place->ListCardPositions3) {
      CardsArea3->set_local_position(*place->ListCardPositions3);
    }
    // The index selects from arrays of two, so it is kept to 0 or 1.
    PanelChatIndex = std::clamp(place->PanelChatIndex, 0, 1);
  }
  ViTriClient = client_index;
  // The empty seat follows the user's own state: DungXem, for example, brings up the sit-down
  // sign.
  ThietLapTrangThaiNC(UserInfor::getInst().trangThaiNguoiChoi);
  if (chatdong) {
    chatdong->object().set_local_position({0, 0, 0});
    chatdong->object().SetActive(false);
  }
}

void NguoiChoi_Chinh::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                     int64_t bet, TrangThaiNguoiChoi state,
                                     const std::string& avatar, int32_t item_id) {
  coTheClick = true;
  object().SetActive(true);
  TienHienThi = gold;
  Gold = gold;
  Bet = bet;
  // Set before the state is applied, since ThietLapTrangThaiNC shows the badge by Uid and may
  // itself clear it.
  Uid = uid;
  TenHienThi = name;
  // The avatar keeps the player's initial while the plate shows an action in place of the name.
  if (Avatar) Avatar->stands_for = name;
  ThietLapTrangThaiNC(state);
  Avarta = avatar;
  idVatPham = item_id;
  // Also clears the ready mark of an earlier player: ThietLapTrangThaiNC can show that mark but
  // never hides it.
  onReady(state == TrangThaiNguoiChoi::SanSang);
  SetVatPham(item_id);
  if (lblName) {
    // Cut first, then escaped: the limit counts the name's own characters, no escape is split, and
    // markup typed into a name shows as plain text.
    lblName->set_text(
        platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name, kDoDaiTen)));
  }
  if (lblBalance) lblBalance->set_text(core::Tool_Format::Format_TienChu(gold));
  TaiAnhDaiDien(avatar);
}

// Starts from a common base (signs hidden, information shown, effects hidden), which the cases
// then adjust. The base also hides the turn timer, so startTimer has to come after a state change
// for the ring to be seen.
void NguoiChoi_Chinh::ThietLapTrangThaiNC(TrangThaiNguoiChoi state) {
  trangThaiNguoiChoi = state;
  Hien(goMoiChoi, false);
  Hien(goNgoiXuong, false);
  Hien(InfosArea, true);
  HienHieuUng(false);
  switch (state) {
    case TrangThaiNguoiChoi::DungXem:
      Uid = -1;
      Hien(InfosArea, false);
      Hien(goNgoiXuong, true);
      Hien(PanelChat[0], false);
      Hien(PanelChat[1], false);
      SetOwner(false);
      break;
    case TrangThaiNguoiChoi::NgoiCho:
    case TrangThaiNguoiChoi::DangChoi:
      Hien(Avatar, true);
      break;
    case TrangThaiNguoiChoi::MoiChoi:
      Uid = -1;
      Hien(InfosArea, false);
      Hien(Avatar, false);
      Hien(goMoiChoi, true);
      SetOwner(false);
      break;
    case TrangThaiNguoiChoi::SanSang:
      Hien(Avatar, true);
      Hien(iconReady, true);
      break;
    case TrangThaiNguoiChoi::TrongKhong:
      Uid = -1;
      Hien(InfosArea, false);
      Hien(Avatar, false);
      SetOwner(false);
      break;
  }
  // The level badge belongs to a player: an empty place shows none.
  Hien(VatPham, Uid != -1);
}

void NguoiChoi_Chinh::SetGold(int64_t gold) {
  Gold = gold;
  ChayTienHienThi(gold);
}

// Counts from the amount now on the label, not from the old Gold: if a count from 1000 to 2000 has
// reached 1500 when target 3000 arrives, the new one runs from 1500 to 3000.
void NguoiChoi_Chinh::ChayTienHienThi(int64_t target) {
  platform::engine::Ref<NguoiChoi_Chinh> self(this);
  // A count still running goes on until the new one moves: every count lasts 1 s, so the newest
  // writes the balance last in each frame and ends last, and from its first step the older ones
  // are never seen. The slot ends them there (a pay-out lands hundreds of chips a second).
  platform::tween::TweenOptions options;
  options.slot = &TienHienThi;
  platform::tween::Tweens::Of(object()).Value(
      object(), TienHienThi, target, 1.0,
      [self](int64_t value) {
        // The count can outlive the seat, so the setter holds a Ref and checks it before touching
        // any field.
        if (!self) return;
        self->TienHienThi = value;
        self->CapNhatNhanTien();
      },
      std::move(options));
}

void NguoiChoi_Chinh::CapNhatNhanTien() {
  if (lblBalance) lblBalance->set_text(core::Tool_Format::Format_TienChu(TienHienThi));
}

void NguoiChoi_Chinh::SetUserName(const std::string& name) {
  if (lblName) {
    lblName->set_text(
        platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name, kDoDaiTen)));
    // Back to opaque white, so a colour given to the label earlier does not stay on the name.
    lblName->set_color({1, 1, 1, 1});
  }
  TenHienThi = name;
  if (Avatar) Avatar->stands_for = name;
}

// The source is classified before loading and kept in the callback as the fallback for when no
// picture arrives.
void NguoiChoi_Chinh::TaiAnhDaiDien(const std::string& avatar) {
  Hien(Avatar, true);
  const core::AvatarSource source = core::PhanLoaiAvatar(avatar);
  platform::engine::Ref<NguoiChoi_Chinh> self(this);
  // A newer avatar cancels the download of the older one, so a slow picture never lands on the
  // next player's seat.
  avatar_.Show(avatar, [self, source](const std::optional<core::AvatarPicture>& picture) {
    if (!self || !self->Avatar) return;
    platform::ui::Texture& texture = *self->Avatar;
    if (picture && picture->downloaded) {
      texture.SetPicture(picture->downloaded);
    } else if (picture && picture->size) {
      texture.SetPicture(picture->resource, *picture->size);
    } else if (picture) {
      texture.SetPicture(picture->resource);
    } else {
      // A web avatar that gave no picture has no resource to show and takes the default one; a
      // built-in avatar is set by its own resource name.
      texture.SetPicture(source.web ? std::string(core::kDefaultAvatar) : source.resource);
    }
  });
}

// The clip plays on every call with true, even if the seat already had the mark.
void NguoiChoi_Chinh::SetOwner(bool owner) {
  Hien(iconOwner, owner);
  if (owner && iconOwner) {
    if (auto* animation = iconOwner->GetComponent<platform::ui::ClipAnimation>()) {
      animation->Play("ThayChuPhongAnim");
    }
  }
}

void NguoiChoi_Chinh::onReady(bool ready) {
  Ready = ready;
  Hien(iconReady, ready);
}

void NguoiChoi_Chinh::SetVatPham(int32_t item_id) {
  if (VatPham) VatPham->set_sprite_name("LevelTB" + std::to_string(item_id));
}

// A text line and an emoticon replace one another. The time stamp at the end restarts the wait: a
// line at second 10 would go after 16, but another at 14 keeps the bubble until 20.
void NguoiChoi_Chinh::onChat(const std::string& text) {
  const size_t i = static_cast<size_t>(std::clamp(PanelChatIndex, 0, 1));
  if (!core::LopLuuTruChung::getInst().IsEmoticonShortcut(text)) {
    thoiGianHienChat = kThoiGianChat;
    Hien(PanelChat[i], true);
    if (lblChat[i]) {
      platform::ui::Label& label = *lblChat[i];
      label.set_text(
          platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(text, kDoDaiChat)));
      // Lays the new text out now, because printed_size is read just below to fit the background.
      label.ProcessText();
      label.object().SetActive(true);
      if (BackgroundChat[i]) {
        const auto size = label.printed_size();
        const auto scale = label.object().local_scale();
        // The printed size is scaled by the label, then given a margin: 100 by 20 at scale 1 makes
        // a background of 130 by 40.
        BackgroundChat[i]->SetDimensions(static_cast<int>(std::floor(size.x * scale.x + 30)),
                                         static_cast<int>(std::floor(size.y * scale.y + 20)));
      }
    }
    Hien(BackgroundChat[i], true);
    Hien(chatdong, false);
  } else if (const std::string_view name = MapToVipEmo(text); !name.empty()) {
    if (chatdong) {
      chatdong->set_sprite_name(std::string(name) + "0");
      // Takes its size from the current sprite, so it follows the change of sprite name.
      chatdong->MakePixelPerfect();
      auto* frames = chatdong->object().GetComponent<platform::ui::FrameAnimation>();
      // The seat layout gives the emoticon no frame animation; the first emoticon adds one and
      // later ones reuse it.
      if (!frames) frames = &chatdong->object().AddComponent<platform::ui::FrameAnimation>();
      frames->frames_per_second = 7;
      frames->set_name_prefix(std::string(name));
    }
    thoiGianHienChat = kThoiGianEmo;
    Hien(lblChat[i], false);
    Hien(BackgroundChat[i], false);
    Hien(chatdong, true);
  }
  dangHienChat = true;
  thoiDiemChat = world().clock().time();
}

void NguoiChoi_Chinh::Update() {
  if (!dangHienChat) return;
  if (world().clock().time() > thoiDiemChat + thoiGianHienChat) {
    dangHienChat = false;
    Hien(PanelChat[static_cast<size_t>(std::clamp(PanelChatIndex, 0, 1))], false);
    Hien(chatdong, false);
  }
}

// Rotates client places to server seats, using the first occupied seat as the known pair. With 4
// places and that seat at client 1, server 3, client 2 gives 2 + 3 - 1 = 4, which wraps to 0.
int32_t NguoiChoi_Chinh::calcServerPosition(int32_t client_index) const {
  const BanChoi_Chung* table = banChoi.get();
  const int64_t m = table ? table->MaxPlayer : 0;
  // At a table for two, client place 2 counts as 1, so that the two places are neighbours in the
  // rotation.
  auto two_seat = [m](int64_t c) { return m == 2 && c == 2 ? 1 : c; };
  const int64_t c = two_seat(client_index);
  const NguoiChoi_Chinh* first = nullptr;
  if (table) {
    for (const auto& seat : table->GetListPlayer()) {
      if (seat && seat->Uid != -1) {
        first = seat.get();
        break;
      }
    }
  }
  // With no table or nobody seated there is no known pair, and the client place is returned as it
  // is.
  if (!first || m <= 0) return static_cast<int32_t>(c);
  int64_t x = c + first->ViTriServer - two_seat(first->ViTriClient);
  // One wrap is enough while both seat numbers lie within 0 to m - 1, as the sum then stays
  // between -(m - 1) and 2m - 2.
  if (x < 0) {
    x += m;
  } else if (x >= m) {
    x -= m;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
}

// Another player's seat asks the server for that player's details; the user's own opens a lobby
// panel near the seat, held within 500 by 220 of the centre, so (-560, 100) becomes (-500, 100).
void NguoiChoi_Chinh::ClickNguoiChoi() {
  if (!coTheClick) return;
  if (Uid != UserInfor::getInst().Uid) {
    net::SendData::MXemThongTinNCCungBan(Uid);
  } else if (ISanh* lobby = Sanh()) {
    const Vec3 at = object().local_position();
    lobby->MoPanelNemDaoCu(
        Uid, {std::clamp(at.x, -500.0f, 500.0f), std::clamp(at.y, -220.0f, 220.0f), 0});
  }
  core::LopLuuTruChung::getInst().IDPlayerClicked = Uid;
  // Further touches are ignored for 3 s, unless ThietLapDuLieu seats a player sooner and unlocks
  // the seat.
  coTheClick = false;
  Invoke("ChoPhepClick", 3, [this] { ChoPhepClick(); });
}

void NguoiChoi_Chinh::ClicKNgoiXuong() {
  net::SendData::ChonViTriNgoi(0, calcServerPosition(ViTriClient));
}

void NguoiChoi_Chinh::CliCkMoiChoi() {
  if (ISanh* lobby = Sanh()) lobby->HienAnMoiChoi(true);
}

}  // namespace table
