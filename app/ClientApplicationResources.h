#pragma once
// The application's icon, drawn from its SVG at the sizes a desktop asks for, and a 32-pixel
// image of it for the tray icon.
#include <QIcon>
#include <QImage>

class ClientApplicationResources {
 public:
  static const ClientApplicationResources& global();

  const QIcon& applicationIcon() const { return m_applicationIcon; }
  const QImage& applicationImage() const { return m_applicationImage; }

 private:
  ClientApplicationResources();

  QIcon m_applicationIcon;
  QImage m_applicationImage;
};
