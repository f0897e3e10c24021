// The calling of a won hand: the phase that opens for every seat (the winner picks his cuoc on
// the calling panel, the others wait), and the server's verdict with its texts, voices and the
// special cuoc animations, followed by the end of the hand.

#include <string>
#include <vector>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_doc.h"
#include "games/chan/panel_xuong_cuoc.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"

namespace games::chan {

using core::Sounds_Manager;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

namespace {

constexpr std::string_view kTag = "BanChoiChanMoi";

// Keys of the verdict that the shared key list does not name.
constexpr uint8_t kLoaiXuongCuoc = 54;
constexpr uint8_t kSoDiemCuoc = 55;
constexpr uint8_t kNguoiXuongCuoc = 57;
constexpr uint8_t kCuocThieu = 59;
constexpr uint8_t kCuocThua = 60;
constexpr uint8_t kSoDiemGa = 79;

constexpr int32_t kTagVerdict = static_cast<int32_t>(HanhDong::XuongCuoc);

// "{0}" ... "{n}" replaced in order.
std::string Dien(std::string text, const std::vector<std::string>& args) {
  // The search resumes after the inserted text, so an argument that contains its own slot does not
  // loop forever. Each slot is replaced wherever it occurs: "{0} cước {1}" with "2" and "Chì"
  // gives "2 cước Chì".
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    for (size_t at = text.find(slot); at != std::string::npos;
         at = text.find(slot, at + args[i].size())) {
      text.replace(at, slot.size(), args[i]);
    }
  }
  return text;
}

// A plain substring test on bytes, so case and accents count: "ù" is found inside a longer word,
// while "Ù" does not match it.
bool CoTu(const std::string& name, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (name.find(w) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// Reads items of the form "cuoc,count" joined by '-'. "3,1-12,2" gives cuoc 3 once and cuoc 12
// twice. Empty items, as left by a doubled or trailing '-', are skipped silently; a malformed one
// is logged and skipped, and the rest are still read.
std::vector<BanChoiChanMoi::MucXuong> BanChoiChanMoi::DocDanhSachXuong(std::string_view list) {
  std::vector<MucXuong> out;
  size_t start = 0;
  // The test is <= so that a start equal to the size still makes one pass; that pass finds an
  // empty item and skips it. After the last item start is size + 1, which ends the loop.
  while (start <= list.size()) {
    size_t end = list.find('-', start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view item = list.substr(start, end - start);
    start = end + 1;
    if (item.empty()) continue;
    const size_t comma = item.find(',');
    const std::string_view cuoc = item.substr(0, comma);
    const std::string_view count =
        comma == std::string_view::npos ? std::string_view{} : item.substr(comma + 1);
    if (comma == std::string_view::npos || !IsNumber(cuoc) || !IsNumber(count)) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad called item",
                        "a called-list item that is not two numbers joined by ','; skipped");
      continue;
    }
    // The count is kept both as a number, for comparisons and clips, and as the text the server
    // sent, which HoXuongCuoc prints.
    out.push_back({std::stoi(std::string(cuoc)), std::stoi(std::string(count)),
                   std::string(count)});
  }
  return out;
}

// Null both when the object is missing and when it lacks the component, so callers need a single
// check.
Panel_XuongCuoc* BanChoiChanMoi::PanelXuong() const {
  return panel_xuongCuoc ? panel_xuongCuoc->GetComponent<Panel_XuongCuoc>() : nullptr;
}

// Joins the captions with ", ". An empty result means that nothing in the list has a caption, or
// that there is no panel, and the verdict texts then fall back to "Xuông".
std::string BanChoiChanMoi::HoXuongCuoc(std::string_view list) const {
  const Panel_XuongCuoc* panel = PanelXuong();
  std::string out;
  for (const MucXuong& m : DocDanhSachXuong(list)) {
    const std::optional<std::string> name = panel ? panel->getTenCuoc(m.cuoc) : std::nullopt;
    // A cuoc the panel has no caption for names nothing.
    if (!name || name->empty()) continue;
    // Judged by the output so far, not by the place in the list: if the first item has no caption,
    // the second one is still treated as the first.
    const bool first = out.empty();
    std::string piece;
    // Three forms: a count other than 1 is written out, as in "2 cước Chì"; a name with one of the
    // listed words stands alone; any other gets "Có " in front. The word lists differ by place:
    // "Bạch" alone is enough later in the list, but the first item needs "Bạch thủ" or "Bạch
    // định".
    if (m.count != 1) {
      piece = Dien("{0} cước {1}", {m.count_text, *name});
    } else if (first ? CoTu(*name, {"ù", "Xuông", "Chì", "Bạch thủ", "Thập thành", "Bạch định",
                                    "Tám đỏ", "tứ chi", "Hoa rơi", "Cá lội", "Thông"})
                     : CoTu(*name, {"ù", "Xuông", "Chì", "Bạch", "Thập", "Tám đỏ", "tứ chi",
                                    "Hoa rơi", "Cá lội", "Thông"})) {
      piece = *name;
    } else {
      piece = "Có " + *name;
    }
    if (!first) out += ", ";
    out += piece;
  }
  return out;
}

// Collects the clips in list order and plays them as one chain starting at index 0. Items without
// a clip are left out. If none is left, or there is no panel to ask, the general Xuong voice plays
// instead.
void BanChoiChanMoi::AmThanhXuongCuoc(std::string_view list) {
  const Panel_XuongCuoc* panel = PanelXuong();
  std::vector<platform::audio::AudioClip> clips;
  for (const MucXuong& m : DocDanhSachXuong(list)) {
    if (!panel) break;
    if (auto clip = panel->GetAudioClip(m.cuoc, m.count)) clips.push_back(*clip);
  }
  if (clips.empty()) {
    if (auto* sounds = Sounds_Manager::Instance()) Sounds_Manager::Play(sounds->Xuong, 1, 1);
    return;
  }
  StartRoutine(PhatChuoiAmThanh(std::move(clips), 0));
}

void BanChoiChanMoi::HienHieuUngCuocXuong(std::string_view list) {
  // One routine per item, all started in the same pass; they are not chained like the voices.
  for (const MucXuong& m : DocDanhSachXuong(list)) StartRoutine(HieuUngCuocDacBiet(m.cuoc));
}

// Clears the table for the calling phase. It hides the calling panel too, so ChoXuongCuoc has to
// call it before filling that panel.
void BanChoiChanMoi::VaoXuongCuoc() {
  for (const int32_t uid : ListUid) {
    if (NguoiChoiChanMoi* seat = Ghe(uid)) seat->BatDauVanMoi();
  }
  if (panel_xuongCuoc) panel_xuongCuoc->SetActive(false);
  AnSoQuanNoc(false);
}

// The line break matters: VietKetQua later cuts the text at the first '\n' to drop the waiting
// line and keep the winner's.
std::string BanChoiChanMoi::ThongBaoChoXuong(const std::string& name) {
  // The name is cut first, then escaped, so that no cut splits an escape.
  return "Người chơi [b][FFDD50FF]" +
         platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name, 20)) +
         "[-][/b] đã ù\nChờ người chơi xướng cước";
}

// The winner gets the caption to choose, the cuoc board and a countdown; the other players get the
// waiting text. The seats are reset before the check for a seated winner, so the phase opens even
// if the panel cannot be shown.
void BanChoiChanMoi::ChoXuongCuoc(const table::EventData& e) {
  constexpr HanhDong kTagCho = HanhDong::ChoXuongCuoc;
  const ParameterTable& p = e.parameters;
  const int32_t winner = Doc<int32_t>(p, K::IDNguoiDanh, kTagCho).value_or(-1);
  const std::optional<std::string> actions = Doc<std::string>(p, K::HanhDongDuocPhep, kTagCho);
  const int32_t seconds = Doc<int32_t>(p, K::ThoiGianLuotChoi, kTagCho).value_or(0);
  const int32_t user = UserInfor::getInst().Uid;
  if (NguoiChoiChanMoi* mine = GheMinh();
      mine && mine->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
    mine->AnHienBaiTayAnDanh();
  }
  // Has to come before AnHienNutTheoHanhDong, which shows the allowed actions only if this seat is
  // the user's.
  NguoiChoiDenLuot = Ghe(winner);
  AnHienNutTheoHanhDong(actions);
  // Stops the clocks left over from play. The winner's own clock starts at the very end, after the
  // seats have been reset.
  for (const int32_t uid : ListUid) {
    if (NguoiChoiChanMoi* seat = Ghe(uid)) seat->DungChayDemNguocVong();
  }
  const std::string chan = Doc<std::string>(p, K::DsChan, kTagCho).value_or("");
  const std::string ca = Doc<std::string>(p, K::DsCa, kTagCho).value_or("");
  const std::string u = Doc<std::string>(p, K::DoiU, kTagCho).value_or("");
  VaoXuongCuoc();
  activeBtnXemNoc(true);
  if (auto* sounds = Sounds_Manager::Instance()) Sounds_Manager::Play(sounds->URoi, 1, 1);
  if (!NguoiChoiDenLuot) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "seatless winner",
                      "the calling phase names a winner without a seat; no panel shown");
    return;
  }
  const bool mine = winner == user;
  if (BangCuoc) BangCuoc->SetActive(mine);
  const std::string message = mine ? "Chọn cước xướng" : ThongBaoChoXuong(NguoiChoiDenLuot->TenHienThi);
  Panel_XuongCuoc* panel = PanelXuong();
  if (!panel) {
    platform::LogOnce(platform::LogLevel::kError, kTag, "no calling panel",
                      "the table has no calling panel; the call is not shown");
  } else {
    panel->HienThiGiaoGien(chan, ca, u, message, mine);
    // Only the winner's panel gets the seconds; the others are passed -1. Everyone still sees the
    // time on the winner's seat through ChuyenLuot below.
    panel->SetDemNguocTime(mine ? static_cast<float>(seconds) : -1.0f);
  }
  ChuyenLuot(NguoiChoiDenLuot, seconds, seconds);
}

// Closes the calling controls, writes the verdict for its kind, plays the voices, then starts the
// end of the hand. That last step does not depend on the kind, so a missing or unknown verdict
// still ends the hand.
void BanChoiChanMoi::NCXuongCuoc(const table::EventData& e) {
  const ParameterTable& p = e.parameters;
  const std::optional<int32_t> kind = net::detail::Read<int32_t>(p, kLoaiXuongCuoc, kTagVerdict);
  setActive_All_Btn(false);
  if (panel_xuongCuoc) panel_xuongCuoc->SetActive(true);
  if (BangCuoc) BangCuoc->SetActive(false);
  if (btn_xuongcuoc) btn_xuongcuoc->SetActive(false);
  // The call is over: its countdown would otherwise run on under the verdict.
  if (Panel_XuongCuoc* panel = PanelXuong()) panel->DungDemNguoc();
  // The range is checked before the cast, so the switch sees only its five kinds, 0 to 4. An
  // unknown kind is logged here; a missing one passes without a verdict text.
  if (kind && *kind >= 0 && *kind <= 4) {
    switch (static_cast<LoaiXuongCuoc>(*kind)) {
      case LoaiXuongCuoc::XuongDung: XuongDung(e); break;
      case LoaiXuongCuoc::XuongDungThieu: XuongDungThieu(e); break;
      case LoaiXuongCuoc::XuongSaiThieu: XuongSaiThieu(e); break;
      case LoaiXuongCuoc::XuongSaiThua: XuongSaiThua(e); break;
      case LoaiXuongCuoc::XuongSaiCaThuaVaThieu: XuongSaiCaThuaVaThieu(e); break;
    }
  } else if (kind) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "verdict kind",
                      "a verdict of an unknown kind; no verdict text");
  }
  AmThanhXuongCuoc(Doc<std::string>(p, K::XuongCuoc, HanhDong::XuongCuoc).value_or(""));
  const int32_t caller = net::detail::Read<int32_t>(p, kNguoiXuongCuoc, kTagVerdict).value_or(-1);
  if (NguoiChoiChanMoi* seat = Ghe(caller)) seat->DungChayDemNguocVong();
  // A list that cannot be read stays empty, and EndGameChan is started with it all the same.
  std::vector<int64_t> amounts, balances;
  if (auto v = net::detail::ReadIntegers(p, Khoa(K::DSTienGoldThangThuaDangChoi), kTagVerdict)) {
    amounts = *v;
  }
  if (auto v = net::detail::ReadIntegers(p, Khoa(K::DSTienGoldIDDangChoi), kTagVerdict)) {
    balances = *v;
  }
  BatDauKetThucVan(EndGameChan(std::move(amounts),
                               DocDanhSachSo(p, K::DSIDDangChoi, HanhDong::XuongCuoc),
                               std::move(balances)));
}

// --- The verdict texts ---

BanChoiChanMoi::KetQuaXuong BanChoiChanMoi::DocKetQua(const table::EventData& e) const {
  // The fields are L, the called list as sent; N, its caption text; P, the points; and G, the gà
  // count. Missing values become an empty text or 0, so the verdict methods test N.empty() and G
  // != 0 instead of optionals.
  const ParameterTable& p = e.parameters;
  KetQuaXuong k;
  k.L = Doc<std::string>(p, K::XuongCuoc, HanhDong::XuongCuoc).value_or("");
  k.N = HoXuongCuoc(k.L);
  k.P = net::detail::Read<int32_t>(p, kSoDiemCuoc, kTagVerdict).value_or(0);
  k.G = net::detail::Read<int32_t>(p, kSoDiemGa, kTagVerdict).value_or(0);
  return k;
}

void BanChoiChanMoi::VietKetQua(const std::string& title, const std::string& detail) {
  Panel_XuongCuoc* panel = PanelXuong();
  if (!panel) return;
  // The waiting line goes; the winner's line stays.
  if (panel->ten_nguoi_u) {
    const std::string name = panel->ten_nguoi_u->text();
    // If there is no '\n', find returns npos and substr keeps the whole text, so a second call
    // leaves the line as it is.
    panel->ten_nguoi_u->set_text(name.substr(0, name.find('\n')));
  }
  panel->ThongBaoketQuaXuongCuoc(title, detail);
}

void BanChoiChanMoi::HienTienGa(const table::EventData& e) {
  // The label keeps its old amount when the event carries none. Only the two correct verdicts,
  // XuongDung and XuongDungThieu, call this.
  if (auto ga = net::detail::Read<int64_t>(e.parameters, Khoa(K::TienGa), kTagVerdict)) {
    if (lbl_tienga) lbl_tienga->set_text(std::to_string(*ga));
  }
}

void BanChoiChanMoi::XuongDung(const table::EventData& e) {
  const KetQuaXuong k = DocKetQua(e);
  HienHieuUngCuocXuong(k.L);
  const std::string P = std::to_string(k.P);
  // Three texts: no captions gives the title "Xuông" and the points alone; a nonzero G adds the gà
  // part; otherwise only names and points show. With P = 5 and G = 2 the detail reads "Xướng đúng:
  // 5 điểm (2 gà)", colours aside.
  if (k.N.empty()) {
    VietKetQua("[FFCC00FF]Xuông[-]", Dien("Xướng đúng: [FFCC00FF]{0} điểm[-]", {P}));
  } else if (k.G != 0) {
    VietKetQua(Dien("[FFCC00FF]{0}[-]", {k.N}),
               Dien("Xướng đúng: [FFCC00FF]{0} điểm[-] [FFFFFFFF]({1} gà)[-]",
                    {P, std::to_string(k.G)}));
  } else {
    VietKetQua(Dien("[FFCC00FF]{0}[-]", {k.N}), Dien("Xướng đúng: [FFCC00FF]{0} điểm[-]", {P}));
  }
  HienTienGa(e);
}

void BanChoiChanMoi::XuongDungThieu(const table::EventData& e) {
  const KetQuaXuong k = DocKetQua(e);
  HienHieuUngCuocXuong(k.L);
  VietKetQua(k.N.empty() ? std::string("Xuông") : Dien("[FFCC00FF]{0}[-]", {k.N}),
             Dien("Xướng đúng: [FFCC00FF]{0} điểm[-]", {std::to_string(k.P)}));
  HienTienGa(e);
}

void BanChoiChanMoi::XuongSaiThieu(const table::EventData& e) {
  const KetQuaXuong k = DocKetQua(e);
  // The missing cuoc come in their own list under their own key, and are turned into text by the
  // same HoXuongCuoc as the called ones.
  const std::string M =
      HoXuongCuoc(net::detail::Read<std::string>(e.parameters, kCuocThieu, kTagVerdict)
                      .value_or(""));
  if (k.N.empty()) {
    VietKetQua("[FFCC00FF]Xuông[-]", Dien("Xướng sai, thiếu cước [FFCC00FF]{0}[-]", {M}));
    return;
  }
  const int32_t caller =
      net::detail::Read<int32_t>(e.parameters, kNguoiXuongCuoc, kTagVerdict).value_or(-1);
  NguoiChoiChanMoi* seat = Ghe(caller);
  // Only the text with captions names the caller, so only that one needs a seat. Without a seat
  // the panel keeps the text it has.
  if (!seat) return;
  // The display name is escaped because the label reads markup; brackets in a name would otherwise
  // act as tags.
  VietKetQua(Dien("[FFCC00FF]{0}[-]", {k.N}),
             Dien("Người chơi [FFCC00FF]{0}[-] xướng sai, thiếu các cước [FFCC00FF]{1}[-] ",
                  {platform::ui::EscapeMarkup(seat->TenHienThi), M}));
}

// The counterpart of XuongSaiThieu for cuoc called in excess. It does not name the caller, so it
// needs no seat lookup.
void BanChoiChanMoi::XuongSaiThua(const table::EventData& e) {
  const KetQuaXuong k = DocKetQua(e);
  const std::string E =
      HoXuongCuoc(net::detail::Read<std::string>(e.parameters, kCuocThua, kTagVerdict)
                      .value_or(""));
  if (k.N.empty()) {
    VietKetQua("[FFCC00FF]Xuông[-]", Dien("Xướng sai, thừa cước [FFCC00FF]{0}[-]", {E}));
  } else {
    VietKetQua(Dien("[FFCC00FF]{0}[-]", {k.N}),
               Dien("Xướng sai thừa cước: [FFCC00FF]{0}[-]", {E}));
  }
}

void BanChoiChanMoi::XuongSaiCaThuaVaThieu(const table::EventData& e) {
  const KetQuaXuong k = DocKetQua(e);
  const std::string P = std::to_string(k.P);
  const std::string G = std::to_string(k.G);
  const std::string title = k.N.empty() ? "[FFCC00FF]Xuông[-]" : Dien("[FFCC00FF]{0}[-]", {k.N});
  std::string detail;
  if (k.N.empty()) {
    // Luat41 changes only the punctuation in this branch. In the next one it decides the text:
    // with the rule on, 3 points give the "Không đủ 4 điểm" line, while 4 points give the plain
    // one with points and gà.
    detail = Luat41 != 0 ? Dien("Xướng đúng. Không đủ 4 điểm, [FFCC00FF]{0} điểm[-]", {P})
                         : Dien("Xướng đúng. Không đủ 4 điểm.  [FFCC00FF]{0} điểm[-]", {P});
  } else if (Luat41 != 0 && k.P < 4) {
    detail = Dien(
        "Xướng sai. Không đủ 4 điểm, [FF0000FF]{0} điểm[-] [FFFFFFFF]({1} gà)[-]", {P, G});
  } else {
    detail = Dien("Xướng sai: [FF0000FF]{0} điểm[-] [FFFFFFFF]({1} gà)[-]", {P, G});
  }
  VietKetQua(title, detail);
}

}  // namespace games::chan
