#pragma once

#include "pictures/featurepoints/ReferenceFeaturePoint.h"

#include <QPointF>
#include <QString>
#include <QVector>

#include <map>

namespace stoupe::test {

// The example head's reference set of a view as the program receives it from
// its resources, read from the landmark data the resources are built from
// (tags 101.., 201.., 301..; the right profile mirrors the left: x = 239 - x).
enum class ExampleView { Front, LeftProfile, RightProfile };
QVector<ReferenceFeaturePoint> exampleReferenceSet(ExampleView view);

// Hand-placed landmarks stored beside the tests: "tag,x,y" lines, "#" comments.
std::map<int, QPointF> readLandmarks(const QString& path);

} // namespace stoupe::test
