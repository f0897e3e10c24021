#pragma once

#include <string>

#include "platform/engine/resources.h"
#include "table/card/item_la_bai.h"

namespace table {

// Builds a card on `root`: the picture "Back" at its size in the sprite table (100 by 140 when
// the table does not know it), a tap box of the same size and, with `border`, the highlight
// border as child "vienbai" (hidden). `path` is the root's path below the template being built.
ItemLaBai& BuildCardItem(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                         const std::string& path, bool border = true);
// The same parts for a card component a game has already put on `root` (a widget derived from
// ItemLaBai).
ItemLaBai& BuildCardItemOn(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                           ItemLaBai& card, const std::string& path, bool border = true);

// The card template "CardItem" that the tables copy for every card widget.
void RegisterCardItemTemplate(platform::engine::Resources& resources);

}  // namespace table
