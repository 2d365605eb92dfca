// A canvas that keeps what is drawn on it, for tests of what nodes draw.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/canvas.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"

namespace testing_support {

class RecordingCanvas final : public engine::Canvas {
public:
    struct Call {
        engine::TextureRef::Kind kind;
        std::string picture;
        const engine::Image* image;
        std::uint64_t imageVersion;
        engine::BlendMode blend;
        std::vector<engine::Vertex> vertices;
    };

    void drawTriangles(const engine::TextureRef& texture, std::span<const engine::Vertex> vertices,
                       engine::BlendMode blend) override {
        calls.push_back(Call{texture.kind, engine::TextureCache::instance().nameOf(texture.picture), texture.image,
                             texture.imageVersion, blend,
                             std::vector<engine::Vertex>(vertices.begin(), vertices.end())});
    }
    void pushClip(const engine::Rect& worldRect) override { clips.push_back(worldRect); }
    void popClip() override { ++pops; }

    // Bounding box of every vertex drawn so far.
    engine::Rect extent() const {
        bool first = true;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (const Call& c : calls) {
            for (const engine::Vertex& v : c.vertices) {
                if (first || v.position.x < minX) minX = v.position.x;
                if (first || v.position.y < minY) minY = v.position.y;
                if (first || v.position.x > maxX) maxX = v.position.x;
                if (first || v.position.y > maxY) maxY = v.position.y;
                first = false;
            }
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    // Area covered by the triangles (each counted once, overlaps twice).
    double area() const {
        double total = 0;
        for (const Call& c : calls) {
            for (std::size_t i = 0; i + 2 < c.vertices.size(); i += 3) {
                const engine::Vec2 a = c.vertices[i].position, b = c.vertices[i + 1].position,
                                   d = c.vertices[i + 2].position;
                total += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2.0;
            }
        }
        return total;
    }

    std::vector<Call> calls;
    std::vector<engine::Rect> clips;
    int pops = 0;
};

// Draws `root`'s tree as a renderer would: every visible node with its world
// transform, clip rectangles pushed around the nodes they hold.
inline void drawTree(const engine::Node* root, engine::Canvas& canvas) {
    for (const engine::DrawItem& item : engine::buildDrawList(root)) {
        if (item.clip) canvas.pushClip(*item.clip);
        item.node->draw(canvas, item.world);
        if (item.clip) canvas.popClip();
    }
}

}  // namespace testing_support
