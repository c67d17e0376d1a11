#pragma once
// Every message box of an object name that the client shows, however soon it is closed: the
// top-level windows are looked at every 10 ms while the object lives. Each other box shown
// meanwhile goes to `otherBox`, which may answer it.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace shell_test {

class ShownNotices {
 public:
  explicit ShownNotices(QString objectName, std::function<void(QMessageBox*)> otherBox = {})
      : m_objectName(std::move(objectName)), m_otherBox(std::move(otherBox)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start(10);
  }

  QMessageBox* withText(const QString& text) const {
    for (const QPointer<QMessageBox>& seen : m_shown) {
      if (seen && seen->text() == text) return seen;
    }
    return nullptr;
  }
  QMessageBox* startingWith(const QString& text) const {
    for (const QPointer<QMessageBox>& seen : m_shown) {
      if (seen && seen->text().startsWith(text)) return seen;
    }
    return nullptr;
  }
  const QList<QPointer<QMessageBox>>& shown() const { return m_shown; }
  qsizetype count() const { return m_shown.size(); }
  void clear() { m_shown.clear(); }

 private:
  void look() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      if (box->objectName() == m_objectName) {
        if (!m_shown.contains(box)) m_shown.append(box);
      } else if (m_otherBox) {
        m_otherBox(box);
      }
    }
  }

  const QString m_objectName;
  const std::function<void(QMessageBox*)> m_otherBox;
  QTimer m_timer;
  QList<QPointer<QMessageBox>> m_shown;
};

}  // namespace shell_test
