// The clicks of the Chan table's buttons: one request per click. The server decides what is
// allowed; the client only keeps a click off another player's turn and a card action without a
// picked card from reaching it.

#include <charconv>
#include <string>

#include "core/session/user_infor.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/panel_xuong_cuoc.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "table/ban_choi_tong_quan.h"

namespace games::chan {

using core::UserInfor;

namespace {

constexpr std::string_view kTag = "BanChoiChanMoi";

}  // namespace

bool BanChoiChanMoi::LuotCuaMinh() const {
  return NguoiChoiDenLuot && NguoiChoiDenLuot->Uid == UserInfor::getInst().Uid;
}

std::optional<std::string> BanChoiChanMoi::QuanBaiDaChon(const std::string& notice) const {
  if (NguoiChoiDenLuot && NguoiChoiDenLuot->LaBaiChon) {
    return NguoiChoiDenLuot->LaBaiChon->toQuanBai();
  }
  ThongBaoChu(notice);
  return std::nullopt;
}

void BanChoiChanMoi::ClickDanhBai() {
  if (!LuotCuaMinh()) return;
  const auto card = QuanBaiDaChon("Chưa chọn bài");
  if (!card) return;
  net::SendData::DanhBaiChan(*card);
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickAnBai() {
  if (!LuotCuaMinh()) return;
  const auto card = QuanBaiDaChon("Chưa chọn bài");
  if (!card) return;
  // The buttons stay: a refused eat leaves the user to discard or draw instead.
  net::SendData::AnBai(*card);
}

void BanChoiChanMoi::ClickTraCua() {
  if (!LuotCuaMinh()) return;
  const auto card =
      QuanBaiDaChon(platform::ui::Localization::Instance().Get("Bạn chưa chọn quân trả cửa"));
  if (!card) return;
  net::SendData::TraCua(*card);
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickBocBai() {
  if (!LuotCuaMinh()) return;
  net::SendData::MoNoc();
  setActive_All_Btn(false);
  NguoiChoiDenLuot->LoiAnCa = LuatDanhBai::Khong;
  NguoiChoiDenLuot->LoiAnChan = LuatDanhBai::Khong;
}

void BanChoiChanMoi::ClickDuoi() {
  if (!LuotCuaMinh()) return;
  net::SendData::CuaDuoi();
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickChiu() {
  if (!LuotCuaMinh()) return;
  net::SendData::Chiu();
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickBoQuaChiu() {
  if (!LuotCuaMinh()) return;
  net::SendData::BoChiu();
  setActive_All_Btn(false);
}

// The u buttons answer a wait for u, which comes on another player's turn.
void BanChoiChanMoi::ClickBoU() {
  net::SendData::BoU();
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickBaoU() {
  net::SendData::BaoU();
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickChiuU() {
  net::SendData::ChiuU();
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickXuongCuoc() {
  if (!LuotCuaMinh()) return;
  const Panel_XuongCuoc* panel =
      panel_xuongCuoc ? panel_xuongCuoc->GetComponent<Panel_XuongCuoc>() : nullptr;
  if (!panel) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no calling panel",
                      "the call button without its panel; nothing sent");
    return;
  }
  net::SendData::XuongCuoc(panel->TraVeXuongCuoc());
  setActive_All_Btn(false);
}

void BanChoiChanMoi::ClickXemNoc() { net::SendData::XemNoc(); }
void BanChoiChanMoi::ClickThietLap() { net::SendData::XemThietLap(); }
void BanChoiChanMoi::ClickXemGaDiem() { net::SendData::XemGaDiem(); }

void BanChoiChanMoi::ClickChat() {
  table::BanChoi_TongQuan* hud = banChoiTongQuan.get();
  if (!hud) return;
  if (hud->PanelChat) hud->PanelChat->SetActive(true);
  hud->ClickChatEmo();
}

bool BanChoiChanMoi::IsNumber(std::string_view text) {
  if (text.empty()) return false;
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;  // a leading plus reads as a number too
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc{} && end == last && first != last;
}

}  // namespace games::chan
