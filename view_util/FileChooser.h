#pragma once
// The one way the views ask the user for files to open or a file to save into: the system's file
// dialog, or, while a test has put one in, a chooser of the test's own, so that a test drives a
// view's "attach files" or "save as" without a modal dialog. GUI thread only.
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
  // One file, the dialog starting in the folder; empty when the user cancels.
  static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder);
  // Replaces the dialog until reset; an empty chooser puts the dialog back.
  static void setChooser(Chooser chooser);
  // The same for the one-file question, which also tells the folder the dialog would start in.
  using SingleFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& folder)>;
  static void setSingleFileChooser(SingleFileChooser chooser);
  // Where to save a file, starting at the suggested path name; empty when the user cancels. Only
  // with a chooser put in: a view shows its own save dialog otherwise.
  using SaveFileChooser =
      std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedFilePathName)>;
  static void setSaveFileChooser(SaveFileChooser chooser);
  static bool hasSaveFileChooser();
  static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedFilePathName);
};
