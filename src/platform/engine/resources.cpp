/*
 * Keeps templates, texts and picture sizes in maps by name, where storing under a known name
 * replaces the entry and an unknown name gives null or nullopt. It also carries out the wiring a
 * template's builder queued, passing each wire's target to the setter made for its field type.
 */
#include "platform/engine/resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/log.h"

namespace platform::engine {

void TemplateBuilder::ResolveWires(std::string_view template_name) {
  // The queue is emptied before any setter runs, so a second call does not repeat these wires.
  auto wires = std::move(wires_);
  wires_.clear();
  for (const PendingWire& wire : wires) {
    Object* target = wire.path.empty() ? &root_ : root_.Find(wire.path);
    // A null target is passed on too, since the setter does the logging.
    wire.set(wire.field, target, template_name, wire.path);
  }
}

void TemplateBuilder::WireMissing(std::string_view template_name, std::string_view path,
                                  std::string_view what) {
  LogError("engine", "template '" + std::string(template_name) + "': no " + std::string(what) +
                         " at '" + std::string(path) + "'");
}

void Resources::RegisterTemplate(std::string name, TemplateFn builder) {
  templates_[std::move(name)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view name) const { return templates_.contains(name); }

const TemplateFn* Resources::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  // Points into the map: adding other templates leaves it valid, and registering this name again
  // changes the builder it points to.
  return it == templates_.end() ? nullptr : &it->second;
}

void Resources::AddText(std::string name, std::string text) {
  texts_[std::move(name)] = std::move(text);
}

bool Resources::LoadTextFile(std::string name, const std::filesystem::path& path) {
  // Binary mode keeps line endings as they are in the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogError("engine", "cannot read text asset '" + name + "' from " + path.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  AddText(std::move(name), text.str());
  return true;
}

std::optional<std::string_view> Resources::Text(std::string_view name) const {
  auto it = texts_.find(name);
  if (it == texts_.end()) return std::nullopt;
  // The view borrows the stored string, so replacing this text with AddText can leave it dangling.
  return std::string_view(it->second);
}

void Resources::SetPictureSize(std::string name, PictureSize size) {
  pictures_[std::move(name)] = size;
}

std::optional<PictureSize> Resources::FindPictureSize(std::string_view name) const {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform::engine
