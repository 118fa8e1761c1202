/*
 * Draws a still picture of a 3D model with QPainter alone, with no graphics device. Render reads
 * the model from memory, drops triangles that face away, projects the others flat along one fixed
 * direction and gives each a single colour from its surface and the light. They are then painted
 * from far to near, so nearer ones cover farther ones, and scaled to fit the square. A model that
 * cannot be read or has nothing to show yields a fully transparent image.
 */
#include "workspace/ui/CharacterPortrait.h"

#include "platform/rm/XFile.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct TTriangle {
    QPolygonF corners;  // on the picture plane, y down
    float depth;  // larger is farther
    QColor color;
};

// The colour a triangle shows: its texture's at the middle of its texture coordinates, else
// its material's.
QColor SurfaceColor(const rm::MeshGroup& group, const rm::MeshVertex* v)
{
    // Clamped because a material may go beyond the range: 0.5 gives 127, 1.2 gives 255.
    const auto channel = [](float c) { return std::clamp(static_cast<int>(c * 255.0f), 0, 255); };
    if (!group.texture)
        return QColor(channel(group.color.r), channel(group.color.g), channel(group.color.b));
    const rm::Image& image = group.texture->image();
    if (image.width <= 0 || image.height <= 0)
        return Qt::gray;
    // Texture coordinates repeat, so only the fraction counts: 1.25 becomes 0.25 and -0.25 becomes
    // 0.75.
    const auto wrap = [](float t) { return t - std::floor(t); };
    const float u = wrap((v[0].u + v[1].u + v[2].u) / 3.0f);
    const float w = wrap((v[0].v + v[1].v + v[2].v) / 3.0f);
    // For a tiny negative coordinate the fraction can round to exactly 1.0, which would land one
    // past the last column; the min holds it inside.
    const int x = std::min(static_cast<int>(u * static_cast<float>(image.width)), image.width - 1);
    const int y = std::min(static_cast<int>(w * static_cast<float>(image.height)), image.height - 1);
    const uint8_t* row = image.row(y);
    if (image.paletted) {
        const uint8_t index = row[x];
        // A pixel may name an entry the palette does not have; it shows grey instead of reading
        // past the end.
        if (index >= image.palette.size())
            return Qt::gray;
        const rm::PaletteEntry& entry = image.palette[index];
        return QColor(entry.red, entry.green, entry.blue);
    }
    // Without a palette a pixel is read as four bytes with blue first and red third, hence the
    // reversed order.
    return QColor(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
}

}  // namespace

QImage TCharacterPortrait::Render(
    const void* data, size_t size, int pixels, rm::TextureCallback textures, void* argument)
{
    QImage portrait(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    portrait.fill(Qt::transparent);
    rm::ResultCode error = rm::kOk;
    const auto file = rm::XFile::read(rm::LoadSource{{}, data, size}, rm::loadFromMemory, &error);
    if (!file)
        return portrait;

    // The characters face +z; the eye stands in front of them, a little right and above.
    const rm::Vector view = rm::normalized({-0.55f, -0.45f, -1.0f});
    const rm::Vector right = rm::normalized(rm::cross({0, 1, 0}, view));
    // The cross product of two perpendicular unit vectors is already of unit length, so this one
    // needs no normalizing.
    const rm::Vector up = rm::cross(view, right);
    const rm::Vector light = rm::normalized({0.4f, 1.0f, 0.7f});  // towards the light

    std::vector<TTriangle> triangles;
    QRectF bounds;
    for (const auto& [mesh, placement] : file->meshesInOrder()) {
        // Normals need a matrix of their own: under uneven scaling the placement itself would tilt
        // them off their surfaces.
        const rm::Matrix normals = rm::normalMatrix(placement);
        for (const rm::MeshGroup& group : rm::withTextures(*mesh, textures, argument)) {
            // Every three vertices make a triangle; one or two left over are ignored, so seven
            // vertices give two triangles.
            for (size_t i = 0; i + 2 < group.vertices.size(); i += 3) {
                const rm::MeshVertex* v = &group.vertices[i];
                const rm::Vector normal = rm::normalized(rm::transformDirection(v[0].faceNormal, normals));
                if (rm::dot(normal, view) > 0)
                    continue;  // facing away
                TTriangle triangle;
                float depth = 0;
                for (int k = 0; k < 3; ++k) {
                    const rm::Vector p = rm::transformPoint(v[k].position, placement);
                    // Dropping the depth makes this a parallel projection, without perspective. Up
                    // is negated because the picture's y grows downwards.
                    triangle.corners << QPointF(rm::dot(p, right), -rm::dot(p, up));
                    depth += rm::dot(p, view);
                }
                // A NaN depth would break the ordering std::sort depends on, so such a triangle is
                // left out before it reaches the bounds or the list.
                if (!std::isfinite(depth))
                    continue;
                // The sum of three corner depths, not their mean; a common factor of three does
                // not change the order.
                triangle.depth = depth;
                // Full light gives 1.0, a side turned from the light still 0.45, and a dot product
                // of 0.5 gives 0.725.
                const float shade = 0.45f + 0.55f * std::max(0.0f, rm::dot(normal, light));
                const QColor base = SurfaceColor(group, v);
                triangle.color
                    = QColor::fromRgbF(base.redF() * shade, base.greenF() * shade, base.blueF() * shade);
                bounds = bounds.united(triangle.corners.boundingRect());
                triangles.push_back(std::move(triangle));
            }
        }
    }
    // Bounds without width or height have no area to fill, and with both at zero the scale below
    // would divide by zero.
    if (triangles.empty() || bounds.width() <= 0 || bounds.height() <= 0)
        return portrait;

    std::sort(triangles.begin(), triangles.end(),
        [](const TTriangle& a, const TTriangle& b) { return a.depth > b.depth; });
    const double margin = pixels * 0.06;
    // One scale for both axes keeps the proportions: at 100 pixels the margin is 6, so bounds of 2
    // x 4 get 88 / 4 = 22 pixels a unit.
    const double scale = (pixels - 2 * margin) / std::max(bounds.width(), bounds.height());
    QPainter painter(&portrait);
    painter.setRenderHint(QPainter::Antialiasing);
    // QPainter applies these to a point from last to first: the bounds' centre goes to the origin,
    // is scaled, then moves to the middle of the image. The scale acts on pens too, which is why
    // the outline's width is divided by it to come out at one pixel.
    painter.translate(pixels / 2.0, pixels / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    for (const TTriangle& triangle : triangles) {
        // An outline in the fill colour closes the hairline gaps between neighbours.
        painter.setPen(QPen(triangle.color, 1.0 / scale));
        painter.setBrush(triangle.color);
        painter.drawPolygon(triangle.corners);
    }
    return portrait;
}
