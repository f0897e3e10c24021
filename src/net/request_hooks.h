#pragma once

// What the request builders need from outside net that net does not reach directly: the device's
// system information, and side effects in the lobby and the analytics service. (The session store
// and the player record, in core, are read and written directly.) The owners plug in here at
// start-up; each test context starts with an empty set. An unset read gives empty texts; an unset
// side effect does nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/protocol_enums.h"

namespace net {

// The engine's system information about the device.
struct DeviceInfo {
  std::string model;      // device model
  std::string name;       // device name
  std::string os_info;    // operating-system description
  std::string unique_id;  // the device's unique identifier (the device report)
};

// One analytics event: a name and its text parameters, in order.
struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;

  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

struct RequestHooks {
  // Reads.
  std::function<HeDieuHanh()> operating_system;  // the session store's operating system
  std::function<DeviceInfo()> device;            // the engine's system information
  std::function<uint8_t()> store_channel;        // the session store's store code (StoreTT)
  std::function<int32_t()> purchase_uid;         // the pending purchase's player id (IDThanhToan)
  std::function<PurchaseType()> purchase_type;   // the pending purchase's kind

  // Side effects.
  std::function<void()> on_seating_gate_set;   // set the session store's "not yet seated" gate
  std::function<void()> on_thrown_items_sent;  // hide the lobby's thrown-items panel
  std::function<void(const AnalyticsEvent&)> on_analytics;  // log an analytics event

  // The hooks of the current AppContext.
  static RequestHooks& Current();
};

}  // namespace net
