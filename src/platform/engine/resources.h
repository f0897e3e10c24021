#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform::engine {

class World;

// Handed to a template's builder: the root object (already named after the template) to fill with
// children and components, and the wiring of component fields to named children. The wiring is
// resolved after the builder returns and before any Awake, so fields may name children made later.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Object& root) : root_(root) {}
  Object& root() const { return root_; }
  World& world() const { return root_.world(); }

  // After building, `*field` is set to the object at `path` below the root ("" is the root
  // itself), or to that object's component T. A missing child or component is logged and leaves
  // the field empty.
  template <typename T>
  void Wire(Ref<T>* field, std::string path) {
    wires_.push_back({field, std::move(path),
                      [](void* to, Object* target, std::string_view name, std::string_view path) {
                        auto* field = static_cast<Ref<T>*>(to);
                        if (!target) {
                          WireMissing(name, path, "child");
                          return;
                        }
                        if constexpr (std::is_same_v<T, Object>) {
                          *field = target;
                        } else {
                          T* component = target->GetComponent<T>();
                          if (!component) WireMissing(name, path, "component");
                          *field = component;
                        }
                      }});
  }

  void ResolveWires(std::string_view template_name);

 private:
  static void WireMissing(std::string_view template_name, std::string_view path,
                          std::string_view what);
  // A field, the path of its object, and the setter for the field's type (a plain function, so
  // that a board's hundreds of wires cost no allocation of a closure each).
  struct PendingWire {
    void* field;
    std::string path;
    void (*set)(void* field, Object* target, std::string_view template_name, std::string_view path);
  };
  Object& root_;
  std::vector<PendingWire> wires_;
};

using TemplateFn = std::function<void(TemplateBuilder&)>;

// Width and height of a picture in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// What the program loads by name: templates (screens, boards, seats, rows, popups, scenes), text
// assets and the sizes of pictures.
class Resources {
 public:
  void RegisterTemplate(std::string name, TemplateFn builder);
  bool HasTemplate(std::string_view name) const;
  const TemplateFn* FindTemplate(std::string_view name) const;

  void AddText(std::string name, std::string text);
  // Reads a file into a text asset; false (and a log line) when it cannot be read.
  bool LoadTextFile(std::string name, const std::filesystem::path& path);
  std::optional<std::string_view> Text(std::string_view name) const;

  void SetPictureSize(std::string name, PictureSize size);
  std::optional<PictureSize> FindPictureSize(std::string_view name) const;

  // Asks to release what nothing refers to any more. Nothing is cached here, so this only counts.
  void UnloadUnused() { ++unload_requests_; }
  int unload_requests() const { return unload_requests_; }

 private:
  std::map<std::string, TemplateFn, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, PictureSize, std::less<>> pictures_;
  int unload_requests_ = 0;
};

}  // namespace platform::engine
