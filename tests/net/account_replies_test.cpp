// The sign-in reply and the account replies, as the dispatcher delivers them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session/pending_purchases.h"
#include "core/tool_format.h"
#include "net/command_codes.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/dispatch_fakes.h"
#include "platform/localization/localization.h"

namespace net {
namespace {

using platform::messaging::ParameterTable;
using platform::messaging::Value;
using platform::ui::Localize;
using testing::Calls;

// Tests build a reply table, push it through Parser_DataRecive::parse and then read what changed:
// the session and user records, the ordered `calls` log and the operations in `sent`. Those come
// from the base fixture; the sound volume is caught here.
class AccountRepliesTest : public testing::DispatchFixture {
 protected:
  AccountRepliesTest() {
    // Every fixture object installs its own lambda before the test body runs, so `volume` shows
    // what the running test caused. The volume never appears in `calls`.
    core::SessionHooks::Instance().set_global_volume = [this](float v) { volume = v; };
  }

  // Key 0 carries the command tag as int32. The table is taken by value, so a test can hand over a
  // named table, alter it and send it again.
  void Respond(HanhDong tag, ParameterTable params, int16_t return_code = 0) {
    params.Set(0, static_cast<int32_t>(tag));
    Parser_DataRecive::parse(OperationResponse{200, return_code, "", std::move(params)});
  }
  // Same tag convention as Respond, but an event carries no return code, so its outcome can only
  // be told from the parameters.
  void Event(HanhDong tag, ParameterTable params) {
    params.Set(0, static_cast<int32_t>(tag));
    Parser_DataRecive::parse(EventData{200, std::move(params)});
  }

  // A complete sign-in reply with result `result` (as the server sends it: text).
  static ParameterTable SignIn(std::string result) {
    ParameterTable p;
    p.Set(1, std::move(result));
    p.Set(2, int32_t{1234});
    p.Set(3, "Nguyễn Văn A");
    p.Set(4, "12");
    p.Set(5, "Cao thủ");
    p.Set(6, "5000000000");  // gold as text
    p.Set(7, int32_t{70});
    p.Set(8, int32_t{100});
    p.Set(9, int32_t{200});
    p.Set(10, "http://cdn.example/a.png");
    p.Set(11, "a@example.vn");
    p.Set(12, uint8_t{1});
    p.Set(16, true);
    p.Set(17, false);
    p.Set(18, int32_t{3});
    p.Set(19, "guid-1");
    p.Set(22, uint8_t{20});
    p.Set(23, true);
    p.Set(24, true);
    p.Set(25, false);
    p.Set(26, true);
    p.Set(27, false);
    p.Set(28, true);
    p.Set(29, std::vector<std::string>{"Nhanh lên", "Chào"});
    p.Set(31, true);
    p.Set(34, true);
    p.Set(36, int64_t{321});
    p.Set(37, int32_t{4});
    p.Set(38, true);
    p.Set(39, true);
    p.Set(40, int64_t{150000});
    p.Set(45, true);
    p.Set(46, true);
    return p;
  }

  // An operation whose key 0 is absent or not an int32 is listed as -1, which is no command's
  // code, so it shows up as a mismatch instead of being skipped.
  std::vector<int32_t> SentCodes() const {
    std::vector<int32_t> codes;
    for (const auto& op : sent) codes.push_back(op.parameters.Get<int32_t>(0).value_or(-1));
    return codes;
  }

  // Starts outside the 0.0 and 1.0 that the tests expect, so a hook that was never called can't
  // pass for sound off.
  float volume = -1;
};

// Result 0 is the full sign-in: waiting work is sent, the lobby scene is loaded, then music
// starts. The flags below start at the opposite of their expected values, so each check proves a
// write.
TEST_F(AccountRepliesTest, SignInResultAsTextZeroFillsThePlayerAndEntersTheLobby) {
  session().ChuaDuocVaoBan = false;
  session().showVqmm = true;
  session().ThoatBan = true;
  session().ThayAvar = true;
  session().AnhUpload = {1, 2, 3};
  core::PendingPurchases::Current().Add({"goi1", "receipt", 7, core::PurchaseType::Consumable});

  Respond(HanhDong::DangNhap, SignIn("0"));

  const core::UserInfor& u = user();
  EXPECT_EQ(u.Uid, 1234);
  EXPECT_EQ(u.TenHienThi, "Nguyễn Văn A");
  EXPECT_EQ(u.CapDo, "12");
  // The level arrives once, as text under key 4, and fills both the string CapDo and the number
  // Level: "12" gives "12" and 12.
  EXPECT_EQ(u.Level, 12);
  EXPECT_EQ(u.chucvucapdo, "Cao thủ");
  // 5000000000 is above the int32 maximum of 2147483647, so the text has to be read into a 64-bit
  // amount.
  EXPECT_EQ(u.SoTien, 5000000000);
  EXPECT_EQ(u.diem, 70);
  EXPECT_EQ(u.diemcaphientai, 100);
  EXPECT_EQ(u.diemlencap, 200);
  EXPECT_EQ(u.LinkAnhDaiDien, "http://cdn.example/a.png");
  EXPECT_EQ(u.email, "a@example.vn");
  EXPECT_EQ(u.gioitinh, 1);
  EXPECT_TRUE(u.AmThanh);
  EXPECT_FALSE(u.Chedorung);
  EXPECT_EQ(u.QuaTang, 3);
  EXPECT_EQ(u.GUID, "guid-1");
  EXPECT_TRUE(u.NhacNen);
  EXPECT_TRUE(u.NhanMoiChoi);
  EXPECT_FALSE(u.NhanAddFriend);
  EXPECT_TRUE(u.TuDongSanSang);
  EXPECT_FALSE(u.TuDongMuaVaoNX);
  EXPECT_TRUE(u.BatTatTaiXiu);
  EXPECT_TRUE(u.TatBatKenhThanhToanVN);
  EXPECT_EQ(u.TongSoVanChoi, 321);
  EXPECT_EQ(u.SoLuotVQMM, 4);
  EXPECT_TRUE(u.BatTatHomQua);
  EXPECT_TRUE(u.HienInterstitialAd);
  EXPECT_EQ(u.SoTienDaNap, 150000);
  EXPECT_TRUE(u.DuDKMoNapThe);
  EXPECT_TRUE(u.IsActive);
  EXPECT_EQ(volume, 1.0f);

  EXPECT_EQ(session().GameIDCurrent, core::EnumGameId::GPhom);
  EXPECT_TRUE(session().Logged);
  EXPECT_FALSE(session().ThoatBan);
  EXPECT_TRUE(session().BatBuocDoiTen);
  EXPECT_FALSE(session().showVqmm);
  EXPECT_TRUE(session().ChuaDuocVaoBan);       // no table is joined yet
  EXPECT_TRUE(session().NoiDungChat.empty());  // result 0 takes no quick-chat lines
  // The waiting avatar upload and store receipt go out again.
  EXPECT_EQ(SentCodes(), (std::vector<int32_t>{4, 5}));
  // The order matters as well as the content: the loading screen closes first, and both resends
  // leave before the scene changes.
  EXPECT_EQ(calls,
            (Calls{"loading off", "send:4", "send:5", "scene Scene_Main", "start_music", "push"}));
}

// Key 23 switches the music and key 16 the sound. With nothing waiting, the two sends of the full
// sign-in are absent too.
TEST_F(AccountRepliesTest, SignInWithoutMusicStartsNoneAndVolumeFollowsTheSoundSwitch) {
  ParameterTable p = SignIn("0");
  p.Set(23, false);
  p.Set(16, false);
  Respond(HanhDong::DangNhap, p);
  EXPECT_EQ(calls, (Calls{"loading off", "scene Scene_Main", "push"}));
  EXPECT_EQ(volume, 0.0f);
}

// The reply carries Uid 1234, yet 99 must survive: a failed sign-in leaves the player record
// alone. The log is compared whole, so both "loading off" entries are required.
TEST_F(AccountRepliesTest, SignInResultSevenEndsTheAttemptWithABoxAndShutsTheGate) {
  user().Uid = 99;
  Respond(HanhDong::DangNhap, SignIn("7"));
  EXPECT_EQ(calls, (Calls{"loading off", "loading off", "box " + Localize("dangnhapthatbai")}));
  EXPECT_TRUE(session().ChuaDuocVaoBan);
  EXPECT_FALSE(session().Logged);
  EXPECT_EQ(user().Uid, 99);
}

// Result 6 is the table restore. Unlike result 0 it keeps ThoatBan, takes the quick-chat lines of
// key 29 and loads no scene; the 20 passed to VaoGame is the game id from key 22.
TEST_F(AccountRepliesTest, SignInResultSixInTheLobbyEntersTheGameAtOnce) {
  session().BatBuocDoiTen = true;
  Respond(HanhDong::DangNhap, SignIn("6"));
  EXPECT_EQ(calls, (Calls{"loading off", "lobby.VaoGame 20"}));
  EXPECT_TRUE(session().Logged);
  EXPECT_TRUE(session().ThoatBan);
  EXPECT_FALSE(session().BatBuocDoiTen);
  EXPECT_EQ(session().NoiDungChat, (std::vector<std::string>{"Nhanh lên", "Chào"}));
  EXPECT_FALSE(user().IsActive);  // result 6 leaves it
  EXPECT_EQ(user().Uid, 1234);
}

// Signed in, a repeated sign-in reply (any result but a table restore) changes nothing, whether
// the lobby is up or still loading: no second scene change, the seating gate of a table in play
// stays open, no box.
TEST_F(AccountRepliesTest, ARepeatedSignInReplyIsIgnored) {
  // Logged is what makes the reply a repeat. The log is not cleared between passes, because it has
  // to stay empty through all eight combinations of scene and result.
  session().Logged = true;
  session().ChuaDuocVaoBan = false;
  user().Uid = 99;
  for (const char* loaded : {"Scene_Main", "Scene_Login"}) {
    scene = loaded;
    for (const char* result : {"0", "1", "5", "7"}) {
      SCOPED_TRACE(std::string(loaded) + " " + result);
      Respond(HanhDong::DangNhap, SignIn(result));
      EXPECT_TRUE(calls.empty());
      EXPECT_FALSE(session().ChuaDuocVaoBan);
      EXPECT_EQ(user().Uid, 99);
    }
  }
  scene = "Scene_Main";
  // Being signed in must not block result 6, or a player could not be put back at a running table
  // after reconnecting.
  Respond(HanhDong::DangNhap, SignIn("6"));
  EXPECT_EQ(calls, (Calls{"loading off", "lobby.VaoGame 20"}));
}

// The lobby object can't be entered from another scene, so the same result 6 asks for the scene
// change and makes no VaoGame call yet.
TEST_F(AccountRepliesTest, SignInResultSixElsewhereChangesToTheLobbyScene) {
  scene = "Scene_Login";
  Respond(HanhDong::DangNhap, SignIn("6"));
  EXPECT_EQ(calls, (Calls{"loading off", "scene Scene_Main"}));
}

TEST_F(AccountRepliesTest, SignInRefusals) {
  struct Case {
    std::string result;
    std::string text;
    std::string ok;
  };
  // Results 1 and 2 share one text. Result 4 shows the server's own words from key 30, which is
  // sent in all four cases but must be ignored in the other three.
  const std::vector<Case> cases = {
      {"1", Localize("taikhoanhoacmkkdunglienhemes"), Localize("nhaplai")},
      {"2", Localize("taikhoanhoacmkkdunglienhemes"), Localize("nhaplai")},
      {"4", "Khóa vì gian lận", Localize("xacnhan")},
      {"5", Localize("serverbaotri"), Localize("Xacnhan")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // Cleared on each pass so that the size of 1 and calls.front() speak of this reply alone.
    box->shown.clear();
    calls.clear();
    ParameterTable p;
    p.Set(1, c.result);
    p.Set(30, "Khóa vì gian lận");
    Respond(HanhDong::DangNhap, p);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].text, c.text);
    EXPECT_EQ(box->shown[0].title, Localize("thongbao"));
    EXPECT_EQ(box->shown[0].ok_label, c.ok);
    EXPECT_TRUE(box->shown[0].show_close);
    EXPECT_EQ(calls.front(), "loading off");
    EXPECT_FALSE(session().Logged);
  }
  // Result 3 is the odd one out: a passing toast and no box.
  calls.clear();
  Respond(HanhDong::DangNhap, SignIn("3"));
  EXPECT_EQ(calls, (Calls{"loading off", "toast " + Localize("TXT_NCDANGONLINE") + " 1.0"}));
}

TEST_F(AccountRepliesTest, SignInSkipsMistypedKeysAndKeepsTheRest) {
  user().Uid = 7;
  user().GUID = "old";
  ParameterTable p = SignIn("0");
  // One key of the wrong type, one missing and one out of range. Each leaves its old value (7,
  // "old", GChan) and none stops the other fields or the sign-in itself.
  p.Set(2, "not a number");
  p.Erase(19);
  p.Set(22, uint8_t{200});  // no such game
  session().GameIDCurrent = core::EnumGameId::GChan;
  Respond(HanhDong::DangNhap, p);
  EXPECT_EQ(user().Uid, 7);
  EXPECT_EQ(user().GUID, "old");
  EXPECT_EQ(session().GameIDCurrent, core::EnumGameId::GChan);
  EXPECT_EQ(user().TenHienThi, "Nguyễn Văn A");
  EXPECT_TRUE(session().Logged);
}

// The SDK session is only needed to obtain the sign-in, so it is closed exactly once when the game
// server accepts.
TEST_F(AccountRepliesTest, SocialSignInIsSignedOutOfTheSdkAfterSignIn) {
  session().kieuDangNhap = core::KieuDangNhap::Facebook;
  social->token = platform::services::AccessToken{};
  Respond(HanhDong::DangNhap, SignIn("0"));
  EXPECT_EQ(social->logouts, 1);
}

TEST_F(AccountRepliesTest, DisplayNameResults) {
  session().BatBuocDoiTen = true;
  Respond(HanhDong::DoiTenHienThi, [] {
    ParameterTable p;
    p.Set(1, "Tên mới của tôi rất dài quá");
    return p;
  }());
  EXPECT_EQ(user().TenHienThi, "Tên mới của tôi rất dài quá");
  EXPECT_FALSE(session().BatBuocDoiTen);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0], "loading off");
  EXPECT_EQ(calls[1], "toast " + Localize("Dattenthanhcong") + " 1.0");
  EXPECT_EQ(calls[2], "lobby.HideDoiTen");
  // The record keeps the full name, while the menu gets it formatted with a limit of 18; this name
  // has 27 characters, so the two differ.
  EXPECT_EQ(calls[3], "Panel_Menu.SetUsername " +
                          core::Tool_Format::Format_UserName("Tên mới của tôi rất dài quá", 18));
  EXPECT_EQ(calls[4], "lobby.HienCacThongBao");

  // A taken name keeps the forced-rename popup open.
  calls.clear();
  session().BatBuocDoiTen = true;
  Respond(HanhDong::DoiTenHienThi, {}, 1);
  EXPECT_EQ(calls, (Calls{"loading off", "toast " + Localize("Dattentrungtaikhoan") + " 1.0"}));
  EXPECT_TRUE(session().BatBuocDoiTen);
}

// Return code 0 is a failure for this command, unlike the rename and linking replies, where 0
// means success. It shares its text with code 2, and -1 has its own.
TEST_F(AccountRepliesTest, ProfileUpdateResults) {
  const std::vector<std::pair<int16_t, std::string>> cases = {
      {-1, "SDTdatontai"}, {0, "CAPNHATTHONGTINTHATBAI"}, {2, "CAPNHATTHONGTINTHATBAI"}};
  for (const auto& [code, key] : cases) {
    calls.clear();
    Respond(HanhDong::CapNhatThongTin, {}, code);
    EXPECT_EQ(calls, Calls{"banner.SetContentShow " + Localize(key)}) << code;
  }
}

TEST_F(AccountRepliesTest, GamesPlayedOnlyForTheOwnDepartureWithItsCount) {
  user().Uid = 5;
  user().TongSoVanChoi = 10;
  // Key 1 says who left and key 3 holds that player's games played. A null count omits key 3
  // altogether, which must keep the old 10 and not zero it.
  auto leave = [this](int32_t uid, std::optional<int64_t> played) {
    ParameterTable p;
    p.Set(1, uid);
    if (played) p.Set(3, *played);
    Event(HanhDong::ThoatBanChoi, p);
  };
  leave(5, std::nullopt);
  EXPECT_EQ(user().TongSoVanChoi, 10);
  leave(6, 44);
  EXPECT_EQ(user().TongSoVanChoi, 10);
  // Behind the seating gate the whole event is dropped, the count included.
  session().ChuaDuocVaoBan = true;
  leave(5, 44);
  EXPECT_EQ(user().TongSoVanChoi, 10);
  session().ChuaDuocVaoBan = false;
  // Drops whatever the earlier departures logged, so the last check sees only the board call of
  // this one.
  calls.clear();
  leave(5, 44);
  EXPECT_EQ(user().TongSoVanChoi, 44);
  EXPECT_EQ(calls, Calls{"board.NguoiChoiThoatBanEvent"});
}

TEST_F(AccountRepliesTest, AccountLinkedSignsOut) {
  session().Logged = true;
  social->token = platform::services::AccessToken{};
  Respond(HanhDong::DongBoTaiKhoan, {}, 0);
  // The sign-out command (3, DangXuat) goes out before the login scene loads, and the toast comes
  // last.
  EXPECT_EQ(calls, (Calls{"loading off", "send:3", "scene Scene_Login", "stop_music",
                          "toast Đồng bộ tài khoản thành công! 1.0"}));
  EXPECT_EQ(social->logouts, 1);
  EXPECT_FALSE(session().Logged);

  // A refused link only reports itself: nothing is sent and the scene stays.
  calls.clear();
  Respond(HanhDong::DongBoTaiKhoan, {}, 1);
  EXPECT_EQ(calls, (Calls{"loading off",
                          "toast Đồng bộ tài khoản thất bại. Tài khoản FB đã tồn tại! 1.0"}));
}

TEST_F(AccountRepliesTest, AvatarChangeClearsTheWaitingUpload) {
  // A flag or image left set here would make the next sign-in send the avatar again, as the full
  // sign-in test shows.
  session().ThayAvar = true;
  session().AnhUpload = {1, 2};
  ParameterTable p;
  p.Set(1, "4");
  Respond(HanhDong::DoiAvar, p);
  EXPECT_FALSE(session().ThayAvar);
  EXPECT_TRUE(session().AnhUpload.empty());
  EXPECT_EQ(user().LinkAnhDaiDien, "4");
}

TEST_F(AccountRepliesTest, ConfigurationReplyCachesByVersion) {
  ParameterTable p;
  p.Set(1, "v9");
  p.Set(2, "{}");
  Respond(HanhDong::LayClientConfig, p);
  EXPECT_EQ(preferences->GetString("VersionConfigMoi"), "v9");
  // Without a version the whole configuration is asked for again next time.
  p.Erase(1);
  // The body under key 2 is still present, so the missing version alone turns the stored "v9" into
  // "0". The pushed event and the requested reply store it the same way.
  Event(HanhDong::ReloadClientConfig, p);
  EXPECT_EQ(preferences->GetString("VersionConfigMoi"), "0");
}

}  // namespace
}  // namespace net
