#pragma once
// Shows one local file, or an image that exists only in memory, inside the application: an image
// viewer or a media viewer, chosen by what the file is.
#include <QPointer>
#include <QWidget>

#include "look/ImageUtil.h"

class ViewContext;

class FileViewerMediaType {
 public:
  enum Value { Document = 0, Image = 1, Video = 2, Audio = 3 };

  FileViewerMediaType(Value value) : m_value(value) {}  // NOLINT: a value class around the enum

  Value value() const { return m_value; }
  QString name() const;
  bool operator==(const FileViewerMediaType& other) const { return m_value == other.m_value; }

 private:
  Value m_value;
};

class FileViewer : public QWidget {
 public:
  // Null when no viewer can show the file; the window title is the path as given.
  static FileViewer* createInstance(const QString& filePathName, QWidget* parent);
  // Always an image viewer of a copy of the image.
  static FileViewer* createInstance(const QImage& image, const QString& windowTitle, QWidget* parent);

  virtual FileViewerMediaType mediaType() const = 0;

  // The profile the viewer shows a file of: its save dialog then starts where the profile saves
  // when the file's own folder is no place for it (a missing folder, the profile's media cache),
  // and the folder chosen there becomes the profile's.
  void setViewContext(ViewContext* viewContext);

  // The sentence that tells the user why a picture cannot be shown, in the display language;
  // null for ImageUtil::PictureProblem::None. The size is the one the file declares.
  static QString pictureProblemText(ImageUtil::PictureProblem problem, const QSize& declaredSize);

 protected:
  explicit FileViewer(QWidget* parent) : QWidget(parent) {}

  // Null when none was set or the profile is gone.
  ViewContext* viewContext() const;

 private:
  QPointer<ViewContext> m_viewContext;
};
