/*
 * Turns interface calls into text lines appended to one shared vector, so the order of calls
 * across boards, panels, toasts and message boxes can be checked with a single comparison. The
 * lobby owns one recorder per panel and hands out pointers to them, either through getters that
 * can be made to return null or through openers that first log a line of their own. Events and
 * responses leave just the method name, while plain values are printed after it. The recorders
 * keep a raw pointer to the vector, so it must outlive them.
 */
#pragma once

// Recording stand-ins for everything the dispatchers reach: a board (and a Chan board), the lobby
// controller with every panel, the overlay, the session hooks, the UI hooks and both connections.
// Every call becomes one line in `calls`, in order ("board.ChatGame", "lobby.VaoGame 22",
// "loading off", "toast <text>", "send 6"), so a test compares what the player would see.

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ui_hooks.h"
#include "net/dispatch/dispatch_targets.h"

namespace net::testing {

using Calls = std::vector<std::string>;

// Prints words because std::to_string would turn a bool into 1 or 0, which reads like a count in a
// line that also holds numbers.
inline std::string Str(bool v) { return v ? "true" : "false"; }

// Formats a list as one argument of a log line: {1, 2, 3} gives "[1,2,3]" and an empty list gives
// "[]", so an empty list still shows up in the log.
template <typename T>
std::string Join(const std::vector<T>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ",";
    // Has to be resolved at compile time: std::to_string has no overload for std::string, so with
    // a plain `if` the other branch would not compile for string lists.
    if constexpr (std::is_same_v<T, std::string>) {
      out += values[i];
    } else {
      out += std::to_string(values[i]);
    }
  }
  return out + "]";
}

// Defines an override that logs its own name and ignores the event, so CASINO_EV(ChatGame) appends
// "board.ChatGame". The `override` makes the build fail if the interface has no such method.
#define CASINO_EV(Name) \
  void Name(const EventData&) override { Add("board." #Name); }
// Produces the same text as the event macro. A name declared with both, such as HaPhom, logs
// "board.HaPhom" for the event and for the response, so the log alone doesn't tell which overload
// ran.
#define CASINO_RS(Name) \
  void Name(const OperationResponse&) override { Add("board." #Name); }

// Writes the "board." prefix into every line itself instead of deriving from Recorder, which lets
// the Chan board below reuse Add with a prefix of its own.
class RecordingBoard : public IBanChoi_Chung {
 public:
  explicit RecordingBoard(Calls* calls) : calls_(calls) {}
  void Add(std::string line) { calls_->push_back(std::move(line)); }

  // Plain arguments follow the name after a space, so uid 7 gives "board.NguoiChoiSanSang 7".
  void NguoiChoiSanSang(int32_t uid) override {
    Add("board.NguoiChoiSanSang " + std::to_string(uid));
  }
  CASINO_EV(Event_ThayDoiChuBan)
  CASINO_RS(JoinBoardResponse)
  CASINO_EV(GopGaChungEvent)
  CASINO_RS(GopGaChungResponse)
  CASINO_EV(LatBaiEvent)
  CASINO_RS(LatBaiResponse)
  void ThayAvaTrongBan(int32_t uid, const std::string& avatar) override {
    Add("board.ThayAvaTrongBan " + std::to_string(uid) + " " + avatar);
  }
  // The two flags are logged in parameter order, so a swapped pair at the caller shows up as
  // "false true" instead of "true false".
  void ThayDoiLuatChoi(bool rule_switch, bool locked) override {
    Add("board.ThayDoiLuatChoi " + Str(rule_switch) + " " + Str(locked));
  }
  CASINO_EV(ThayDoiThongTinBanChoi)
  void ThayDoiGoldTrongBan(int32_t uid, int64_t gold) override {
    Add("board.ThayDoiGoldTrongBan " + std::to_string(uid) + " " + std::to_string(gold));
  }
  CASINO_EV(DoiVatPhamTrongBan)
  void DoiAnhDDTrongBan(int32_t uid, const std::string& avatar) override {
    Add("board.DoiAnhDDTrongBan " + std::to_string(uid) + " " + avatar);
  }
  CASINO_EV(Event_OtherPlayerJoin)
  CASINO_EV(Event_CapNhatDanhQuay)
  CASINO_EV(Event_StartGame)
  CASINO_RS(Response_ChiaBai)
  CASINO_EV(Event_BatDauVongChoiMoi)
  CASINO_EV(Event_DanhBai)
  CASINO_EV(HaPhom)
  CASINO_RS(HaPhom)
  CASINO_EV(GuiBai)
  CASINO_RS(GuiBai)
  CASINO_EV(BocBaiMoiEvent)
  CASINO_RS(BocBaiMoiRespon)
  CASINO_EV(AnBaiEvent)
  CASINO_RS(DatCuocResponse)
  CASINO_EV(NguoiChoiThoatBanEvent)
  CASINO_RS(DangKyThoatBanResponse)
  CASINO_EV(Event_TinhKetQuaVanChoi)
  CASINO_RS(Respon_TinhKetQuaVanChoi)
  CASINO_EV(ChatGame)
  CASINO_EV(NguoiChoiDungDay)
  CASINO_EV(SuDungDaoCuGiaoLuu)
  CASINO_EV(DatCuocEvent)
  CASINO_EV(CaiCanCuaEvent)
  CASINO_EV(CaiCanCuaXocDia)
  CASINO_EV(DatLaiCuoc)
  CASINO_EV(GapDoiDatCuoc)
  CASINO_RS(GapDoiDatCuoc)
  CASINO_EV(BoLuot)
  CASINO_EV(ToiTrang)
  CASINO_EV(TinhKetQuaVongDacBiet)
  CASINO_EV(KetThucVanDau)
  CASINO_RS(KetThucVanDau)
  CASINO_RS(onHandRank)
  CASINO_EV(HienBaiThangToiTrang)
  CASINO_EV(DatCuaTaiXiu)
  CASINO_RS(DatCua)
  CASINO_EV(Event_DemNguocVaoVanMoi)
  CASINO_EV(HanhDongTungXucXac)
  CASINO_EV(KetThucTungXucXac)
  CASINO_EV(MoBat)
  CASINO_EV(NguoiChoiBaoSam)
  CASINO_EV(DemNguocBaoSam)
  CASINO_RS(DangKyLamCaiXocDia)
  CASINO_EV(ChonNguoiLamCaiXocDia)
  CASINO_EV(HanhDongXocDia)
  CASINO_RS(DatCuaXocDia)
  CASINO_RS(CaiCanCua)
  CASINO_EV(BanCua)
  CASINO_EV(DatCuaXocDia)
  CASINO_RS(BanCua)
  CASINO_EV(MuaCua)
  CASINO_EV(TayBaiXiTo)
  CASINO_RS(TayBaiXiTo)
  CASINO_EV(XepBaiMauBinh)
  CASINO_RS(XepBaiMauBinh)
  CASINO_RS(BaoBinhMauBinh)
  CASINO_RS(SetListLichSuBauCua)
  CASINO_EV(BatDauChoiChan)
  CASINO_EV(Chiu)
  CASINO_EV(BoChiu)
  CASINO_EV(ChoU)
  CASINO_EV(HoaCaLang)
  CASINO_EV(ChoXuongCuoc)
  CASINO_EV(ChoChiu)
  CASINO_EV(NCXuongCuoc)
  CASINO_EV(TraCua)
  CASINO_EV(CuaDuoi)
  CASINO_EV(XemNoc)
  CASINO_EV(BoU)
  CASINO_EV(MoNoc)
  CASINO_EV(BiBaoLoi)
  CASINO_EV(VaoGaLang)
  CASINO_RS(LoiDanhBai)
  CASINO_RS(LoiAnBai)
  CASINO_RS(LoiBaoU)
  void CaiDatBanChoiChan(const EventData&, int32_t value) override {
    // Takes an event with a separate value beside it. The value is logged, as in
    // "board.CaiDatBanChoiChan 3", and the event is ignored.
    Add("board.CaiDatBanChoiChan " + std::to_string(value));
  }
  CASINO_RS(TraCuaOperation)
  CASINO_EV(CapNhatTienGaEvent)
  CASINO_RS(CapNhatTienGaRespon)
  CASINO_EV(RutThemBaiXiDach)
  CASINO_RS(RutThemBaiXiDach)
  CASINO_EV(DangXiDach)
  CASINO_RS(DangXiDach)
  CASINO_EV(XetXiDach)
  CASINO_EV(XetHetXiDach)
  CASINO_EV(DemNguocChonCuoc)
  CASINO_RS(RandomKieuCuoc)
  CASINO_RS(ChonKieuCuocOanTuTi)
  CASINO_EV(ThayDoiTrangThaiChonOanTuTi)
  CASINO_EV(Event_ChiaBai)
  CASINO_EV(ThayDoiThongTinTaiKhoanViPham)

 private:
  // Not owned. It is the same vector that the panels write to, which keeps board lines in sequence
  // with theirs.
  Calls* calls_;
};

#undef CASINO_EV
#undef CASINO_RS

// One object plays the board and both of its views. Calls inherited from the plain board keep the
// "board." prefix, while the methods added by the view interfaces log "chan.", so a test can see
// which interface was used.
class RecordingChanBoard : public RecordingBoard,
                           public IBanChoiChanMoi,
                           public IThietLapBanChoiChan,
                           public IPanelXemGa {
 public:
  using RecordingBoard::RecordingBoard;
  // Returns this same object seen through the view interface. With `views` off it returns null,
  // which stands for a Chan board that has no such view at the moment.
  IThietLapBanChoiChan* panel_thietlap() override { return views ? this : nullptr; }
  // Shares the flag with the getter above, so the two views are present or missing together.
  IPanelXemGa* panel_Xemga() override { return views ? this : nullptr; }
  void ThayDoi(const OperationResponse&) override { Add("chan.ThayDoi"); }
  void XemCuocGaDiem(const OperationResponse&) override { Add("chan.XemCuocGaDiem"); }
  // Read at each getter call, so a test can switch it off after the lobby has been built.
  bool views = true;
};

// Each panel of the lobby records its calls under its class name.
class Recorder {
 public:
  // The name becomes the prefix of every line from this recorder, so it must be unique among the
  // panels for a test to tell them apart.
  Recorder(Calls* calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  // The space is added only when there are arguments: XoaThu on the mail panel logs
  // "Popup_ThuGuiNhan.XoaThu", and XoaBan(5) on the friend list logs "Panel_Friendlist.XoaBan 5".
  // An empty text therefore looks the same as no argument, so SetUsername("") logs
  // "Panel_Menu.SetUsername".
  void Add(std::string_view method, std::string args = "") {
    calls_->push_back(name_ + "." + std::string(method) + (args.empty() ? "" : " " + args));
  }

 private:
  Calls* calls_;
  std::string name_;
};

// Relies on the Add inherited from Recorder, which supplies the panel's prefix, so the macro works
// unchanged in every panel struct.
#define CASINO_PANEL_RS(Name) \
  void Name(const OperationResponse&) override { Add(#Name); }
// Adds the word "event" so that overloads stay distinct: DatCuocTaiXiuMoi logs
// "Panel_GameTaiXiu.DatCuocTaiXiuMoi event" for an event and the same line without the last word
// for a response.
#define CASINO_PANEL_EV(Name) \
  void Name(const EventData&) override { Add(#Name, "event"); }

// Logs under "banner" and not under its interface name, unlike the other panels, so expected lines
// start with "banner.SetContentShow".
struct Banner : IPopup_TBXoXuong, Recorder {
  explicit Banner(Calls* c) : Recorder(c, "banner") {}
  void SetContentShow(const std::string& text) override { Add("SetContentShow", text); }
};

// The counters are logged as given, zero included, so a test can check that a badge was reset as
// well as raised.
struct Menu : IPanel_Menu, Recorder {
  explicit Menu(Calls* c) : Recorder(c, "Panel_Menu") {}
  void HienThiThuMoi(int32_t n) override { Add("HienThiThuMoi", std::to_string(n)); }
  void HienThiSoLuongGiftcodeMoi(int32_t n) override {
    Add("HienThiSoLuongGiftcodeMoi", std::to_string(n));
  }
  void HienThiSoLuongDoiThuong(int32_t n) override {
    Add("HienThiSoLuongDoiThuong", std::to_string(n));
  }
  void SetKhuyenMaiMarkVisible(bool v) override { Add("SetKhuyenMaiMarkVisible", Str(v)); }
  void SetUsername(const std::string& text) override { Add("SetUsername", text); }
  void ClickNapThe() override { Add("ClickNapThe"); }
  void CapNhatVqmm() override { Add("CapNhatVqmm"); }
};

struct GameList : IPanel_DSGame, Recorder {
  explicit GameList(Calls* c) : Recorder(c, "Panel_DSGame") {}
  void ThietLapDSTroChoi() override { Add("ThietLapDSTroChoi"); }
  void ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) override {
    // The whole list goes into one line, so two texts "a" and "b" give
    // "Panel_DSGame.ThietLapNDThongBaoTuSV [a,b]" and not two entries.
    Add("ThietLapNDThongBaoTuSV", Join(lines));
  }
  CASINO_PANEL_RS(CapNhatTrangThaiRuong)
  CASINO_PANEL_RS(SetDSTop)
};

struct TableList : IPanel_DSChonBanChoi, Recorder {
  explicit TableList(Calls* c) : Recorder(c, "Panel_DSChonBanChoi") {}
  CASINO_PANEL_RS(TaoDSBanChoi)
};
struct OwnProfile : IPopup_TTCNNguoiChoi, Recorder {
  explicit OwnProfile(Calls* c) : Recorder(c, "Popup_TTCNNguoiChoi") {}
  CASINO_PANEL_RS(ThietLapThongTinNC)
};
struct OtherProfile : IPopup_ThongTinCaNhan, Recorder {
  explicit OtherProfile(Calls* c) : Recorder(c, "Popup_ThongTinCaNhan") {}
  CASINO_PANEL_RS(ThietLapThongTin)
};
// The lobby hands out this one object both from panelFriendlist and from SetBangBanBe, so its
// lines look the same whichever way it was reached. Only the second way logs a lobby line first.
struct Friends : IPanel_Friendlist, Recorder {
  explicit Friends(Calls* c) : Recorder(c, "Panel_Friendlist") {}
  void XoaBan(int32_t id) override { Add("XoaBan", std::to_string(id)); }
  CASINO_PANEL_RS(ThietLapDSBanBe)
  CASINO_PANEL_RS(LayThongTinChiTietBanBe)
};
struct InviteList : IPanel_DSMoiChoi, Recorder {
  explicit InviteList(Calls* c) : Recorder(c, "Panel_DSMoiChoi") {}
  CASINO_PANEL_RS(ThietLapDSMoiChoi)
};
struct Invitation : IPanel_FriendInvite, Recorder {
  explicit Invitation(Calls* c) : Recorder(c, "Panel_FriendInvite") {}
  CASINO_PANEL_RS(ThietLapNoiDung)
};
struct Rankings : IPanel_DSXepHang, Recorder {
  explicit Rankings(Calls* c) : Recorder(c, "Panel_DSXepHang") {}
  CASINO_PANEL_RS(ThietLapDSXepHang)
};
struct Mail : IPopup_ThuGuiNhan, Recorder {
  explicit Mail(Calls* c) : Recorder(c, "Popup_ThuGuiNhan") {}
  void XoaThu() override { Add("XoaThu"); }
  CASINO_PANEL_RS(ThietLapNoiDungThu)
};
struct GiftCodes : IPopup_SDGiftCode, Recorder {
  explicit GiftCodes(Calls* c) : Recorder(c, "Popup_SDGiftCode") {}
  CASINO_PANEL_RS(ThietLapDSMaThuong)
};
struct GiftRewards : IPanel_DoiMaGiftCode, Recorder {
  explicit GiftRewards(Calls* c) : Recorder(c, "Panel_DoiMaGiftCode") {}
  void SetContent(const std::vector<int32_t>& kinds, const std::vector<int64_t>& amounts) override {
    // The two lists are printed side by side in their own brackets, so kinds {1, 2} with amounts
    // {100, 200} end the line with "[1,2] [100,200]" and lists of different length are easy to
    // spot.
    Add("SetContent", Join(kinds) + " " + Join(amounts));
  }
};
struct InstantNotice : IPopup_TBTucThoi, Recorder {
  explicit InstantNotice(Calls* c) : Recorder(c, "Popup_TBTucThoi") {}
  // The number comes after the text, so a text "Hi" with value 3 ends the line with "Hi 3".
  void ThietLapNoiDungThongBaoTucThoi(const std::string& text, int32_t value) override {
    Add("ThietLapNoiDungThongBaoTucThoi", text + " " + std::to_string(value));
  }
};
struct TopUpShop : IPanel_BuyCoinCard, Recorder {
  explicit TopUpShop(Calls* c) : Recorder(c, "Panel_BuyCoinCard") {}
  // Answers from the flag without logging, so asking whether the panel is open leaves no line that
  // a test would have to expect.
  bool IsActive() const override { return active; }
  CASINO_PANEL_RS(ThietLapThongBaoBaoTriThe)
  void ThongBaoNapThe(int32_t a, int64_t b, int32_t c, int32_t d, bool e) override {
    // The lobby has a method with the same name and the same argument format. Only the prefix,
    // "Panel_BuyCoinCard." or "lobby.", shows which of the two received the notice.
    Add("ThongBaoNapThe", std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
                              " " + std::to_string(d) + " " + Str(e));
  }
  void ThietLapKhuyenMaiIAP(const std::vector<int32_t>& percents,
                            const std::vector<std::string>& values) override {
    // Percents come first and their texts second, as in "[10,20] [a,b]".
    Add("ThietLapKhuyenMaiIAP", Join(percents) + " " + Join(values));
  }
  void ThietLapKhongCoKM() override { Add("ThietLapKhongCoKM"); }
  void SetKhuyenMai(const std::vector<int32_t>& percents, const std::vector<std::string>& values,
                    int32_t first) override {
    // Same layout as ThietLapKhuyenMaiIAP with `first` added at the end, so {10, 20}, {"a", "b"}
    // and 10 print as "[10,20] [a,b] 10".
    Add("SetKhuyenMai", Join(percents) + " " + Join(values) + " " + std::to_string(first));
  }
  // Closed by default. A test that needs the open shop sets this before it dispatches.
  bool active = false;
};
struct ExchangeShop : IPanelShop, Recorder {
  explicit ExchangeShop(Calls* c) : Recorder(c, "PanelShop") {}
  CASINO_PANEL_RS(ThietLapThongTinDoiTheCao)
  CASINO_PANEL_RS(ThietLapDSDoiThuong)
  CASINO_PANEL_RS(ThietLapLichSuDaDoi)
  CASINO_PANEL_RS(ThietLapChiTietDoiThuong)
  void ThietLapThongBaoDoiThe(uint8_t result, const std::string& t1, const std::string& t2,
                              int32_t v1, int32_t v2, const OperationResponse&) override {
    // The brackets keep an empty text visible: result 1 with texts "" and "ok" and values 0 and 5
    // ends the line with "1 [] [ok] 0 5". The uint8_t is widened to int by std::to_string, so it
    // prints as a number and not as a character. The response itself is not logged.
    Add("ThietLapThongBaoDoiThe", std::to_string(result) + " [" + t1 + "] [" + t2 + "] " +
                                      std::to_string(v1) + " " + std::to_string(v2));
  }
  CASINO_PANEL_RS(LamMoiChiTiet)
  void DungHieuUngNapTheHotline() override { Add("DungHieuUngNapTheHotline"); }
};
struct PlayersInBoard : IPopUp_PlayersInBoard, Recorder {
  explicit PlayersInBoard(Calls* c) : Recorder(c, "PopUp_PlayersInBoard") {}
  CASINO_PANEL_RS(SetContent)
};
struct Vip : IPanel_TTVIP, Recorder {
  explicit Vip(Calls* c) : Recorder(c, "Panel_TTVIP") {}
  CASINO_PANEL_RS(ThietLapThongTinVIP)
  CASINO_PANEL_RS(SetTTHoanPhe)
};
struct TopInfo : IPanel_ThongTinTop, Recorder {
  explicit TopInfo(Calls* c) : Recorder(c, "Panel_ThongTinTop") {}
  CASINO_PANEL_RS(LayThongTinTop)
};
// Reached through panelSuKien and through SetBangSuKien, which return the same object.
struct Events : IPopup_SKGame, Recorder {
  explicit Events(Calls* c) : Recorder(c, "Popup_SKGame") {}
  CASINO_PANEL_RS(ThietLapDSSK)
  void ThietLapDSMaThuong(const std::vector<std::string>& codes) override {
    Add("ThietLapDSMaThuong", Join(codes));
  }
};
struct Chest : IPopup_MoRuongThuong, Recorder {
  explicit Chest(Calls* c) : Recorder(c, "Popup_MoRuongThuong") {}
  CASINO_PANEL_RS(MoRuongResponse)
};
struct Daily : IPopup_MoThuongNgay, Recorder {
  explicit Daily(Calls* c) : Recorder(c, "Popup_MoThuongNgay") {}
  CASINO_PANEL_RS(MoThuongNgay)
};
struct Wheel : IGame_VQMM, Recorder {
  explicit Wheel(Calls* c) : Recorder(c, "Game_VQMM") {}
  CASINO_PANEL_RS(MuaLuotQuayVQMM)
  CASINO_PANEL_RS(QuayVQMM)
  CASINO_PANEL_RS(MoVQMM)
  void CapNhatLaiSoLuot() override { Add("CapNhatLaiSoLuot"); }
  void CapNhatLaiSoGold() override { Add("CapNhatLaiSoGold"); }
  void CheckAutoSauXemQC() override { Add("CheckAutoSauXemQC"); }
};
// Receives events as well as responses, so it is the one panel here that uses both panel macros.
struct Dice : IPanel_GameTaiXiu, Recorder {
  explicit Dice(Calls* c) : Recorder(c, "Panel_GameTaiXiu") {}
  // Has its own flag, independent of the one in the top-up shop, and logs nothing when asked.
  bool IsActive() const override { return active; }
  CASINO_PANEL_RS(BatGameTaiXiu)
  CASINO_PANEL_EV(DatCuocTaiXiuMoi)
  CASINO_PANEL_RS(DatCuocTaiXiuMoi)
  CASINO_PANEL_RS(ThietLapLichSuTaiXiu)
  CASINO_PANEL_RS(ThietLapXepHangTaiXiu)
  CASINO_PANEL_EV(DemNguocDatCuocTaiXiu)
  CASINO_PANEL_EV(KetThucDatCuocTaiXiu)
  void SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t gold) override {
    // The state is logged as its enum number, followed by the gold. The lobby logs the method of
    // the same name in the same format, so the prefix tells whether the panel or the lobby was
    // updated.
    Add("SetSoGoldThayDoiTaiXiu",
        std::to_string(static_cast<int>(state)) + " " + std::to_string(gold));
  }
  void DemNguocCaiCanCuaTaiXiu(int32_t seconds) override {
    Add("DemNguocCaiCanCuaTaiXiu", std::to_string(seconds));
  }
  bool active = false;
};
struct StatusBar : IBanChoi_TongQuan, Recorder {
  explicit StatusBar(Calls* c) : Recorder(c, "BanChoi_TongQuan") {}
  void SetDangXemVisible(bool v) override { Add("SetDangXemVisible", Str(v)); }
  void SetDungLenVisible(bool v) override { Add("SetDungLenVisible", Str(v)); }
  void CapNhatViTriThongTinBan(bool v) override { Add("CapNhatViTriThongTinBan", Str(v)); }
};

#undef CASINO_PANEL_RS
#undef CASINO_PANEL_EV

// Selects what CurrentBoard returns: null for kNone, the plain recorder for kTable, or the
// recorder with the two extra views for kChan.
enum class BoardKind { kNone, kTable, kChan };

// The lobby controller with every panel present unless named in `absent`.
class RecordingLobby : public IPanel_Controller, public Recorder {
 public:
  // Passes the same vector to the base class and to every board and panel, which is what puts
  // their lines into one sequence.
  explicit RecordingLobby(Calls* c)
      : Recorder(c, "lobby"),
        board(c),
        chan_board(c),
        banner(c),
        menu(c),
        game_list(c),
        table_list(c),
        own_profile(c),
        other_profile(c),
        friends(c),
        invite_list(c),
        invitation(c),
        rankings(c),
        mail(c),
        gift_codes(c),
        gift_rewards(c),
        instant_notice(c),
        top_up(c),
        exchange(c),
        players(c),
        vip(c),
        top_info(c),
        events(c),
        chest(c),
        daily(c),
        wheel(c),
        dice(c),
        status_bar(c) {}

  // Reads `absent` at each call and logs nothing, so a test can remove a panel between two
  // dispatches. The name must match the literal passed by the getter; one that matches none of
  // them has no effect.
  template <typename T>
  T* If(T* panel, const char* name) {
    return absent.count(name) ? nullptr : panel;
  }
  // Logs before it returns, so "lobby.SetBangBanBe" comes ahead of whatever the caller then does
  // with the panel. It doesn't look at `absent`, so an opener never returns null.
  template <typename T>
  T* Open(T* panel, const char* opener) {
    Add(opener);
    return panel;
  }

  // Logs nothing and isn't governed by `absent`; `board_kind` alone decides. Both boards exist all
  // the time, so a test can switch between them without rebuilding the lobby.
  IBanChoi_Chung* CurrentBoard() override {
    switch (board_kind) {
      case BoardKind::kTable:
        return &board;
      case BoardKind::kChan:
        return &chan_board;
      case BoardKind::kNone:
        break;
    }
    // Reached for kNone, which breaks out of the switch, and means that the player is at no table.
    return nullptr;
  }
  // In this group of getters the literal is the name of the member it returns, so a test writes
  // "top_up" to remove the panel that panelShop gives out.
  IPopup_TBXoXuong* panelThongBaoTuTrenXuong() override { return If(&banner, "banner"); }
  IPanel_Menu* panelMenu() override { return If(&menu, "menu"); }
  IPanel_DSGame* panelMenuGame() override { return If(&game_list, "game_list"); }
  IPanel_DSChonBanChoi* panelListMucCuoc() override { return If(&table_list, "table_list"); }
  // Naming "friends" in `absent` hides the list here but not from SetBangBanBe, which still
  // returns it.
  IPanel_Friendlist* panelFriendlist() override { return If(&friends, "friends"); }
  IPanel_DSMoiChoi* panelDSMoiChoi() override { return If(&invite_list, "invite_list"); }
  IPanel_FriendInvite* panelFriendInvite() override { return If(&invitation, "invitation"); }
  IPopup_ThuGuiNhan* panelHopThu() override { return If(&mail, "mail"); }
  IPopup_SDGiftCode* panelGiftCode() override { return If(&gift_codes, "gift_codes"); }
  IPopup_TBTucThoi* panelTBTucThoi() override { return If(&instant_notice, "instant_notice"); }
  IPanel_BuyCoinCard* panelShop() override { return If(&top_up, "top_up"); }
  // Returns the exchange shop, whose log prefix is "PanelShop", while panelShop above returns the
  // top-up shop, which logs as "Panel_BuyCoinCard".
  IPanelShop* panelDoiThuong() override { return If(&exchange, "exchange"); }
  IPopup_SKGame* panelSuKien() override { return If(&events, "events"); }
  IPopup_MoRuongThuong* panelMoRuong() override { return If(&chest, "chest"); }
  IPopup_MoThuongNgay* panelMoThuongNgay() override { return If(&daily, "daily"); }
  IGame_VQMM* panelVQMM() override { return If(&wheel, "wheel"); }
  IPanel_GameTaiXiu* panelTaiXiu() override { return If(&dice, "dice"); }
  IBanChoi_TongQuan* banChoi_TongQuan() override { return If(&status_bar, "status_bar"); }

  // From here on the methods open a panel and return it, so each call leaves a "lobby." line even
  // when the caller does nothing with the result.
  IPopup_TTCNNguoiChoi* SetBangThongTinCaNhanNC() override {
    return Open(&own_profile, "SetBangThongTinCaNhanNC");
  }
  IPopup_ThongTinCaNhan* SetBangTTNCCungBan() override {
    return Open(&other_profile, "SetBangTTNCCungBan");
  }
  IPanel_Friendlist* SetBangBanBe() override { return Open(&friends, "SetBangBanBe"); }
  IPanel_DSXepHang* SetBangDSXepHang() override { return Open(&rankings, "SetBangDSXepHang"); }
  // Returns the same mail object as panelHopThu. The extra lobby line is what shows that the
  // mailbox was opened and not just updated.
  IPopup_ThuGuiNhan* SetBangHopThuGuiNhan() override { return Open(&mail, "SetBangHopThuGuiNhan"); }
  IPopUp_PlayersInBoard* SetBangDSNCTrongBan() override {
    return Open(&players, "SetBangDSNCTrongBan");
  }
  IPanel_TTVIP* SetBangThongTinVIP() override { return Open(&vip, "SetBangThongTinVIP"); }
  IPanel_ThongTinTop* SetBangTTTop() override { return Open(&top_info, "SetBangTTTop"); }
  IPanel_DoiMaGiftCode* SetBangNhanThuongMaGift() override {
    return Open(&gift_rewards, "SetBangNhanThuongMaGift");
  }
  IPopup_SKGame* SetBangSuKien() override { return Open(&events, "SetBangSuKien"); }

  void VaoMiniGame(const OperationResponse&) override { Add("VaoMiniGame"); }
  void VaoGame(core::EnumGameId game) override {
    Add("VaoGame", std::to_string(static_cast<int>(game)));
  }
  void ThongBaoNapThe(int32_t a, int64_t b, int32_t c, int32_t d, bool e) override {
    // Keeps the argument order and spacing of the top-up shop's version, so the two lines differ
    // only in their prefix.
    Add("ThongBaoNapThe", std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
                              " " + std::to_string(d) + " " + Str(e));
  }
  void SetDemNguocTaiXiu(core::TrangThaiTaiXiu state, int32_t seconds,
                         core::CuaTaiXiu result) override {
    // Logs the state, the seconds and the result in that order, with both enums as numbers. State
    // 1 with 15 seconds and result 0 ends the line with "1 15 0".
    Add("SetDemNguocTaiXiu", std::to_string(static_cast<int>(state)) + " " +
                                 std::to_string(seconds) + " " +
                                 std::to_string(static_cast<int>(result)));
  }
  void SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t gold) override {
    Add("SetSoGoldThayDoiTaiXiu",
        std::to_string(static_cast<int>(state)) + " " + std::to_string(gold));
  }
  void VinhDanh(const OperationResponse&) override { Add("VinhDanh"); }
  void HienCacThongBao() override { Add("HienCacThongBao"); }
  void HideDoiTen() override { Add("HideDoiTen"); }
  void HideMuaVaoNX() override { Add("HideMuaVaoNX"); }
  void HideSoTienThayDoiTaiXiu() override { Add("HideSoTienThayDoiTaiXiu"); }

  // A plain table is present by default; a test for a player without a board has to set kNone
  // itself.
  BoardKind board_kind = BoardKind::kTable;
  // Holds the short names used by the getters, such as "menu", and not log prefixes such as
  // "Panel_Menu". Panels that are reached only through an opener, such as `vip` or `rankings`, are
  // not affected by it.
  std::set<std::string> absent;

  // The boards and panels are public so that a test can set their flags directly, for example
  // `lobby.top_up.active = true` or `lobby.chan_board.views = false`.
  RecordingBoard board;
  RecordingChanBoard chan_board;
  Banner banner;
  Menu menu;
  GameList game_list;
  TableList table_list;
  OwnProfile own_profile;
  OtherProfile other_profile;
  Friends friends;
  InviteList invite_list;
  Invitation invitation;
  Rankings rankings;
  Mail mail;
  GiftCodes gift_codes;
  GiftRewards gift_rewards;
  InstantNotice instant_notice;
  TopUpShop top_up;
  ExchangeShop exchange;
  PlayersInBoard players;
  Vip vip;
  TopInfo top_info;
  Events events;
  Chest chest;
  Daily daily;
  Wheel wheel;
  Dice dice;
  StatusBar status_bar;
};

// Shares the vector with the lobby but logs under "overlay", so a reward shown there can be placed
// in order with lobby updates.
class RecordingOverlay : public IPanelGlobal_Controller, public Recorder {
 public:
  explicit RecordingOverlay(Calls* c) : Recorder(c, "overlay") {}
  void NhanThuongQuangCao(LoaiQuangCao kind, int64_t amount, int64_t new_value) override {
    // The kind is logged as its enum number, then the amount and then the new value, so kind 1,
    // amount 500 and new value 1500 end the line with "1 500 1500".
    Add("NhanThuongQuangCao", std::to_string(static_cast<int>(kind)) + " " +
                                  std::to_string(amount) + " " + std::to_string(new_value));
  }
};

class ToastToCalls : public core::IToastSink {
 public:
  explicit ToastToCalls(Calls* c) : calls_(c) {}
  void Show(std::string_view text, float seconds) override {
    // std::to_string gives a float six decimals, and keeping three characters shortens 2.5 from
    // "2.500000" to "2.5". The rest is cut off, not rounded, so 1.75 shows as "1.7".
    calls_->push_back("toast " + std::string(text) + " " + std::to_string(seconds).substr(0, 3));
  }

 private:
  Calls* calls_;
};

// Records each box twice: a line with its text for the order of calls, and the full request for
// tests that need its other fields.
class BoxToCalls : public core::IMessageBox {
 public:
  explicit BoxToCalls(Calls* c) : calls_(c) {}
  void Show(core::MessageBoxRequest request) override {
    // Must come before the move below, which may leave the request's text empty.
    calls_->push_back("box " + request.text);
    shown.push_back(std::move(request));
  }
  // Grows in step with the "box" lines, oldest first, so the last element belongs to the latest
  // box.
  std::vector<core::MessageBoxRequest> shown;

 private:
  Calls* calls_;
};

}  // namespace net::testing
