/*
 * Exercises the session store across dialogs, the configuration cache, signing in and out, fast
 * joining, server notices and the game list. A test calls a store method and then reads what came
 * out: hook calls recorded as strings in calls, requests kept by the fake message box and toast,
 * and fields of the store and the player record, which are single shared instances. The recorded
 * lists grow with each step, so tests that check several steps clear them in between or count the
 * total. Expected texts are mostly localisation keys, looked up before they are compared.
 */
#include "core/session/lop_luu_tru_chung.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/config/config_cache.h"
#include "core/session/user_infor.h"
#include "core/session_fixture.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace core {
namespace {

using platform::ui::Localize;
using Strings = std::vector<std::string>;

class SessionStoreTest : public testing::SessionFixture {
 protected:
  LopLuuTruChung& store = LopLuuTruChung::getInst();
  UserInfor& user = UserInfor::getInst();
};

TEST_F(SessionStoreTest, ConstructionSetsTheEmoticonsAndTheSystem) {
  EXPECT_EQ(store.EMOTICON_SHORTCUT.front(), ":VIP1:");
  EXPECT_EQ(store.EMOTICON_SHORTCUT.back(), ":VIP24:");
  EXPECT_TRUE(store.IsEmoticonShortcut(":VIP12:"));
  // The shortcuts run from 1 to 24, so 25 is the first number past the end.
  EXPECT_FALSE(store.IsEmoticonShortcut(":VIP25:"));
  EXPECT_EQ(store.hedieuhanh, HeDieuHanh::Android);
  EXPECT_EQ(store.getCurScreen(), 0);
  EXPECT_FALSE(store.ChuaDuocVaoBan);
}

// One row per dialog. The text is stored ready to compare because some dialogs show a caller's
// words unchanged, while title and labels stay as keys until the check. The opener is a plain
// function pointer, so its lambda cannot capture and gets the store as an argument.
struct DialogCase {
  const char* name;
  void (*open)(LopLuuTruChung&);
  std::string text;  // already looked up
  const char* title;
  bool show_close;
  const char* cancel_label;
  Strings on_cancel;  // hook calls of Cancel; empty: the button only closes
  const char* ok_label;
  Strings on_ok;
  Strings before;  // hook calls made while opening
};

// Opens each dialog, checks its request, then presses both buttons by calling the functions it
// carries. A new dialog needs only a new row.
TEST_F(SessionStoreTest, DialogsShowTheirTextsAndRunTheirButtons) {
  // The blanks around the id must be trimmed: the SaiTenTKMK row expects an address that ends in
  // "/77".
  store.clientConfig.UserFanpageFb = " 77 ";
  const Strings back_to_login = {"scene Scene_Login", "stop_music"};
  const DialogCase cases[] = {
      {"ThoatGame",
       [](LopLuuTruChung& s) { s.ThoatGame(); },
       Localize("hoithoatgame"),
       "THOATGAME",
       true,
       "HUYBO",
       {},
       "thoatgame",
       {"quit"},
       {}},
      {"KetNoiLaiThatBai",
       [](LopLuuTruChung& s) { s.KetNoiLaiThatBai(); },
       Localize("ketnoilaithatbai"),
       "nhacnho",
       false,
       "thoatgame",
       {"quit"},
       "quaylaimhdangnhap",
       back_to_login,
       {}},
      {"SaiTenTKMK",
       [](LopLuuTruChung& s) { s.SaiTenTKMK(); },
       Localize("taikhoanhoacmkkdunglienhemes"),
       "thongbao",
       true,
       "quenmk",
       {"pause", "open_url fb-messenger://user-thread/77"},
       "nhaplai",
       {},
       {"loading off"}},
      {"ThongBaoBaoTriServer",
       [](LopLuuTruChung& s) { s.ThongBaoBaoTriServer(); },
       Localize("servarbaotritungay"),
       "thongbao",
       true,
       "Donglai",
       {},
       "Xacnhan",
       {},
       {}},
      {"CoNguoiChoiChuaSanSang",
       [](LopLuuTruChung& s) { s.CoNguoiChoiChuaSanSang(); },
       Localize("CoNguoiChoiChuaSanSang"),
       "nhacnho",
       true,
       "HUYBO",
       {},
       "Xacnhan",
       {"start true"},
       {}},
      {"ThongBaoUpdate",
       [](LopLuuTruChung& s) { s.ThongBaoUpdate("Có bản mới", "https://example.test/app"); },
       "Có bản mới",
       "batbuocupdate",
       true,
       "thoatgame",
       {"quit"},
       "capnhat",
       {"open_url https://example.test/app"},
       {}},
      {"ThongBaoServerChoUser",
       [](LopLuuTruChung& s) { s.ThongBaoServerChoUser("Xin chào"); },
       "Xin chào",
       "thongbao",
       true,
       "donglai",
       {},
       "Xacnhan",
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without these two clears the size check and the call lists would also count the previous
    // row.
    box->shown.clear();
    calls.clear();
    Run([&] { c.open(store); });
    // Every box lowers the loading indicator first: nothing to answer stays under it.
    ASSERT_FALSE(calls.empty());
    // The lowering must be the last call made while opening. It is then taken out of both lists,
    // because its number may differ between dialogs: SaiTenTKMK names it in its row, the others do
    // not.
    EXPECT_EQ(calls.back(), "loading off");
    calls.erase(std::remove(calls.begin(), calls.end(), "loading off"), calls.end());
    std::vector<std::string> before = c.before;
    before.erase(std::remove(before.begin(), before.end(), "loading off"), before.end());
    EXPECT_EQ(calls, before);
    ASSERT_EQ(box->shown.size(), 1u);
    const MessageBoxRequest& shown = box->shown[0];
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.title, Localize(c.title));
    EXPECT_EQ(shown.show_close, c.show_close);
    EXPECT_EQ(shown.cancel_label, Localize(c.cancel_label));
    EXPECT_EQ(shown.ok_label, Localize(c.ok_label));
    // A button that only closes must carry no function at all, not one that does nothing; an empty
    // list in the row stands for that.
    EXPECT_EQ(static_cast<bool>(shown.on_cancel), !c.on_cancel.empty());
    EXPECT_EQ(static_cast<bool>(shown.on_ok), !c.on_ok.empty());
    // Separates the calls made by the button from those made while opening.
    calls.clear();
    if (shown.on_cancel) Run(shown.on_cancel);
    EXPECT_EQ(calls, c.on_cancel);
    calls.clear();
    if (shown.on_ok) Run(shown.on_ok);
    EXPECT_EQ(calls, c.on_ok);
  }
}

// The version lives in the preferences and the text in the cache file, so each step checks both
// sides as well as the configuration in use.
TEST_F(SessionStoreTest, ConfigurationCacheByVersion) {
  auto& prefs = preferences();
  // The process id in the name keeps test processes that run at the same time off each other's
  // file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("client_config_test_" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  auto cache = std::make_shared<ConfigCache>(file);
  AppServices::Instance().config_cache = cache;
  prefs.SetString("VersionConfigMoi", "12");
  cache->Store("12", R"({"Website":"old"})");
  // The Store above has already counted, so later writes are measured from here.
  const int writes = cache->writes();

  // An empty text changes nothing, not even the cache.
  store.clientConfig.Website = "kept";
  // Version "13" must leave no trace: had it been recorded with no text, the preferences would no
  // longer match the cached "12".
  store.ConfigGameClient("13", "");
  EXPECT_EQ(prefs.GetString("VersionConfigMoi"), "12");
  EXPECT_EQ(cache->text(), R"({"Website":"old"})");
  EXPECT_EQ(store.clientConfig.Website, "kept");
  EXPECT_TRUE(calls.empty());

  // A readable text is cached with its version, in its own file, and applied to both screens.
  const std::string text = R"({"website":"https://example.test","RoundToOpenRedeem":3})";
  // The key is spelt "website" here and "Website" in the older text; it fills the same field.
  store.ConfigGameClient("14", text);
  EXPECT_EQ(prefs.GetString("VersionConfigMoi"), "14");
  EXPECT_FALSE(prefs.HasKey("ClientConfigMoi"));
  // A second cache object on the same path knows nothing of the first one's memory, so equality
  // proves the text reached the disk.
  EXPECT_EQ(ConfigCache(file).text(), text);  // read back from the file
  EXPECT_EQ(store.clientConfig.Website, "https://example.test");
  EXPECT_EQ(store.clientConfig.RoundToOpenRedeem, 3);
  EXPECT_EQ(calls, (Strings{"login_config", "overlay_config"}));
  // The same version again writes nothing.
  store.ConfigGameClient("14", text);
  // Three calls so far, one write: "13" had no text, "14" was stored, and the second "14" was
  // already there.
  EXPECT_EQ(cache->writes(), writes + 1);

  // A text that is no JSON stays cached, but the version goes back to "0" and the configuration
  // is a fresh empty one; the screens are not reapplied.
  calls.clear();
  store.ConfigGameClient("15", "{not json");
  EXPECT_EQ(prefs.GetString("VersionConfigMoi"), "0");
  EXPECT_EQ(cache->text(), "{not json");
  EXPECT_EQ(store.clientConfig.Website, "");
  // The 3 read from version "14" is gone, so an unreadable text does not leave earlier values
  // behind.
  EXPECT_EQ(store.clientConfig.RoundToOpenRedeem, 0);
  EXPECT_TRUE(calls.empty());
  std::filesystem::remove(file);
}

// A write killed half-way leaves "client_config.json.tmp-<pid>"; opening the cache removes those
// of ended processes, as the preferences and the credential store do theirs.
TEST_F(SessionStoreTest, OpeningTheConfigurationCacheRemovesWhatKilledWritesLeft) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("config_cache_stale_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Yields the id of an ended process. The child leaves through _exit, which skips the exit
  // handlers and stream buffers it copied from the test. It must also be waited for, since an
  // unreaped child still holds its id and would look alive.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  const auto stale = folder / ("client_config.json.tmp-" + std::to_string(child));
  // The parent is a convenient process that is still running and is not this one, so its file must
  // survive.
  const auto running = folder / ("client_config.json.tmp-" + std::to_string(::getppid()));
  std::ofstream(stale) << "half";
  std::ofstream(running) << "half";
  // The removal happens in the constructor; no Store or read is needed to trigger it.
  ConfigCache cache(folder / "client_config.json");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(running)) << "another running client's write is left";
  std::filesystem::remove_all(folder);
}

TEST_F(SessionStoreTest, BackToLoginSignsOut) {
  // Set first, so that the false below is the work of the call and not the starting value.
  store.Logged = true;
  store.QuayLaiManHinhDangNhap();
  EXPECT_FALSE(store.Logged);
  EXPECT_EQ(calls, (Strings{"scene Scene_Login", "stop_music"}));
}

TEST_F(SessionStoreTest, HotLineUsesTheProPageWithoutPausing) {
  store.clientConfig.UserFanpageFb = "1";
  // Both pages are filled in with different ids, so the address tells which was used. The tab and
  // the blank must be trimmed to give "/2".
  store.clientConfig.UserFanPagePro = "\t2 ";
  SessionHooks::Instance().support_pro_condition = [] { return true; };
  store.ClickHotLine();
  // The list is compared whole, so a "pause" before the address, as the forgotten-password button
  // makes, would fail here.
  EXPECT_EQ(calls, (Strings{"open_url fb-messenger://user-thread/2"}));
}

TEST_F(SessionStoreTest, MissingUiIsLoggedNotFatal) {
  UiHooks::Instance().message_box.reset();
  UiHooks::Instance().toast.reset();
  // Replaces every hook with an empty one, so whatever the store calls next has no handler.
  SessionHooks::Instance() = SessionHooks{};
  platform::ResetLogOnce();
  platform::ScopedLogCapture logs;
  store.ThoatGame();
  // Code 1 leads to the toast and code 0 to the join request, so the two calls reach two different
  // missing parts.
  store.onFastJoinBoard(1, EnumGameId::GPhom, 3);
  store.onFastJoinBoard(0, EnumGameId::GPhom, 3);
  store.DongGame();
  // Each missing part is named in the log, and the dropped box keeps its text.
  EXPECT_TRUE(logs.Contains("LopLuuTruChung", "no message box; dialog"));
  EXPECT_TRUE(logs.Contains("Tool", "no toast panel"));
  EXPECT_TRUE(logs.Contains("LopLuuTruChung", "no handler for send_join_by_id"));
}

// The first argument is a result code: 0 goes on to join the board, 1 lowers the indicator and
// says that no board was found, 2 does nothing here.
TEST_F(SessionStoreTest, FastJoin) {
  store.onFastJoinBoard(0, EnumGameId::GTLMN, 42);
  // GTLMN has the value 1, so the call reads game 1, board 42.
  EXPECT_EQ(calls, (Strings{"loading on", "join 1 42 []"}));
  calls.clear();
  store.onFastJoinBoard(1, EnumGameId::GTLMN, 0);
  EXPECT_EQ(calls, (Strings{"loading off"}));
  ASSERT_EQ(toast->shown.size(), 1u);
  EXPECT_EQ(toast->shown[0].text, Localize("TXT_KHONG_TIM_THAY_BAN"));
  EXPECT_EQ(toast->shown[0].seconds, 1.0f);
  calls.clear();
  store.onFastJoinBoard(2, EnumGameId::GTLMN, 0);
  EXPECT_TRUE(calls.empty());
}

// Builds a notice: key 1 is the kind, 2 the player's id, 3 the avatar reference and 4 the new
// name. The parameter types matter, as the kind goes in as one byte and the id as 32 bits. Both
// replacement values are always present, so a test can see that only the one the kind calls for is
// used.
ServerReply Violation(std::uint8_t kind, std::int32_t uid) {
  ServerReply reply;
  reply.Set(1, kind);
  reply.Set(2, uid);
  reply.Set(3, "5");
  reply.Set(4, "Tên mới");
  return reply;
}

TEST_F(SessionStoreTest, ViolationNotice) {
  user.Uid = 10;
  user.TenHienThi = "Cũ";
  // Written straight to the field, so no download starts. Kind 0 must leave it alone although its
  // reply also carries "5".
  user.LinkAnhDaiDien = "http://x/a.png";

  store.ThayDoiThongTinTKSaiPham(Violation(0, 11));  // another player's id
  EXPECT_EQ(user.TenHienThi, "Cũ");
  EXPECT_TRUE(toast->shown.empty());

  store.ThayDoiThongTinTKSaiPham(Violation(0, 10));
  EXPECT_EQ(user.TenHienThi, "Tên mới");
  EXPECT_EQ(user.LinkAnhDaiDien, "http://x/a.png");
  store.ThayDoiThongTinTKSaiPham(Violation(1, 10));
  EXPECT_EQ(user.LinkAnhDaiDien, "5");
  store.ThayDoiThongTinTKSaiPham(Violation(2, 10));
  store.ThayDoiThongTinTKSaiPham(Violation(3, 10));
  store.ThayDoiThongTinTKSaiPham(Violation(9, 10));  // unknown kind: logged only
  // Six notices, four toasts: the one for player 11 and the one of kind 9 show nothing.
  ASSERT_EQ(toast->shown.size(), 4u);
  EXPECT_EQ(toast->shown[0].text, Localize("TenSaiPham"));
  EXPECT_EQ(toast->shown[1].text, Localize("AvaSaiPham"));
  EXPECT_EQ(toast->shown[2].text, Localize("SpamTinNhan"));
  EXPECT_EQ(toast->shown[3].text, Localize("BiCamChat"));
  for (const auto& shown : toast->shown) EXPECT_EQ(shown.seconds, 1.0f);

  // Built by hand because Violation always fills in key 4, which is the one left out here.
  ServerReply no_name;
  no_name.Set(1, std::uint8_t{0});
  no_name.Set(2, std::int32_t{10});
  store.ThayDoiThongTinTKSaiPham(no_name);  // the name is kept when the new one is missing
  EXPECT_EQ(user.TenHienThi, "Tên mới");
}

TEST_F(SessionStoreTest, GameListReplacesTheWholeRecord) {
  ServerReply reply;
  // The three arrays run in parallel: place 1 holds game 20, which is GPhom, with state 1, which
  // is BaoTri, and the new flag set.
  reply.Set(1, std::vector<std::uint8_t>{1, 20, 39});
  reply.Set(2, std::vector<std::int32_t>{0, 1, 0});
  reply.Set(4, std::vector<bool>{false, true, false});
  // A leftover from an earlier list; the reply has no key 3, so it must vanish and not stay beside
  // the new games.
  store.DSGameData.ListURL = Strings{"old"};
  store.SetDSGame(reply);
  ASSERT_TRUE(store.DSGameData.ListIDGame.has_value());
  EXPECT_EQ(*store.DSGameData.ListIDGame,
            (std::vector<EnumGameId>{EnumGameId::GTLMN, EnumGameId::GPhom, EnumGameId::GBaccarat}));
  EXPECT_EQ(
      *store.DSGameData.ListTrangThaiGame,
      (std::vector<TrangThaiGame>{TrangThaiGame::Mo, TrangThaiGame::BaoTri, TrangThaiGame::Mo}));
  EXPECT_FALSE(store.DSGameData.ListURL.has_value());  // absent key: absent array
  EXPECT_EQ(*store.DSGameData.TrangThaiMoi, (std::vector<bool>{false, true, false}));

  ServerReply bad;
  // A bad array leaves its field absent as a whole: no partial list is kept, even though 1 on its
  // own names a game. The lists accepted just before are gone as well.
  bad.Set(1, std::vector<std::int32_t>{1, 300});
  bad.Set(2, "not an array");
  store.SetDSGame(bad);
  EXPECT_FALSE(store.DSGameData.ListIDGame.has_value());
  EXPECT_FALSE(store.DSGameData.ListTrangThaiGame.has_value());
}

TEST_F(SessionStoreTest, SmallOperations) {
  store.ThuongDangNhap(5000);
  EXPECT_TRUE(store.thuongDangNhap);
  EXPECT_EQ(store.SotienthuongDangNhap, 5000);
  store.ThayDoiTienNc(-20);
  // The balance may go below zero; no lower limit is applied.
  EXPECT_EQ(user.SoTien, -20);
  store.TokenThongBao = "tok";
  store.GuiDangKyNoti();
  EXPECT_EQ(calls, (Strings{"push tok"}));

  store.ThanhToanIAP = true;
  store.StringIAP = "receipt";
  store.IDThanhToan = 10;
  store.XoaThanhToanIAP();
  EXPECT_FALSE(store.ThanhToanIAP);
  EXPECT_EQ(store.StringIAP, "");
  // The "no purchase" value is -1, not 0, so code that tests the id must compare with -1.
  EXPECT_EQ(store.IDThanhToan, -1);
}

TEST_F(SessionStoreTest, SignInValuesReachThePlayerRecord) {
  // Starts at a value the store does not send, so 0 and 1 below prove that the hook ran.
  float volume = -1;
  SessionHooks::Instance().set_global_volume = [&](float v) { volume = v; };
  // The three point values differ, so a swapped pair would show in the checks below. The level
  // arrives as text and is turned into a number.
  store.SetThongTinNC(7, "An", 1000, "7", "Tân thủ", 1, 2, 3, "4", "a@b.vn", 1, false, true, 5,
                      "guid", true, true, false, true, false, true);
  EXPECT_EQ(user.Uid, 7);
  EXPECT_EQ(user.TenHienThi, "An");
  EXPECT_EQ(user.SoTien, 1000);
  EXPECT_EQ(user.Level, 7);
  EXPECT_EQ(user.chucvucapdo, "Tân thủ");
  EXPECT_EQ(user.diem, 1);
  EXPECT_EQ(user.diemcaphientai, 2);
  EXPECT_EQ(user.diemlencap, 3);
  EXPECT_EQ(user.LinkAnhDaiDien, "4");
  EXPECT_EQ(user.gioitinh, 1);
  EXPECT_FALSE(user.AmThanh);
  EXPECT_TRUE(user.Chedorung);
  EXPECT_EQ(user.QuaTang, 5);
  EXPECT_EQ(user.GUID, "guid");
  EXPECT_TRUE(user.NhacNen);
  EXPECT_TRUE(user.NhanMoiChoi);
  EXPECT_FALSE(user.NhanAddFriend);
  EXPECT_TRUE(user.TuDongSanSang);
  EXPECT_FALSE(user.TuDongMuaVaoNX);
  EXPECT_TRUE(user.BatTatTaiXiu);
  // Sound off in the record becomes volume 0, sound on becomes 1; there is nothing in between.
  EXPECT_EQ(volume, 0.0f);

  store.SetThongTinNC(7, "An", 0, "cấp 3", "", 0, 0, 0, "", "", 0, true, false, 0, "", false, false,
                      false, false, false, false);
  // The digit inside "cấp 3" is not picked out: the text must be a number as a whole, otherwise
  // the level is 0.
  EXPECT_EQ(user.Level, 0);  // not a decimal level
  EXPECT_EQ(volume, 1.0f);
}

}  // namespace
}  // namespace core
