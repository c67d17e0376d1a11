#pragma once
// Clearing a room's history: the destructive box that deletes all messages or those older than a
// number of days, and the handler that clears the same range locally once the server accepted.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "protocol/ClearChatHistoryRequest.h"
#include "view_util/InteractiveConfirmationBox.h"

class MCheckBox;
class MSpinBox;
class PermissionWatcher;
class RequestWatcher;
class ViewContext;

namespace room_actions_impl {

class ClearChatHistoryOptionsWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ClearChatHistoryOptionsWidget(QWidget* parent);

  // 0 while all messages go.
  int olderThanInDays() const;
  MCheckBox* deleteAllCheckBox() const { return m_deleteAll; }
  MSpinBox* daysSpinBox() const { return m_days; }

 signals:
  void olderThanInDaysChanged();

 public slots:
  void adjustControls();

 private:
  MCheckBox* m_deleteAll;
  MSpinBox* m_days;
};

class ClearChatHistoryConfirmationBox : public InteractiveConfirmationBox {
  Q_OBJECT

 public:
  ClearChatHistoryConfirmationBox(qint64 roomId, const PermissionWatcher* permissionWatcher, ViewContext* viewContext);

  ClearChatHistoryOptionsWidget* optionsWidget() const { return m_options; }
  const ClearChatHistoryRequest& currentRequest() const { return m_request; }

 public slots:
  void refreshRequest();

 protected:
  void onRequestSent(RequestWatcher* watcher) override;

 private:
  qint64 m_roomId;
  ClearChatHistoryOptionsWidget* m_options;
  ClearChatHistoryRequest m_request;
};

// Without parent. Waits 15 s at most for the answer, with or without a watcher: an answer after
// that clears nothing here, and the local copy follows the server at the next synchronisation.
class ClearChatHistoryResponseHandler : public QObject {
  Q_OBJECT

 public:
  static constexpr int AnswerWaitMillis = 15'000;

  ClearChatHistoryResponseHandler(const ClearChatHistoryRequest& request, RequestWatcher* watcher,
                                  ViewContext* viewContext);
  ~ClearChatHistoryResponseHandler() override;

  // The handlers alive, oldest first.
  static const QList<ClearChatHistoryResponseHandler*>& liveHandlers();

 public slots:
  void onResponse(const Response& response);

 private:
  ClearChatHistoryRequest m_request;
  QPointer<ViewContext> m_viewContext;
};

}  // namespace room_actions_impl
