#include "platform/services/store/store_purchases.h"

#include "platform/engine/log.h"

namespace platform::services {

void DesktopStorePurchases::Initialise() {
  LogInfo("store", "no app store on the desktop: the catalogue is empty");
  if (listener_.on_ready) queue_.Post(listener_.on_ready);
}

void DesktopStorePurchases::Purchase(std::string_view product_id, std::string_view /*payload*/) {
  LogWarning("store", "purchases are not available on the desktop");
  if (listener_.on_failed) {
    StoreProduct product;
    product.id = std::string(product_id);
    queue_.Post([cb = listener_.on_failed, product] { cb(product); });
  }
}

void FakeStorePurchases::Initialise() {
  ++initialise_calls;
  if (ready_on_initialise) Ready();
}

void FakeStorePurchases::Purchase(std::string_view product_id, std::string_view payload) {
  requests.push_back({std::string(product_id), std::string(payload)});
}

StoreProduct FakeStorePurchases::Find(std::string_view id) const {
  for (const auto& p : catalogue) {
    if (p.id == id) return p;
  }
  StoreProduct unknown;
  unknown.id = std::string(id);
  return unknown;
}

void FakeStorePurchases::Ready() {
  if (listener_.on_ready) listener_.on_ready();
}

void FakeStorePurchases::Restored(bool ok) {
  if (listener_.on_restored) listener_.on_restored(ok);
}

void FakeStorePurchases::Complete(std::string_view product_id, std::string receipt) {
  StoreProduct product = Find(product_id);
  product.receipt = std::move(receipt);
  for (auto& p : catalogue) {
    if (p.id == product_id) p.receipt = product.receipt;
  }
  if (listener_.on_completed) listener_.on_completed(product);
}

void FakeStorePurchases::Fail(std::string_view product_id) {
  if (listener_.on_failed) listener_.on_failed(Find(product_id));
}

void FakeStorePurchases::Defer(std::string_view product_id) {
  if (listener_.on_deferred) listener_.on_deferred(Find(product_id));
}

}  // namespace platform::services
