/*
 * Registers two one-sprite templates, each with its sprite on the root, which is where
 * ChipCuaDat::DatChip looks for it to swap a chip's picture.
 */
#include "table/chips/chip_prefabs_layout.h"

#include "core/ui/layout_kit.h"

namespace table {

void RegisterChipPrefabTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(kChipPrefab, [](platform::engine::TemplateBuilder& b) {
    core::layout::AddSprite(b.root(), "Chip1", 40, 40, 30);
  });
  resources.RegisterTemplate(kCardNhoPrefab, [](platform::engine::TemplateBuilder& b) {
    core::layout::AddSprite(b.root(), "Back", 30, 42, 28);
  });
}

}  // namespace table
