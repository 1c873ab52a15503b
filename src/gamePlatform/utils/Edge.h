#pragma once

#include "runtime/base/Errors.h"

#include <tuple>
#include <vector>

// Points with an identity, unlike the runtime's plain pairs, and the edges between them.
namespace vavar::geom {

struct Edge;

struct Point {
    Point(double x = 0, double y = 0) : x(x), y(y) {}

    double x;
    double y;
    int id = _created++;
    /// The edges that end here.
    std::vector<const Edge*> edges;

private:
    static inline int _created = 0;
};

/// Runs from the upper point `p` to the lower `q`, or from left to right. Both must outlive it.
struct Edge {
    Edge(Point* p1, Point* p2) : p(p1), q(p2) {
        if (!p1 || !p2) {
            throw Error(p1 ? "p2 is null" : "p1 is null");
        }
        if (p->x == q->x && p->y == q->y) {
            throw Error("Repeat points");
        }
        if (std::tie(q->y, q->x) < std::tie(p->y, p->x)) {
            std::swap(p, q);
        }
        q->edges.push_back(this);
    }

    Edge(const Edge&) = delete;
    Edge& operator=(const Edge&) = delete;
    ~Edge() { std::erase(q->edges, this); }

    Point* p;
    Point* q;
};

} // namespace vavar::geom
