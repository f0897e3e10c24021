#pragma once

namespace table {

// A popup opened over a table draws above everything of the table and takes every tap inside its
// frame and behind its backdrop: its panel sits above every panel of the table (the HUD's
// controls at 40, the boards' cards, actions, effects and banners up to 46) and below the lobby's
// own popups (80 and up) and the message box (800). The input module hit-tests in drawing order,
// so the one depth settles both.
inline constexpr int kPopupOverTableDepth = 60;

}  // namespace table
