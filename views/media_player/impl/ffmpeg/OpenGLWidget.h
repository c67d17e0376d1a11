#pragma once
// Drawing of decoded YUV frames: through OpenGL (planes uploaded as textures, converted in a
// fragment shader) or, where no GL context can be made, through the same conversion on the CPU.
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QSize>

struct AVFrame;
class QOpenGLShaderProgram;
class QOpenGLTexture;

namespace media_player_impl {

class VideoSurface;
class OpenGLWidget;

class OpenGLTextures : public QObject {
  Q_OBJECT

 public:
  // Null for pixel formats without a texture set.
  static OpenGLTextures* createInstance(int format, OpenGLWidget* parent);

  virtual bool create(const QSize& size) = 0;
  virtual void bind(QOpenGLShaderProgram* program) = 0;
  virtual void release() = 0;
  virtual void setData(AVFrame* frame) = 0;
  virtual const char* fragmentShader() = 0;

 protected:
  explicit OpenGLTextures(QObject* parent) : QObject(parent) {}
};

class OpenGLWidget : public QOpenGLWidget, protected QOpenGLFunctions {
  Q_OBJECT

 public:
  explicit OpenGLWidget(VideoSurface* surface);
  ~OpenGLWidget() override;

  static const char* vertexShader();
  // "No <format name> support" for a frame format without a texture set; empty otherwise.
  static QString unsupportedFormatText(int format);

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  void paintErrorMessage(const QString& text);
  void cleanup();
  bool createBuffer(QOpenGLBuffer& buffer, const void* data, int size, const char* name);

  VideoSurface* m_surface;
  QOpenGLBuffer m_vertexBuffer{QOpenGLBuffer::VertexBuffer};
  QOpenGLBuffer m_indexBuffer{QOpenGLBuffer::IndexBuffer};
  QOpenGLShaderProgram* m_program = nullptr;
  OpenGLTextures* m_textures = nullptr;
  QMetaObject::Connection m_contextConnection;
};

// The picture of one frame through the shaders' own arithmetic (full-range luma, chroma centred
// at 0.5; BT.709 for planar 4:2:0, BT.601 for NV12), so both paths show the same colours. A null
// image for other formats.
class YuvFrameConverter {
 public:
  static QImage toImage(const AVFrame* frame);
};

// The view used where OpenGL is not available.
class SoftwareVideoView : public QWidget {
 public:
  explicit SoftwareVideoView(VideoSurface* surface);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  VideoSurface* m_surface;
};

void paintVideoErrorMessage(QPainter* painter, const QRect& rect, const QString& text);

}  // namespace media_player_impl
