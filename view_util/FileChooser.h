#pragma once
// The one way the views ask the user for files to open: the system's file dialog, or, while a
// test has put one in, a chooser of the test's own, so that a test drives a view's "attach files"
// without a modal dialog. GUI thread only.
#include <QList>
#include <QString>

#include <functional>

class QWidget;

class FileChooser {
 public:
  // The chosen files' path names; empty when the user cancels.
  using Chooser = std::function<QList<QString>(QWidget* parent, const QString& caption)>;

  FileChooser() = delete;

  static QList<QString> getOpenFileNames(QWidget* parent, const QString& caption);
  // Replaces the dialog until reset; an empty chooser puts the dialog back.
  static void setChooser(Chooser chooser);
};
