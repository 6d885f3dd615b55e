/*
 * Keeps the shown panels on one static stack that the members and queries here share. OnShow
 * pushes, OnHide and the destructor remove, and the back is the newest.
 */
#include "core/ui/BasePanel.h"

#include <algorithm>

namespace {

std::vector<BasePanel*>& Stack() {
    static std::vector<BasePanel*> stack;
    return stack;
}

bool TutorialOnTop() {
    auto& stack = Stack();
    return !stack.empty() && stack.back()->PanelType == PanelType::Tutorial;
}

}  // namespace

BasePanel::~BasePanel() {
    // Removes every entry of this panel: one shown twice is on the stack twice, and OnHide takes
    // off just one.
    std::erase(Stack(), this);
}

void BasePanel::OnShow(::PanelType type) {
    // The type is stored even when a tutorial on top then keeps the panel off the stack.
    if (type != ::PanelType::none) PanelType = type;
    if (TutorialOnTop()) return;
    Stack().push_back(this);
}

void BasePanel::OnHide() {
    if (TutorialOnTop() && PanelType != ::PanelType::Tutorial) return;
    auto& stack = Stack();
    auto own = std::find(stack.rbegin(), stack.rend(), this);
    // The search runs from the top, so the newest entry goes; next and base turn the reverse
    // iterator into the forward one erase needs.
    if (own != stack.rend()) stack.erase(std::next(own).base());
}

const std::vector<BasePanel*>& BasePanel::CurrentUI() {
    return Stack();
}

bool BasePanel::IsShowing(::PanelType type) {
    auto& stack = Stack();
    return std::any_of(stack.begin(), stack.end(),
                       [type](const BasePanel* panel) { return panel->PanelType == type; });
}

BasePanel* BasePanel::GetCurrentBasePanel() {
    auto& stack = Stack();
    return stack.empty() ? nullptr : stack.back();
}

void BasePanel::ClearStack() {
    Stack().clear();
}
