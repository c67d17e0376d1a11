/*
 * Gives the message types their names, translated texts and number check. The names table settles
 * which types exist for fromInt and all(), and the texts table just adds what displayName shows. A
 * type missing from the second table still works and shows its plain name.
 */
#include "model_types/TextMessageType.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"
#include "model_types/impl/MessageKindTexts.h"

namespace {
// The quoted names are what name() returns and stay the same in every language, unlike the texts
// below.
constexpr EnumValueName<TextMessageType::Value> kTextMessageTypeNames[] = {
    {TextMessageType::Regular, "Regular"},
    {TextMessageType::Issue, "Issue"},
    {TextMessageType::Meeting, "Meeting"},
};

const model_types_impl::ValueTexts<TextMessageType::Value> kTextMessageTypeTexts[] = {
    {TextMessageType::Regular,
     {.de = "Normale Nachricht",
      .en = "Regular Message",
      .es = "Mensaje normal",
      .fr = "Message normal",
      .hu = "Normál üzenet",
      .ro = "Mesaj obișnuit",
      .ru = "Обычное сообщение",
      .tr = "Normal mesaj",
      .uk = "Звичайне повідомлення",
      .zh = "普通消息"}},
    {TextMessageType::Issue,
     {.de = "Ticket",
      .en = "Issue",
      .es = "Incidencia",
      .fr = "Ticket",
      .hu = "Jegy",
      .ro = "Tichet",
      .ru = "Тикет",
      .tr = "Talep",
      .uk = "Тікет",
      .zh = "问题"}},
    {TextMessageType::Meeting,
     {.de = "Besprechung",
      .en = "Meeting",
      .es = "Reunión",
      .fr = "Réunion",
      .hu = "Értekezlet",
      .ro = "Întâlnire",
      .ru = "Встреча",
      .tr = "Toplantı",
      .uk = "Зустріч",
      .zh = "会议"}},
};
}  // namespace

QString TextMessageType::name() const {
  const QString name = EnumValueTable::nameOf(kTextMessageTypeNames, m_value);
  // A null name means that the table has no row for m_value; the number is then returned as text,
  // so the result is not null.
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString TextMessageType::displayName() const {
  const QString text = model_types_impl::displayTextOf(kTextMessageTypeTexts, m_value);
  // name() is called only if there is no text, so its log line appears just when both tables lack
  // the value.
  return text.isNull() ? name() : text;
}

TextMessageType TextMessageType::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kTextMessageTypeNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  // An unknown number is logged and treated as a regular message, so the caller gets a valid type
  // and no sign of the failure.
  return Regular;
}

const FlatSet<TextMessageType>& TextMessageType::all() {
  // Made from the names table on the first call and then shared. It is a set here, so do not count
  // on the order of the table rows.
  static const FlatSet<TextMessageType> all(EnumValueTable::values<TextMessageType>(kTextMessageTypeNames));
  return all;
}
