#include "platform/messaging/io_thread.h"

#include <openssl/ssl.h>

#include <asio/error.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/ssl/error.hpp>
#include <asio/steady_timer.hpp>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/log.h"

namespace platform::messaging {

struct IoThread::State {
  asio::executor_work_guard<asio::io_context::executor_type> guard;
  std::thread thread;
  explicit State(asio::io_context& c) : guard(c.get_executor()) {}
};

IoThread::IoThread() : state_(new State(context_)) {
  state_->thread = std::thread([this] {
    for (;;) {
      try {
        context_.run();
        return;
      } catch (const std::exception& e) {
        // A handler must not take the thread down with it.
        LogError("Messaging", std::string("I/O handler threw: ") + e.what());
      }
    }
  });
}

IoThread::~IoThread() {
  StopThread();
  delete state_;
}

IoThread& IoThread::Get() {
  // The context is never destroyed: sockets and timers of objects that outlive main() would
  // otherwise touch a destroyed context. The thread, though, is stopped and joined at exit,
  // before the statics it uses (asio's error categories, OpenSSL's state) are torn down: they are
  // made here first, so their clean-up is registered earlier and runs after the exit hook.
  static IoThread* instance = [] {
    (void)asio::error::get_system_category();
    (void)asio::error::get_netdb_category();
    (void)asio::error::get_addrinfo_category();
    (void)asio::error::get_misc_category();
    (void)asio::error::get_ssl_category();
    (void)asio::ssl::error::get_stream_category();
    OPENSSL_init_ssl(0, nullptr);
    auto* created = new IoThread();
    std::atexit([] { IoThread::Get().StopThread(); });
    return created;
  }();
  return *instance;
}

void IoThread::StopThread() {
  // Work posted later (by destructors of objects that outlive main) is simply never run.
  state_->guard.reset();
  context_.stop();
  if (state_->thread.joinable() && !IsCurrent()) state_->thread.join();
}

bool IoThread::IsCurrent() const { return std::this_thread::get_id() == state_->thread.get_id(); }

int64_t SteadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t SteadyNowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

namespace {

struct BackgroundCall {
  std::function<bool()> call;
  std::chrono::milliseconds interval;
  asio::steady_timer timer;
  std::mutex running;    // held while `call` runs
  bool stopped = false;  // under `running`
  BackgroundCall(std::function<bool()> c, std::chrono::milliseconds i, asio::io_context& io)
      : call(std::move(c)), interval(i), timer(io) {}
};

std::mutex g_calls_mutex;
std::map<BackgroundCallId, std::shared_ptr<BackgroundCall>> g_calls;
BackgroundCallId g_next_id = 1;

void Remove(BackgroundCallId id) {
  std::lock_guard lock(g_calls_mutex);
  g_calls.erase(id);
}

void Arm(BackgroundCallId id, std::shared_ptr<BackgroundCall> bc) {
  bc->timer.expires_after(bc->interval);
  bc->timer.async_wait([id, bc](const std::error_code& ec) {
    if (ec) return;
    bool again = false;
    {
      std::lock_guard lock(bc->running);
      if (bc->stopped) return;
      try {
        again = bc->call();
      } catch (const std::exception& e) {
        LogError("Messaging", std::string("background call threw: ") + e.what());
      }
      if (!again) bc->stopped = true;
    }
    if (again) {
      Arm(id, bc);
    } else {
      Remove(id);
    }
  });
}

void Stop(const std::shared_ptr<BackgroundCall>& bc) {
  if (IoThread::Get().IsCurrent()) {
    bc->stopped = true;  // the call is not running right now unless it stops itself
  } else {
    std::lock_guard lock(bc->running);
    bc->stopped = true;
  }
  asio::post(IoThread::Get().context(), [bc] { bc->timer.cancel(); });
}

}  // namespace

BackgroundCallId StartBackgroundCall(std::function<bool()> call,
                                     std::chrono::milliseconds interval) {
  auto& io = IoThread::Get();
  auto bc = std::make_shared<BackgroundCall>(std::move(call), interval, io.context());
  BackgroundCallId id;
  {
    std::lock_guard lock(g_calls_mutex);
    id = g_next_id++;
    g_calls[id] = bc;
  }
  asio::post(io.context(), [id, bc] { Arm(id, bc); });
  return id;
}

void StopBackgroundCall(BackgroundCallId id) {
  std::shared_ptr<BackgroundCall> bc;
  {
    std::lock_guard lock(g_calls_mutex);
    auto it = g_calls.find(id);
    if (it == g_calls.end()) return;
    bc = it->second;
    g_calls.erase(it);
  }
  Stop(bc);
}

}  // namespace platform::messaging
