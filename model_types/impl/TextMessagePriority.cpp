/*
 * Gives message priorities their names, translated texts, number check and hash. Two tables drive
 * it: the names table decides which numbers are valid and what all() holds, while the texts table
 * serves displayName alone. Lookups that find nothing do not fail but fall back, from a translated
 * text to the name and from the name to the number.
 */
#include "model_types/TextMessagePriority.h"

#include <QDebug>
#include <QHashFunctions>

#include "core/prime/ToStringHelper.h"
#include "model_types/EnumValueTable.h"
#include "model_types/RecordText.h"
#include "model_types/impl/MessageKindTexts.h"

namespace {
// A new priority needs a row here first; without it fromInt turns its number into Normal.
constexpr EnumValueName<TextMessagePriority::Value> kTextMessagePriorityNames[] = {
    {TextMessagePriority::Blocker, "Blocker"},
    {TextMessagePriority::Critical, "Critical"},
    {TextMessagePriority::High, "High"},
    {TextMessagePriority::Normal, "Normal"},
    {TextMessagePriority::Low, "Low"},
    {TextMessagePriority::Trivial, "Trivial"},
};

// Designated initializers have to follow the order in which the fields are declared, so keep the
// languages in this order in each row.
const model_types_impl::ValueTexts<TextMessagePriority::Value> kTextMessagePriorityTexts[] = {
    {TextMessagePriority::Blocker,
     {.de = "Blocker",
      .en = "Blocker",
      .es = "Bloqueante",
      .fr = "Bloquant",
      .hu = "Blokkoló",
      .ro = "Blocant",
      .ru = "Блокирующий",
      .tr = "Engelleyici",
      .uk = "Блокуючий",
      .zh = "阻塞"}},
    {TextMessagePriority::Critical,
     {.de = "Kritisch",
      .en = "Critical",
      .es = "Crítica",
      .fr = "Critique",
      .hu = "Kritikus",
      .ro = "Critică",
      .ru = "Критический",
      .tr = "Kritik",
      .uk = "Критичний",
      .zh = "严重"}},
    {TextMessagePriority::High,
     {.de = "Hoch",
      .en = "High",
      .es = "Alta",
      .fr = "Haute",
      .hu = "Magas",
      .ro = "Ridicată",
      .ru = "Высокий",
      .tr = "Yüksek",
      .uk = "Високий",
      .zh = "高"}},
    {TextMessagePriority::Normal,
     {.de = "Normal",
      .en = "Normal",
      .es = "Normal",
      .fr = "Normale",
      .hu = "Normál",
      .ro = "Normală",
      .ru = "Обычный",
      .tr = "Normal",
      .uk = "Звичайний",
      .zh = "普通"}},
    {TextMessagePriority::Low,
     {.de = "Niedrig",
      .en = "Low",
      .es = "Baja",
      .fr = "Basse",
      .hu = "Alacsony",
      .ro = "Scăzută",
      .ru = "Низкий",
      .tr = "Düşük",
      .uk = "Низький",
      .zh = "低"}},
    {TextMessagePriority::Trivial,
     {.de = "Trivial",
      .en = "Trivial",
      .es = "Trivial",
      .fr = "Triviale",
      .hu = "Triviális",
      .ro = "Trivială",
      .ru = "Тривиальный",
      .tr = "Önemsiz",
      .uk = "Тривіальний",
      .zh = "轻微"}},
};
}  // namespace

QString TextMessagePriority::name() const {
  const QString name = EnumValueTable::nameOf(kTextMessagePriorityNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    // For a value without a row, say 42, the result is the text "42", after a line in the log.
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString TextMessagePriority::displayName() const {
  const QString text = model_types_impl::displayTextOf(kTextMessagePriorityTexts, m_value);
  // A null text means that none was found; name() then stands in, so a priority that lacks a row
  // in the texts table shows its name.
  return text.isNull() ? name() : text;
}

QString TextMessagePriority::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_value"), name());
  return helper.toString();
}

TextMessagePriority TextMessagePriority::fromInt(int intValue) {
  // The condition tests whether a row was found, not the number itself, so a priority numbered 0
  // would pass as well.
  if (const auto value = EnumValueTable::valueOf(kTextMessagePriorityNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  // TextMessageProperties passes -1 for a missing key, which ends here: Normal, plus a line in the
  // log.
  return Normal;
}

const QList<TextMessagePriority>& TextMessagePriority::all() {
  // Built once, on the first call; callers share the list by reference.
  static const QList<TextMessagePriority> all = EnumValueTable::values<TextMessagePriority>(kTextMessagePriorityNames);
  return all;
}

size_t qHash(const TextMessagePriority& priority, size_t seed) {
  // The cast picks the integer overload of qHash; equal values with equal seeds hash alike.
  return qHash(qint64(priority.value()), seed);
}
