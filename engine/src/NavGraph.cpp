/*
 * Stores a graph of positioned nodes and finds shortest paths through the walkable ones. A hash
 * grid of square cells, filled as nodes are added, lets Nearest look only around a point. Search
 * runs A* over the links with straight-line distances as costs. PathBetween joins the two: it
 * snaps both points to walkable nodes and searches between those. Node ids are indexes into the
 * node list, and no method here removes a node.
 */
#include "engine/NavGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace engine {

// The comparison also turns a NaN size into 1, so later divisions by it are valid.
NavGraph::NavGraph(float cellSize) : cellSize_(cellSize > 0 ? cellSize : 1) {}

NavGraph::NodeId NavGraph::AddNode(Vec2 position, bool walkable) {
    const auto id = static_cast<NodeId>(nodes_.size());
    nodes_.push_back({position, walkable, {}});
    const Cell cell = CellOf(position);
    if (id == 0) {
        // The first node sets the bounds; starting from the default would stretch them to a cell
        // that may hold nothing.
        minCell_ = maxCell_ = cell;
    } else {
        minCell_ = {std::min(minCell_.x, cell.x), std::min(minCell_.y, cell.y)};
        maxCell_ = {std::max(maxCell_.x, cell.x), std::max(maxCell_.y, cell.y)};
    }
    cells_[KeyOf(cell)].push_back(id);
    return id;
}

void NavGraph::Link(NodeId a, NodeId b) {
    const auto count = static_cast<NodeId>(nodes_.size());
    if (a == b || a < 0 || b < 0 || a >= count || b >= count) return;
    auto& linksOfA = nodes_[a].links;
    // Links are stored on both sides together, so looking in one list is enough to spot a
    // duplicate.
    if (std::find(linksOfA.begin(), linksOfA.end(), b) != linksOfA.end()) return;
    linksOfA.push_back(b);
    nodes_[b].links.push_back(a);
}

void NavGraph::SetWalkable(NodeId node, bool walkable) {
    if (node >= 0 && node < static_cast<NodeId>(nodes_.size())) nodes_[node].walkable = walkable;
}

bool NavGraph::HasWalkableNode() const {
    return std::any_of(nodes_.begin(), nodes_.end(), [](const Node& n) { return n.walkable; });
}

NavGraph::Cell NavGraph::CellOf(Vec2 point) const {
    // Clamped so that a point far outside the graph still maps to a cell.
    auto index = [this](float v) {
        // Floor, not truncation, so -0.5 falls in cell -1 instead of sharing cell 0 with 0.5.
        const double cell = std::floor(static_cast<double>(v) / cellSize_);
        return static_cast<int>(std::clamp(cell, -1e9, 1e9));
    };
    return {index(point.x), index(point.y)};
}

uint64_t NavGraph::KeyOf(Cell cell) {
    // The cast to 32 bits first stops a negative y from spreading its sign over the x half: (1,
    // -1) becomes 0x00000001FFFFFFFF.
    return (static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32) |
           static_cast<uint32_t>(cell.y);
}

std::optional<NavGraph::NodeId> NavGraph::Nearest(Vec2 point, bool walkableOnly) const {
    // A NaN would slip through the clamp in CellOf and has no valid conversion to int.
    if (nodes_.empty() || !std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    // Rings of cells around the point's cell (clamped to the grid), outwards.
    // A node in ring r lies at least (r - 1) cells from the start cell, so
    // the search ends once that, less the point's own offset from the start
    // cell, exceeds the best distance found, or once the rings cover the grid.
    const Cell centre = CellOf(point);
    const auto clampToGrid = [this](Cell c) {
        return Cell{std::clamp(c.x, minCell_.x, maxCell_.x),
                    std::clamp(c.y, minCell_.y, maxCell_.y)};
    };
    const Cell start = clampToGrid(centre);
    // The farthest grid edge from the start cell: with x from 0 to 9 and a start of 2, that side
    // needs 7 rings.
    const int64_t maxRing =
        std::max<int64_t>({int64_t{start.x} - minCell_.x, int64_t{maxCell_.x} - start.x,
                           int64_t{start.y} - minCell_.y, int64_t{maxCell_.y} - start.y});
    // Distance in cells from the point to the clamped start cell.
    const double offset = std::hypot(double(centre.x) - start.x, double(centre.y) - start.y);
    std::optional<NodeId> best;
    float bestDistance = std::numeric_limits<float>::max();
    const auto visit = [&](int x, int y) {
        const auto found = cells_.find(KeyOf({x, y}));
        if (found == cells_.end()) return;
        for (const NodeId id : found->second) {
            if (walkableOnly && !nodes_[id].walkable) continue;
            const float distance = Vec2::Distance(nodes_[id].position, point);
            // Strictly less, so the node visited first wins a tie.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = id;
            }
        }
    };
    for (int64_t ring = 0; ring <= maxRing; ++ring) {
        // With cell size 1, no offset and a best distance of 1.5, ring 2 is still searched (1 is
        // not above 1.5), and ring 3 ends the loop.
        if (best && (static_cast<double>(ring) - 1 - offset) * cellSize_ > bestDistance) break;
        const int r = static_cast<int>(ring);
        const int left = start.x - r, right = start.x + r, bottom = start.y - r, top = start.y + r;
        // The bottom and top rows include the corners, so the columns below leave them out; at
        // ring 0 both rows are the same cell, which is visited once.
        for (int x = std::max(left, minCell_.x); x <= std::min(right, maxCell_.x); ++x) {
            if (bottom >= minCell_.y) visit(x, bottom);
            if (r > 0 && top <= maxCell_.y) visit(x, top);
        }
        for (int y = std::max(bottom + 1, minCell_.y); y <= std::min(top - 1, maxCell_.y); ++y) {
            if (left >= minCell_.x) visit(left, y);
            if (r > 0 && right <= maxCell_.x) visit(right, y);
        }
    }
    return best;
}

std::vector<NavGraph::NodeId> NavGraph::FindPath(NodeId from, NodeId to) const {
    return Search(from, to, false);
}

// Returns the nodes from `from` to `to`, both included, or an empty list. `from` may be
// unwalkable, but every later node must be walkable. With closestWhenUnreachable set, the path
// leads instead to the reachable node nearest the goal in a straight line.
std::vector<NavGraph::NodeId> NavGraph::Search(NodeId from, NodeId to,
                                               bool closestWhenUnreachable) const {
    const auto count = static_cast<NodeId>(nodes_.size());
    if (from < 0 || to < 0 || from >= count || to >= count) return {};
    const Vec2 goal = nodes_[to].position;
    std::vector<float> cost(nodes_.size(), std::numeric_limits<float>::max());
    // -1 marks a node without a predecessor; `from` keeps it, which ends the walk back below.
    std::vector<NodeId> cameFrom(nodes_.size(), -1);
    std::vector<bool> closed(nodes_.size(), false);
    using Entry = std::pair<float, NodeId>;  // estimated total, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[from] = 0;
    open.push({Vec2::Distance(nodes_[from].position, goal), from});
    NodeId reached = -1;
    // An unwalkable start is no place to stop, so the first other node reached replaces it.
    NodeId closest = nodes_[from].walkable ? from : -1;
    while (!open.empty()) {
        const NodeId node = open.top().second;
        open.pop();
        // A node is pushed again whenever a cheaper way is found; its older entries surface later
        // and are skipped here.
        if (closed[node]) continue;
        closed[node] = true;
        // The straight-line estimate never exceeds the real cost, so the first time the goal is
        // taken out its path is the shortest.
        if (node == to) {
            reached = to;
            break;
        }
        if (node != from && (closest < 0 || Vec2::Distance(nodes_[node].position, goal) <
                                                Vec2::Distance(nodes_[closest].position, goal))) {
            closest = node;
        }
        for (const NodeId next : nodes_[node].links) {
            if (!nodes_[next].walkable || closed[next]) continue;
            const float through =
                cost[node] + Vec2::Distance(nodes_[node].position, nodes_[next].position);
            if (through >= cost[next]) continue;
            cost[next] = through;
            cameFrom[next] = node;
            open.push({through + Vec2::Distance(nodes_[next].position, goal), next});
        }
    }
    if (reached < 0 && closestWhenUnreachable) reached = closest;
    if (reached < 0) return {};
    std::vector<NodeId> path;
    for (NodeId node = reached; node >= 0; node = cameFrom[node]) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

// The points are node positions only; `from` and `to` themselves are not added. If the goal cannot
// be reached, the path ends at the closest node that can.
std::vector<Vec2> NavGraph::PathBetween(Vec2 from, Vec2 to) const {
    // Starting from the nearest walkable node also takes a walker standing
    // on an unwalkable one off it first.
    const auto start = Nearest(from, true);
    const auto goal = Nearest(to, true);
    if (!start || !goal) return {};
    std::vector<Vec2> points;
    for (const NodeId node : Search(*start, *goal, true)) points.push_back(nodes_[node].position);
    return points;
}

}  // namespace engine
