#pragma once

// Helpers shared by the request builders (send_data_*.cpp); not for use outside net.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/session/lop_luu_tru_chung.h"
#include "net/command_codes.h"
#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "net/request_hooks.h"
#include "platform/localization/localization.h"
#include "platform/messaging/value.h"

namespace net::request {

using platform::messaging::ParameterTable;
using platform::messaging::Value;

// A new table with `code` under key 0 as a 32-bit integer.
template <typename Code>
ParameterTable WithCommand(Code code) {
  ParameterTable table;
  table.Set(0, static_cast<int32_t>(code));
  return table;
}

// Puts `value` under `key` (a ThamSo* member or a plain key number).
template <typename Key>
void Put(ParameterTable& table, Key key, Value value) {
  table.Set(static_cast<uint8_t>(key), std::move(value));
}

// Enumeration values travel as their underlying type.
template <typename E>
constexpr std::underlying_type_t<E> Wire(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

inline void Send(HanhDong code, ParameterTable table) {
  NetworkController::SendMsg(static_cast<int32_t>(code), std::move(table));
}
inline void SendEncrypted(HanhDong code, ParameterTable table) {
  NetworkController::SendMsgEncry(static_cast<int32_t>(code), std::move(table));
}
inline void SendMaster(HanhDongMasterServer code, ParameterTable table) {
  NetworkControllerMaster::SendMsg(static_cast<int32_t>(code), std::move(table));
}
inline void SendMasterEncrypted(HanhDongMasterServer code, ParameterTable table) {
  NetworkControllerMaster::SendMsgEncry(static_cast<int32_t>(code), std::move(table));
}

// A request with nothing but key 0: put in by the builder (SendBare) or left to the send
// (SendKey0Only); both go out alike.
inline void SendBare(HanhDong code) { Send(code, WithCommand(code)); }
inline void SendKey0Only(HanhDong code) { Send(code, ParameterTable{}); }

// The build values, looked up when the request is built so they follow the localization asset.
inline std::string Version() { return platform::ui::Localize("Version"); }
inline std::string Cpid() { return platform::ui::Localize("CPID"); }
inline std::string AppId() { return platform::ui::Localize("AppID"); }
inline std::string PackageName() { return platform::ui::Localize("PackageName"); }

// Reads through RequestHooks; the zero value when a hook is not wired.
template <typename T>
T Read(const std::function<T()>& hook) {
  return hook ? hook() : T{};
}
inline uint8_t OperatingSystem() { return Wire(core::LopLuuTruChung::getInst().hedieuhanh); }
inline DeviceInfo Device() { return Read(RequestHooks::Current().device); }

inline void Analytics(std::string name,
                      std::vector<std::pair<std::string, std::string>> parameters) {
  const auto& hook = RequestHooks::Current().on_analytics;
  if (hook) hook(AnalyticsEvent{std::move(name), std::move(parameters)});
}
// Table messages wait until a table accepts the join: shut the session store's seating gate.
inline void SetSeatingGate() {
  core::LopLuuTruChung::getInst().ChuaDuocVaoBan = true;
  const auto& hook = RequestHooks::Current().on_seating_gate_set;
  if (hook) hook();
}

}  // namespace net::request
