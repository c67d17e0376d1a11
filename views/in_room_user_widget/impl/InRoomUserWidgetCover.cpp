#include "views/in_room_user_widget/InRoomUserWidgetCover.h"

#include <QDebug>
#include <QRandomGenerator>

#include "core/prime/FlatSet.h"

namespace {

struct CoverSpan {
  const char* name;
  int rows;
  int columns;
};

constexpr CoverSpan kCoverSpans[] = {
    {"Landscape", 4, 6},
    {"SquareLarge", 2, 2},
    {"SquareMedium", 1, 1},
};
constexpr int kCoverCount = int(sizeof(kCoverSpans) / sizeof(kCoverSpans[0]));

const CoverSpan* coverSpanOf(InRoomUserWidgetCover::Value value) {
  const int index = int(value);
  if (index < kCoverCount) return &kCoverSpans[index];
  qCritical().noquote() << "Unexpected m_value:" << index;
  return nullptr;
}

}  // namespace

QString InRoomUserWidgetCover::name() const {
  const CoverSpan* span = coverSpanOf(m_value);
  return span ? QString::fromLatin1(span->name) : QString::number(int(m_value));
}

int InRoomUserWidgetCover::rowCount() const {
  const CoverSpan* span = coverSpanOf(m_value);
  return span ? span->rows : 1;
}

int InRoomUserWidgetCover::columnCount() const {
  const CoverSpan* span = coverSpanOf(m_value);
  return span ? span->columns : 1;
}

const FlatSet<InRoomUserWidgetCover>& InRoomUserWidgetCover::all() {
  static const FlatSet<InRoomUserWidgetCover> covers = [] {
    FlatSet<InRoomUserWidgetCover> set;
    for (int i = 0; i < kCoverCount; ++i) set.insert(InRoomUserWidgetCover(Value(i)));
    return set;
  }();
  return covers;
}

InRoomUserWidgetCover InRoomUserWidgetCover::nextRandom() {
  const FlatSet<InRoomUserWidgetCover>& covers = all();
  const quint64 count = quint64(covers.size());
  quint64 mask = 1;
  while (mask < count) mask <<= 1;
  --mask;
  quint64 draw = 0;
  do {
    draw = QRandomGenerator::global()->generate64() & mask;
  } while (draw >= count);
  return *(covers.begin() + qsizetype(draw));
}
