// Layout of the cross-scene overlay, drawn above every scene: the scene-change screen (a full
// backdrop with the progress bar and its percent label), the website labels at the bottom edge,
// the coin animation in the middle, then the loading indicator, the message box and the toast,
// each above the one before.
#include "core/ui/loading_screen_layout.h"
#include "core/ui/panel_loading.h"
#include "core/ui/panel_toast.h"
#include "lobby/shell/panel_global_controller.h"
#include "platform/ui/input.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/social/panel_info.h"

namespace lobby {

void RegisterPanelGlobalTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate("PanelGlobal", [](platform::engine::TemplateBuilder& b) {
    auto& root = b.root();
    root.AddComponent<platform::ui::UiRoot>();
    auto& layer = root.AddComponent<platform::ui::Panel>();
    layer.sorting_order = 100;  // above every scene's panels

    // Scene-change screen.
    auto& change = root.AddChild("loadingChangeScene");
    auto& change_panel = change.AddComponent<platform::ui::Panel>();
    change_panel.depth = 700;
    core::AddLoadingScreen(b, change, "loadingChangeScene", "Backdrop", "progressChangescene");
    change.SetActive(false);

    // Website labels: the start screen's and the common one, just above the lobby's bottom bar
    // (its top edge is at y -270) and below the game list's strip (its down button ends at
    // y -240), so they never cover their buttons.
    auto& site_start = root.AddChild("lblwebsitemankhoidong");
    site_start.set_local_position({0, -252, 0});
    site_start.AddComponent<platform::ui::Label>().set_font_size(20);
    auto& site = root.AddChild("lblwebsite");
    site.set_local_position({560, -256, 0});
    site.AddComponent<platform::ui::Label>().set_font_size(16);

    // Coin-receiving animation.
    auto& coins = root.AddChild("AniNhanTien");
    auto& animation = coins.AddComponent<platform::ui::SkeletalAnimation>();
    animation.skeleton_data = "NhanTien";
    animation.animation_name = "animation";
    animation.DefineAnimation("animation", 3.5f);
    coins.SetActive(false);

    auto& popup = root.AddChild("panelPopup");
    table::BuildPanelInfo(b, popup, "panelPopup");
    // A box is answered by a tap: it draws and takes taps above the loading indicator (900).
    if (auto* box_panel = popup.GetComponent<platform::ui::Panel>()) box_panel->depth = 950;
    popup.SetActive(false);

    auto& loading = root.AddChild("panelLoading");
    core::BuildPanelLoading(b, loading, "panelLoading");
    loading.SetActive(false);

    auto& toast = root.AddChild("panelPopupToast");
    core::BuildPanelToast(b, toast, "panelPopupToast");
    toast.SetActive(false);

    auto& overlay = root.AddComponent<PanelGlobal_Controller>();
    b.Wire(&overlay.panelPopup, "panelPopup");
    b.Wire(&overlay.panelPopupToast, "panelPopupToast");
    b.Wire(&overlay.panelLoading, "panelLoading");
    b.Wire(&overlay.loadingChangeScene, "loadingChangeScene");
    b.Wire(&overlay.progressChangescene, "loadingChangeScene/progressChangescene");
    b.Wire(&overlay.lblwebsitemankhoidong, "lblwebsitemankhoidong");
    b.Wire(&overlay.lblwebsite, "lblwebsite");
    b.Wire(&overlay.lblphantram, "loadingChangeScene/lblphantram");
    b.Wire(&overlay.AniNhanTien, "AniNhanTien");
  });
}

}  // namespace lobby
