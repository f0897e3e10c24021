#pragma once

// A stand-in app store for the desktop, so that the store tab can be tried without one: the
// products come from a JSON file, {"products": [{"id", "description", "price", "type"}, ...]}
// ("type": 0 consumable, 1 non-consumable, 2 subscription), in the file's order, and every
// purchase of a listed product completes on the next frame with a receipt of its own. Nothing is
// paid and nothing leaves the machine; it says so when it starts.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/store/store_purchases.h"

namespace platform::services {

class CatalogueStorePurchases : public StorePurchases {
 public:
  // The store over the catalogue in `file`; null with `error` set when the file does not read.
  static std::unique_ptr<CatalogueStorePurchases> FromFile(MainThreadQueue& queue,
                                                           const std::filesystem::path& file,
                                                           std::string& error);
  // The store over a catalogue text (tests).
  static std::unique_ptr<CatalogueStorePurchases> FromText(MainThreadQueue& queue,
                                                           std::string_view text,
                                                           std::string& error);

  void SetListener(StoreListener listener) override { listener_ = std::move(listener); }
  void Initialise() override;
  std::vector<StoreProduct> AllProducts() const override { return products_; }
  void Purchase(std::string_view product_id, std::string_view payload) override;

 private:
  CatalogueStorePurchases(MainThreadQueue& queue, std::vector<StoreProduct> products)
      : queue_(queue), products_(std::move(products)) {}

  MainThreadQueue& queue_;
  std::vector<StoreProduct> products_;
  StoreListener listener_;
};

}  // namespace platform::services
