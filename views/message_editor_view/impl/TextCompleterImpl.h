#pragma once
// Mention completion in a room's editor: after an "@" and the beginning of a user name, the room's
// users whose names start with it are listed directly above the editor view; choosing one puts
// the whole name in place of the typed beginning. GUI thread only.
#include <QList>
#include <QPointer>

#include "view_util/ClickableWidgetBase.h"
#include "views/message_editor/TextCompleter.h"
#include "widgets/mscroll_area/MScrollArea.h"

class EngineEvent;
class MLabel;
class StaticUserPictureWidget;
class ViewContext;

namespace text_message_editor_view_impl {

// One user in the list: picture, display name and "@" user name.
class UserCompletionWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  UserCompletionWidget(qint64 userId, ViewContext* viewContext, QWidget* parent);

  qint64 userId() const { return m_userId; }
  bool isHighlighted() const { return m_isHighlighted; }
  MLabel* nameLabel() const { return m_nameLabel; }
  MLabel* userNameLabel() const { return m_userNameLabel; }

  void refresh();
  void setHighlighted(bool highlighted);

 signals:
  void selected(qint64 userId);
  void mouseHover(qint64 userId);

 protected:
  bool event(QEvent* event) override;
  QColor highlightColor() const override;

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
  StaticUserPictureWidget* m_pictureWidget;
  MLabel* m_nameLabel;
  MLabel* m_userNameLabel;
  bool m_isHighlighted = false;
};

class CompletionsListWidget : public QWidget {
 public:
  explicit CompletionsListWidget(QWidget* parent) : QWidget(parent) {}
  QSize minimumSizeHint() const override;
};

// The list; it never takes the focus and hands keys on to the editor.
class CompletionsWidget : public MScrollArea {
  Q_OBJECT

 public:
  CompletionsWidget(qint64 roomId, ViewContext* viewContext, QWidget* editor, QWidget* parent);
  ~CompletionsWidget() override;

  void addUserCompletionForUser(qint64 userId);
  void updateUserCompletionForUser(qint64 userId);
  void removeUserCompletionForUser(qint64 userId);
  void setUserCompletionEnabled(qint64 userId, bool enabled);
  int totalCompletionsCount() const { return int(m_entries.size()); }
  int availableCompletionsCount() const;
  // -1 while nothing is highlighted.
  qint64 currentSelectedUserId() const;
  int currentIndex() const { return m_currentIndex; }
  const QList<UserCompletionWidget*>& entries() const { return m_entries; }
  void highlightNextCompletion();
  void highlightPrevCompletion();

  QSize sizeHint() const override;

 signals:
  void selected(qint64 userId);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setCurrentIndex(int index, bool ensureVisible);
  // The index the highlight moves to when the entry at index goes away: the next visible entry
  // below, else the nearest above, else -1.
  int replacementIndexFor(int index) const;
  int nextVisibleIndexAfter(int index) const;
  int indexOfUser(qint64 userId) const;
  void onUnderMouseChanged(UserCompletionWidget* entry);
  void onMouseHover(qint64 userId);

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QPointer<QWidget> m_editor;
  CompletionsListWidget* m_content;
  QList<UserCompletionWidget*> m_entries;
  int m_currentIndex = -1;
};

class TextCompleterImpl : public TextCompleter {
  Q_OBJECT

 public:
  TextCompleterImpl(qint64 roomId, ViewContext* viewContext, QWidget* watchedWidget, QObject* parent);
  ~TextCompleterImpl() override;

  void showAvailableCompletions(QWidget* editor, QRect cursorRect, QTextDocument* document, int cursorPosition) override;
  bool isActive() const override;
  void completeCurrent() override;
  void highlightNextCompletion() override;
  void highlightPrevCompletion() override;
  void cancelCompletion() override;

  // Null until the first mention with a match.
  CompletionsWidget* completionsWidget() const { return m_completionsWidget; }
  const QList<qint64>& matchingUserIds() const { return m_matchingUserIds; }
  int completionStart() const { return m_completionStart; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  void onCompletionSelected(qint64 userId);
  void onEngineEvent(const EngineEvent& event);
  void adjustCompletionsWidgetGeometry();

 private:
  void createCompletionsWidget(QWidget* editor);

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QWidget* m_watchedWidget;
  QPointer<CompletionsWidget> m_completionsWidget;
  QString m_prefix;
  QList<qint64> m_matchingUserIds;
  int m_completionStart = -1;
};

}  // namespace text_message_editor_view_impl
