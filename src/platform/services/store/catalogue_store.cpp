#include "platform/services/store/catalogue_store.h"

#include "platform/engine/log.h"
#include "platform/services/crypto.h"
#include "platform/services/file_util.h"
#include "platform/services/json_record.h"

namespace platform::services {
namespace {

constexpr std::string_view kTag = "store";

struct CatalogueProduct {
  std::string id;
  std::string description;
  double price = 0;
  PurchaseType type = PurchaseType::kConsumable;
  CASINO_JSON_FIELDS(CatalogueProduct, id, description, price, type)
};

struct Catalogue {
  std::vector<CatalogueProduct> products;
  CASINO_JSON_FIELDS(Catalogue, products)
};

}  // namespace

std::unique_ptr<CatalogueStorePurchases> CatalogueStorePurchases::FromFile(
    MainThreadQueue& queue, const std::filesystem::path& file, std::string& error) {
  const auto text = ReadWholeFile(file);
  if (!text) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  auto store = FromText(queue, *text, error);
  if (!store) error = file.string() + ": " + error;
  return store;
}

std::unique_ptr<CatalogueStorePurchases> CatalogueStorePurchases::FromText(MainThreadQueue& queue,
                                                                           std::string_view text,
                                                                           std::string& error) {
  auto catalogue = ReadJson<Catalogue>(text);
  if (!catalogue) {
    error = catalogue.error().ToString();
    return nullptr;
  }
  std::vector<StoreProduct> products;
  for (const CatalogueProduct& p : catalogue->products) {
    const int type = static_cast<int>(p.type);
    if (p.id.empty() || type < 0 || type > 2) {
      LogWarning(kTag, "a catalogue product without an id or of an unknown type is skipped");
      continue;
    }
    products.push_back({p.id, p.description, p.price, {}, p.type});
  }
  return std::unique_ptr<CatalogueStorePurchases>(
      new CatalogueStorePurchases(queue, std::move(products)));
}

void CatalogueStorePurchases::Initialise() {
  LogInfo(kTag, "a stand-in store with " + std::to_string(products_.size()) +
                    " product(s): purchases complete at once and nothing is paid");
  if (listener_.on_ready) queue_.Post(listener_.on_ready);
}

void CatalogueStorePurchases::Purchase(std::string_view product_id, std::string_view) {
  StoreProduct product;
  product.id = std::string(product_id);
  bool listed = false;
  for (const StoreProduct& p : products_) {
    if (p.id == product_id) {
      product = p;
      listed = true;
    }
  }
  if (!listed) {
    LogWarning(kTag, "no product " + product.id + " in the stand-in catalogue");
    if (listener_.on_failed) queue_.Post([cb = listener_.on_failed, product] { cb(product); });
    return;
  }
  const Bytes nonce = SecureRandomBytes(16);
  product.receipt = "stand-in:" + product.id + ":" + ToHex(nonce);
  if (listener_.on_completed) {
    queue_.Post([cb = listener_.on_completed, product] { cb(product); });
  }
}

}  // namespace platform::services
