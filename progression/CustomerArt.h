#pragma once

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// The customers of the order cards (atlas "Customers"): painted figures of
// a few looks, each with the clips "idle" (breathing), "happy" (a smiling
// hop) and "frustrating" (a frown and a shake). Daily customers wear a
// delivery cap.
namespace customer_art {

inline constexpr const char* kAtlas = "Customers";
inline constexpr int kLooks = 6;
inline constexpr int kDailyLooks = 4;

// A customer of look `look` (taken modulo the looks of its kind) under
// `parent`, playing nothing yet.
engine::SkeletonAnimation* CreateCustomer(engine::GameObject* parent, int look, bool daily);
// Gives the figure another look.
void SetLook(engine::SkeletonAnimation& customer, int look, bool daily);

}  // namespace customer_art
