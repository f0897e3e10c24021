/*
 * Lets a player build a winning call by clicking cuoc buttons, and lays out the winning cards in
 * grids. Each click adds, updates or removes a record in the panel's DsCuocXuong, and both the
 * summary label and the string from TraVeXuongCuoc are built from that list. A button's Count
 * mirrors its record, so the panel's KhoiTao resets list and buttons together. HienThiGiaoGien
 * starts a showing by clearing grids and choice before it places cards; Update runs the countdown,
 * and OnDisable destroys the cards.
 */
#include "games/chan/panel_xuong_cuoc.h"

#include <algorithm>
#include <cmath>

#include "games/chan/rules/quan_bai.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"

namespace games::chan {

namespace {

constexpr std::string_view kTag = "Panel_XuongCuoc";

// GetTenCuoc indexes this by the numeric cuoc value, so the order must follow the enumeration. An
// entry left out would leave a null pointer at the end, from which GetTenCuoc would build a
// string.
constexpr const char* kTenCuoc[kSoCuoc] = {
    "Xuông",        "Thông",       "Chì",
    "Thiên Ù",      "Địa Ù",       "Chíu",
    "Chíu Ù",       "Có Ăn Bòn",   "Ù Bòn",
    "Thiên Khai",   "Bạch Thủ",    "Bạch Thủ Chi",
    "Thập Thành",   "Bạch Định",   "Tám Đỏ",
    "Kính Tứ Chi",  "Lèo",         "Tôm",
    "Hoa Rơi Cửa Phật", "Nhà Lầu Xe Hơi Hoa Đào Đón Tết", "Cá Lội Sân Đình",
    "Ngư Ông Bắt Cá",   "Cá Nhảy Mạn Thuyền", "Phá Thiên",
    "Cuốc Đất Trồng Hoa", "Chùa Đổ Nát Hoa",
};

}  // namespace

const CauHinhNutCuoc kCacNutCuoc[kSoCuoc] = {
    {XuongCuoc::Xuong, "Xuông", 1},
    {XuongCuoc::Thong, "Thông", 1},
    {XuongCuoc::Chi, "Chì", 1},
    {XuongCuoc::ThienU, "Thiên ù", 1},
    {XuongCuoc::DiaU, "Địa ù", 1},
    {XuongCuoc::Chiu, "Chíu", 3},
    {XuongCuoc::ChiuU, "Chíu ù", 1},
    {XuongCuoc::CoAnBon, "Có ăn bòn", 3},
    {XuongCuoc::UBon, "Ù bòn", 1},
    {XuongCuoc::ThienKhai, "Thiên khai", 3},
    {XuongCuoc::BachThu, "Bạch thủ", 1},
    {XuongCuoc::BachThuChi, "Bạch thủ chi", 1},
    {XuongCuoc::ThapThanh, "Thập thành", 1},
    {XuongCuoc::BachDinh, "Bạch định", 1},
    {XuongCuoc::TamDo, "Tám đỏ", 1},
    {XuongCuoc::KinhTuChi, "Kính tứ chi", 1},
    {XuongCuoc::Leo, "Lèo", 3},
    {XuongCuoc::Tom, "Tôm", 3},
    {XuongCuoc::HoaRoiCuaPhat, "Hoa rơi cửa Phật", 1},
    {XuongCuoc::NhaLauXeHoiHoaDaoDonTet, "Nhà lầu xe hơi hoa đào đón Tết", 1},
    {XuongCuoc::CaLoiChanDinh, "Cá lội sân đình", 1},
    {XuongCuoc::NguOngBatCa, "Ngư ông bắt cá", 1},
    {XuongCuoc::CaNhayManThuyen, "Cá nhảy mạn thuyền", 1},
    {XuongCuoc::PhaThien, "Phá thiên", 1},
    {XuongCuoc::CuocDatTrongHoa, "Cuốc đất trồng hoa", 1},
    {XuongCuoc::ChuaDoNatHoa, "Chùa đổ nát hoa", 1},
};

// Cuoc 5 called twice gives "XuongCuoc_5_2"; NapAmThanh looks clips up under exactly this form.
std::string TenAmThanhCuoc(int32_t cuoc, int32_t k) {
  return "XuongCuoc_" + std::to_string(cuoc) + "_" + std::to_string(k);
}

// --- Btn_XuongCuoc ---

void Btn_XuongCuoc::NapAmThanh() const {
  // Once the list has entries it is never refilled, so a later change of MaxCount would not add or
  // drop clips.
  if (!AmThanh.empty()) return;
  const auto& audio = platform::audio::Audio::Of(world());
  for (int32_t k = 1; k <= MaxCount; ++k) {
    AmThanh.push_back(audio.Clip(TenAmThanhCuoc(static_cast<int32_t>(xuong_cuoc), k)));
  }
}

// Depends on the template's child order: the Label is looked for on the first child alone. The
// result can be nullptr, so callers check it.
platform::ui::Label* Btn_XuongCuoc::NhanTen() const {
  const std::vector<platform::engine::Object*> parts = object().children();
  return parts.empty() ? nullptr : parts[0]->GetComponent<platform::ui::Label>();
}

// Leaves the panel's records alone; the panel's own KhoiTao empties them before it calls this.
void Btn_XuongCuoc::KhoiTao() {
  Count = 0;
  if (platform::ui::Label* caption = NhanTen()) caption->set_color({1, 1, 1, 1});
  if (lbl_xuongcuoc) lbl_xuongcuoc->set_text("");
}

// With MaxCount 3, clicks one to three store counts 1, 2 and 3, and the fourth removes the record.
// With MaxCount 1 the second click already deselects.
void Btn_XuongCuoc::OnClick() {
  ++Count;
  Panel_XuongCuoc* panel = panelXuongCuoc.get();
  if (!panel) return;
  auto& list = panel->DsCuocXuong;
  auto it = std::find_if(list.begin(), list.end(),
                         [this](const LuuTruXuongCuoc& r) { return CungCuoc(r); });
  platform::ui::Label* caption = NhanTen();
  if (it == list.end()) {
    // New records go to the end, so a cuoc dropped and picked again moves behind the others in the
    // summary and in the returned string.
    list.push_back({xuong_cuoc, Count, MaxCount});
    if (caption) caption->set_color(kMauChon);
  } else if (Count <= MaxCount) {
    it->SoCuoc = Count;
    if (caption) caption->set_color(kMauChon);
  } else {
    list.erase(it);
    Count = 0;
    if (caption) caption->set_color({1, 1, 1, 1});
  }
  if (lbl_xuongcuoc) lbl_xuongcuoc->set_text(SetText());
}

std::string Btn_XuongCuoc::SetText() const {
  std::string out;
  const Panel_XuongCuoc* panel = panelXuongCuoc.get();
  if (!panel) return out;
  for (const LuuTruXuongCuoc& r : panel->DsCuocXuong) {
    if (!out.empty()) out += " - ";
    const std::string name = GetTenCuoc(static_cast<int32_t>(r.Cuocxuong));
    // The count appears only where more than one call is possible: one Lèo with a maximum of 3
    // reads "1 Lèo", while Chì with a maximum of 1 reads just "Chì".
    out += r.SoCuocMax > 1 ? std::to_string(r.SoCuoc) + " " + name : name;
  }
  return out;
}

std::optional<platform::audio::AudioClip> Btn_XuongCuoc::GetAudioClip(int32_t k) const {
  NapAmThanh();
  // k counts from 1, so 0 or a count above the number of clips gives nullopt instead of an index
  // outside the list.
  if (k < 1 || k > static_cast<int32_t>(AmThanh.size())) return std::nullopt;
  return AmThanh[static_cast<size_t>(k - 1)];
}

std::string Btn_XuongCuoc::GetTenCuoc(int32_t cuoc) {
  if (cuoc < 0 || cuoc >= kSoCuoc) return "";
  return kTenCuoc[cuoc];
}

// --- Panel_XuongCuoc ---

std::vector<Btn_XuongCuoc*> Panel_XuongCuoc::CacNut() const {
  std::vector<Btn_XuongCuoc*> out;
  if (!grid_xuongcuoc) return out;
  for (platform::engine::Object* child : grid_xuongcuoc->object().children()) {
    // Children without a Btn_XuongCuoc are passed over. The result keeps child order, so the
    // lookups below settle on the first matching button.
    if (auto* b = child->GetComponent<Btn_XuongCuoc>()) out.push_back(b);
  }
  return out;
}

void Panel_XuongCuoc::XoaDanhSachGrid(platform::ui::Grid* grid) {
  if (!grid) return;
  for (platform::engine::Object* child : grid->object().children()) {
    grid->object().world().Destroy(child);
  }
}

void Panel_XuongCuoc::KhoiTao() {
  // List and buttons must be reset together: a button that kept Count 1 over an empty list would
  // add a record of 2 on its next click.
  DsCuocXuong = {};
  for (Btn_XuongCuoc* b : CacNut()) b->KhoiTao();
}

void Panel_XuongCuoc::DatBai(platform::ui::Grid* grid, std::string_view cards) {
  if (!grid) return;
  XoaDanhSachGrid(grid);
  for (const std::string_view entry : [&] {
         std::vector<std::string_view> out;
         size_t start = 0;
         // The "<=" also visits an empty tail: "a," gives "a" and "", and an empty list gives one
         // empty entry, all dropped below. After the last piece, start is size + 1 and the loop
         // ends. The pieces are views into `cards`, not copies.
         while (start <= cards.size()) {
           const size_t comma = cards.find(',', start);
           const size_t end = comma == std::string_view::npos ? cards.size() : comma;
           out.push_back(cards.substr(start, end - start));
           start = end + 1;
         }
         return out;
       }()) {
    if (entry.empty()) continue;
    const auto card = QuanBai::FromString(entry);
    if (!card) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad card",
                        "a winning card does not parse; it is not shown");
      continue;
    }
    // Empty when HienThiGiaoGien found no such template; entries are then still parsed, but no
    // card objects are made.
    if (MauQuanBai.empty()) continue;
    platform::engine::Object* o = world().Instantiate(MauQuanBai, &grid->object());
    if (!o) continue;
    if (auto* sprite = o->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(card->ToString());
    }
  }
  grid->set_enabled(true);
  // Laid out once, after the last card has been added.
  grid->Reposition();
}

void Panel_XuongCuoc::HienThiGiaoGien(std::string_view chan, std::string_view ca,
                                      std::string_view u, const std::string& title,
                                      bool choice_shown) {
  XoaDanhSachGrid(grid_chan.get());
  XoaDanhSachGrid(grid_ca.get());
  XoaDanhSachGrid(grid_u.get());
  // Must be set before the DatBai calls, which create nothing while it is empty.
  MauQuanBai = world().resources().HasTemplate(kMauQuanBai) ? kMauQuanBai : std::string{};
  if (lbl_Tien) lbl_Tien->set_text("");
  if (grid_xuongcuoc) {
    // The object to show or hide is two levels above the button grid, with the scroll view between
    // them; either parent may be absent.
    platform::engine::Object* scroll = grid_xuongcuoc->object().parent();
    platform::engine::Object* area = scroll ? scroll->parent() : nullptr;
    if (area) area->SetActive(choice_shown);
    if (choice_shown && scroll) {
      if (auto* view = scroll->GetComponent<platform::ui::ScrollView>()) view->ResetPosition();
    }
  }
  KhoiTao();
  if (ten_nguoi_u) {
    ten_nguoi_u->set_text(title);
    ten_nguoi_u->object().SetActive(true);
  }
  DatBai(grid_chan.get(), chan);
  DatBai(grid_ca.get(), ca);
  // Without ca cards the winning pair takes the ca grid and grid_u stays cleared. This call has to
  // follow the one for `ca`, which would otherwise wipe the pair.
  DatBai(ca.empty() ? grid_ca.get() : grid_u.get(), u);
  object().SetActive(true);
}

// Records of cuoc value 2 with count 1 and value 16 with count 2 give "2,1-16,2"; no choice gives
// an empty string.
std::string Panel_XuongCuoc::TraVeXuongCuoc() const {
  std::string out;
  for (const LuuTruXuongCuoc& r : DsCuocXuong) {
    if (!out.empty()) out += "-";
    out += std::to_string(static_cast<int32_t>(r.Cuocxuong)) + "," + std::to_string(r.SoCuoc);
  }
  return out;
}

std::optional<std::string> Panel_XuongCuoc::getTenCuoc(int32_t cuoc) const {
  for (Btn_XuongCuoc* b : CacNut()) {
    if (static_cast<int32_t>(b->xuong_cuoc) != cuoc) continue;
    platform::ui::Label* caption = b->NhanTen();
    // A button without a caption label answers an empty string, which keeps it distinct from
    // nullopt for no button at all.
    return caption ? caption->text() : std::string{};
  }
  return std::nullopt;
}

std::optional<platform::audio::AudioClip> Panel_XuongCuoc::GetAudioClip(int32_t cuoc,
                                                                     int32_t k) const {
  for (Btn_XuongCuoc* b : CacNut()) {
    if (static_cast<int32_t>(b->xuong_cuoc) == cuoc) return b->GetAudioClip(k);
  }
  return std::nullopt;
}

void Panel_XuongCuoc::ThongBaoketQuaXuongCuoc(const std::string& called,
                                              const std::string& verdict) {
  if (lbl_xuongCuoc) lbl_xuongCuoc->set_text(called);
  if (lbl_Tien) lbl_Tien->set_text(verdict);
}

void Panel_XuongCuoc::SetDemNguocTime(float seconds) {
  // Zero or less is ignored, so it neither starts a countdown nor stops a running one;
  // DungDemNguoc does the stopping.
  if (seconds <= 0) return;
  ThoiGianDemNguoc = seconds;
  DangDemNguoc = true;
}

void Panel_XuongCuoc::DungDemNguoc() {
  ThoiGianDemNguoc = 0;
  DangDemNguoc = false;
  if (lbldemnguocxuong) lbldemnguocxuong->set_text("");
}

void Panel_XuongCuoc::Update() {
  if (DangDemNguoc) {
    ThoiGianDemNguoc -= static_cast<float>(world().clock().delta_time());
    if (lbldemnguocxuong) {
      // Rounded to the nearest second: 4.6 left shows 5, and 0.4 left shows 0.
      lbldemnguocxuong->set_text(std::to_string(std::lround(ThoiGianDemNguoc)));
    }
  }
  // Also true on idle frames once the time is 0 or below, so the label is kept empty then. On the
  // frame the time runs out, this replaces the number written just above, so no negative value
  // stays.
  if (ThoiGianDemNguoc <= 0) {
    DangDemNguoc = false;
    if (lbldemnguocxuong) lbldemnguocxuong->set_text("");
  }
}

void Panel_XuongCuoc::OnDisable() {
  XoaDanhSachGrid(grid_chan.get());
  XoaDanhSachGrid(grid_ca.get());
  XoaDanhSachGrid(grid_u.get());
}

}  // namespace games::chan
