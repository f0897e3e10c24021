#pragma once

// The parameter keys of the requests, one enumeration per message. Member 0 is always the command
// key. Keys that the client neither sends nor reads yet are added with the code that uses them
// (the table and reply handlers extend the table-message enumerations below).

#include <cstdint>

#include "core/session/reply_keys.h"

namespace net {

// Sign-in forms (master command 1) and the token sign-in (game command 2).
enum class ThamSoDangNhap : uint8_t {
  HanhDong = 0,
  TenDangNhap = 1,
  MatKhau = 2,
  PhienBanClient = 3,
  KieuDangNhap = 4,
  FBUserId = 5,
  FBToken = 6,
  CPID = 7,
  NgonNgu = 8,
  VersionConfig = 10,
  IDMay = 11,
  HeDieuHanh = 12,
  DeviceModel = 13,
  DeviceName = 14,
  OSInfo = 15,
  AppID = 16,
  LoginToken = 17,
};

// Registration (master command 2).
enum class ThamSoDangKy : uint8_t {
  HanhDong = 0,
  TenDangNhap = 1,
  MatKhau = 2,
  IDMay = 3,
  HeDieuHanh = 4,
  DongMay = 5,
  CPID = 6,
  PhienBanClient = 8,
  SDT = 9,
  DeviceModel = 10,
  DeviceName = 11,
  OSInfo = 12,
  AppID = 13,
  Email = 14,
};

// Device report (master command 3).
enum class ThamSoGuiThongTinThietBi : uint8_t {
  HanhDong = 0,
  CPID = 1,
  AppID = 2,
  IDMay = 3,
  HeDieuHanh = 4,
  PhienBanClient = 5,
  DeviceModel = 6,
  DeviceName = 7,
  OSInfo = 8,
};

// Profile update (command 89).
enum class ThamSoCapNhatThongTin : uint8_t {
  HanhDong = 0,
  GioiTinh = 1,
  NgaySinh = 2,
  Mobile = 3,
  Status = 4,
  Email = 5,
};

// Settings (command 42), eight switches.
enum class ThamSoLuuCaiDat : uint8_t {
  HanhDong = 0,
  AmThanh = 1,
  NhacNen = 2,
  Rung = 3,
  NhanLoiMoiChoi = 4,
  NhanLoiKetBan = 5,
  TuDongSanSang = 6,
  TuDongMuaVaoNX = 7,
  BatTatTaiXiu = 8,
};

// Table creation (command 8).
enum class ThamSoTaoBanChoi : uint8_t {
  HanhDong = 0,
  LoaiGameChoi = 1,
  MucCuoc = 2,
  SoNguoiChoi = 3,
};

// A player's arrival at a table (event 9), as every table reads it.
enum class ThamSoEventVaoBan : uint8_t {
  ID = 1,
  Ten = 2,
  Gold = 3,
  ViTri = 4,
  TrangThai = 5,
  UrlAvarta = 6,
  QuaTang = 7,
  SoNguoiDangChoiTrongBan = 9,
};

// Joining a table by stake or by id (command 9).
enum class ThamSoVaoban : uint8_t {
  HanhDong = 0,
  LoaiGame = 1,
  MucCuoc = 2,
  IDBan = 3,
  MatKhau = 4,
};

// Store purchase settlement (command 5). Keys 5 and 6 exist but the client never sends them.
enum class ThamSoThanhToanIAP : uint8_t {
  HanhDong = 0,
  Store = 1,
  TenItem = 2,
  ChuoiNhanVe = 3,
  UID = 4,
  Key = 5,
  MaGiaoDich = 6,
  PackageName = 7,
  PurchaseType = 8,
};

// Card top-up (command 204): keys 1-4 in the request, 5-9 in the reply.
enum class ThamSoNapThe : uint8_t {
  HanhDong = 0,
  NhaMang = 1,
  Serial = 2,
  Pin = 3,
  MenhGiaThe = 4,
  ThongBao = 5,
  MenhGiaNapDuoc = 6,
  SoVongQuayNhanDuoc = 7,
  PhanTramTruSaiThe = 8,
  WaitCallBack = 9,
};

// Choosing a seat (command 41).
enum class ThamSoNgoiXuong : uint8_t {
  HanhDong = 0,
  ViTriNgoi = 1,
  SoGoldMuaVao = 3,
};

// Throwing a social item (command 34; key 1 only in the event).
enum class ThamSoDaoCuGiaoLuu : uint8_t {
  HanhDong = 0,
  IDGui = 1,
  IDNhan = 2,
  TenDaoCu = 3,
};

// Changing the badge item (command 86; key 2 only in the event).
enum class ThamSoThayVatPham : uint8_t {
  HanhDong = 0,
  IdVatPham = 1,
  IDNCThay = 2,
};

// Mau Binh arrangement (command 73); key 1 is never sent.
enum class ThamSoXepBaiMauBinh : uint8_t {
  HanhDong = 0,
  ID = 1,
  TrangThaiXep = 2,
  BaiXepChi1 = 3,
  BaiXepChi2 = 4,
  BaiXepChi3 = 5,
};

// Mau Binh declaration (command 172).
enum class ThamSoBaoBinh : uint8_t {
  HanhDong = 0,
  TrangThai = 1,
  BaiXepChi1 = 2,
  BaiXepChi2 = 3,
  BaiXepChi3 = 4,
  KieuToiTrang = 5,  // the response only
};

// Chan table settings (command 132).
enum class ThamSoCaiDatBanChoiChan : uint8_t {
  HanhDong = 0,
  TienCuoc = 1,
  CuocGa = 2,
  MatKhau = 3,
  LuatCoBan = 4,
  LuatNangCao = 5,
  NguoiThayDoi = 6,
  Luat41 = 7,
  SoGaChiBachThu = 8,
  SoGaBachThuChi = 9,
  BachDinhHoacBachDinhTom = 10,
  TamDoHoacTamDoLeo = 11,
  ThayDoiGa = 12,
};

// Chan table messages: the request keys, and the keys of the join reply and the table's events.
enum class ThamSoBanChoiChan : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  IDNguoiVuaDanh = 18,
  TienGa = 26,
  TienCuocCoSo = 27,
  DanhSachBaiAnDuoc = 29,
  DanhSachBaiCuaTri = 30,
  CoGa = 31,
  LuatNangCao = 32,
  Luat41 = 33,
  ThoiGianLuotChoi = 34,
  IDNguoiDanh = 35,
  ThoiGianDemNguocConLai = 36,
  NguoiBocCai = 37,
  ThoiGianChoBocCai = 38,
  ChuBan = 39,
  QuanBocCai = 40,
  NguoiDanhDauTien = 41,
  ViTriBocCai = 42,
  SoQuanTrongNoc = 43,
  HanhDongCoThe = 44,
  QuanMoNoc = 45,
  NguoiDanhTiep = 46,
  QuanBaiDanh = 47,
  QuanBaiAn = 48,
  IDNguoiChiu = 49,
  LoaiChiu = 50,
  DsChan = 51,
  DsCa = 52,
  DoiU = 53,
  XuongCuoc = 56,
  HanhDongDuocPhep = 62,
  BaiTay = 63,
  IDNguoiTraCua = 69,
  IDNguoiBiChiu = 70,
  BaiDuoiNoc = 72,
  TrangThaiBanChoiChan = 73,
  MangIdNCDuocU = 75,
  IsBiBan = 76,
  DsTrangThaiThangThua = 77,
  HanhDongTruocBoU = 78,
  DSIDDangChoi = 80,
  DSTienGoldThangThuaDangChoi = 81,
  DSTienGoldIDDangChoi = 82,
  IDNguoiMoNoc = 83,
  DSTrangThaiBaiCuaTriDanhHayBocNoc = 84,
  Nhai = 85,
};

// Xoc Dia table messages: the request keys, then the keys of its replies and events.
enum class ThamSoBanChoiXocDia : uint8_t {
  HanhDong = 0,
  CuaDat = 24,
  CuaBanCanCua = 31,
  TienNCDatCua = 35,
  TrangThaiBanChoi = 4,
  TienCuocBan = 7,
  DSTenNguoiChoi = 9,
  DSUrlAvarta = 10,
  DSMangTienGold = 11,
  DSTrangThaiNguoiChoi = 12,
  DSVatPham = 14,
  TongSoNguoiChoi = 23,
  ThoiGianLuotChoi = 28,
  ThoiGianDemNguocConLai = 29,
  IdNguoiLamCai = 30,
  IDNguoiMuaCua = 33,
  IDNguoiDatCua = 34,
  MangGoldDatCua = 36,
  MangGoldNCDatCua = 37,
  SoGoldPotDatCua = 38,
  PhanHoiDatCua = 39,
  TaiKhoanNC = 40,
  DSCuaNguoiChoiDatCuoc = 47,
  LichSuBanChoi = 48,
  TiLeAn = 49,
  DanhSachTenCua = 51,
};

// Bau Cua table messages: the request keys, then the keys of its replies and events.
enum class ThamSoBanChoiBauCua : uint8_t {
  HanhDong = 0,
  CuaDat = 24,
  TienNCDatCua = 32,
  TrangThaiBanChoi = 4,
  TienCuocBan = 7,
  DSIDNguoiChoi = 8,
  DSTenNguoiChoi = 9,
  DSUrlAvarta = 10,
  DSMangTienGold = 11,
  DSTrangThaiNguoiChoi = 12,
  DSVatPham = 14,
  TongSoNguoiChoi = 23,
  MangXucXac = 25,
  ThoiGianLuotChoi = 28,
  ThoiGianDemNguocConLai = 29,
  IdNguoiLamCai = 30,
  IDNguoiDatCua = 31,
  MangGoldDatCua = 33,
  MangGoldNCDatCua = 34,
  SoGoldPotDatCua = 35,
  PhanHoiDatCua = 36,
  TaiKhoanNC = 37,
  TongTienThang = 39,
  TongTienThua = 40,
  MangKetQua = 41,
  MangTienGoldThang = 42,
  MangTienGoldThua = 43,
  DSCuaNguoiChoiDatCuoc = 44,
  MangLichSu = 50,
  KetQuaVanTruoc = 51,
  DsIdDangKyLamCai = 53,
  DSKetQua = 54,
  TienGoldThangThuaCuaCai = 55,
};

// Baccarat bets (request, reply and event).
enum class ThamSoDatCuaBaccarat : uint8_t {
  HanhDong = 0,
  CuaDat = 1,
  SoTien = 2,
  PhanHoiDatCua = 3,
  IDNguoiDatCua = 4,
  SoGoldPotDatCua = 5,
  TaiKhoanNC = 6,
};

// Phom: the join reply's keys the Phom table reads (command 9).
enum class ThamSoBanChoiPhom : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  IDChuBan = 15,
  TurnTime = 16,
  ThoiGianConLaiCuaLuot = 17,
  IDNguoiVuaDanh = 18,
  IDNguoiDenLuot = 19,
  MangBaiDuocChia = 20,
  SoBaiConLaiTrenBan = 23,
  MangBaiDaDanh = 24,
  MangBaiDaAn = 25,
  MangBoPhom = 26,
  BaiVuaDanhXong = 28,
  CacHanhDong = 33,
  IDHaBaiDauTien = 35,
  ClassGuiBai = 36,
  DSTongDiem = 37,
  DSSoGoldThangThua = 38,
  DSKetQua = 39,
  KhoaBan = 40,
};

// Phom: the deal reply (command 26).
enum class ThamSoChiaBai : uint8_t {
  HanhDong = 0,
  DSIDNC = 1,
  BaiDuocChia = 2,
  IDHaDau = 3,
};

// Phom: a round begins (event 20).
enum class ThamSoEventBDVongChoi : uint8_t {
  HanhDong = 0,
  IDNguoiDenLuot = 1,
  TurnTime = 2,
  IDBaoSam = 3,
  CacHanhDong = 4,
};

// Phom: a discard (event 21; the request and its refusal use key 1).
enum class ThamSoEventDanhBai : uint8_t {
  HanhDong = 0,
  IDNguoiVuaDanh = 1,
  BaiDuocDanh = 2,
  IDNguoiDenLuot = 3,
  TimeTurn = 4,
  ChatHaykhong = 5,
  KieuBaiDanh = 6,
  CacHanhDong = 7,
};

// Phom: a draw from the deck (command 24: the event names the drawer, the reply the card).
enum class ThamSoBocBaiMoi : uint8_t {
  HanhDong = 0,
  IDNguoiBoc = 1,
  BaiDuocBoc = 1,
  CacHanhDong = 2,
};

// --- Reply keys: what the server sends under each key of a reply or event. ---

using core::KeyOf;                           // a key enumerator as the byte it travels as
using core::ThamSoLayDSGame;                 // the game list (44)
using core::ThamSoThayDoiThongTinTKSaiPham;  // an account change by moderation (106)

// Promotions (reply 92). Key 3 (card top-up promotion) is not read.
enum class ThamSoKhuyenMaiMoi : uint8_t {
  GiaTriIAP = 1,    // texts: product ids
  PhanTramIAP = 2,  // ints: the percentage per product id
  KhuyenMaiTheCao = 3,
  PhanTramCard = 4,         // ints: card promotion percentages
  GiaTriCard = 5,           // texts: the promoted card values
  PhanTramKMNapLanDau = 6,  // int: the first top-up bonus percentage
};

// Play now (reply 19).
enum class ThamSoPhanHoiVaoBanNhanh : uint8_t {
  TrangThai = 1,  // int: TrangThaiVaoBanNhanh
  IDBanChoi = 2,  // int: the table found
  LoaiGame = 3,   // the game id
};

// The shared Tai Xiu countdown (event 159).
enum class ThamSoDemNguocTaiXiuChung : uint8_t {
  TrangThaiTaiXiu = 1,   // the phase
  ThoiGianDemNguoc = 2,  // int: seconds
  CuaTaiXiu = 3,         // the result
};

// The player's Tai Xiu gold change (reply 161).
enum class ThamSoThayDoiTienTaiXiu : uint8_t {
  TrangThaiTaiXiu = 1,  // the phase
  SoGoldThayDoi = 2,    // long: positive for a gain, negative for a loss
};

// The top lists (reply 205): the richest and the best-known players.
enum class ThamSoCapNhatDSTop : uint8_t {
  DSUIDTopDaiGia = 1,
  DSTenTopDaiGia = 2,
  DSAvaTopDaiGia = 3,
  DSLevelTopDaiGia = 4,
  DSUIDTopNoiTieng = 5,
  DSTenTopNoiTieng = 6,
  DSAvaTopNoiTieng = 7,
  DSLevelTopNoiTieng = 8,
  DSSoXuTopDaiGia = 9,
};

// An honour announcement (reply 206).
enum class ThamSoCapNhatLevelVinhDanh : uint8_t {
  KieuVinhDanh = 1,  // byte: DaiGia 0, NoiTieng 1, Level 2
  Level = 2,         // int: the new level
  SoXuThuong = 3,    // long: the gold reward, 0 for none
  TenCapDo = 4,      // text: the level's name
};

// The Baccarat round's end (event 46). Keys 1 and 2 (the dealt cards) are not read.
enum class ThamSoKQBaccarat : uint8_t {
  BaiBanker = 1,
  BaiPlayer = 2,
  KetQua = 3,         // bytes: the winning spots
  DSIDNguoiChoi = 4,  // ints: the players settled this round
  TienThang = 5,      // longs: each listed player's win, index-aligned with key 4
  TaiKhoanNC = 6,     // longs: each listed player's balance after the round
  DSKetQuaThang = 7,  // text: a JSON array of the winning spots and their winners
  DSTraCua = 8,       // text: a JSON array of the refunded spots
  CuaThua = 9,        // bytes: the losing spots
};

// Mau Binh: the join reply's keys the Mau Binh tables read (command 9).
enum class ThamSoBanChoiMauBinh : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  DSMangTienGold = 11,
  ThoiGianXepBai = 23,
  DSBaiChi1NCChinh = 24,
  DSBaiChi2NCChinh = 25,
  DSBaiChi3NCChinh = 26,
  DSSoChiThangThuaKQNCChinh = 27,
  DSBaiChi1 = 28,
  DSBaiChi2 = 29,
  DSBaiChi3 = 30,
  DSKieuThangMauBinh = 31,
  DSTongSoChiThangThua = 32,
  DSSoGoldThangThua = 33,
  DSTrangThaiXepBai = 35,
  ChoXepBai = 36,
  KieuToiTrang = 37,
  BaoBinh = 38,
};

// Mau Binh: the deal reply (command 26).
enum class ThamSoChiaBaiMauBinh : uint8_t {
  HanhDong = 0,
  DSIDNC = 1,
  DSBaiChi1 = 2,
  DSBaiChi2 = 3,
  DSBaiChi3 = 4,
  ThoiGianXepBai = 5,
  ChoXepBai = 6,
  KieuToiTrang = 7,
};

// Mau Binh: the chi-by-chi result (response 29). Keys 17 to 23 come to the ace-chi table only.
enum class ThamSoTinhKetQuaMauBinh : uint8_t {
  HanhDong = 0,
  DSIDNC = 1,
  DSBaiChi1 = 2,
  DSBaiChi2 = 3,
  DSBaiChi3 = 4,
  DSTinhKQMauBinh = 5,
  DSKieuBaiNCChinh = 6,
  DSTongSoChiThangThua = 7,
  DSIDLung = 8,
  DSBaiChi1Lung = 9,
  DSBaiChi2Lung = 10,
  DSBaiChi3Lung = 11,
  DSIDToiTrang = 12,
  DSBaiChi1ToiTrang = 13,
  DSBaiChi2ToiTrang = 14,
  DSBaiChi3ToiTrang = 15,
  DSKieuToiTrang = 16,
  DSIDTatCaNC = 17,
  DSTongChiThangThuaKhiSo = 18,
  IDSapLang = 19,
  HeSoSapLang = 20,
  DSKieuThangMauBinh = 21,
  CoTinhAt = 22,
  DSSoChiAt = 23,
};

// Mau Binh: the settlement (response 46). Keys 6 and 7 come to the plain table only.
enum class ThamSoKetThucVanDauMauBinh : uint8_t {
  HanhDong = 0,
  DSIDNC = 1,
  DSKieuThangMauBinh = 2,
  DSTongSoChiThangThua = 3,
  DSSoGoldThangThua = 4,
  DSSoGoldTongNC = 5,
  IDSapLang = 6,
  HeSoSapLang = 7,
  DSIDBiDanhSap3Chi = 8,
};

// Mau Binh: an instant win that ends the hand (event 47). Keys 11 to 13: the ace-chi table only.
enum class ThamSoEarlyWinMauBinh : uint8_t {
  HanhDong = 0,
  DSIDNC = 1,
  DSBaiChi1 = 2,
  DSBaiChi2 = 3,
  DSBaiChi3 = 4,
  DSKieuToiTrang = 5,
  DSTongSoChiThangThua = 6,
  DSSoGoldThangThua = 7,
  DSSoGoldTongNC = 8,
  HeSoSapLang = 9,
  IDSapLang = 10,
  DSTongChiTruocKhiTinhAt = 11,
  CoTinhAt = 12,
  DSSoChiAt = 13,
};

// Poker: the join reply's keys (command 9). Keys 1 to 16 and 22 are the base join's.
enum class ThamSoBanChoiPoker : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  TurnTime = 16,
  ThoiGianConLaiCuaLuot = 17,
  IDNguoiDenLuot = 19,
  MangBaiDuocChia = 20,
  BaiTrenBan = 23,
  SBBB = 24,
  IDDealer = 25,
  IDBB = 26,
  IDSB = 27,
  SoGoldTrongPot = 28,
  SoGoldNCDat = 29,
  HanhDongCuoc = 30,
  CacHanhDong = 31,
  MangLaBaiNguoiChoi = 32,
  TienTheoCuocToiThieu = 33,
};

// Lieng: the join reply's keys (command 9).
enum class ThamSoBanChoiLieng : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  TurnTime = 16,
  ThoiGianConLaiCuaLuot = 17,
  IDNguoiDenLuot = 19,
  MangBaiDuocChia = 20,
  SoGoldTrongPot = 23,
  SoGoldNCDat = 24,
  HanhDongCuoc = 25,
  CacHanhDong = 26,
  MangLaBaiNguoiChoi = 27,  // JSON text of the players' card rows
  KieuBaiLiengTatCaNguoiChoi = 28,
  KieuBaiLiengCuaNCChinh = 29,
  TienTheoCuocToiThieu = 30,
};

// Xi To: the join reply's keys (command 9).
enum class ThamSoBanChoiXiTo : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  TurnTime = 16,
  ThoiGianConLaiCuaLuot = 17,
  IDNguoiDenLuot = 19,
  MangBaiDuocChia = 20,
  SoGoldTrongPot = 23,
  SoGoldNCDat = 24,
  HanhDongCuoc = 25,
  CacHanhDong = 26,
  MangLaBaiNguoiChoi = 27,  // JSON text of the players' card rows
  BaiTayCuaNCChinh = 28,
  TienTheoCuocToiThieu = 30,
};

// Xi To's face-up card choice: the request, response and event 71.
enum class ThamSoTayBai : uint8_t {
  HanhDong = 0,
  BaiTay = 1,
  IDTay = 2,
  BaiHien = 3,
  CacHanhDong = 4,
  TienTheoCuocToiThieu = 5,
  TurnTime = 6,
  IDNext = 7,
};

// --- The base table, its social parts and the Oan Tu Ti countdown. ---

// The join reply (command 9): the keys every table reads through the base table. Keys 17 to 21
// and those above 22 belong to the games (their own enumerations below and in their folders).
enum class ThamSoBanChoi : uint8_t {
  HanhDong = 0,
  IDVanChoi = 1,              // long
  TrangThaiDKThoat = 2,       // bool: the user is registered to leave when the game ends
  IDBanChoi = 3,              // int
  TrangThaiBanChoi = 4,       // byte: TrangThaiBanChoi
  LoaiGame = 5,               // byte: EnumGameId
  SoNguoiMax = 6,             // int
  TienCuocBan = 7,            // long
  DSIDNguoiChoi = 8,          // ints: the uids seated; keys 9 to 14 run alongside
  DSTenNguoiChoi = 9,         // texts
  DSUrlAvarta = 10,           // texts: a built-in picture number or an address
  DSMangTienGold = 11,        // longs
  DSTrangThaiNguoiChoi = 12,  // bytes: TrangThaiNguoiChoi
  DSViTriNguoiChoi = 13,      // ints: the server's seat indexes
  DSVatPham = 14,             // ints: badge item ids
  IDChuBan = 15,              // int: the owner's uid
  TurnTime = 16,              // int: seconds of a turn
  ThoiGianConLaiCuaLuot = 17,
  IDNguoiVuaDanh = 18,
  IDNguoiDenLuot = 19,
  MangBaiDuocChia = 20,
  SoBaiConLaiCuaNC = 21,
  TrangThaiVaoBan = 22,  // byte: 0 entered, 1 too poor to sit, 2 table full, 3 kicked
};

// Chat at a table (command 13; the request sends key 3).
enum class ThamSoChatRoom : uint8_t {
  HanhDong = 0,
  IDNgChat = 1,      // int: the sender's uid
  TenNguoiChat = 2,  // text
  NoiDungChat = 3,   // text: the message or an emoticon code
};

// The players at the table (reply 99): parallel arrays, entry i of each the same player.
enum class ThamSoDanhSachNguoiChoiTrongBan : uint8_t {
  HanhDong = 0,
  UID = 1,    // ints
  Ava = 2,    // texts: empty, a built-in picture number or an address
  TenNC = 3,  // texts
  Level = 4,  // ints
};

// The stake countdown (event 168). Keys 1 to 4 carry it; no table reads them.
enum class ThamSoDemNguocChonCuoc : uint8_t {
  HanhDong = 0,
};

// --- Tien Len and Sam. ---

// Tien Len's join reply (command 9): the base table's keys and the game's own.
enum class ThamSoBanChoiTLMN : uint8_t {
  HanhDong = 0,
  IDVanChoi = 1,
  TrangThaiDKThoat = 2,
  IDBanChoi = 3,
  TrangThaiBanChoi = 4,  // byte: DangChoi 0 restores a running game
  LoaiGame = 5,
  SoNguoiMax = 6,
  TienCuocBan = 7,
  DSIDNguoiChoi = 8,
  DSTenNguoiChoi = 9,
  DSUrlAvarta = 10,
  DSMangTienGold = 11,
  DSTrangThaiNguoiChoi = 12,
  DSViTriNguoiChoi = 13,
  DSVatPham = 14,
  IDChuBan = 15,
  TurnTime = 16,
  ThoiGianConLaiCuaLuot = 17,  // int: seconds left of the current turn
  IDNguoiVuaDanh = 18,         // int: whose play lies on the board, -1 for none
  IDNguoiDenLuot = 19,         // int: whose turn it is, -1 for none
  MangBaiDuocChia = 20,        // ints: the user's own hand
  SoBaiConLaiCuaNC = 21,       // ints: cards left per player, in the table's uid order
  TrangThaiVaoBan = 22,
  Rank = 23,           // ints: finishing place per player; read only when not empty
  CardTrenBan = 24,    // ints: the play on the board
  AnSoBaiConLai = 25,  // bool: the cards-left counts are hidden
  KhoaBan = 26,        // bool: the table is locked
  DSIDBoBai = 27,      // ints: who has passed in the current round
};

// Sam's join reply (command 9): the game's own keys (the common ones are the base table's).
enum class ThamSoBanChoiSam : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  IDChuBan = 15,
  TurnTime = 16,
  ThoiGianConLaiCuaLuot = 17,
  IDNguoiVuaDanh = 18,
  IDNguoiDenLuot = 19,
  MangBaiDuocChia = 20,
  SoBaiConLaiCuaNC = 21,
  Rank = 23,
  CardTrenBan = 24,
  ThoiGianBaoSam = 25,  // int: seconds left of the Sam declaration window
  IDBaoSam = 26,        // int: who declared Sam, -1 for none
  AnSoBaiConLai = 27,   // not read
  KhoaBan = 28,
  DSIDBoBai = 29,
};

// Tien Len: a play (event 21).
enum class ThamSoEventDanhBaiTLMN : uint8_t {
  HanhDong = 0,
  IDNguoiVuaDanh = 1,  // int
  BaiDuocDanh = 2,     // ints: the cards played; may be absent
  KieuBaiDanh = 3,     // byte: the combination
  IDNguoiDenLuot = 4,  // int: -1 for none
  TimeTurn = 5,        // int: seconds of that turn
  ChatHaykhong = 6,    // int, may be absent: 0 no chop, 1 a chop, more a chop over a chop
};

// Sam: a play (event 21), the same keys as Tien Len's.
enum class ThamSoEventDanhBaiSam : uint8_t {
  HanhDong = 0,
  IDNguoiVuaDanh = 1,
  BaiDuocDanh = 2,
  KieuBaiDanh = 3,
  IDNguoiDenLuot = 4,
  TimeTurn = 5,
  ChatHaykhong = 6,
};

// Tien Len: a pass (event 43).
enum class ThamSoEventBoLuotTLMN : uint8_t {
  HanhDong = 0,
  IDNguoiVuaDanh = 1,  // int: who passed
  IDNguoiDenLuot = 2,  // int: -1 for none
  TurnTime = 3,        // int: seconds of that turn
};

// Tien Len: a chop's settlement (event 45).
enum class ThamSoEventVongDacBietTLMN : uint8_t {
  HanhDong = 0,
  IDNguoiThangChat = 1,  // int: the chopper
  IDNguoiBiChat = 2,     // int: the chopped player
  SoXuNguoiThang = 3,    // long: the winner's new balance
  SoXuNguoiThua = 4,     // long: the loser's new balance
  SoXuThang = 5,         // long
  SoXuThua = 6,          // long
};

// Sam: a chop's or a Sam's settlement (event 45).
enum class ThamSoEventVongDacBietSam : uint8_t {
  HanhDong = 0,
  IDNguoiThangChat = 1,
  IDNguoiBiChat = 2,
  SoXuNguoiThang = 3,
  SoXuNguoiThua = 4,
  SoXuThang = 5,
  SoXuThua = 6,
  CoBaoSam = 7,  // bool
};

// Tien Len: the game's end (event 46). Keys 1 to 3 run alongside key 4.
enum class ThamSoEventKetThucVanDauTLMN : uint8_t {
  HanhDong = 0,
  DSCardConLai = 1,     // int arrays: the cards each player still holds
  DSTrangThaiKQ = 2,    // bytes: TrangThaiKQ, each player's place
  DSKieuBaiConLai = 3,  // ints: KieuBaiConLai, each player's penalty or win kind
  DSIDNguoiChoi = 4,    // ints
  KieuToiTrang = 5,     // byte: the instant-win kind
};

// Tien Len: the money of a game's end (event 29). Keys 1 and 3 run alongside key 6.
enum class ThamSoEventTinhKQGameTLMN : uint8_t {
  HanhDong = 0,
  DSTienXu = 1,         // longs: new balances
  DSTenNguoiChoi = 2,   // not read
  DSTienThangThua = 3,  // longs: signed changes
  DSMangBaiConLai = 4,  // not read
  DSSoBaiConLai = 5,    // not read
  DSIDChoi = 6,         // ints
};

// --- Phom. ---

// An eaten discard (event 25).
enum class ThamSoEventAnBai : uint8_t {
  HanhDong = 0,
  IDNguoiBiAn = 1,          // int: whose discard is eaten (the payer)
  IDNguoiAnBai = 2,         // int: the eater
  SoGoldNguoiThang = 4,     // long: the eater's balance after the payment
  SoGoldNguoiThua = 5,      // long: the payer's balance after the payment
  SoGoldThang = 6,          // long
  SoGoldThua = 7,           // long
  AnChot = 8,               // bool: a last-round discard
  IDBiChuyenBaiDanh = 9,    // int: whose last discard moves to another row, -1 for none
  IDChuyenBaiDanhToi = 10,  // int: the row that receives it
  IdHaDau = 11,             // int: who now shows melds first, -1 when unchanged
  CacHanhDong = 12,         // HanhDongPhom[]: the eater's actions
  IDTaiLuot = 13,           // int: who takes the turn again, -1 for none
};

// Melds shown (event 22).
enum class ThamSoEventHaPhom : uint8_t {
  HanhDong = 0,
  IDNguoiHaPhom = 1,   // int
  MangPhom = 2,        // text: JSON DsLaBaiNguoiChoi
  IDNguoiDenLuot = 3,  // int, may be absent
  CacHanhDong = 4,     // HanhDongPhom[]: read only with key 3
};

// A lay-off (command 23): the request's two forms and the event.
enum class ThamSoEventGuiBai : uint8_t {
  HanhDong = 0,
  GuiBaiTuDong = 1,      // bool: the automatic form
  IDNguoiGui = 2,        // int: who lays off (event)
  IDNguoiBiGui = 3,      // int: the target seat
  MangPhomBiGui = 4,     // ints: the target meld
  BaiGui = 5,            // ints: the cards laid off
  Phom = 6,              // not read
  JsonSendCardData = 7,  // text: JSON array of DuLieuGuiBai (event)
  IndexPhom = 8,         // int: the target meld's index 0..2
  IDNguoiDenLuot = 9,    // int (event)
  CacHanhDong = 10,      // HanhDongPhom[] (event)
};

// The hand's end (event 29). The per-loser arrays follow key 2.
enum class ThamSoEventTinhKetQuaPhom : uint8_t {
  HanhDong = 0,
  IDWin = 1,                // int
  DSIDThua = 2,             // ints
  BaiConLaiCuaNgThang = 3,  // ints
  TongDiemNCThang = 4,      // int
  KieuThangCuaNCThang = 5,  // KetQuaPhom
  DSKieuThua = 6,           // KetQuaPhom[]
  DSBaiConLaiNgThua = 7,    // text: JSON DsLaBaiNguoiChoi
  DSDiemNCThua = 8,         // ints
  DSGoldThua = 9,           // longs
  GoldThang = 10,           // long
  DSIDNC = 11,              // ints: every player of the hand
  DSGoldNC = 12,            // longs: their balances, in the order of key 11
};

// An instant win (event 47). The per-loser arrays follow key 2.
enum class ThamSoEarlyWinPhom : uint8_t {
  HanhDong = 0,
  IDWin = 1,            // int
  DSIDThua = 2,         // ints
  BoPhomNCWin = 3,      // text: JSON DsLaBaiNguoiChoi, the winner's melds
  BaiConLai = 4,        // ints
  KieuThang = 5,        // KetQuaPhom
  DSKieuThua = 6,       // KetQuaPhom[]
  DSGoldThua = 7,       // longs
  GoldThang = 8,        // long
  SoGoldNCThang = 9,    // long: the winner's balance after the hand
  DSSoGoldNCThua = 10,  // longs: the losers' balances after the hand
};

// --- The lobby. ---

// A friend's details (reply 76).
enum class ThamSoPhanHoiTTBB : uint8_t {
  HanhDong = 0,
  ID = 1,               // int
  Ten = 2,              // text
  SoLua = 3,            // long: gold
  TenCapBac = 4,        // not read
  LanDangNhapCuoi = 5,  // text: last time online, as the server writes it
  TiLeThang = 6,        // float: win rate in percent
  TongSoVanChoi = 7,    // int: games played
  UrlAva = 8,           // text: the avatar value
  GioiTinh = 9,         // not read
};

// The players one may invite (reply 36): parallel arrays.
enum class ThamSoLayDSMoiChoi : uint8_t {
  HanhDong = 0,
  ID = 1,         // ints
  Ten = 2,        // texts
  SoTien = 3,     // longs: gold
  UrlAvatar = 4,  // texts: avatar values
};

// An incoming invitation (event 39).
enum class ThamSoPhanHoiMoiChoi : uint8_t {
  HanhDong = 0,
  TenNguoiMoi = 1,  // text
  IDBan = 2,        // int
  TienCuoc = 3,     // long
  CapDoBan = 4,     // not read
  LoaiGame = 5,     // byte: the game id
  MatKhauBan = 6,   // text
};

// The mailbox (reply 80): parallel arrays, one entry per message.
enum class ThamSoHopThu : uint8_t {
  HanhDong = 0,
  DSID = 1,           // texts: message ids
  DSTieuDe = 2,       // texts: titles; its length is the number of messages
  DSTenNguoiGui = 3,  // texts
  DSThoiGian = 4,     // texts, as the server writes them
  DSNgay = 5,         // texts, as the server writes them
  DSNoiDung = 6,      // texts
  DSLoaiThu = 7,      // LoaiThuNhan[]: no row shows it
};

// A ranking (reply 77): parallel arrays in rank order.
enum class ThamSoXepHang : uint8_t {
  HanhDong = 0,
  KieuXepHang = 1,  // not read
  UrlAvarta = 2,    // texts: avatar values
  TenNC = 3,        // texts: its length is the number of rows
  ThanhTich = 4,    // longs: the ranked amount
  TenCapDo = 5,     // not read
  SoVanThang = 6,   // not read
  Level = 7,        // not read
};

// A top player's details (reply 207).
enum class ThamSoXemThongTinTop : uint8_t {
  HanhDong = 0,
  UID = 1,         // int
  TenHienThi = 2,  // text
  SoGold = 3,      // long
  Level = 4,       // int
  Ava = 5,         // text: the avatar value
  TenCapDo = 6,    // not read
};

// The event notices (reply 10).
enum class ThamSoThongBaoSuKien : uint8_t {
  HanhDong = 0,
  LoaiThongBao = 1,      // bytes: one kind per notice; its length is the number of notices
  NoiDung = 2,           // not read
  LinkTai = 3,           // not read
  TieuDe = 4,            // not read
  JsonSukien = 5,        // text: a JSON array of ThongBaoSK
  KieuXem = 6,           // byte: the list this is
  SoLuongTBQuaTang = 7,  // int: the number of gift notices
  SoLuongTBCaNhan = 8,   // int, optional (0 when absent): the number of personal notices
};

// The gift codes (reply 83): parallel arrays, one entry per code.
enum class ThamSoXemGiftCode : uint8_t {
  HanhDong = 0,
  NoiDung = 1,  // texts: what is shown for each code
  MaGift = 2,   // texts: the codes
  NgayGui = 3,  // texts: the dates sent
};

// The top-up maintenance notices (reply 96).
enum class ThamSoXemTBBaoTriThe : uint8_t {
  HanhDong = 0,
  NDBaoTriIAP = 1,         // text: the store tab's notice
  NDBaoTriTheCao = 2,      // text: the card tab's notice
  DSNhaMangBaoTriThe = 3,  // bytes: operators under maintenance (may be empty, must be present)
};

// The reward exchange's replies (208 to 212): each reply uses its own keys.
enum class ThamSoDoiThuong : uint8_t {
  HanhDong = 0,
  DoiTheCao = 1,              // 208: JSON ClassGiaDoiTheCao[]; 212: byte, the status
  XemDanhSachDoiThuong = 3,   // 209: JSON NguoiNhanThuong[]
  XemLichSuDoiThuong = 4,     // 210: JSON LichSuDoiThuong[]
  XemChiTietLichSu = 5,       // 211: JSON ChiTietDoiThuong
  SoLuongTrangDoiThuong = 6,  // 210: int, the number of pages
  TrangHienTai = 7,           // 210: int, the current page
  MaChiTietGiaoDich = 8,      // 211: long, the transaction id
  TrangThaiChiTietDoi = 9,    // 211: byte
  PhanTramKMKhiNapGame = 10,  // 211: float
};

// A box opened (reply 197): the daily reward and the chest.
enum class ThamSoMoHomQua : uint8_t {
  HanhDong = 0,
  IDHom = 1,                     // not read
  TrangThaiMo = 2,               // bool: the box was opened
  DSIDPhanThuong = 3,            // PhanThuongHomQua[]: the rewards won
  DSGiaTriPhanThuong = 4,        // longs: their amounts
  DSIDPhanThuongConLai = 5,      // PhanThuongHomQua[]: the daily reward's other eight cards
  DSGiaTriPhanThuongConLai = 6,  // longs: their amounts
};

// --- Tai Xiu. ---

// The panel's opening (reply 143).
enum class ThamSoMoTaiXiu : uint8_t {
  HanhDong = 0,
  IDVan = 1,                // long: the round number
  TongSoGoldCuaTai = 2,     // long: everyone's total on Tai
  TongSoGoldCuaXiu = 3,     // long: everyone's total on Xiu
  SoGoldNCDatTai = 4,       // long: the user's stake on Tai
  SoGoldNCDatXiu = 5,       // long: the user's stake on Xiu
  ThoiGianDatCua = 6,       // int: seconds for the clock
  MangKQXucXac = 7,         // ints: the last result's three dice, empty while betting
  CuaVe = 8,                // CuaTaiXiu: the last result's side, None while betting
  SoNguoiDatTai = 9,        // int
  SoNguoiDatXiu = 10,       // int
  MangLichSu = 11,          // CuaTaiXiu[]: recent results, oldest first
  SoGoldDatToiThieu = 12,   // long: the least bet
  DangDemNguocVanMoi = 13,  // bool: the round is over and the next one counts down
};

// A bet (command 144): the reply's and the event's keys.
enum class ThamSoDatCuaTaiXiu : uint8_t {
  HanhDong = 0,
  TrangThaiDatCua = 1,   // byte: PhanHoiDatCuaTaiXiu (reply)
  CuaDat = 2,            // CuaTaiXiu
  SoGoldDat = 3,         // long (reply)
  SoGoldTongCuaDat = 4,  // long: everyone's total on that side (event)
  SoNguoiDatCua = 5,     // int: bettors on that side (event)
  IDDatCua = 6,          // int: the bettor's uid, -1 for none to animate (event)
};

// The end of betting (event 149).
enum class ThamSoKetThucVanTaiXiu : uint8_t {
  HanhDong = 0,
  MangKQXX = 1,           // ints: the three dice
  CuaVe = 2,              // CuaTaiXiu: the winning side; None returns the bets
  ThoiGianVaoVanMoi = 3,  // int: seconds to the next round
};

// The user's history (reply 146): parallel arrays, entry i of each the same round.
enum class ThamSoLichSuDatCuaTaiXiu : uint8_t {
  HanhDong = 0,
  DSIDVan = 1,            // longs: its length is the number of rows
  DSCuaDat = 2,           // CuaTaiXiu[]: the side bet on
  DSSoGoldDat = 3,        // longs: the stake
  DSCuaVe = 4,            // CuaTaiXiu[]: the winning side
  DSSoGoldThangThua = 5,  // longs: the win (above 0) or loss (below 0)
  DSGoldTraCua = 6,       // longs: the balancing refund
  DSThoiGian = 7,         // texts: shown as sent
};

// The ranking (reply 147): parallel arrays in rank order.
enum class ThamSoXepHangTaiXiu : uint8_t {
  HanhDong = 0,
  DSAva = 1,                // texts: its length is the number of rows
  DSTen = 2,                // texts
  DSSoGoldThangTaiXiu = 3,  // longs: the player's winnings
};

}  // namespace net
