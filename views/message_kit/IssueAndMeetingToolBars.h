#pragma once
// The one-line tool bars of an issue and of a meeting message: the message's number and the
// controls that change its properties. Plain containers: the controls follow the message
// themselves. The meeting tool bar draws with a dark palette of its own.
#include <QWidget>

class ViewContext;

namespace text_message_view_kit {

class IssueToolBar : public QWidget {
 public:
  IssueToolBar(long long textMessageId, ViewContext* context, QWidget* parent);
};

class MeetingToolBar : public QWidget {
 public:
  MeetingToolBar(long long textMessageId, ViewContext* context, QWidget* parent);
};

}  // namespace text_message_view_kit
