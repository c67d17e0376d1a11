#pragma once
// The binary forms of a discussion chart, as the storage cache keeps them in its snapshot: argument
// lists of the room id, the top-level ids, and the children and creation-time maps each as a byte
// array of its own. Only DiscussionChart uses this.
#include <QByteArray>
#include <QMap>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/DiscussionChart.h"

class DiscussionChartSerializer {
 public:
  DiscussionChartSerializer() = delete;

  // Empty for the null chart.
  static QByteArray toByteArray(const DiscussionChart& chart);
  // Per entry, ascending by key: Int64 key, Int64List ids. Empty for an empty map.
  static QByteArray toByteArray(const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap);
  // Per entry, ascending by key: Int64 message id, Int64 creation time. Empty for an empty map.
  static QByteArray toByteArray(const QMap<qint64, qint64>& textMessageIdToCreatedUtcMillisMap);
  static QByteArray toByteArray(const DiscussionChart::CreatedTimes& createdTimes);

  // The null chart for empty bytes (silently) and for malformed ones (logged).
  static DiscussionChart fromByteArray(const QByteArray& bytes);
  // True with *out replaced; false (logged) with *out untouched.
  static bool fromByteArray(const QByteArray& bytes, QMap<qint64, FlatSet<qint64>>* out);
  static bool fromByteArray(const QByteArray& bytes, QMap<qint64, qint64>* out);
  // In the order read: the chart sorts them.
  static bool fromByteArray(const QByteArray& bytes, DiscussionChart::CreatedTimes* out);
};
