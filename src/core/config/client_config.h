#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "platform/services/json_record.h"

namespace core {

// The client configuration the server sends as one JSON text, and its nested records. A field
// whose key is absent keeps its zero value; an absent list or record has no value. Readers never
// change it; only LopLuuTruChung::ConfigGameClient replaces the session's copy.

struct BatTat {
  bool BatTatDoiThuong = false;  // reward exchange
  bool BatTatNapSms = false;
  bool BatTatIap = false;
  bool BatTatNapTheCao = false;  // card top-up
  bool BatTatNap9029 = false;
  bool BatTatUngTien = false;

  CASINO_JSON_FIELDS(BatTat, BatTatDoiThuong, BatTatNapSms, BatTatIap, BatTatNapTheCao,
                     BatTatNap9029, BatTatUngTien)
};

struct BatTatKhoiDongGame {
  bool BatTatFacebook = false;  // the social sign-in button
  bool BatTatHotline = false;
  bool BatTatSlogan = false;
  bool BatTatWebsite = false;  // the website lines

  CASINO_JSON_FIELDS(BatTatKhoiDongGame, BatTatFacebook, BatTatHotline, BatTatSlogan, BatTatWebsite)
};

// One scratch-card denomination of an operator.
struct CardConfig {
  std::int64_t CardValue = 0;
  std::int64_t Gold = 0;

  CASINO_JSON_FIELDS(CardConfig, CardValue, Gold)
};
using VTCardConfig = CardConfig;
using VNCardConfig = CardConfig;
using MBCardConfig = CardConfig;

struct VQMMConfig {
  std::int64_t GiaMuaLuot = 0;
  std::optional<std::vector<std::int64_t>> DsGiaiThuong;  // per slot; 0 or less: the advert slot
  std::optional<std::vector<std::int32_t>> SoLuotMua;

  CASINO_JSON_FIELDS(VQMMConfig, GiaMuaLuot, DsGiaiThuong, SoLuotMua)
};

// Buy-in limits as multiples of the table's bet level.
struct BuyInConfig {
  std::int32_t HeSoMuaVaoToiThieu = 0;
  std::int32_t HeSoMuaVaoToiDa = 0;

  CASINO_JSON_FIELDS(BuyInConfig, HeSoMuaVaoToiThieu, HeSoMuaVaoToiDa)
};
using PokerConfig = BuyInConfig;
using XiToConfig = BuyInConfig;
using LiengConfig = BuyInConfig;

struct ConfigAdsReward {
  std::string AppID;
  std::string RewardedAdID1;
  std::string RewardedAdID2;
  std::string RewardedAdID3;

  CASINO_JSON_FIELDS(ConfigAdsReward, AppID, RewardedAdID1, RewardedAdID2, RewardedAdID3)
};

struct ConfigAdsInterstitial {
  std::string InterstitialAdID1;
  std::string InterstitialAdID2;
  std::string InterstitialAdID3;

  CASINO_JSON_FIELDS(ConfigAdsInterstitial, InterstitialAdID1, InterstitialAdID2, InterstitialAdID3)
};

struct NapIapConfig {
  std::uint8_t KenhThanhToan = 0;
  std::optional<std::vector<std::int64_t>> SoGold;
  std::optional<std::vector<std::int32_t>> MenhGiaPiggy;
  std::optional<std::vector<std::int32_t>> SoLuotQuayMienPhi;
  std::optional<std::vector<bool>> IsBest;

  CASINO_JSON_FIELDS(NapIapConfig, KenhThanhToan, SoGold, MenhGiaPiggy, SoLuotQuayMienPhi, IsBest)
};

struct ConfigLinkLoadAsset {
  EnumGameId GameID = EnumGameId::Lobby;
  std::string Link;

  CASINO_JSON_FIELDS(ConfigLinkLoadAsset, GameID, Link)
};

struct VeCaoConfig {
  std::int64_t GiaMuaLuot = 0;
  std::optional<std::vector<std::int32_t>> SoLuotMua;

  CASINO_JSON_FIELDS(VeCaoConfig, GiaMuaLuot, SoLuotMua)
};

struct ClientConfig {
  std::int64_t RoundToOpenRedeem = 0;
  std::optional<BatTat> BatTatConfig;
  std::string anhTabMB;
  std::string anhTabVN;
  std::string anhTabVT;
  std::optional<std::vector<VTCardConfig>> ListVTCardConfigs;
  std::optional<std::vector<VNCardConfig>> ListVNCardConfigs;
  std::optional<std::vector<MBCardConfig>> ListMBCardConfigs;
  std::int64_t SoXuNhanDuocReward = 0;
  std::optional<VQMMConfig> VqmmConfig;
  std::optional<PokerConfig> pokerConfig;
  std::optional<XiToConfig> xiToConFig;
  std::optional<LiengConfig> liengConfig;
  std::string Website;
  std::optional<BatTatKhoiDongGame> BattatKhoiDongGame;
  std::optional<std::vector<std::int64_t>> DsMucCuocTaiXiu;
  std::string UserFanpageFb;
  std::string UserFanPagePro;
  std::int32_t PhanTramTruSaiThe = 0;

  // Carried and kept, read by no screen yet.
  std::optional<::core::ConfigAdsReward> ConfigAdsReward;
  std::optional<::core::ConfigAdsInterstitial> ConfigAdsInterstitial;
  std::optional<std::vector<NapIapConfig>> ListNapIapConfigs;
  std::optional<std::vector<ConfigLinkLoadAsset>> ListConfigLinkLoadAsset;
  std::optional<std::vector<std::int64_t>> BetsChoiThu;
  std::int64_t SoTienChoiThu = 0;
  std::int64_t TongTienCuocChoiThuMacDinh = 0;
  std::optional<VeCaoConfig> veCaoConfig;
  std::string FbAppId;
  std::string Slogan;

  CASINO_JSON_FIELDS(ClientConfig, RoundToOpenRedeem, BatTatConfig, anhTabMB, anhTabVN, anhTabVT,
                     ListVTCardConfigs, ListVNCardConfigs, ListMBCardConfigs, SoXuNhanDuocReward,
                     VqmmConfig, pokerConfig, xiToConFig, liengConfig, Website, BattatKhoiDongGame,
                     DsMucCuocTaiXiu, UserFanpageFb, UserFanPagePro, PhanTramTruSaiThe,
                     ConfigAdsReward, ConfigAdsInterstitial, ListNapIapConfigs,
                     ListConfigLinkLoadAsset, BetsChoiThu, SoTienChoiThu,
                     TongTienCuocChoiThuMacDinh, veCaoConfig, FbAppId, Slogan)

  // The operator's card list (VT, VN, MB); null for other operators or when absent.
  const std::vector<CardConfig>* CardList(NhaMangNap nha_mang) const;
  // The support page id: UserFanPagePro when reward exchange is open to the player, else
  // UserFanpageFb; surrounding white space removed.
  std::string SupportPageId(bool kiem_tra_dieu_kien) const;
};

// The messenger link of a support chat.
inline constexpr std::string_view kMessengerLinkPrefix = "fb-messenger://user-thread/";
// "fb-messenger://user-thread/" followed by the trimmed page id; `fallback_link` when the id is
// empty (the fixed page differs by screen; an empty fallback uses the id as it comes).
std::string SupportChatLink(std::string_view page_id, std::string_view fallback_link);

// The game list, four parallel arrays in the server's order; an absent key of the message leaves
// its array absent.
struct ClassLuuDSGame {
  std::optional<std::vector<EnumGameId>> ListIDGame;
  std::optional<std::vector<TrangThaiGame>> ListTrangThaiGame;
  std::optional<std::vector<std::string>> ListURL;
  std::optional<std::vector<bool>> TrangThaiMoi;
};

}  // namespace core
