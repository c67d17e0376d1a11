/*
 * Draws the current frame of a VideoSurface, on the GPU or the CPU. In OpenGLWidget,
 * initializeGL() prepares the buffers of a full-size quad, and the first paintGL() with a frame
 * picks the texture set and shader for its pixel format; each paint then uploads the planes and
 * draws the quad. SoftwareVideoView instead turns the frame into a QImage through
 * YuvFrameConverter, whose tables use the same coefficients as the shaders, so a change to one
 * must be made in the other. Both views show the same text for a pixel format they cannot draw.
 */
#include "views/media_player/impl/ffmpeg/OpenGLWidget.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPainter>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include "core/internationalization/Tr.h"
#include "views/media_player/impl/ffmpeg/VideoHandler.h"

namespace media_player_impl {

namespace {

const QString& pixelFormatNotSupported() {
  static const Tr tr({.de = "Das Pixelformat %1 wird nicht unterstützt",
                      .en = "No %1 support",
                      .es = "El formato de píxel %1 no es compatible",
                      .fr = "Le format de pixel %1 n'est pas pris en charge",
                      .hu = "A(z) %1 képpontformátum nem támogatott",
                      .ro = "Formatul de pixel %1 nu este acceptat",
                      .ru = "Формат пикселей %1 не поддерживается",
                      .tr = "%1 piksel biçimi desteklenmiyor",
                      .uk = "Формат пікселів %1 не підтримується",
                      .zh = "不支持 %1 像素格式"});
  return tr.text();
}

// Four corners of five floats each: x, y, z, then the texture coordinates. The top edge (y = 1)
// has texture row 0, because a frame's first row is its top one; swapping these would turn the
// picture upside down.
constexpr float kOpenGLQuadVertices[] = {1, 1, 0, 1, 0, -1, 1, 0, 0, 0, -1, -1, 0, 0, 1, 1, -1, 0, 1, 1};
// Two triangles that share the diagonal from the top right corner (0) to the bottom left one (2).
constexpr quint32 kOpenGLQuadIndices[] = {0, 3, 2, 0, 2, 1};

// One texture per plane: (uniform name, width divisor, luminance-alpha).
struct OpenGLPlane {
  const char* uniform;
  // The chroma planes of 4:2:0 have half the width and height: a 1920x1080 frame has a 960x540
  // plane with divisor 2.
  int divisor;
  // Two bytes per texel, for a plane that interleaves U and V. The shader reads the first as .r
  // and the second as .a.
  bool luminanceAlpha;
};

// The planes of one layout as textures of the sizes and formats the shader reads.
class OpenGLPlaneTextures : public OpenGLTextures {
 public:
  OpenGLPlaneTextures(QList<OpenGLPlane> planes, const char* className, const char* shader, QObject* parent)
      : OpenGLTextures(parent), m_planes(std::move(planes)), m_className(className), m_shader(shader) {
    for (qsizetype i = 0; i < m_planes.size(); ++i) m_textures.append(new QOpenGLTexture(QOpenGLTexture::Target2D));
  }
  // Destroying textures needs their context to be current, which ~OpenGLWidget ensures before its
  // cleanup() deletes this object.
  ~OpenGLPlaneTextures() override {
    cleanup();
    qDeleteAll(m_textures);
  }

  // Allocates storage without content, and does nothing once it has succeeded. On failure
  // m_created stays false, so the other operations refuse to run.
  bool create(const QSize& size) override {
    if (m_created) return true;
    m_size = size;
    for (qsizetype i = 0; i < m_planes.size(); ++i) {
      QOpenGLTexture* texture = m_textures[i];
      texture->setAutoMipMapGenerationEnabled(false);
      texture->setMipLevels(1);
      texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
      texture->setWrapMode(QOpenGLTexture::ClampToEdge);
      if (!texture->create()) return false;
      texture->setSize(size.width() / m_planes[i].divisor, size.height() / m_planes[i].divisor);
      texture->setFormat(m_planes[i].luminanceAlpha ? QOpenGLTexture::LuminanceAlphaFormat
                                                    : QOpenGLTexture::LuminanceFormat);
      texture->allocateStorage(m_planes[i].luminanceAlpha ? QOpenGLTexture::LuminanceAlpha : QOpenGLTexture::Luminance,
                               QOpenGLTexture::UInt8);
    }
    m_created = true;
    return true;
  }

  void bind(QOpenGLShaderProgram* program) override {
    if (!checkCreated("bind")) return;
    for (qsizetype i = 0; i < m_planes.size(); ++i) {
      m_textures[i]->bind(uint(i));
      // The sampler uniform takes the number of the texture unit, not the texture's id, so it must
      // equal the unit bound in the line before.
      program->setUniformValue(m_planes[i].uniform, int(i));
    }
  }

  void release() override {
    if (!checkCreated("release")) return;
    for (qsizetype i = 0; i < m_planes.size(); ++i) m_textures[i]->release(uint(i));
  }

  void setData(AVFrame* frame) override {
    if (!checkCreated("setData")) return;
    // Storage is fixed by create(), so frames must keep that size; another size is logged and not
    // uploaded.
    if (frame->width != m_size.width() || frame->height != m_size.height()) {
      qCritical() << "Provided AVFrame width and height !== initialized m_size";
      return;
    }
    for (qsizetype i = 0; i < m_planes.size(); ++i) {
      QOpenGLPixelTransferOptions options;
      // Rows are tightly described by the row length below, so OpenGL's default padding to four
      // bytes must be switched off.
      options.setAlignment(1);
      // linesize is in bytes and may include padding after the visible pixels, while the row
      // length is in pixels. A linesize of 1984 is 1984 luma pixels, but 992 pixels of an
      // interleaved UV plane.
      options.setRowLength(frame->linesize[i] / (m_planes[i].luminanceAlpha ? 2 : 1));
      m_textures[i]->setData(m_planes[i].luminanceAlpha ? QOpenGLTexture::LuminanceAlpha : QOpenGLTexture::Luminance,
                             QOpenGLTexture::UInt8, frame->data[i], &options);
    }
  }

  const char* fragmentShader() override { return m_shader; }

 private:
  bool checkCreated(const char* operation) const {
    if (m_created) return true;
    qWarning().noquote() << QStringLiteral("Can't do %1::%2(). Do %1::create() first.").arg(m_className, operation);
    return false;
  }
  // Keeps the QOpenGLTexture objects and frees only what they hold on the GPU; the destructor
  // deletes the objects.
  void cleanup() {
    for (QOpenGLTexture* texture : std::as_const(m_textures))
      if (texture->isCreated()) texture->destroy();
    m_created = false;
  }

  QList<OpenGLPlane> m_planes;
  QString m_className;
  const char* m_shader;
  QList<QOpenGLTexture*> m_textures;
  QSize m_size;
  bool m_created = false;
};

// The source lives in a static, so the returned pointer stays valid for the texture sets that
// store it. U is read from .r and V from .a, and 0.5 is taken off to centre them around zero.
const char* openGLNv12Shader() {
  static const QByteArray source = QByteArray() +
      "uniform sampler2D YTexture, UVTexture;\nvarying vec2 tPos;\nvoid main()\n{\nvec3 yuv = vec3(texture2D(YTexture, "
      "tPos).r, texture2D(UVTexture, tPos).r - 0.5, texture2D(UVTexture, tPos).a - 0.5);\nvec3 rgb = vec3(yuv.x + "
      "1.13983*yuv.z, yuv.x - 0.39465*yuv.y - 0.58060*yuv.z, yuv.x + 2.03211*yuv.y);\ngl_FragColor = vec4(rgb, "
      "1.0);\n}";
  return source.constData();
}

// GLSL fills mat3 column by column: the first three numbers are the share of Y in red, green and
// blue, the next three that of U, the last three that of V.
const char* openGLYuv420Shader() {
  static const QByteArray source = QByteArray() +
      "uniform sampler2D YTexture, UTexture, VTexture;\nvarying vec2 tPos;\nvoid main()\n{\nvec3 yuv = "
      "vec3(texture2D(YTexture, tPos).r, texture2D(UTexture, tPos).r - 0.5, texture2D(VTexture, tPos).r - 0.5);\nvec3 "
      "rgb = mat3(1, 1, 1, 0, -0.21482, 2.12798, 1.28033, -0.38059,  0) * yuv;\ngl_FragColor = vec4(rgb, 1.0);\n}";
  return source.constData();
}

class OpenGLNV12Textures : public OpenGLPlaneTextures {
 public:
  explicit OpenGLNV12Textures(QObject* parent)
      : OpenGLPlaneTextures({{"YTexture", 1, false}, {"UVTexture", 2, true}}, "OpenGLNV12Textures",
                            openGLNv12Shader(), parent) {}
};

class OpenGLYUV420Textures : public OpenGLPlaneTextures {
 public:
  explicit OpenGLYUV420Textures(QObject* parent)
      : OpenGLPlaneTextures({{"YTexture", 1, false}, {"UTexture", 2, false}, {"VTexture", 2, false}},
                            "OpenGLYUV420Textures", openGLYuv420Shader(), parent) {}
};

}  // namespace

// A format added here needs a branch in YuvFrameConverter::toImage() too, or the software view
// will report it as unsupported.
OpenGLTextures* OpenGLTextures::createInstance(int format, OpenGLWidget* parent) {
  switch (format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
      return new OpenGLYUV420Textures(parent);
    case AV_PIX_FMT_NV12:
      return new OpenGLNV12Textures(parent);
    default:
      return nullptr;
  }
}

// The quad is already in clip coordinates, so it passes through unchanged and the picture fills
// the whole widget.
const char* OpenGLWidget::vertexShader() {
  return "attribute vec3 i_aPos;\nattribute vec2 i_tPos;\nvarying vec2 tPos;\nvoid main()\n{\ntPos = i_tPos;\n"
         "gl_Position = vec4(i_aPos, 1.0);\n}";
}

QString OpenGLWidget::unsupportedFormatText(int format) {
  const char* name = av_get_pix_fmt_name(AVPixelFormat(format));
  // FFmpeg returns null for a number it has no name for, and the text then says "unknown".
  return pixelFormatNotSupported().arg(QString::fromUtf8(name ? name : "unknown"));
}

OpenGLWidget::OpenGLWidget(VideoSurface* surface) : QOpenGLWidget(surface), m_surface(surface) {}

// Outside the paint callbacks the context is not current by itself, and the GL objects can only be
// freed while it is.
OpenGLWidget::~OpenGLWidget() {
  makeCurrent();
  cleanup();
  doneCurrent();
}

// On failure it frees everything made so far, so paintGL() finds no buffers and draws nothing. The
// data is copied by allocate().
bool OpenGLWidget::createBuffer(QOpenGLBuffer& buffer, const void* data, int size, const char* name) {
  if (!buffer.create()) {
    qWarning().noquote() << QStringLiteral("Failed to create QOpenGLBuffer::%1").arg(name);
    cleanup();
    return false;
  }
  buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
  if (!buffer.bind()) {
    qWarning().noquote() << QStringLiteral("Failed to call QOpenGLBuffer::%1::bind").arg(name);
    cleanup();
    return false;
  }
  buffer.allocate(data, size);
  buffer.release();
  return true;
}

// Qt calls it again when the widget gets a new context. If a feature is missing it returns before
// creating the buffers, which keeps paintGL() idle.
void OpenGLWidget::initializeGL() {
  initializeOpenGLFunctions();
  qInfo() << "Available OpenGL features: " << openGLFeatures();
  qDebug() << "OpenGL Surface: " << context()->format();
  qDebug() << "OpenGL Extensions:" << context()->extensions();
  qDebug() << "OpenGL VENDOR:" << reinterpret_cast<const char*>(glGetString(GL_VENDOR));
  qDebug() << "OpenGL RENDERER:" << reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  qDebug() << "OpenGL VERSION:" << reinterpret_cast<const char*>(glGetString(GL_VERSION));
  for (const auto feature : {QOpenGLFunctions::Buffers, QOpenGLFunctions::Framebuffers, QOpenGLFunctions::Shaders}) {
    if (!hasOpenGLFeature(feature)) {
      qWarning().noquote() << "Missing OpenGL feature: " + QString::number(int(feature));
      return;
    }
  }
  glClearColor(0, 0, 0, 1);
  if (!createBuffer(m_vertexBuffer, kOpenGLQuadVertices, sizeof(kOpenGLQuadVertices), "VertexBuffer")) return;
  if (!createBuffer(m_indexBuffer, kOpenGLQuadIndices, sizeof(kOpenGLQuadIndices), "IndexBuffer")) return;
  // The connection is direct so that cleanup() runs while the context still exists.
  m_contextConnection =
      connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &OpenGLWidget::cleanup, Qt::DirectConnection);
}

void OpenGLWidget::paintGL() {
  if (!m_vertexBuffer.isCreated() || !m_indexBuffer.isCreated()) return;
  // Clearing comes before the frame check, so a surface without a frame shows black.
  glClear(GL_COLOR_BUFFER_BIT);
  AVFrame* frame = const_cast<AVFrame*>(m_surface->videoFrame());
  if (!frame) return;
  // After a failure cleanup() has also destroyed the buffers, so later paints stop at the first
  // check instead of failing and logging each time, until initializeGL() runs again.
  auto fail = [this](const char* message) {
    qWarning() << message;
    cleanup();
  };
  // Set up once, from the first frame, and kept until cleanup(). An unsupported format leaves
  // m_textures null, so the test and the message are repeated at each paint.
  if (!m_textures) {
    m_textures = OpenGLTextures::createInstance(frame->format, this);
    if (!m_textures) {
      paintErrorMessage(unsupportedFormatText(frame->format));
      return;
    }
    if (!m_textures->create(QSize(frame->width, frame->height))) return fail("Failed to call OpenGLTextures::create");
    m_program = new QOpenGLShaderProgram(this);
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader()))
      return fail("Failed to call QOpenGLShaderProgram::addShaderFromSourceCode, QOpenGLShader::Vertex");
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, m_textures->fragmentShader()))
      return fail("Failed to call QOpenGLShaderProgram::addShaderFromSourceCode, QOpenGLShader::Fragment");
    if (!m_program->link()) return fail("Failed to call QOpenGLShaderProgram::link");
    if (!m_vertexBuffer.bind()) return fail("Failed to call QOpenGLBuffer::VertexBuffer::bind");
    const int position = m_program->attributeLocation("i_aPos");
    const int texturePosition = m_program->attributeLocation("i_tPos");
    // The stride of 20 bytes is one corner's five floats; the position starts at byte 0 and the
    // texture coordinates at byte 12, after three floats.
    m_program->setAttributeBuffer(position, GL_FLOAT, 0, 3, 20);
    m_program->setAttributeBuffer(texturePosition, GL_FLOAT, 12, 2, 20);
    m_program->enableAttributeArray(position);
    m_program->enableAttributeArray(texturePosition);
    m_vertexBuffer.release();
  }
  if (!m_program || !m_program->bind()) return fail("Failed to call QOpenGLShaderProgram::bind");
  m_textures->setData(frame);
  m_textures->bind(m_program);
  if (!m_vertexBuffer.bind()) return fail("Failed to call QOpenGLBuffer::VertexBuffer::bind");
  if (!m_indexBuffer.bind()) return fail("Failed to call QOpenGLBuffer::IndexBuffer::bind");
  // The attribute pointers belong to the program's vertex state; set them again with the buffer
  // bound, since a context without vertex array objects does not keep them.
  m_program->setAttributeBuffer("i_aPos", GL_FLOAT, 0, 3, 20);
  m_program->setAttributeBuffer("i_tPos", GL_FLOAT, 12, 2, 20);
  m_program->enableAttributeArray("i_aPos");
  m_program->enableAttributeArray("i_tPos");
  // With an index buffer bound, the last argument is an offset into it, so null means its start.
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  m_program->release();
  m_textures->release();
  m_vertexBuffer.release();
  m_indexBuffer.release();
}

void OpenGLWidget::paintErrorMessage(const QString& text) {
  QPainter painter(this);
  paintVideoErrorMessage(&painter, rect(), text);
}

// May run more than once, from a failure, the context's end and the destructor: pointers are
// reset, buffers are checked, and disconnecting a connection that is gone does nothing.
void OpenGLWidget::cleanup() {
  delete m_program;
  m_program = nullptr;
  delete m_textures;
  m_textures = nullptr;
  if (m_vertexBuffer.isCreated()) m_vertexBuffer.destroy();
  if (m_indexBuffer.isCreated()) m_indexBuffer.destroy();
  disconnect(m_contextConnection);
}

// Leaves the painter's font and pen changed; both callers here pass a painter they drop right
// afterwards.
void paintVideoErrorMessage(QPainter* painter, const QRect& rect, const QString& text) {
  QFont font = painter->font();
  font.setPointSize(18);
  painter->setFont(font);
  painter->setPen(Qt::white);
  painter->drawText(rect, Qt::AlignCenter, text);
}

namespace {

// The shaders' arithmetic in fixed point: each byte's share of each channel, precomputed once per
// matrix (Y counts whole; chroma is centred at 128).
struct YuvConversionTables {
  int rFromV[256];
  int gFromU[256];
  int gFromV[256];
  int bFromU[256];
};

// The factors are passed as positive numbers, and the green shares are negated here. The centre is
// 0.5 as in the shaders, so byte i counts as i - 127.5. For V = 255 and rv = 1.13983, red gets
// 127.5 * 1.13983 * 1024, rounded to 148816.
YuvConversionTables makeYuvConversionTables(double rv, double gu, double gv, double bu) {
  YuvConversionTables tables{};
  for (int i = 0; i < 256; ++i) {
    const double centred = i / 255.0 - 0.5;
    tables.rFromV[i] = int(std::lround(rv * centred * 255.0 * 1024));
    tables.gFromU[i] = int(std::lround(-gu * centred * 255.0 * 1024));
    tables.gFromV[i] = int(std::lround(-gv * centred * 255.0 * 1024));
    tables.bFromU[i] = int(std::lround(bu * centred * 255.0 * 1024));
  }
  return tables;
}

// Adding 512, half of 1024, rounds to the nearest value before the ten fraction bits are dropped.
// Luma 100 with the red share 148816 is 102400 + 148816 = 251216, which gives 245. The clamp is
// needed because strong chroma can push a channel below 0 or above 255.
int yuvClampFixed(int value) { return std::clamp((value + 512) >> 10, 0, 255); }

}  // namespace

QImage YuvFrameConverter::toImage(const AVFrame* frame) {
  if (!frame) return {};
  const bool nv12 = frame->format == AV_PIX_FMT_NV12;
  if (!nv12 && frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P) return {};
  // Built on the first conversion and shared by later ones, which saves floating-point work for
  // each pixel.
  static const YuvConversionTables bt601 = makeYuvConversionTables(1.13983, 0.39465, 0.58060, 2.03211);
  static const YuvConversionTables bt709 = makeYuvConversionTables(1.28033, 0.21482, 0.38059, 2.12798);
  const YuvConversionTables& tables = nv12 ? bt601 : bt709;
  QImage image(frame->width, frame->height, QImage::Format_RGB32);
  for (int y = 0; y < frame->height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const uint8_t* luma = frame->data[0] + y * frame->linesize[0];
    // Two picture rows share one chroma row: rows 4 and 5 both read row 2. The step between rows
    // is linesize and not the width, because rows may be padded.
    const uint8_t* first = frame->data[1] + (y / 2) * frame->linesize[1];
    const uint8_t* second = nv12 ? nullptr : frame->data[2] + (y / 2) * frame->linesize[2];
    for (int x = 0; x < frame->width; ++x) {
      // NV12 stores U and V in pairs, so x = 5 reads U at byte 4 and V at byte 5, while the planar
      // formats read index 2 of each plane.
      const int u = nv12 ? first[(x / 2) * 2] : first[x / 2];
      const int v = nv12 ? first[(x / 2) * 2 + 1] : second[x / 2];
      // Luma is scaled by 1024 to match the tables' fixed point before the shares are added.
      const int l = luma[x] << 10;
      line[x] = qRgb(yuvClampFixed(l + tables.rFromV[v]), yuvClampFixed(l + tables.gFromU[u] + tables.gFromV[v]),
                     yuvClampFixed(l + tables.bFromU[u]));
    }
  }
  return image;
}

SoftwareVideoView::SoftwareVideoView(VideoSurface* surface) : QWidget(surface), m_surface(surface) {}

void SoftwareVideoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const AVFrame* frame = m_surface->videoFrame();
  if (!frame) return;
  // The frame is converted anew on each paint, also when only the widget needs redrawing. A null
  // image here means an unsupported format, as a missing frame has already returned.
  const QImage picture = YuvFrameConverter::toImage(frame);
  if (picture.isNull()) {
    paintVideoErrorMessage(&painter, rect(), OpenGLWidget::unsupportedFormatText(frame->format));
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Stretches the picture over the whole widget, as the OpenGL quad does.
  painter.drawImage(rect(), picture);
}

}  // namespace media_player_impl

#include "views/media_player/impl/ffmpeg/moc_OpenGLWidget.cpp"
