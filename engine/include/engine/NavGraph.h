#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A waypoint graph for walking characters: points on the floor, each walkable
// or not, joined by two-way links. Nodes are found by position through a grid
// of square cells, so a query looks at the cells around the point instead of
// every node.
class NavGraph {
public:
    using NodeId = int;

    explicit NavGraph(float cellSize = 1);

    NodeId AddNode(Vec2 position, bool walkable = true);
    // Joins two nodes both ways; a link to itself or an unknown node is ignored.
    void Link(NodeId a, NodeId b);
    void SetWalkable(NodeId node, bool walkable);

    size_t NodeCount() const { return nodes_.size(); }
    bool HasWalkableNode() const;
    Vec2 Position(NodeId node) const { return nodes_[node].position; }
    bool IsWalkable(NodeId node) const { return nodes_[node].walkable; }
    const std::vector<NodeId>& Links(NodeId node) const { return nodes_[node].links; }

    // The node closest to `point`, among the walkable ones only when asked;
    // none when there is no such node.
    std::optional<NodeId> Nearest(Vec2 point, bool walkableOnly = true) const;
    // The shortest chain of links from `from` to `to`, both included, that
    // steps only on walkable nodes after `from` (so a walker standing on an
    // unwalkable node can still leave it). Empty when `to` cannot be reached.
    std::vector<NodeId> FindPath(NodeId from, NodeId to) const;
    // The points a walker at `from` follows towards `to`: from the nearest
    // walkable node to the reachable walkable node closest to `to`. Never
    // leaves the graph; empty when the graph has no walkable node.
    std::vector<Vec2> PathBetween(Vec2 from, Vec2 to) const;

private:
    struct Node {
        Vec2 position;
        bool walkable = true;
        std::vector<NodeId> links;
    };
    struct Cell {
        int x = 0;
        int y = 0;
    };

    Cell CellOf(Vec2 point) const;
    static uint64_t KeyOf(Cell cell);
    // A* from `from` to `to`. When `to` cannot be reached: the chain to the
    // reachable walkable node closest to `to` with `closestWhenUnreachable`,
    // else nothing.
    std::vector<NodeId> Search(NodeId from, NodeId to, bool closestWhenUnreachable) const;

    float cellSize_;
    std::vector<Node> nodes_;
    std::unordered_map<uint64_t, std::vector<NodeId>> cells_;
    Cell minCell_{};
    Cell maxCell_{};
};

}  // namespace engine
