#include "model_types/impl/DiscussionChartSerializer_p.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/DiscussionChart.h"

QByteArray DiscussionChartSerializer::toByteArray(const DiscussionChart& chart) {
  if (chart.isNull())
    return QByteArray();
  ArgList args;
  args.appendInt64(chart.roomId());
  args.appendInt64List(chart.topLevelTextMessageIds());
  args.appendByteArray(toByteArray(chart.topLevelToChildrenMap()));
  args.appendByteArray(toByteArray(chart.textMessageIdToCreatedUtcMillisMap()));
  return args.data();
}

QByteArray DiscussionChartSerializer::toByteArray(const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap) {
  ArgList args;
  for (auto it = topLevelToChildrenMap.cbegin(); it != topLevelToChildrenMap.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendInt64List(it.value());
  }
  return args.data();
}

QByteArray DiscussionChartSerializer::toByteArray(const QMap<qint64, qint64>& textMessageIdToCreatedUtcMillisMap) {
  ArgList args;
  for (auto it = textMessageIdToCreatedUtcMillisMap.cbegin(); it != textMessageIdToCreatedUtcMillisMap.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendInt64(it.value());
  }
  return args.data();
}

DiscussionChart DiscussionChartSerializer::fromByteArray(const QByteArray& bytes) {
  if (bytes.isEmpty())
    return DiscussionChart();
  ArgReader reader(bytes);
  const qint64 roomId = reader.nextInt64();
  const FlatSet<qint64> topLevelTextMessageIds(reader.nextInt64List());
  QMap<qint64, FlatSet<qint64>> topLevelToChildrenMap;
  if (!fromByteArray(reader.nextByteArray(), &topLevelToChildrenMap))
    return DiscussionChart();
  QMap<qint64, qint64> textMessageIdToCreatedUtcMillisMap;
  if (!fromByteArray(reader.nextByteArray(), &textMessageIdToCreatedUtcMillisMap))
    return DiscussionChart();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return DiscussionChart();
  }
  return DiscussionChart(roomId, topLevelTextMessageIds, topLevelToChildrenMap, textMessageIdToCreatedUtcMillisMap);
}

bool DiscussionChartSerializer::fromByteArray(const QByteArray& bytes, QMap<qint64, FlatSet<qint64>>* out) {
  ArgReader reader(bytes);
  QMap<qint64, FlatSet<qint64>> map;
  while (reader.hasNext()) {
    const qint64 topLevelTextMessageId = reader.nextInt64();
    const QList<qint64> childrenTextMessageIds = reader.nextInt64List();
    if (reader.hasError())
      break;
    map.insert(topLevelTextMessageId, FlatSet<qint64>(childrenTextMessageIds));
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *out = map;
  return true;
}

bool DiscussionChartSerializer::fromByteArray(const QByteArray& bytes, QMap<qint64, qint64>* out) {
  ArgReader reader(bytes);
  QMap<qint64, qint64> map;
  while (reader.hasNext()) {
    const qint64 textMessageId = reader.nextInt64();
    const qint64 createdUtcMillis = reader.nextInt64();
    if (reader.hasError())
      break;
    map.insert(textMessageId, createdUtcMillis);
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *out = map;
  return true;
}
