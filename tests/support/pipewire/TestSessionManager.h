#pragma once
// Plays the desktop's session manager on a private PipeWire daemon: it links every stream to its
// device as soon as both have their ports. A stream that names its target (target.object, or the
// older node.target; by node name, serial or id) goes to that node, any other to the node the
// test named as the default for the stream's media class. A playback stream's outputs feed the
// device's inputs; a capture stream takes the device's outputs (on a sink these are its monitor),
// channel by channel; an audio stream is first told to show a port per channel. It also adds
// and removes devices while a test runs, as hot-plugging does.
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

namespace pipewire_test {

class TestSessionManager {
 public:
  // Takes the connection (PrivatePipeWire::connect()).
  explicit TestSessionManager(int fd);
  ~TestSessionManager();
  TestSessionManager(const TestSessionManager&) = delete;
  TestSessionManager& operator=(const TestSessionManager&) = delete;

  bool isConnected() const;
  // Where streams of that media class ("Stream/Output/Audio", "Stream/Input/Video", ...) that name
  // no target go.
  void setDefaultTarget(const QString& streamMediaClass, const QString& nodeName);
  // A standing link from one device's outputs to another's inputs (a loop-back cable).
  void addRoute(const QString& fromNode, const QString& toNode);

  // A node made by a factory of the daemon ("adapter", "spa-node-factory") with these properties;
  // it lives until removeNode() or the manager's end. False when the daemon refused it.
  bool addNode(const QString& factory, const QMap<QString, QString>& properties, int timeoutMs);
  void removeNode(const QString& nodeName);

  // Blocks (bounded) until the condition, asked again after every change of the graph, holds.
  bool waitUntil(const std::function<bool()>& condition, int timeoutMs) const;
  bool hasNode(const QString& nodeName) const;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace pipewire_test
