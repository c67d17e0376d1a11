#pragma once
// What a click on a link in a message's text does: links to the program's own users, rooms,
// messages and attachments open them inside the application (joining a public room first when
// needed); every other link goes through the shared check for outside links.
#include <QObject>
#include <QPointer>

class EngineEvent;
class QUrl;
class RequestWatcher;
class Response;
class ViewContext;

namespace text_message_widget_impl {

class UrlClickHandler {
 public:
  explicit UrlClickHandler(ViewContext* viewContext) : m_viewContext(viewContext) {}

  void handle(const QUrl& url) const;
  void handleUserRef(qint64 userId) const;
  void handleRoomRef(qint64 roomId) const;
  void handleMessageRef(qint64 textMessageId) const;
  void handleAttachmentRef(qint64 attachmentId) const;

  static QString roomNotFoundText();
  static void popupInvalidLinkMsgBox(ViewContext* viewContext, const QString& text);

 private:
  ViewContext* m_viewContext;
};

// Joins a public room the local data does not hold yet and shows it once the server's room
// arrives. Emits done() or error() on a later turn of the event loop, then deletes itself.
class SelfAddToRoomTask : public QObject {
  Q_OBJECT

 public:
  SelfAddToRoomTask(ViewContext* viewContext, qint64 roomId, QObject* parent);

  static constexpr int RoomArrivalTimeoutMillis = 30000;

 signals:
  void done();
  void error();

 private slots:
  void onRequestWatcherResponse(const Response& response);
  void onEngineEvent(const EngineEvent& event);
  void onNetworkStateChanged();
  void onError();

 private:
  void finish(bool success);

  ViewContext* m_viewContext;
  qint64 m_roomId;
  QPointer<RequestWatcher> m_requestWatcher;
  bool m_finished = false;
};

}  // namespace text_message_widget_impl
