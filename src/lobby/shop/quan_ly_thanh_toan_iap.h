#pragma once

// The store tab of the top-up panel: one tile per store product, paired by position with the gold
// amounts the server configured for the store channel. A tap starts a store purchase; a completed
// purchase goes into the pending queue (core::PendingPurchases, its own file) before its receipt
// is sent, so neither a crash nor a second purchase loses it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/services/store/store_purchases.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

// A package tile (template "ItemUnibill").
class MucThanhToanIAP : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemUnibill";
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Object = platform::engine::Object;

  std::string idiap;
  std::int64_t giathe = 0;
  std::int64_t soxunhanthe = 0;
  platform::services::StoreProduct sanPham;
  Ref<platform::ui::Label> lblSoXu, lblGia;
  Ref<platform::ui::Sprite> sprXu;
  Ref<platform::ui::Label> lblSoXuDai, lblGiaDai;
  Ref<platform::ui::Sprite> sprXuDai;
  Ref<platform::ui::Label> lblSoXuNgan, lblGiaNgan;
  Ref<platform::ui::Sprite> sprXuNgan;
  Ref<Object> KoKM, KMDai, KMNgan;
  Ref<platform::ui::Label> lblsogoldKMDai, lblsogoldKMNgan;
  Ref<platform::ui::Label> lblSoPhanTramKMDai, lblSoPhanTramKMNgan;
  Ref<Object> goBest;

  void ThietLap(int index, const std::string& gold_text, const std::string& price_text,
                const platform::services::StoreProduct& product, std::int64_t gold, bool best);
  void ClickMua();
  // The first promoted tile takes the long layout, the others the short one, each with the
  // percentage and gold + gold × percent / 100.
  void ThietLapKM(bool first, std::int32_t percent);
  void ThietLapKhongKM();
};

class QuanLyThanhToanIAP : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;

  std::vector<platform::services::StoreProduct> dsSanPham;
  std::vector<Ref<MucThanhToanIAP>> listItemIAP;
  Ref<platform::engine::Object> listMuaXu;

  // The first tile whose product id is `id`, or null.
  MucThanhToanIAP* TimMucIAP(const std::string& id);
  void Repositioning();

  // The store's notifications; they do not need the tab to be alive.
  static void OnMuaThanhCong(const platform::services::StoreProduct& product);
  static void OnMuaThatBai(const platform::services::StoreProduct& product);

 protected:
  void Start() override;

 private:
  void TaoDanhSachIAP();
};

}  // namespace lobby
