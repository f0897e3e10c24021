#pragma once

// The in-app purchase seam: initialise, the store's products in catalogue order, a purchase with a
// payload, and the ready / restored / completed / failed / deferred notifications, which arrive on
// the main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/main_thread_queue.h"

namespace platform::services {

enum class PurchaseType { kConsumable = 0, kNonConsumable = 1, kSubscription = 2 };

struct StoreProduct {
  std::string id;
  std::string description;  // shown as the price
  double localized_price = 0;
  std::string receipt;  // after a purchase
  PurchaseType type = PurchaseType::kConsumable;
};

struct StoreListener {
  std::function<void()> on_ready;
  std::function<void(bool ok)> on_restored;
  std::function<void(const StoreProduct&)> on_completed;
  std::function<void(const StoreProduct&)> on_failed;
  std::function<void(const StoreProduct&)> on_deferred;
};

class StorePurchases {
 public:
  virtual ~StorePurchases() = default;
  virtual void SetListener(StoreListener listener) = 0;
  virtual void Initialise() = 0;
  // Every purchasable product, in the store catalogue's order.
  virtual std::vector<StoreProduct> AllProducts() const = 0;
  virtual void Purchase(std::string_view product_id, std::string_view payload) = 0;
};

// The desktop has no store: it becomes ready with an empty catalogue, and a purchase fails.
class DesktopStorePurchases : public StorePurchases {
 public:
  explicit DesktopStorePurchases(MainThreadQueue& queue) : queue_(queue) {}
  void SetListener(StoreListener listener) override { listener_ = std::move(listener); }
  void Initialise() override;
  std::vector<StoreProduct> AllProducts() const override { return {}; }
  void Purchase(std::string_view product_id, std::string_view payload) override;

 private:
  MainThreadQueue& queue_;
  StoreListener listener_;
};

// A catalogue the test sets; purchases are recorded and finished by the test.
class FakeStorePurchases : public StorePurchases {
 public:
  struct PurchaseRequest {
    std::string product_id;
    std::string payload;
  };

  void SetListener(StoreListener listener) override { listener_ = std::move(listener); }
  void Initialise() override;
  std::vector<StoreProduct> AllProducts() const override { return catalogue; }
  void Purchase(std::string_view product_id, std::string_view payload) override;

  // Notifications, as the store would send them. Unknown ids notify with just the id.
  void Ready();
  void Restored(bool ok);
  void Complete(std::string_view product_id, std::string receipt);
  void Fail(std::string_view product_id);
  void Defer(std::string_view product_id);

  std::vector<StoreProduct> catalogue;
  std::vector<PurchaseRequest> requests;
  int initialise_calls = 0;
  bool ready_on_initialise = false;

 private:
  StoreProduct Find(std::string_view id) const;
  StoreListener listener_;
};

}  // namespace platform::services
