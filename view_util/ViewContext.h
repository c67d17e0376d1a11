#pragma once
// What every view, action and dialog of one profile receives: the profile, its model (and through
// it the engine), controller and network, the main widget, the application context, the core
// actions and the menu maker. It is also the profile's switchboard for navigation: a view that
// wants a room, message or attachment shown calls an operation here, which checks the entity
// against the local data and emits a signal that the room layout, the main widget and the room
// widgets act on. Two questions go the other way (which widget shows a room, which room layout is
// active): their signals carry an out-pointer that a receiver connected directly fills in.
//
// The view context owns the model, the controller and the network, and deletes the controller,
// then the model, then the network. It is the parent of the per-profile singletons of the view
// layer (perContextInstance()). GUI thread only.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "model_types/AttachmentDownloadTask.h"
#include "view_util/OpenDiscussionPosition.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/UiSchemeType.h"

class AppContext;
class Controller;
class CoreActions;
class MenuMaker;
class Model;
class Network;
class PopupBox;
class Profile;
class TextMessage;

class ViewContext : public QObject {
  Q_OBJECT

 public:
  // Made without a parent; becomes the parent of the model, the controller and the network.
  ViewContext(Profile* profile, Model* model, Controller* controller, Network* network, QWidget* mainWidget,
              AppContext* appContext);
  ~ViewContext() override;

  // Called once by the main widget right after it made them; nothing may ask for them before.
  void init(CoreActions* coreActions, MenuMaker* menuMaker);

  Profile* profile() const { return m_profile; }
  Model* model() const { return m_model; }
  Controller* controller() const { return m_controller; }
  Network* network() const { return m_network; }
  QWidget* mainWidget() const { return m_mainWidget; }
  AppContext* appContext() const { return m_appContext; }
  CoreActions* coreActions() const { return m_coreActions; }
  MenuMaker* menuMaker() const { return m_menuMaker; }

  // --- Navigation: each looks its entities up first; a missing one is logged, nothing emitted ---
  void showRoomWidget(const ShowRoomWidgetSpec& roomToShow) const;
  void showRoom(qint64 roomId) const;
  void showTextMessageInRoom(qint64 textMessageId) const;
  void showTextMessageInRoomWithVerticalMargin(qint64 textMessageId, int verticalMargin, bool isFixed) const;
  void showTextMessageInRoomWithTextPosition(qint64 textMessageId, int textPosition) const;
  // The attachment must belong to the message.
  void showAttachmentInRoom(qint64 textMessageId, qint64 attachmentId) const;
  void editTextMessage(qint64 textMessageId) const;
  // Not for a comment: a comment has no discussion of its own.
  void openDiscussion(qint64 textMessageId, OpenDiscussionPosition position) const;
  // The room with the lowest id among those with unread messages, at its first unread message.
  void showFirstUnreadTextMessages() const;
  void showFirstUnreadTextMessagesInRoom(qint64 roomId) const;
  void startReplyToTextMessage(qint64 textMessageId) const;
  void showLoginDialog() const;
  void openAttachmentFile(const AttachmentDownloadTask& task) const;

  // --- Questions to the room layout ---
  // Null when no room layout answers.
  QWidget* findRoomWidget(qint64 roomId) const;
  // Single when no room layout answers.
  UiSchemeType uiSchemeType() const;

  // --- Pop-ups and banners ---
  // The main widget while its window is active (or none is), else the active window (a dialog).
  QWidget* hostWidgetForPopupIn() const;
  void popup(PopupBox* box) const;
  // Null removes the banner.
  void setBannerWidget(QWidget* bannerWidget);

  // The per-profile object of class T named objectName among this context's children; made with
  // create(this), which must give it this context as parent, when there is none. Lives until the
  // context goes.
  template <typename T, typename Create>
  T* perContextInstance(const QString& objectName, Create create) {
    for (QObject* child : children()) {
      if (auto* found = dynamic_cast<T*>(child); found && child->objectName() == objectName)
        return found;
    }
    T* created = create(this);
    created->setObjectName(objectName);
    return created;
  }
  // The object name of a per-profile singleton: the class name taken from the signature text of
  // its instance() method (pass Q_FUNC_INFO).
  static QString perContextInstanceName(const char* instanceMethodSignature);

 signals:
  void showFirstUnreadTextMessageInRoomRequested(qint64 roomId) const;
  void showRoomWidgetRequested(const ShowRoomWidgetSpec& spec) const;
  void showLoginDialogRequested() const;
  void openAttachmentFileRequested(const AttachmentDownloadTask& task) const;
  // Receivers must be connected directly: the answer is read when the emission returns.
  void findRoomWidgetRequested(qint64 roomId, QWidget** outRoomWidget) const;
  void uiSchemeTypeRequested(UiSchemeType* out) const;
  void replyToTextMessageRequested(qint64 textMessageId) const;
  void setBannerWidgetRequested(QWidget* bannerWidget) const;
  // A text message widget was clicked once (the move-attachment banner waits for it).
  void textMessageClicked(qint64 textMessageId) const;

 private:
  // The null message, logged, when the engine holds none of that id.
  TextMessage findTextMessageOrLog(qint64 textMessageId) const;
  // Shows the message's room scrolled to the message, with what adjust() adds; nothing, logged,
  // when the message is not stored.
  template <typename Adjust>
  void showTextMessageWith(qint64 textMessageId, Adjust adjust) const;

  Profile* m_profile;
  Model* m_model;
  Controller* m_controller;
  Network* m_network;
  QWidget* m_mainWidget;
  AppContext* m_appContext;
  CoreActions* m_coreActions = nullptr;
  MenuMaker* m_menuMaker = nullptr;
};

// The per-profile object of class T that ViewContext::perContextInstance() gave last, kept with
// its context, for the singletons asked for again and again in a row (every message widget of a
// history asks): the search tries every child of the context. The object goes with its context
// and the kept pointer with it, so a context made where a gone one stood finds its own.
template <typename T>
class LastPerContextInstance {
 public:
  template <typename Create>
  T* get(ViewContext* viewContext, const QString& objectName, Create create) {
    if (m_found && m_viewContext == viewContext) return m_found;
    m_found = viewContext->perContextInstance<T>(objectName, create);
    m_viewContext = viewContext;
    return m_found;
  }

 private:
  ViewContext* m_viewContext = nullptr;
  QPointer<T> m_found;
};
