/*
 * Wraps the widget that does the work, passes calls on to it while it exists, and ties the two
 * lifetimes together. When the inner widget closes it is deleted, and its destruction schedules
 * the deletion of this one. When this window closes, it deletes itself and its child with it,
 * unless unsaved pages call for a question first.
 */
#include "options_widget/OptionsWidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>

#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "options_widget/impl/options_widget/UnsavedChangesBox.h"
#include "widgets/event_watchers/MPaletteWatcher.h"

using options_widget_impl::OptionsWidgetImpl;
using options_widget_impl::UnsavedChangesBox;

OptionsWidget::OptionsWidget(Profile* profile, QWidget* parent)
    : QWidget(parent), m_impl(new OptionsWidgetImpl(profile, this)) {
  new MPaletteWatcher(this);
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(m_impl);
  m_impl->setAttribute(Qt::WA_DeleteOnClose);
  connect(m_impl, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  // The connection reports later changes only, so the present title is copied once.
  setWindowTitle(m_impl->windowTitle());
  connect(m_impl, &QObject::destroyed, this, &QObject::deleteLater);
}

OptionsWidget::~OptionsWidget() = default;

void OptionsWidget::addOptionsPage(OptionsPage* page) {
  if (m_impl) m_impl->addOptionsPage(page);
}

void OptionsWidget::addTitleText(const QString& text) {
  if (m_impl) m_impl->addTitleText(text);
}

void OptionsWidget::setCurrentOptionsPage(const QString& name) {
  if (m_impl) m_impl->setCurrentOptionsPage(name);
}

OptionsWidgetImpl* OptionsWidget::impl() const { return m_impl; }

Profile* OptionsWidget::profile() const { return m_impl ? m_impl->profile() : nullptr; }

QSize OptionsWidget::minimumSizeHint() const { return m_impl ? m_impl->minimumSizeHint() : QSize(-1, -1); }

void OptionsWidget::closeEvent(QCloseEvent* event) {
  if (m_impl && !m_impl->optionsPagesWithUnsavedChanges().isEmpty()) {
    // The event has to be answered now, while the user's answer comes later, so this close is
    // refused and the box's answer finishes the job.
    event->ignore();
    auto* box = new UnsavedChangesBox(m_impl);
    QPointer<OptionsWidgetImpl> impl = m_impl;
    connect(box, &UnsavedChangesBox::done, m_impl, [impl](bool isSaveRequested) {
      if (!impl) return;
      if (isSaveRequested) impl->apply();
      // Both answers end the window; Don't Save simply drops the edits. Deletion waits for the
      // event loop because the signal comes from the box, a child of the widget being deleted.
      impl->deleteLater();
    });
    box->popup();
    return;
  }
  event->accept();
  deleteLater();
}

#include "options_widget/moc_OptionsWidget.cpp"
