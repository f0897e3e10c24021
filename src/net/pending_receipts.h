#pragma once

// The store receipts the server has not credited yet (core::PendingPurchases) on the wire: the
// oldest goes out after a purchase, on every game-server connection and after every successful
// sign-in; each reply to it settles the receipt sent longest ago and lets the next one go.

namespace net {

// Sends the oldest pending receipt, and shows it in the session store's pending fields. With
// `again` false it is not sent while an earlier send of it still waits for its reply.
void SendPendingReceipt(bool again);

// The game connection is (re)established: earlier sends will get no reply; the oldest goes out.
void SendPendingReceiptOnConnect();

// A reply to the receipt request (5): settles the receipt sent longest ago, then sends the next.
// A reply while nothing was sent is ignored with a log line.
void SettlePendingReceipt();

}  // namespace net
