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
  args.appendByteArray(toByteArray(chart.createdTimes()));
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
  DiscussionChart::CreatedTimes times;
  times.reserve(textMessageIdToCreatedUtcMillisMap.size());
  for (auto it = textMessageIdToCreatedUtcMillisMap.cbegin(); it != textMessageIdToCreatedUtcMillisMap.cend(); ++it)
    times.append({it.key(), it.value()});
  return toByteArray(times);
}

QByteArray DiscussionChartSerializer::toByteArray(const DiscussionChart::CreatedTimes& createdTimes) {
  ArgList args;
  for (const DiscussionChart::CreatedTime& time : createdTimes) {
    args.appendInt64(time.textMessageId);
    args.appendInt64(time.createdUtcMillis);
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
  DiscussionChart::CreatedTimes createdTimes;
  if (!fromByteArray(reader.nextByteArray(), &createdTimes))
    return DiscussionChart();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return DiscussionChart();
  }
  return DiscussionChart::withCreatedTimes(roomId, topLevelTextMessageIds, topLevelToChildrenMap, createdTimes);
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
  DiscussionChart::CreatedTimes times;
  if (!fromByteArray(bytes, &times))
    return false;
  QMap<qint64, qint64> map;
  for (const DiscussionChart::CreatedTime& time : std::as_const(times))
    map.insert(time.textMessageId, time.createdUtcMillis);
  *out = map;
  return true;
}

bool DiscussionChartSerializer::fromByteArray(const QByteArray& bytes, DiscussionChart::CreatedTimes* out) {
  ArgReader reader(bytes);
  DiscussionChart::CreatedTimes times;
  while (reader.hasNext()) {
    const qint64 textMessageId = reader.nextInt64();
    const qint64 createdUtcMillis = reader.nextInt64();
    if (reader.hasError())
      break;
    times.append({textMessageId, createdUtcMillis});
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *out = times;
  return true;
}
