#pragma once
// What a message widget asks of the pane that hosts it. Message widgets come and go as they
// scroll in and out of view; everything that must outlive one of them (the selection) lives in
// the host and is read back through this object, which the host makes for each widget.
#include <QObject>
#include <QString>

class ViewContext;

class TextMessageWidgetNeeds : public QObject {
  Q_OBJECT

 public:
  explicit TextMessageWidgetNeeds(QObject* parent) : QObject(parent) {}

  virtual qint64 textMessageId() const = 0;
  // -1 in a room's main history; else the top-level message whose discussion is shown.
  virtual qint64 topTextMessageId() const = 0;
  virtual ViewContext* viewContext() const = 0;
  virtual bool hasSelection() const = 0;
  // The host's whole selection as it is copied.
  virtual QString selectedText() const = 0;
  // This message's part of the selection; only non-null outputs are written.
  virtual void getSelection(int* start, int* length, bool* allSelected) const = 0;
  // Clears every other selection of the host.
  virtual void setSelection(int start, int length) = 0;

 signals:
  void selectionChanged();
};
