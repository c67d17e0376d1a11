#pragma once
// Who has read one message: a row per reader other than the author, with picture, name and when
// they read it, both as a date and time and as the time since the message's last edit. Keeps
// itself current while open; a click on a row opens that reader's profile and closes the list.
#include <QList>

#include "view_util/ClickableWidgetBase.h"
#include "widgets/mscroll_area/MScrollArea.h"

class EngineEvent;
class MLabel;
class StaticUserPictureWidget;
class UserDisplayNameLabel;
class ViewContext;

namespace text_message_widget_impl {

class TextMessageReadByUserWidget : public ClickableWidgetBase {
 public:
  TextMessageReadByUserWidget(ViewContext* viewContext, qint64 userId, qint64 lastEditedUtcMillis,
                              qint64 readUtcMillis, QWidget* parent);
  ~TextMessageReadByUserWidget() override;

  qint64 userId() const { return m_userId; }
  QString userDisplayName() const;
  QString readTimeText() const;
  void updateReadTimeLabelText();

  // ", in " excluded: the signed time from the last edit to the reading, in the display language.
  static QString durationText(qint64 millis);

 private:
  qint64 m_userId;
  qint64 m_lastEditedUtcMillis;
  qint64 m_readUtcMillis;
  StaticUserPictureWidget* m_picture;
  UserDisplayNameLabel* m_nameLabel;
  MLabel* m_readTimeLabel;
};

class TextMessageReadByUsersWidget : public MScrollArea {
 public:
  TextMessageReadByUsersWidget(ViewContext* viewContext, qint64 textMessageId, QWidget* parent);
  ~TextMessageReadByUsersWidget() override;

  void refresh();
  void requestRefresh();
  void clear();
  void doLayout();
  void updateTitle();
  void onEngineEvent(const EngineEvent& event);

  const QList<TextMessageReadByUserWidget*>& rows() const { return m_rows; }
  MLabel* emptyListLabel() const { return m_emptyListLabel; }
  bool isRefreshPending() const { return m_refreshPending; }

  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override;

 private:
  ViewContext* m_viewContext;
  qint64 m_textMessageId;
  MLabel* m_emptyListLabel;
  QList<TextMessageReadByUserWidget*> m_rows;
  bool m_refreshPending = false;
};

}  // namespace text_message_widget_impl
