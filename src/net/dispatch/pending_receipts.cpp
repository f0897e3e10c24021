/*
 * Sends queued purchase receipts to the server one at a time, and goes on to the next when a reply
 * settles or sets aside the oldest. The queue holds the state; the session fields are only a view
 * of its oldest entry, refreshed before use.
 */
#include "net/dispatch/pending_receipts.h"

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/pending_purchases.h"
#include "core/session/user_infor.h"
#include "net/send_data.h"
#include "platform/engine/log.h"

namespace net {
namespace {

constexpr std::string_view kTag = "ThanhToanIAP";

}  // namespace

void SendPendingReceipt(bool again) {
  core::PendingPurchases& queue = core::PendingPurchases::Current();
  core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  // Must come before the send, which takes its arguments from the session fields filled here.
  queue.ShowInSession(session);
  if (queue.empty() || (!again && queue.OldestWaiting())) return;
  SendData::ThanhToanIAP(session.TenItemIAP, session.StringIAP, session.KeyIAP,
                         session.GiaoDichIAP);
  queue.MarkOldestSent();
}

void SendPendingReceiptOnConnect() {
  // Clears the sent mark, as a reply may have been lost with the old connection.
  core::PendingPurchases::Current().ForgetSent();
  SendPendingReceipt(true);
}

void SettlePendingReceipt(int16_t return_code) {
  using Answer = core::PendingPurchases::Answer;
  // Any code not listed below stays kNotNow.
  Answer answer = Answer::kNotNow;
  switch (static_cast<KetQuaThanhToanIAP>(return_code)) {
    case KetQuaThanhToanIAP::DaCongTien:
    case KetQuaThanhToanIAP::DaCongTruoc:
      answer = Answer::kCredited;
      break;
    case KetQuaThanhToanIAP::TuChoi:
      answer = Answer::kRefused;
      break;
  }
  core::PendingPurchases& queue = core::PendingPurchases::Current();
  switch (queue.OnReply(answer)) {
    case core::PendingPurchases::Reply::kNothingSent:
      platform::LogWarning(kTag, "a purchase reply came while no receipt was sent; ignored");
      return;
    case core::PendingPurchases::Reply::kAlreadySettled:
      platform::LogInfo(kTag, "a second reply for a receipt already settled");
      break;
    case core::PendingPurchases::Reply::kSettled:
      core::UserInfor::getInst().HienInterstitialAd = false;
      break;
    case core::PendingPurchases::Reply::kSetAside:
      break;
    case core::PendingPurchases::Reply::kKept:
      // Sent again on the next connection or sign-in, not at once: a server that keeps
      // answering so would otherwise be asked without end.
      queue.ShowInSession(core::LopLuuTruChung::getInst());
      return;
  }
  // With false, a receipt still waiting for its reply is not sent twice.
  SendPendingReceipt(false);
}

}  // namespace net
