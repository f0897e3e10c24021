#pragma once

// Lenient readers of the Chan table's server keys, shared by the table's source files. A missing
// key or a wrong type logs once (with the message's tag) and reads as nullopt or empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "net/tham_so.h"
#include "platform/messaging/value.h"

namespace games::chan {

using K = net::ThamSoBanChoiChan;

constexpr uint8_t Khoa(K key) { return static_cast<uint8_t>(key); }

using net::Doc;
using net::DocNeuCo;

// An integer array of any width; entries that do not fit an int are skipped. Missing: empty.
std::vector<int32_t> DocDanhSachSo(const platform::messaging::ParameterTable& p, K key,
                                   net::HanhDong tag);

// The entries of a comma list (empty entries kept as they are: the caller skips them).
std::vector<std::string> TachDauPhay(std::string_view text);

}  // namespace games::chan
