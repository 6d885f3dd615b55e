/*
 * Turns the dice held by the rollers into flat textured quads projected through the dice camera.
 * ShownDice picks the dice to draw, and VisibleFaces turns them into sorted faces, which both
 * Populate and WriteDetail read, so the written detail matches the picture. The quads carry
 * two-dimensional corners, so what covers what rests on the order of the calls: back of the tray,
 * shadows, dice, then the near rim. The dice are read afresh on each call; nothing is kept between
 * frames.
 */
#include "liveops/dice/DiceTableView.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "liveops/dice/DiceArt.h"
#include "liveops/dice/DiceController.h"
#include "liveops/dice/DiceFaces.h"
#include "liveops/dice/DiceRoller.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace dice_table;

// Normalized so that its dot product with a unit face normal is the cosine between them, which the
// shading in VisibleFaces relies on.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.35f, 1, 0.55f));
const Color kWood = Color::Bytes(0xB0, 0x6C, 0x38);
// Same corner order as DrawnFace: bottom-left, bottom-right, top-right, top-left. The bottom
// corners have v = 1, as v runs down the picture.
const Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// Two axes across a face of normal `n` (in the model's space), for laying
// its picture on it.
void FaceAxes(const glm::vec3& n, glm::vec3& u, glm::vec3& v) {
    // For the top and bottom faces the usual up axis would be parallel to `n` and the cross
    // product zero, so they take a z axis instead. The top face, n = (0, 1, 0), gets v = (0, 0,
    // -1) and u = (1, 0, 0).
    v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, -n.y) : glm::vec3(0, 1, 0);
    u = glm::cross(v, n);
}

// One die to draw. `die` points into its roller's own list, so a ShownDie must not outlive a
// change to that list; here it lives within one call.
struct ShownDie {
    int index;
    const RolledDie* die;
    EEvent1001Dice type;
};

std::vector<ShownDie> ShownDice(const DiceController& dice) {
    std::vector<ShownDie> shown;
    int index = 0;
    for (const DiceRollerBase* roller : dice.rollers()) {
        // Dice of an inactive roller take no number, so indices count through the active rollers
        // only.
        if (!roller->gameObject().activeSelf()) continue;
        for (const RolledDie& die : roller->dice) {
            // The body is checked here because the callers read its position without testing it
            // again.
            if (die.ModelShown() && die.ModelScale() > 0.001f && die.rb) {
                // Skins count from 0 and the dice types from 1.
                shown.push_back({index, &die, static_cast<EEvent1001Dice>(die.skin + 1)});
            }
            // A hidden die still uses up its number, so the dice after it keep theirs while it is
            // hidden.
            ++index;
        }
    }
    return shown;
}

}  // namespace

std::vector<DiceTableView::DrawnFace> DiceTableView::VisibleFaces() const {
    std::vector<DrawnFace> faces;
    if (!dice) return faces;
    const engine::PerspectiveCamera& camera = dice->camera;
    const engine::PerspectiveCamera::Projection projection = camera.projection();
    for (const ShownDie& shown : ShownDice(*dice)) {
        const glm::quat rotation = shown.die->ModelWorldRotation();
        const glm::vec3 centre = shown.die->rb->position();
        const float half = kHalfDie * shown.die->ModelScale();
        for (int face = 1; face <= 6; ++face) {
            const glm::vec3 local = dice_faces::FaceNormal(face);
            const glm::vec3 n = rotation * local;
            const glm::vec3 mid = centre + n * half;
            // Tests against the line from the face's own centre to the eye, not the camera's
            // forward direction, since perspective matters. With half = 1, the die at the origin
            // and the eye at (0, 0, 3), the right face gives 0 - 1 = -1 and is dropped, although
            // its normal is square to the view. Edge-on faces (0) are dropped too.
            if (glm::dot(n, camera.eye - mid) <= 0) continue;
            glm::vec3 u, v;
            FaceAxes(local, u, v);
            // The axes are chosen in model space and only then rotated, so the pips turn with the
            // die. Scaled by `half`, they reach from the face's centre to its edges.
            u = rotation * u * half;
            v = rotation * v * half;
            DrawnFace drawn;
            drawn.die = shown.index;
            drawn.face = face;
            const glm::vec3 corners[4] = {mid - u - v, mid + u - v, mid + u + v, mid - u + v};
            for (int i = 0; i < 4; ++i) {
                const glm::vec3 p = projection.Project(corners[i]);
                drawn.corners[i] = {p.x, p.y};
            }
            drawn.dieDepth = glm::length(camera.eye - centre);
            drawn.depth = glm::length(camera.eye - mid);
            // Runs from 0.55 for faces turned away from the light to 1 for a face square to it.
            drawn.light = 0.55f + 0.45f * std::max(0.0f, glm::dot(n, kLight));
            faces.push_back(drawn);
        }
    }
    // Compares whole dice before faces, so the faces of a nearer die are painted after those of a
    // farther one even when single face depths would interleave. Face depth orders the faces
    // within a die.
    std::stable_sort(faces.begin(), faces.end(), [](const DrawnFace& a, const DrawnFace& b) {
        if (a.dieDepth != b.dieDepth) return a.dieDepth > b.dieDepth;
        return a.depth > b.depth;
    });
    return faces;
}

void DiceTableView::WriteDetail(std::string& detail) const {
    std::vector<std::vector<int>> byDie;
    for (const DrawnFace& face : VisibleFaces()) {
        // Grows the list to reach this die's index; the numbers of dice without a drawn face stay
        // as empty entries, which are skipped below.
        if (face.die >= static_cast<int>(byDie.size())) byDie.resize(face.die + 1);
        byDie[face.die].push_back(face.face);
    }
    std::ostringstream out;
    out << "dice";
    const char* gap = " ";
    for (std::vector<int>& faces : byDie) {
        if (faces.empty()) continue;
        // Sorted by number because the faces arrive by depth: 4, 1, 5 is written as "1,4,5"
        // whichever is nearest.
        std::sort(faces.begin(), faces.end());
        out << gap;
        for (size_t i = 0; i < faces.size(); ++i) out << (i ? "," : "") << faces[i];
        gap = " | ";
    }
    detail = out.str();
}

void DiceTableView::Populate(engine::DrawContext& context) const {
    if (!dice) return;
    PopulateTray(context, false);
    PopulateShadows(context);
    const std::vector<ShownDie> shown = ShownDice(*dice);
    for (const DrawnFace& face : VisibleFaces()) {
        // A DrawnFace carries only the die's index, so its type is looked up again in the list of
        // shown dice.
        const auto it = std::find_if(shown.begin(), shown.end(),
                                     [&](const ShownDie& s) { return s.index == face.die; });
        const EEvent1001Dice type = it == shown.end() ? EEvent1001Dice::White : it->type;
        // Only the colour channels are darkened; the factor 1 for alpha leaves the view's own fade
        // as it is.
        const Color lit = context.Tint(color * Color(face.light, face.light, face.light, 1));
        const Color colors[4] = {lit, lit, lit, lit};
        context.Quad(dice_art::DieFace(type, face.face), face.corners, kUvs, colors);
    }
    PopulateTray(context, true);
}

// The tray's felt and frame on the table, and the rim's sides: those behind
// the dice first, the near one over them.
void DiceTableView::PopulateTray(engine::DrawContext& context, bool nearSide) const {
    const engine::PerspectiveCamera::Projection projection = dice->camera.projection();
    const auto at = [&projection](float x, float y, float z) {
        const glm::vec3 p = projection.Project({x, y, z});
        return Vec2{p.x, p.y};
    };
    const auto quad = [&context](const std::shared_ptr<const engine::Texture>& texture,
                                 const std::array<Vec2, 4>& corners, const Vec2* uvs, Color c) {
        const Color colors[4] = {c, c, c, c};
        context.Quad(texture, corners.data(), uvs, colors);
    };
    const float in = kHalfFelt;
    // The inner edge of the rim meets the felt at `in`, and its outer edge lies one rim thickness
    // further out.
    const float out = kHalfFelt + kRimThickness;
    const float h = kRimHeight;
    // Up to 1, `k` blends from black to the wood colour; above 1, the excess blends towards white.
    // So 0.8 is four fifths wood and 1.15 is wood 15 % of the way to white.
    const auto shade = [this, &context](float k) {
        const Color wood = k <= 1 ? Color::Lerp(Color::Black(), kWood, k)
                                  : Color::Lerp(kWood, Color::White(), k - 1);
        return context.Tint(color * wood);
    };
    // One spot of the tray picture's wooden frame: the rim's faces are plain
    // wood, shaded by how they face the light.
    const Vec2 rimUvs[4] = {{0.5f, 0.035f}, {0.5f, 0.035f}, {0.5f, 0.035f}, {0.5f, 0.035f}};
    const auto& tray = dice_art::Tray();
    if (!nearSide) {
        // The whole tray picture lies flat at y = 0 out to the outer edge, and goes first as
        // everything else stands on it.
        quad(tray, {at(-out, 0, out), at(out, 0, out), at(out, 0, -out), at(-out, 0, -out)}, kUvs,
             context.Tint(color));
        // The far side and both ends, seen from inside.
        quad(tray, {at(-in, 0, -in), at(in, 0, -in), at(in, h, -in), at(-in, h, -in)}, rimUvs,
             shade(0.8f));
        quad(tray, {at(-in, 0, in), at(-in, 0, -in), at(-in, h, -in), at(-in, h, in)}, rimUvs,
             shade(0.95f));
        quad(tray, {at(in, 0, -in), at(in, 0, in), at(in, h, in), at(in, h, -in)}, rimUvs,
             shade(0.7f));
        // Their tops.
        quad(tray, {at(-out, h, -in), at(out, h, -in), at(out, h, -out), at(-out, h, -out)}, rimUvs,
             shade(1.15f));
        quad(tray, {at(-out, h, in), at(-in, h, in), at(-in, h, -in), at(-out, h, -in)}, rimUvs,
             shade(1.15f));
        quad(tray, {at(in, h, in), at(out, h, in), at(out, h, -in), at(in, h, -in)}, rimUvs,
             shade(1.15f));
        return;
    }
    // The near side: its top and its outer face towards the player.
    quad(tray, {at(-out, 0, out), at(out, 0, out), at(out, h, out), at(-out, h, out)}, rimUvs,
         shade(0.75f));
    // The near rim's top follows its outer face; both come after the dice, so they hide the lower
    // part of a die lying close behind them.
    quad(tray, {at(-out, h, out), at(out, h, out), at(out, h, in), at(-out, h, in)}, rimUvs,
         shade(1.15f));
}

void DiceTableView::PopulateShadows(engine::DrawContext& context) const {
    const engine::PerspectiveCamera::Projection projection = dice->camera.projection();
    for (const ShownDie& shown : ShownDice(*dice)) {
        const glm::vec3 p = shown.die->rb->position();
        // How far the die's centre is above its resting height of half a die; sinking below that
        // counts as 0, which keeps the divisors below at 1 or more.
        const float height = std::max(0.0f, p.y - kHalfDie);
        // At height 2 the radius is divided by 1.3 and the alpha falls from 0.6 to 0.6 / 1.7,
        // about 0.35.
        const float r = kHalfDie * shown.die->ModelScale() * 1.7f / (1 + 0.15f * height);
        const float alpha = 0.6f / (1 + 0.35f * height);
        Vec2 corners[4];
        // Lifted slightly off the felt's plane at y = 0. The corners start at the near left
        // (larger z) to match kUvs.
        const glm::vec3 world[4] = {{p.x - r, 0.01f, p.z + r},
                                    {p.x + r, 0.01f, p.z + r},
                                    {p.x + r, 0.01f, p.z - r},
                                    {p.x - r, 0.01f, p.z - r}};
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 s = projection.Project(world[i]);
            corners[i] = {s.x, s.y};
        }
        // Takes only the alpha of the view's colour, so shadows fade with the view but stay black.
        const Color c = context.Tint(Color(0, 0, 0, alpha * color.a));
        const Color colors[4] = {c, c, c, c};
        context.Quad(dice_art::Shadow(), corners, kUvs, colors);
    }
}
