#include "labels.h"

#include <QFontMetricsF>

#include <algorithm>
#include <limits>

namespace mapgen {
namespace {

constexpr double DotGap = 2.0;   // from the dot's centre to the text's box
constexpr double Clearance = 1.0; // kept free around every box

struct Candidate {
    QString text;
    QRectF box;
    double preference; // smaller is better
};

// Boxes around the anchor, the usual places first: right, left, above, below, then the
// corners; a two-word name also split over two lines.
std::vector<Candidate> candidates(const LabelRequest &request, const QFontMetricsF &metrics)
{
    std::vector<QString> texts{request.name};
    if (request.name.contains(' '))
        texts.push_back(QString(request.name).replace(' ', '\n'));
    std::vector<Candidate> result;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignCenter, texts[t]);
        // Tight vertically: Cyrillic lower case has neither tall ascenders nor deep descenders.
        const double width = bounds.width(), height = bounds.height() - 1;
        const QPointF a = request.anchor;
        const double cx = a.x() - width / 2, cy = a.y() - height / 2;
        const std::vector<QPointF> corners{
            {a.x() + DotGap, cy},
            {a.x() - DotGap - width, cy},
            {cx, a.y() - DotGap - height},
            {cx, a.y() + DotGap - 1},
            {a.x() + DotGap - 1, a.y() - DotGap - height + 1},
            {a.x() + DotGap - 1, a.y() + DotGap - 2},
            {a.x() - DotGap - width + 1, a.y() - DotGap - height + 1},
            {a.x() - DotGap - width + 1, a.y() + DotGap - 2},
        };
        for (std::size_t c = 0; c < corners.size(); ++c)
            result.push_back({texts[t], QRectF(corners[c], QSizeF(width, height)), 0.15 * double(c) + 0.4 * double(t)});
    }
    return result;
}

double overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.adjusted(-Clearance, -Clearance, Clearance, Clearance) & b;
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// What a box costs where it stands, apart from the other labels: land outside its own
// region, and far more, sea or the picture's edge.
double groundCost(const QRectF &box, int region, const RegionLookup &regionAt)
{
    double cost = 0;
    int samples = 0;
    for (double y = box.top(); y <= box.bottom() + 1e-9; y += 1.0)
        for (double x = box.left(); x <= box.right() + 1e-9; x += 1.0) {
            const int shown = regionAt(QPointF(x, y));
            cost += shown < 0 ? 60 : shown != region ? 10 : 0;
            ++samples;
        }
    return cost / samples;
}

} // namespace

std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest> &requests, const QFont &font,
                                     const std::vector<QPointF> &dots, const RegionLookup &regionAt)
{
    const QFontMetricsF metrics(font);
    std::vector<std::vector<Candidate>> options;
    std::vector<std::vector<double>> ground;
    for (const LabelRequest &request : requests) {
        options.push_back(candidates(request, metrics));
        std::vector<double> costs;
        for (const Candidate &candidate : options.back()) {
            double cost = candidate.preference + groundCost(candidate.box, request.region, regionAt);
            for (const QPointF &dot : dots)
                if (candidate.box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(dot))
                    cost += 30;
            costs.push_back(cost);
        }
        ground.push_back(costs);
    }

    // Each label in turn takes its best place given the others; a few rounds settle it.
    std::vector<std::size_t> chosen(requests.size(), 0);
    std::vector<bool> placed(requests.size(), false);
    for (int round = 0; round < 4; ++round)
        for (std::size_t i = 0; i < requests.size(); ++i) {
            double best = std::numeric_limits<double>::max();
            for (std::size_t c = 0; c < options[i].size(); ++c) {
                double cost = ground[i][c];
                for (std::size_t j = 0; j < requests.size(); ++j)
                    if (j != i && placed[j])
                        cost += 5 * overlap(options[i][c].box, options[j][chosen[j]].box);
                if (cost < best)
                    best = cost, chosen[i] = c;
            }
            placed[i] = true;
        }

    std::vector<PlacedLabel> labels;
    for (std::size_t i = 0; i < requests.size(); ++i)
        labels.push_back({options[i][chosen[i]].text, options[i][chosen[i]].box});
    return labels;
}

} // namespace mapgen
