#pragma once

// The table HUD: the one layer of controls that every table shows above its seats (start, ready,
// leave, cancel a registered leave and stand-up buttons, the table's name and bet, the new-game
// notice, the watching label, the connection bar, the dealer figure, the chat controls, the area
// of thrown items, and the settings, top-up and camera buttons). The lobby scene holds one
// (template "BanChoi_TongQuan", embedded there hidden); every table keeps a reference to it. The
// HUD sends its buttons' requests and draws what the tables tell it; it decides no visibility.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "net/dispatch/table_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"

namespace platform::ui {
class Label;
class Sprite;
class Texture;
class SkeletalAnimation;
class TextList;
class InputField;
}  // namespace platform::ui

namespace table {

class BanChoi_TongQuan : public platform::engine::Component, public net::IBanChoi_TongQuan {
 public:
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  static constexpr std::string_view kTemplate = "BanChoi_TongQuan";
  static constexpr std::string_view kVanMoi5Giay = "Ván mới bắt đầu sau 5 giây";
  static constexpr std::string_view kHaySanSang = "Hãy sẵn sàng và chờ chủ bàn bắt đầu ván mới";

  Ref<Object> btnStart;
  Ref<Object> btnReady;
  Ref<Object> goMatMang;
  Ref<Object> GiftsArea;
  Ref<Object> PanelChat;
  Ref<Object> ListChatText;
  Ref<Object> movechat;
  Ref<platform::ui::SkeletalAnimation> dealerAni;
  Ref<platform::ui::Texture> backgroundTrai;
  Ref<platform::ui::Texture> backgroundPhai;
  std::string textureCoDealer = "bg-ban-dealer";
  std::string textureKhongCoDealer = "bg-ban";
  Ref<platform::ui::Sprite> sprVachSong;
  Ref<platform::ui::Label> lblIDBan;
  Ref<platform::ui::Label> lblTienCuoc;
  Ref<platform::ui::TextList> listTxtChat;
  Ref<platform::ui::InputField> inputChat;
  Ref<platform::ui::Label> lblchatnho;
  Ref<Object> btnThoatNgay;
  Ref<Object> btnHuyDKThoat;
  Ref<Object> lblDangXem;
  Ref<Object> btnDungLen;
  Ref<platform::ui::Label> lblthongbaovanmoi;
  Ref<Object> anibantay;
  Ref<Object> diChuyenTTBan;
  int64_t Bet = 0;

  // Shows the table's information, the HUD itself, and ends the entry's wait (the table id and
  // match id are not shown).
  void ThayDoiThongTinBan(core::EnumGameId game, int32_t table_id, int64_t bet, int64_t match_id);
  // Writes the 5-second notice into lblthongbaovanmoi and shows or hides it.
  void ThietLapNDDemNguocVanMoi(bool on);
  // The connection bar for a round trip of `ms` milliseconds (-1: the connection dropped).
  void ThietLapVachSong(int32_t ms);
  void HienAnDealer(bool on);
  void DealerNgoiIm();
  void ChayHieuUngChiaBai();
  void ChayHieuUngXocDia();
  void ChayHieuUngXocDiaTo();
  void TiengXocDia();

  // net::IBanChoi_TongQuan (the seat-choice reply). The stand-up button and the information
  // block move together: callers show or hide btnDungLen, then call CapNhatViTriThongTinBan.
  void SetDangXemVisible(bool visible) override;
  void SetDungLenVisible(bool visible) override;
  void CapNhatViTriThongTinBan(bool seated) override;

  // Buttons.
  void ClickStartGame();
  void ClickSanSang();
  void ClickThoatBan();
  void ClickHuyDKThoat();
  void ClickDungLen();
  void ClickThietLap();
  void ClickNap();
  void ClickChupAnh();
  void ClickMoDCDearler() {}

  // Chat (chat_ban.cpp): the send button sends a non-empty input; the panel closes either way.
  void ClickChem();
  void ClickMoChatText();
  void ClickMoChatEmo();
  void ClickChatText();
  void ClickChatEmo();
  void HienDanhSachChat(bool text);
  void DongChat();
  // Writes the log line and the last-chat line of a message (sender id, name, text).
  void Chat(int32_t uid, const std::string& name, const std::string& text);
  // Rebuilds the quick-chat rows; nullptr (no list sent) leaves the rows as they are.
  void ThietLapDSChatNhanh(const std::vector<std::string>* texts);

  // Shows or hides one of the HUD's objects (core::Hien, kept for the HUD's own code and its
  // rooms).
  static void Hien(const Ref<Object>& object, bool on);
  void ThongBaoVanMoi(std::string_view text, std::optional<bool> visible);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // A table opens: the quick lines shown, the panel closed, the rows rebuilt, the log empty.
  void MoChatKhiHien();
  void ThietLapDealer(core::EnumGameId game);
  void PlayDealer(platform::engine::Vec3 at, const char* animation, std::optional<int> order);
};

// Builds the HUD on `root` (a template's root or a child embedded in a scene at `path`, "" for a
// template root) and wires its fields; RegisterBanChoiTongQuanTemplate registers the template.
BanChoi_TongQuan& BuildBanChoiTongQuan(platform::engine::TemplateBuilder& b,
                                       platform::engine::Object& root, const std::string& path);
void RegisterBanChoiTongQuanTemplate(platform::engine::Resources& resources);
// The table framework's templates: the HUD, "Popup_MuaVaoNX" and "Popup_ThietLapBanChoi".
void RegisterTableTemplates(platform::engine::Resources& resources);

}  // namespace table
