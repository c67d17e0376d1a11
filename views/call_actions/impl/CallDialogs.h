#pragma once
// The three windows of a call. Each follows its call and deletes itself when the call moves on.
#include <QPointer>
#include <QWidget>

#include "views/native_call_kit/Call.h"

class ViewContext;

namespace call_actions_impl {

class DialingDialog : public QWidget {
  Q_OBJECT

 public:
  static void popup(ViewContext* viewContext, Call* call);
  DialingDialog(ViewContext* viewContext, Call* call);

  Call* call() const { return m_call; }

 private:
  ViewContext* m_viewContext;
  QPointer<Call> m_call;
};

class RingingDialog : public QWidget {
  Q_OBJECT

 public:
  static void popup(ViewContext* viewContext, Call* call);
  RingingDialog(ViewContext* viewContext, Call* call);

  Call* call() const { return m_call; }

 private:
  ViewContext* m_viewContext;
  QPointer<Call> m_call;
};

class ActiveCallDialog : public QWidget {
  Q_OBJECT

 public:
  static void popup(ViewContext* viewContext, Call* call);
  ActiveCallDialog(ViewContext* viewContext, Call* call);

  Call* call() const { return m_call; }

 private:
  ViewContext* m_viewContext;
  QPointer<Call> m_call;
};

}  // namespace call_actions_impl
