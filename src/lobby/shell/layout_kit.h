#pragma once

// The lobby builds its layouts with core's layout builders, under the lobby's own name.
#include "core/ui/layout_kit.h"

namespace lobby {
namespace layout = core::layout;
}  // namespace lobby
