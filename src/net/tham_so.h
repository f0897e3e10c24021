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

}  // namespace net
