#include "model_types/TextMessagePriority.h"

#include <QDebug>
#include <QHashFunctions>

#include "core/prime/ToStringHelper.h"
#include "model_types/EnumValueTable.h"
#include "model_types/RecordText.h"
#include "model_types/impl/MessageKindTexts.h"

namespace {
constexpr EnumValueName<TextMessagePriority::Value> kTextMessagePriorityNames[] = {
    {TextMessagePriority::Blocker, "Blocker"},
    {TextMessagePriority::Critical, "Critical"},
    {TextMessagePriority::High, "High"},
    {TextMessagePriority::Normal, "Normal"},
    {TextMessagePriority::Low, "Low"},
    {TextMessagePriority::Trivial, "Trivial"},
};

const model_types_impl::ValueTexts<TextMessagePriority::Value> kTextMessagePriorityTexts[] = {
    {TextMessagePriority::Blocker,
     {"Blocker", "Blocker", "Bloqueante", "Bloquant", "Blokkoló", "Blocant", "Блокирующий",
      "Engelleyici", "Блокуючий", "阻塞"}},
    {TextMessagePriority::Critical,
     {"Kritisch", "Critical", "Crítica", "Critique", "Kritikus", "Critică", "Критический", "Kritik",
      "Критичний", "严重"}},
    {TextMessagePriority::High,
     {"Hoch", "High", "Alta", "Haute", "Magas", "Ridicată", "Высокий", "Yüksek", "Високий", "高"}},
    {TextMessagePriority::Normal,
     {"Normal", "Normal", "Normal", "Normale", "Normál", "Normală", "Обычный", "Normal", "Звичайний",
      "普通"}},
    {TextMessagePriority::Low,
     {"Niedrig", "Low", "Baja", "Basse", "Alacsony", "Scăzută", "Низкий", "Düşük", "Низький", "低"}},
    {TextMessagePriority::Trivial,
     {"Trivial", "Trivial", "Trivial", "Triviale", "Triviális", "Trivială", "Тривиальный", "Önemsiz",
      "Тривіальний", "轻微"}},
};
}  // namespace

QString TextMessagePriority::name() const {
  const QString name = EnumValueTable::nameOf(kTextMessagePriorityNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString TextMessagePriority::displayName() const {
  const QString text = model_types_impl::displayTextOf(kTextMessagePriorityTexts, m_value);
  return text.isNull() ? name() : text;
}

QString TextMessagePriority::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_value"), name());
  return helper.toString();
}

TextMessagePriority TextMessagePriority::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kTextMessagePriorityNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  return Normal;
}

const QList<TextMessagePriority>& TextMessagePriority::all() {
  static const QList<TextMessagePriority> all = EnumValueTable::values<TextMessagePriority>(kTextMessagePriorityNames);
  return all;
}

size_t qHash(const TextMessagePriority& priority, size_t seed) {
  return qHash(qint64(priority.value()), seed);
}
