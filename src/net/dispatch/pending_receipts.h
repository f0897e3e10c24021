#pragma once

// The store receipts the server has not credited yet (core::PendingPurchases) on the wire: the
// oldest goes out after a purchase, on every game-server connection and after every successful
// sign-in; each reply to it settles the receipt sent longest ago and lets the next one go.

#include <cstdint>

namespace net {

// Sends the oldest pending receipt, and shows it in the session store's pending fields. With
// `again` false it is not sent while an earlier send of it still waits for its reply.
void SendPendingReceipt(bool again);

// The game connection is (re)established: earlier sends will get no reply; the oldest goes out.
void SendPendingReceiptOnConnect();

// What the server's return code to the receipt request says.
enum class KetQuaThanhToanIAP : int16_t {
  DaCongTien = 0,    // credited
  DaCongTruoc = 1,   // credited before (the same receipt came again)
  TuChoi = 2,        // refused for good: not a receipt the store made
};

// A reply to the receipt request (5), with its return code: a credit settles the receipt sent
// longest ago and sends the next; a refusal sets it aside and sends the next; any other code
// keeps it for the next connection or sign-in. A reply while nothing was sent is ignored with a
// log line.
void SettlePendingReceipt(int16_t return_code);

}  // namespace net
