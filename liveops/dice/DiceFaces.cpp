/*
 * Links face numbers to directions both ways: FaceRotation turns a chosen face up through the
 * angle table, and UpFace reads the top face back from a rotation. The table and the normals must
 * agree, or a die would show another face than the one asked for.
 */
#include "liveops/dice/DiceFaces.h"

#include <algorithm>
#include <array>

namespace dice_faces {

const std::map<int, glm::vec3>& directionEulerAngles() {
    static const std::map<int, glm::vec3> table = {
        {1, {-90, 0, 0}}, {2, {0, 0, 0}},   {3, {0, 0, -90}},
        {4, {0, 0, 90}},  {5, {180, 0, 0}}, {6, {90, 0, 0}},
    };
    return table;
}

glm::quat FromEuler(const glm::vec3& degrees) {
    const glm::quat x = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so changing this order changes the result once two angles
    // are non-zero.
    return y * x * z;
}

glm::quat FaceRotation(int face) {
    return FromEuler(directionEulerAngles().at(std::clamp(face, 1, 6)));
}

glm::vec3 FaceNormal(int face) {
    static const std::array<glm::vec3, 6> normals = {
        glm::vec3(0, 0, 1), glm::vec3(0, 1, 0),  glm::vec3(-1, 0, 0),
        glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, 0, -1),
    };
    return normals[std::clamp(face, 1, 6) - 1];
}

int UpFace(const glm::quat& rotation) {
    int best = 1;
    // Lower than the -1 that a unit normal can reach, so face 1 is always accepted first. On a tie
    // the lower number stays.
    float bestUp = -2;
    for (int face = 1; face <= 6; ++face) {
        const float up = (rotation * FaceNormal(face)).y;
        if (up > bestUp) {
            bestUp = up;
            best = face;
        }
    }
    return best;
}

}  // namespace dice_faces
