#include "protocol/CallEndReason.h"

#include <QDebug>

namespace {

struct ReasonEntry {
  CallEndReason::Value value;
  const char* name;
};

constexpr ReasonEntry kReasonTable[] = {
    {CallEndReason::Failed, "Failed"},
    {CallEndReason::RemoteEnded, "RemoteEnded"},
    {CallEndReason::Canceled, "Canceled"},
    {CallEndReason::Declined, "Declined"},
    {CallEndReason::AnsweredElsewhere, "AnsweredElsewhere"},
    {CallEndReason::DeclinedElsewhere, "DeclinedElsewhere"},
    {CallEndReason::Unanswered, "Unanswered"},
};

const ReasonEntry* findCallEndReasonEntry(int value) {
  for (const ReasonEntry& entry : kReasonTable) {
    if (entry.value == value) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

QString CallEndReason::name() const {
  if (const ReasonEntry* entry = findCallEndReasonEntry(m_value)) {
    return QString::fromLatin1(entry->name);
  }
  qCritical() << "Unhandled m_value:" << int(m_value);
  return QString::number(int(m_value));
}

CallEndReason CallEndReason::fromInt(int value) {
  if (findCallEndReasonEntry(value) == nullptr) {
    qCritical() << "Unexpected CallEndReason value:" << value;
    return Failed;
  }
  return Value(value);
}
