/*
 * Shows the store's products as tiles and turns the store's purchase reports into queued receipts.
 * Start registers the callbacks, initialises the store and then builds the tiles, pairing products
 * with the gold amounts of the session's store channel. A tap only starts a purchase; its outcome
 * comes back through static callbacks that work from the product and the shared session data, not
 * from a tile. Promotions reach tiles by product id through listItemIAP, which holds gold packages
 * but no subscriptions.
 */
#include "lobby/shop/quan_ly_thanh_toan_iap.h"

#include <cmath>
#include <limits>

#include "core/app_services.h"
#include "core/config/client_config.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/pending_purchases.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/shell/ref_util.h"
#include "lobby/shop/top_up_rules.h"
#include "net/dispatch/pending_receipts.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/layout.h"

namespace lobby {
namespace {

using detail::SetActive;
using detail::SetText;

constexpr std::string_view kTag = "QuanLyThanhToanIAP";
using platform::services::StoreProduct;

// Converting a double outside the 64-bit range is undefined in C++, so large prices are clamped at
// 9.2e18, just inside the limit of about 9.22e18. NaN and both infinities give 0, and 19.99 gives
// 19.
std::int64_t Truncated(double price) {
  if (!std::isfinite(price)) return 0;
  if (price >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (price <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(price);
}

// The outcome's analytics: the social network's (social sign-in only) and the app's own.
void LogOutcome(std::string_view event, const StoreProduct& product, bool purchase) {
  // This is the player's balance at the time of the report, not the gold of the package.
  const std::int64_t so_xu = core::UserInfor::getInst().SoTien;
  const std::string gold = std::to_string(so_xu);
  if (core::LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook) {
    if (auto* social = core::AppServices::Instance().social_network.get()) {
      social->LogAppEvent(event, std::nullopt, {{"SoXu", so_xu}, {"GoiChon", product.id}});
      if (purchase) social->LogPurchase(product.localized_price, "VND", {});
    }
  }
  core::Tool::LogEventWithParame(event, "SoXu", gold);
}

}  // namespace

// --- Tile ---

void MucThanhToanIAP::ThietLap(int index, const std::string& gold_text,
                               const std::string& price_text, const StoreProduct& product,
                               std::int64_t gold, bool best) {
  // The product id is both what TimMucIAP searches for and what ClickMua hands to the store.
  idiap = product.id;
  // All three layouts get the same texts, so switching between them later needs no new price.
  for (auto* label : {lblSoXu.get(), lblSoXuDai.get(), lblSoXuNgan.get()}) {
    if (label) label->set_text(gold_text + " Xu");
  }
  for (auto* label : {lblGia.get(), lblGiaDai.get(), lblGiaNgan.get()}) {
    if (label) label->set_text(price_text);
  }
  giathe = Truncated(product.localized_price);
  // Stays the amount without promotion. ThietLapKM always computes from it, so applying a
  // promotion twice does not add up.
  soxunhanthe = gold;
  sanPham = product;
  // Picture names count from 1: the product at index 0 uses iconShop_Tien1.
  const std::string coin = "iconShop_Tien" + std::to_string(index + 1);
  for (auto* sprite : {sprXu.get(), sprXuDai.get(), sprXuNgan.get()}) {
    if (!sprite) continue;
    sprite->set_sprite_name(coin);
    // The depth is raised relative to its current value, so a second call on the same tile would
    // lift the sprites once more.
    sprite->set_depth(sprite->depth() + 1);
    sprite->MakePixelPerfect();
  }
  SetActive(KMDai, false);
  SetActive(KMNgan, false);
  SetActive(KoKM, true);
  SetActive(goBest, best);
}

// The tap is logged and the pause message sent even when there is no store. Purchase returns
// nothing used here; the result arrives at OnMuaThanhCong or OnMuaThatBai.
void MucThanhToanIAP::ClickMua() {
  core::Tool::LogEventWithParame("Click_ItemIAP", "ID", idiap);
  net::SendData::MPause();
  auto* store = core::AppServices::Instance().store.get();
  if (!store) {
    platform::LogWarning(kTag, "no store to buy from");
    return;
  }
  store->Purchase(idiap, idiap);
}

// Swaps the plain layout for the long or the short one and fills only the labels of the layout it
// shows.
void MucThanhToanIAP::ThietLapKM(bool first, std::int32_t percent) {
  const std::string gold =
      core::Tool_Format::Format_TienChu(topup::VangKhuyenMai(soxunhanthe, percent, 0)) + " Xu";
  const std::string shown = std::to_string(percent) + "%";
  SetActive(KoKM, false);
  SetActive(KMDai, first);
  SetActive(KMNgan, !first);
  SetText(first ? lblsogoldKMDai : lblsogoldKMNgan, gold);
  SetText(first ? lblSoPhanTramKMDai : lblSoPhanTramKMNgan, shown);
}

void MucThanhToanIAP::ThietLapKhongKM() {
  SetActive(KoKM, true);
  SetActive(KMDai, false);
  SetActive(KMNgan, false);
}

// --- List ---

void QuanLyThanhToanIAP::Start() {
  auto* store = core::AppServices::Instance().store.get();
  if (!store) {
    platform::LogWarning(kTag, "no store: the package list stays empty");
    return;
  }
  platform::services::StoreListener listener;
  listener.on_ready = [] {};
  listener.on_restored = [](bool) {};
  listener.on_completed = &QuanLyThanhToanIAP::OnMuaThanhCong;
  listener.on_failed = &QuanLyThanhToanIAP::OnMuaThatBai;
  listener.on_deferred = [](const StoreProduct&) {};
  // The listener is in place before Initialise, so a purchase reported during start-up already
  // finds its callbacks.
  store->SetListener(std::move(listener));
  store->Initialise();
  TaoDanhSachIAP();
}

void QuanLyThanhToanIAP::TaoDanhSachIAP() {
  const core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  core::NapIapConfig config;
  if (session.clientConfig.ListNapIapConfigs) {
    // The loop does not stop at a match, so the last entry for the channel wins. Without a match
    // config stays at its default and the check below ends the build if it has no gold amounts.
    for (const auto& entry : *session.clientConfig.ListNapIapConfigs) {
      if (entry.KenhThanhToan == session.StoreTT) config = entry;
    }
  }
  if (!config.SoGold || config.SoGold->empty()) {
    platform::LogInfo(kTag,
                      "no gold packages for store channel " + std::to_string(session.StoreTT));
    return;
  }
  auto* store = core::AppServices::Instance().store.get();
  dsSanPham = store ? store->AllProducts() : std::vector<StoreProduct>{};
  listItemIAP.clear();
  const std::vector<std::int64_t>& gold = *config.SoGold;
  const core::UserInfor& user = core::UserInfor::getInst();
  for (size_t i = 0; i < dsSanPham.size(); ++i) {
    // Products and amounts are matched by position, so the store and the configuration must list
    // the packages in the same order. With three amounts, a fourth product gets a log line and no
    // tile.
    if (i >= gold.size()) {
      platform::LogInfo(kTag, "product " + dsSanPham[i].id + " has no gold amount; no tile");
      continue;
    }
    const StoreProduct& product = dsSanPham[i];
    const bool subscription = product.type == platform::services::PurchaseType::kSubscription;
    // Subscriptions are offered only to players marked Will_churn who have already paid something.
    // A skipped one still uses up its position: if product 1 is left out, product 2 keeps gold[2].
    if (subscription && !(user.Will_churn && user.SoTienDaNap >= 1)) continue;
    auto* tile_object =
        core::Tool::TaoDoiTuong(MucThanhToanIAP::kTemplate, listMuaXu.get(), {1, 1, 1}, {});
    auto* tile = tile_object ? tile_object->GetComponent<MucThanhToanIAP>() : nullptr;
    if (!tile) continue;
    const int index = static_cast<int>(i);
    if (subscription) {
      // A subscription carries no gold and is not added to listItemIAP, so TimMucIAP cannot find
      // it and promotions pass it by.
      tile->ThietLap(index, "Sub", product.description, product, 0, false);
    } else {
      tile->ThietLap(index, core::Tool_Format::Format_TienChu(gold[i]), product.description,
                     product, gold[i], false);
      listItemIAP.emplace_back(*tile);
    }
  }
  Repositioning();
}

// Null is an ordinary result, for an unknown id or a subscription, and the caller has to check for
// it.
MucThanhToanIAP* QuanLyThanhToanIAP::TimMucIAP(const std::string& id) {
  for (auto& tile : listItemIAP) {
    if (tile && tile->idiap == id) return tile.get();
  }
  return nullptr;
}

void QuanLyThanhToanIAP::Repositioning() {
  if (!listMuaXu) return;
  if (auto* grid = listMuaXu->GetComponent<platform::ui::Grid>()) grid->Reposition();
}

// The queued entry holds the Uid signed in at this moment, which ties the receipt to that account.
// The product type is converted through its number, so the store's and the queue's PurchaseType
// must keep matching values.
void QuanLyThanhToanIAP::OnMuaThanhCong(const StoreProduct& product) {
  // Without a receipt there is nothing to send, so the purchase is neither queued nor counted as a
  // success.
  if (product.receipt.empty()) {
    platform::LogWarning(kTag, "a completed purchase of " + product.id + " without a receipt");
    return;
  }
  // Kept on disk before its request goes out.
  core::PendingPurchases::Current().Add(
      {product.id, product.receipt, core::UserInfor::getInst().Uid,
       static_cast<core::PurchaseType>(static_cast<int>(product.type))});
  // The call is not given the product, so the receipt has to be in the queue before it.
  net::SendPendingReceipt(/*again=*/false);
  LogOutcome("NAPXU_THANHCONG", product, /*purchase=*/true);
}

// A failed purchase leaves no trace in the queue; it is only logged.
void QuanLyThanhToanIAP::OnMuaThatBai(const StoreProduct& product) {
  LogOutcome("NAPXU_THATBAI", product, /*purchase=*/false);
}

}  // namespace lobby
