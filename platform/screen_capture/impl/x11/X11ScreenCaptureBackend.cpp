/*
 * Reads screen pixels, window pixels and window descriptions from an X server over an xcb
 * connection of its own. connect() is the way in: it turns down displays whose pixels cannot be
 * used directly as 32-bit words, and probes once for shared memory and Composite. The public
 * methods that reach the server check their arguments, take the mutex and hand over to Private,
 * whose own methods do not lock and expect the caller to hold it. Both kinds of grab end in
 * getImage(), which prefers the shared segment and turns to plain requests once the server cannot
 * attach it.
 */
#include "platform/screen_capture/impl/x11/X11ScreenCaptureBackend.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/composite.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace platform_screen_capture_impl {

namespace x11_capture {

// xcb allocates replies with malloc, so they must go back through free() and not delete.
template <typename T>
struct FreeReply {
  void operator()(T* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

// X coordinates are device pixels; the rest of the program works in Qt's logical pixels.
qreal desktopPixelRatio() {
  // Screens exist only under a QGuiApplication; without one, or without a primary screen, pixels
  // count as logical pixels.
  QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? screen->devicePixelRatio() : 1.0;
}

// Position rounds down and size rounds up. At ratio 1.5, x 100 becomes 66 and width 301 becomes
// 201. floor() also takes negative positions downwards, where a plain cast would go towards zero.
QRect toLogical(const QRect& pixels, qreal ratio) {
  return QRect(QPoint(int(std::floor(pixels.x() / ratio)), int(std::floor(pixels.y() / ratio))),
               QSize(int(std::ceil(pixels.width() / ratio)), int(std::ceil(pixels.height() / ratio))));
}

// The same rounding the other way: at ratio 1.25, x 10 becomes 12 and width 101 becomes 127.
QRect toPixels(const QRect& logical, qreal ratio) {
  return QRect(QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio))),
               QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))));
}

// One shared memory segment that the server writes pictures into, grown as pictures grow.
struct SharedSegment {
  xcb_shm_seg_t id = 0;
  // Null means that no segment is attached; releaseSegment() and ensureSegment() go by this and
  // not by the id.
  void* address = nullptr;
  size_t size = 0;
};

}  // namespace x11_capture

// The connection and everything tied to it. QMutex is not recursive, so methods here must not take
// the lock that their callers already hold.
struct X11ScreenCaptureBackend::Private {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  QSize rootSize;
  bool hasShm = false;
  bool hasComposite = false;
  xcb_atom_t clientList = 0;
  xcb_atom_t clientListStacking = 0;
  xcb_atom_t netWmName = 0;
  xcb_atom_t utf8String = 0;
  x11_capture::SharedSegment segment;
  // Windows whose contents the server keeps off screen for us, until the connection closes.
  QSet<xcb_window_t> redirected;
  // The shared segment and the connection's replies are used by one grab at a time.
  mutable QMutex mutex;

  ~Private() {
    // Detaching is a request to the server, so it comes before the disconnect. xcb_connect()
    // returns an object even when it fails, and that too is released here.
    releaseSegment();
    if (connection) xcb_disconnect(connection);
  }

  // The 0 asks the server to create a missing atom, so XCB_ATOM_NONE comes back only when the
  // request itself fails. Each call waits for a round trip.
  xcb_atom_t atom(const char* name) const {
    x11_capture::Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  }

  bool hasExtension(xcb_extension_t* extension) const {
    // This reply is cached by the connection and belongs to it, so it is not wrapped in Reply and
    // must not be freed.
    const xcb_query_extension_reply_t* reply = xcb_get_extension_data(connection, extension);
    return reply && reply->present;
  }

  // Both sides let go, the server and this process. The reset makes a repeated call do nothing.
  void releaseSegment() {
    if (!segment.address) return;
    xcb_shm_detach(connection, segment.id);
    shmdt(segment.address);
    segment = {};
  }

  // False when the server cannot attach our memory (another machine, or no rights).
  bool ensureSegment(size_t size) {
    // A larger segment is reused and never shrunk: after a 1920x1080 grab (8294400 bytes), smaller
    // ones need no new memory.
    if (segment.address && segment.size >= size) return true;
    releaseSegment();
    const int shmId = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (shmId < 0) return false;
    void* address = shmat(shmId, nullptr, 0);
    // shmat() reports failure as -1, not as null.
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(shmId, IPC_RMID, nullptr);
      return false;
    }
    const xcb_shm_seg_t id = xcb_generate_id(connection);
    // The checked form waits for the server's verdict, so a refused attach shows here and not in
    // the middle of a later grab.
    xcb_generic_error_t* error = xcb_request_check(connection, xcb_shm_attach_checked(connection, id, uint32_t(shmId), 0));
    // Removed now, so the segment goes away with the last detach even if we crash.
    shmctl(shmId, IPC_RMID, nullptr);
    if (error) {
      std::free(error);
      shmdt(address);
      return false;
    }
    segment = {id, address, size};
    return true;
  }

  // The pixels of a drawable's rectangle as 32-bit words; null when the server refuses.
  QImage getImage(xcb_drawable_t drawable, const QRect& rect, QImage::Format format) {
    // Rows are taken as width * 4 bytes without padding, which holds because connect() insists on
    // 32 bits per pixel and grabWindow() admits only depths 24 and 32.
    if (rect.isEmpty()) return {};
    const size_t bytes = size_t(rect.width()) * size_t(rect.height()) * 4;
    if (hasShm && ensureSegment(bytes)) {
      x11_capture::Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
          connection,
          xcb_shm_get_image(connection, drawable, int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                            uint16_t(rect.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment.id, 0),
          nullptr));
      // The segment is fine but the server refused this read, for example because the window has
      // gone. That is no reason to give up shared memory, so the plain request is not tried.
      if (!reply) return {};
      // The copy is needed because the next grab overwrites the segment.
      return QImage(static_cast<const uchar*>(segment.address), rect.width(), rect.height(), rect.width() * 4, format)
          .copy();
    }
    // Reached with the flag still set only when no segment could be had. Clearing it sends later
    // grabs straight to the plain request and logs the warning once.
    if (hasShm) {
      qWarning() << "The X server cannot share memory with this client; screen pictures are read without it";
      hasShm = false;
    }
    x11_capture::Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
        nullptr));
    // A shorter answer would let QImage read past the end of the reply.
    if (!reply || size_t(xcb_get_image_data_length(reply.get())) < bytes) return {};
    // The picture keeps the reply's bytes instead of copying them.
    xcb_get_image_reply_t* owned = reply.release();
    // The pixels lie inside the reply's own block, so the clean-up function frees the reply and
    // not the pixel pointer. It runs when the last QImage sharing the data goes.
    return QImage(
        xcb_get_image_data(owned), rect.width(), rect.height(), rect.width() * 4, format,
        [](void* data) { std::free(data); }, owned);
  }

  QList<xcb_window_t> windowList(xcb_atom_t property) const {
    if (property == XCB_ATOM_NONE) return {};
    // The length limit counts 32-bit units, so up to 65536 windows are read.
    x11_capture::Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_WINDOW, 0, 65536), nullptr));
    // A property that is not set comes back with type none and format 0, and gives an empty list.
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32) return {};
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 40 bytes are 10 window ids.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return QList<xcb_window_t>(ids, ids + count);
  }

  // The window manager's list, front to back: its stacking order when it keeps one.
  QList<xcb_window_t> clientWindows() const {
    QList<xcb_window_t> stacking = windowList(clientListStacking);
    if (!stacking.isEmpty()) {
      // The property lists windows from bottom to top.
      std::reverse(stacking.begin(), stacking.end());
      return stacking;
    }
    // This list is in the order in which windows were first mapped, not stacked, so it is not
    // reversed.
    return windowList(clientList);
  }

  // Asks for everything about a set of windows before reading the first answer.
  QList<platform_screen_capture::WindowDescription> describe(const QList<xcb_window_t>& ids) const {
    // The unanswered requests of one window. Sending them all first means that ten windows, with
    // sixty requests, wait for about one round trip instead of sixty.
    struct Cookies {
      xcb_window_t id;
      xcb_get_window_attributes_cookie_t attributes;
      xcb_get_geometry_cookie_t geometry;
      xcb_translate_coordinates_cookie_t origin;
      xcb_get_property_cookie_t netName;
      xcb_get_property_cookie_t name;
      xcb_get_property_cookie_t windowClass;
    };
    QList<Cookies> pending;
    pending.reserve(ids.size());
    for (xcb_window_t id : ids) {
      // A window manager usually puts the window inside a frame, and the geometry's position is
      // relative to that parent. Translating the window's (0, 0) to the root gives its place on
      // the desktop. Property lengths count 4-byte units, so 1024 reads at most 4096 bytes.
      pending.append({id, xcb_get_window_attributes(connection, id), xcb_get_geometry(connection, id),
                      xcb_translate_coordinates(connection, id, root, 0, 0),
                      xcb_get_property(connection, 0, id, netWmName, utf8String, 0, 1024),
                      xcb_get_property(connection, 0, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1024),
                      xcb_get_property(connection, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024)});
    }
    const qreal ratio = x11_capture::desktopPixelRatio();
    QList<platform_screen_capture::WindowDescription> result;
    for (const Cookies& cookies : pending) {
      x11_capture::Reply<xcb_get_window_attributes_reply_t> attributes(
          xcb_get_window_attributes_reply(connection, cookies.attributes, nullptr));
      x11_capture::Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, cookies.geometry, nullptr));
      x11_capture::Reply<xcb_translate_coordinates_reply_t> origin(
          xcb_translate_coordinates_reply(connection, cookies.origin, nullptr));
      // The texts are read before the window may be skipped below, so that every request's reply
      // is collected and none stays queued in the connection.
      const QString netName = text(cookies.netName, true);
      const QString name = text(cookies.name, false);
      // "term\0Terminal\0" splits into "term" and "Terminal", and the second becomes the
      // application id. With a single part, that part is used.
      const QStringList windowClass = text(cookies.windowClass, false).split(QChar(0), Qt::SkipEmptyParts);
      // Closed, hidden and minimised windows are not on screen.
      if (!attributes || !geometry || !origin || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      platform_screen_capture::WindowDescription description;
      description.id = cookies.id;
      description.title = netName.isEmpty() ? name : netName;
      // WM_CLASS holds the instance name, then the class name that names the application.
      description.applicationId = windowClass.value(1, windowClass.value(0));
      description.ownerName = description.applicationId;
      description.bounds = x11_capture::toLogical(QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height), ratio);
      result.append(description);
    }
    return result;
  }

  // Consumes the cookie's reply, so call it once per cookie. A missing property has format 0 and
  // gives an empty string.
  QString text(xcb_get_property_cookie_t cookie, bool utf8) const {
    x11_capture::Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 8) return {};
    const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    QString result = utf8 ? QString::fromUtf8(value, length) : QString::fromLatin1(value, length);
    while (result.endsWith(QChar(0))) result.chop(1);
    return result;
  }

  QImage grabWindow(xcb_window_t id) {
    x11_capture::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    x11_capture::Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return {};
    QImage::Format format;
    // Depth 24 leaves the fourth byte unused, while depth 32 carries premultiplied alpha. Other
    // depths may not use four bytes per pixel, which getImage() relies on.
    if (geometry->depth == 24) {
      format = QImage::Format_RGB32;
    } else if (geometry->depth == 32) {
      format = QImage::Format_ARGB32_Premultiplied;
    } else {
      return {};
    }
    // Width and height exclude the border. For an 800x600 window with a 2-pixel border the
    // contents sit at (2, 2) in the pixmap, still 800x600.
    const QRect inside(geometry->border_width, geometry->border_width, geometry->width, geometry->height);
    // A window's own coordinates start inside its border, so this read begins at (0, 0) and not at
    // the border's offset.
    if (!hasComposite) {
      // Only what is visible on screen: covered parts read as whatever covers them.
      return getImage(id, QRect(QPoint(0, 0), inside.size()), format);
    }
    // Redirected once per window and not undone after the grab, so later grabs skip this request.
    if (!redirected.contains(id)) {
      // Automatic redirection leaves the screen as it is; the server keeps a copy of the window.
      xcb_composite_redirect_window(connection, id, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
      redirected.insert(id);
    }
    // Named afresh for each grab, because the server gives the window a new pixmap when it is
    // resized or mapped again, and an old name would keep the old contents.
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_generic_error_t* error = xcb_request_check(connection, xcb_composite_name_window_pixmap_checked(connection, id, pixmap));
    // The window may have closed or been unmapped since its attributes were read.
    if (error) {
      std::free(error);
      return {};
    }
    // The pixmap holds the window's border too.
    QImage image = getImage(pixmap, inside, format);
    // Drops only our name for the pixmap. The image does not depend on it, since getImage()
    // returns pixels of its own.
    xcb_free_pixmap(connection, pixmap);
    return image;
  }
};

std::unique_ptr<X11ScreenCaptureBackend> X11ScreenCaptureBackend::connect(const QByteArray& display) {
  auto d = std::make_unique<Private>();
  int screenNumber = 0;
  // A null name makes xcb use the DISPLAY environment variable. The screen number comes from the
  // name: ":0.1" gives 1.
  d->connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
  // On this and the later early returns, Private's destructor closes the connection.
  if (xcb_connection_has_error(d->connection)) return nullptr;
  const xcb_setup_t* setup = xcb_get_setup(d->connection);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
  // Roots are a linked sequence, so screen 1 is reached by one step. Running out of them means
  // that the named screen does not exist.
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  if (!screens.rem) return nullptr;
  const xcb_screen_t* screen = screens.data;
  d->root = screen->root;
  d->rootSize = QSize(screen->width_in_pixels, screen->height_in_pixels);
  // Pictures are handed on as 32-bit words in the byte order of this machine.
  bool thirtyTwoBits = false;
  for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
    // Depth and storage differ: pixels of depth 24 may be packed in 24 bits or padded to 32, and
    // only the padded form suits getImage().
    if (formats.data->depth == screen->root_depth) thirtyTwoBits = formats.data->bits_per_pixel == 32;
  }
  const bool hostLittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
  const bool serverLittleEndian = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  if (!thirtyTwoBits || hostLittleEndian != serverLittleEndian || (screen->root_depth != 24 && screen->root_depth != 32)) {
    return nullptr;
  }
  // Both queries are sent before either answer is awaited, which saves a round trip.
  xcb_prefetch_extension_data(d->connection, &xcb_shm_id);
  xcb_prefetch_extension_data(d->connection, &xcb_composite_id);
  d->hasShm = d->hasExtension(&xcb_shm_id);
  if (d->hasExtension(&xcb_composite_id)) {
    // Naming a window's pixmap needs Composite 0.2.
    x11_capture::Reply<xcb_composite_query_version_reply_t> version(xcb_composite_query_version_reply(
        d->connection, xcb_composite_query_version(d->connection, 0, 4), nullptr));
    // 0.1 is too old, while 0.2, 0.4 and 1.0 all pass.
    d->hasComposite = version && (version->major_version > 0 || version->minor_version >= 2);
  }
  d->clientList = d->atom("_NET_CLIENT_LIST");
  d->clientListStacking = d->atom("_NET_CLIENT_LIST_STACKING");
  d->netWmName = d->atom("_NET_WM_NAME");
  d->utf8String = d->atom("UTF8_STRING");
  return std::unique_ptr<X11ScreenCaptureBackend>(new X11ScreenCaptureBackend(std::move(d)));
}

X11ScreenCaptureBackend::X11ScreenCaptureBackend(std::unique_ptr<Private> d) : d(std::move(d)) {}

// Defined here because destroying the unique_ptr needs the complete Private type.
X11ScreenCaptureBackend::~X11ScreenCaptureBackend() = default;

QList<platform_screen_capture::WindowDescription> X11ScreenCaptureBackend::windows() const {
  QMutexLocker lock(&d->mutex);
  return d->describe(d->clientWindows());
}

std::optional<platform_screen_capture::WindowDescription> X11ScreenCaptureBackend::window(quint64 id) const {
  // X ids have 32 bits. Without this check 0x100000001 would be cut to 1 and name another window.
  if (id == 0 || id > 0xffffffffu) return std::nullopt;
  QMutexLocker lock(&d->mutex);
  // The id is not looked up in the window manager's list. describe() leaves out windows that are
  // closed or not viewable, so those give nullopt.
  const auto found = d->describe({xcb_window_t(id)});
  if (found.isEmpty()) return std::nullopt;
  return found.first();
}

QImage X11ScreenCaptureBackend::grabScreen(QScreen* screen, const QRect& rect) {
  if (!screen || rect.isEmpty()) return {};
  const qreal ratio = screen->devicePixelRatio();
  // `rect` is relative to the screen. At ratio 1 on a screen at (1920, 0), a rect at (10, 10) is
  // read at (1930, 10) of the root window.
  const QRect wanted = x11_capture::toPixels(rect.translated(screen->geometry().topLeft()), ratio);
  QMutexLocker lock(&d->mutex);
  // The server refuses a read that reaches beyond the root window, so the request is clipped
  // first. A rect wholly outside gives a null picture, not a black one.
  const QRect readable = wanted.intersected(QRect(QPoint(0, 0), d->rootSize));
  if (readable.isEmpty()) return {};
  QImage image = d->getImage(d->root, readable, QImage::Format_RGB32);
  if (image.isNull() || readable == wanted) return image;
  // Parts beyond the root window are black, as no screen shows them.
  QImage whole(wanted.size(), QImage::Format_RGB32);
  whole.fill(Qt::black);
  // For a wanted area from x -10, 100 wide, the readable part starts at 0 and is 90 wide. The
  // offset is then 10, and each row is copied in from byte 40.
  const QPoint at = readable.topLeft() - wanted.topLeft();
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(whole.scanLine(at.y() + y) + at.x() * 4, image.constScanLine(y), size_t(image.width()) * 4);
  }
  return whole;
}

QImage X11ScreenCaptureBackend::grabWindow(quint64 id) {
  if (id == 0 || id > 0xffffffffu) return {};
  QMutexLocker lock(&d->mutex);
  return d->grabWindow(xcb_window_t(id));
}

bool X11ScreenCaptureBackend::hasSharedMemory() const {
  // Locked because a grab on another thread may clear the flag in getImage().
  QMutexLocker lock(&d->mutex);
  return d->hasShm;
}

bool X11ScreenCaptureBackend::hasComposite() const {
  // Needs no lock, since the flag is set only in connect(), before the back end is handed out.
  return d->hasComposite;
}

// Later grabs use plain requests for good, as nothing sets the flag again. The lock keeps the
// segment from going away under a running grab.
void X11ScreenCaptureBackend::disableSharedMemory() {
  QMutexLocker lock(&d->mutex);
  d->releaseSegment();
  d->hasShm = false;
}

}  // namespace platform_screen_capture_impl
