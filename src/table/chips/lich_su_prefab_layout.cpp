/*
 * Registers the history entry with its picture on the "icon" child and its one-second clip on the
 * root, so the clip belongs to the whole entry.
 */
#include "table/chips/lich_su_prefab_layout.h"

#include "core/ui/layout_kit.h"
#include "platform/ui/anim/animation.h"

namespace table {

void RegisterLichSuPrefabTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(kLichSuTaiXiuPrefab, [](platform::engine::TemplateBuilder& b) {
    core::layout::AddSprite(core::layout::Node(b.root(), "icon"), "", 22, 22, 12);
    auto& clips = b.root().AddComponent<platform::ui::ClipAnimation>();
    clips.AddClip("LSPingPongAni", 1.0f);
  });
}

}  // namespace table
