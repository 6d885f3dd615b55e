#pragma once

#include <vector>

#include "core/ui/PanelType.h"
#include "engine/Component.h"

// Base of the panels that register on the stack of open panels while they
// show. A tutorial panel on top of the stack holds it: while it is there no
// other panel is pushed, and only a tutorial panel may leave it. A panel that
// goes leaves its own place on the stack, wherever that is; a destroyed
// panel is never left on it.
class BasePanel : public engine::Component {
public:
    // The panel's kind: set on the panel, or by OnShow.
    ::PanelType PanelType = ::PanelType::none;

    ~BasePanel() override;

    // Registers the panel as shown, as `type` unless that is none.
    virtual void OnShow(::PanelType type);
    // Unregisters the panel.
    virtual void OnHide();

    // The open panels, newest last. The stack lives for the whole run.
    static const std::vector<BasePanel*>& CurrentUI();
    static bool IsShowing(::PanelType type);
    // The newest open panel, or null.
    static BasePanel* GetCurrentBasePanel();
    static void ClearStack();
};
