#pragma once
// What a screen reader reads in a widget's subtree: each non-empty name, description and value
// with its role, sorted, so that two widgets built apart can be compared for what they tell.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QStringList>
#include <QWidget>

inline QStringList screenReaderTexts(QWidget* widget) {
  QStringList texts;
  QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(widget)};
  while (!pending.isEmpty()) {
    QAccessibleInterface* node = pending.takeFirst();
    if (!node) continue;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
      const QString text = node->text(kind);
      if (!text.isEmpty()) texts << QStringLiteral("%1 %2: %3").arg(int(node->role())).arg(int(kind)).arg(text);
    }
    for (int i = 0; i < node->childCount(); ++i) pending.append(node->child(i));
  }
  texts.sort();
  return texts;
}
