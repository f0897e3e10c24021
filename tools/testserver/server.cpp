#include "server.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/messaging/certificate.h"

namespace testserver {

namespace msg = platform::messaging;

namespace {
constexpr const char* kTag = "TestServer";

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

class TestServer::Side : public msg::HostListener {
 public:
  Side(TestServer& server, std::string name) : server_(server), name_(std::move(name)) {}
  void OnOperationRequest(msg::PeerId peer, const msg::OperationRequest& request) override {
    server_.OnRequest(*this, peer, request);
  }
  void OnPeerConnected(msg::PeerId peer, const std::string& app) override {
    platform::LogInfo(kTag, name_ + ": peer " + std::to_string(peer) + " connected to " + app);
  }
  void OnPeerDisconnected(msg::PeerId peer, const std::string& reason) override {
    platform::LogInfo(kTag, name_ + ": peer " + std::to_string(peer) + " left: " + reason);
  }

  TestServer& server_;
  std::string name_;
  Application app;
  std::unique_ptr<msg::Host> host;
};

bool LoadOrMakeCertificate(const std::string& dir, std::string& cert_pem, std::string& key_pem,
                           std::string& error) {
  namespace fs = std::filesystem;
  const std::string cert_path = (fs::path(dir) / "server.crt").string();
  const std::string key_path = (fs::path(dir) / "server.key").string();
  auto cert = ReadFile(cert_path);
  auto key = ReadFile(key_path);
  if (cert && key) {
    cert_pem = *cert;
    key_pem = *key;
    return true;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  auto made = msg::GenerateSelfSignedCertificate("casino test server", error);
  if (!made) return false;
  {
    std::ofstream out(cert_path, std::ios::binary | std::ios::trunc);
    out << made->certificate_pem;
    if (!out) {
      error = "cannot write " + cert_path;
      return false;
    }
  }
  // Created with owner-only rights before the key is written into it.
  const mode_t old_mask = umask(077);
  std::ofstream out(key_path, std::ios::binary | std::ios::trunc);
  umask(old_mask);
  out << made->private_key_pem;
  out.close();
  if (!out) {
    error = "cannot write " + key_path;
    return false;
  }
  fs::permissions(key_path, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace, ec);
  cert_pem = made->certificate_pem;
  key_pem = made->private_key_pem;
  return true;
}

TestServer::TestServer(ServerOptions options) : options_(std::move(options)) {}

TestServer::~TestServer() {
  if (master_ && master_->host) master_->host->Stop();
  if (game_ && game_->host) game_->host->Stop();
  if (record_ != nullptr) std::fclose(record_);
}

bool TestServer::Start(std::string& error) {
  started_ = std::chrono::steady_clock::now();
  std::string cert, key;
  if (!LoadOrMakeCertificate(options_.cert_dir, cert, key, error)) return false;
  auto fp = msg::CertificateFingerprint(cert);
  if (!fp) {
    error = "the certificate in " + options_.cert_dir + " cannot be read";
    return false;
  }
  fingerprint_ = *fp;

  auto text = ReadFile(options_.scenario_path);
  if (!text) {
    error = "cannot read the scenario " + options_.scenario_path;
    return false;
  }

  master_ = std::make_unique<Side>(*this, "master");
  game_ = std::make_unique<Side>(*this, "game");
  // Bind first (the ports may be chosen by the system), then read the scenario with them.
  for (auto [side, port] : {std::pair{master_.get(), options_.master_port},
                            std::pair{game_.get(), options_.game_port}}) {
    msg::HostSettings hs;
    hs.bind_address = options_.bind_address;
    hs.port = port;
    hs.certificate_pem = cert;
    hs.private_key_pem = key;
    side->host = std::make_unique<msg::Host>(hs, side);
    if (!side->host->Start(error)) {
      error = side->name_ + ": " + error;
      return false;
    }
    listeners_.push_back({side->name_, options_.bind_address, side->host->port()});
  }
  const std::map<std::string, std::string> vars = {
      {"game_port", std::to_string(game_->host->port())},
      {"master_port", std::to_string(master_->host->port())},
      {"fingerprint", fingerprint_},
  };
  auto scenario = ParseScenario(Substitute(*text, vars), error);
  if (!scenario) {
    error = options_.scenario_path + ": " + error;
    return false;
  }
  master_->app = std::move(scenario->master);
  game_->app = std::move(scenario->game);
  // Nobody knows the ports before they are printed, so no peer has asked for an application yet.
  master_->host->SetApplications({master_->app.name});
  game_->host->SetApplications({game_->app.name});
  if (!options_.record_path.empty()) {
    record_ = std::fopen(options_.record_path.c_str(), "w");
    if (record_ == nullptr) {
      error = "cannot write " + options_.record_path;
      return false;
    }
  }
  return true;
}

void TestServer::Record(const Side& side, msg::PeerId peer, const msg::OperationRequest& request,
                        int rule) {
  if (record_ == nullptr) return;
  nlohmann::json line = {
      {"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started_)
                      .count()},
      {"listener", side.name_},
      {"application", side.app.name},
      {"peer", peer},
      {"operation", request.operation_code},
      {"encrypted", request.encrypted},
      {"params", TableToJson(request.parameters)},
  };
  if (auto command = request.parameters.Get<int32_t>(0)) {
    line["command"] = *command;
  } else {
    line["command"] = nullptr;
  }
  line["rule"] = rule >= 0 ? nlohmann::json(rule) : nlohmann::json(nullptr);
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), record_);
  std::fflush(record_);
}

void TestServer::OnRequest(Side& side, msg::PeerId peer, const msg::OperationRequest& request) {
  int index = -1;
  Rule* rule = FindRule(side.app, request, &index);
  Record(side, peer, request, index);
  if (rule == nullptr) {
    platform::LogInfo(kTag, side.name_ + ": no rule for " + request.parameters.DebugString());
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  const auto command = request.parameters.Find(0);
  if (rule->response) {
    msg::OperationResponse r{rule->response->operation.value_or(request.operation_code),
                             rule->response->return_code, rule->response->debug,
                             rule->response->params};
    if (!r.parameters.Has(0) && command) r.parameters.Set(0, *command);
    scheduled_.push_back(
        {now + std::chrono::milliseconds(rule->response->delay_ms), &side, peer, r, {}});
  }
  for (const auto& e : rule->events) {
    msg::EventData ev{e.code, e.params};
    if (!ev.parameters.Has(0) && command) ev.parameters.Set(0, *command);
    scheduled_.push_back({now + std::chrono::milliseconds(e.delay_ms), &side, peer, {}, ev});
  }
  // Equal due times keep the order they were written in.
  std::stable_sort(scheduled_.begin(), scheduled_.end(),
                   [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
}

void TestServer::Poll() {
  master_->host->Service();
  game_->host->Service();
  const auto now = std::chrono::steady_clock::now();
  std::size_t sent = 0;
  while (sent < scheduled_.size() && scheduled_[sent].due <= now) {
    auto& s = scheduled_[sent];
    if (s.response) s.side->host->SendResponse(s.peer, std::move(*s.response));
    if (s.event) s.side->host->SendEvent(s.peer, std::move(*s.event));
    ++sent;
  }
  scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(sent));
}

}  // namespace testserver
