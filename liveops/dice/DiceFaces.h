#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>

// The faces of the event's dice. The model's faces point along its own
// axes: 2 up (+y), 5 down, 1 towards +z, 6 towards -z, 4 towards +x, 3
// towards -x, so opposite faces add up to seven.
namespace dice_faces {

// Face number -> Euler angles in degrees (x, y, z) that turn the model so
// that face is up.
const std::map<int, glm::vec3>& directionEulerAngles();
// The rotation of Euler angles in degrees: about z, then x, then y.
glm::quat FromEuler(const glm::vec3& degrees);
// The rotation that shows `face` (clamped to 1..6) up.
glm::quat FaceRotation(int face);
// The outward normal of `face` in the model's own space.
glm::vec3 FaceNormal(int face);
// The face whose normal, turned by `rotation`, is nearest world up.
int UpFace(const glm::quat& rotation);

}  // namespace dice_faces
