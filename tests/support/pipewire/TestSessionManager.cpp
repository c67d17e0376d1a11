#include "TestSessionManager.h"

#include <QDeadlineTimer>
#include <QList>
#include <QSet>

#include <cstring>
#include <mutex>

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <spa/param/param.h>

namespace pipewire_test {

namespace {

QString lookup(const spa_dict* props, const char* key) {
  const char* value = props ? spa_dict_lookup(props, key) : nullptr;
  return value ? QString::fromUtf8(value) : QString();
}

}  // namespace

struct TestSessionManager::Private {
  struct Node;

  // A stream's node is bound to read its target, which its global does not carry.
  struct Binding {
    Private* owner = nullptr;
    uint32_t nodeId = 0;
    pw_proxy* proxy = nullptr;
    spa_hook listener{};
    pw_node_events events{};
  };

  struct Node {
    uint32_t id = 0;
    QString name;
    QString serial;
    QString mediaClass;
    QString target;
    std::shared_ptr<Binding> binding;
  };

  struct Port {
    uint32_t id = 0;
    uint32_t nodeId = 0;
    bool output = false;
    QString channel;
    // Its number among the node's ports of its direction.
    int index = -1;
  };

  struct Link {
    uint32_t outputPort = 0;
    uint32_t inputPort = 0;
    uint32_t outputNode = 0;
    uint32_t inputNode = 0;
    pw_proxy* proxy = nullptr;
  };

  pw_thread_loop* loop = nullptr;
  pw_context* context = nullptr;
  pw_core* core = nullptr;
  pw_registry* registry = nullptr;
  spa_hook registryListener{};
  pw_registry_events registryEvents{};
  // Touched with the loop's lock held.
  QMap<uint32_t, Node> nodes;
  QMap<uint32_t, Port> ports;
  QList<Link> links;
  QMap<QString, QString> defaults;
  QList<std::pair<QString, QString>> routes;
  QMap<QString, pw_proxy*> addedNodes;

  const Node* nodeNamed(const QString& reference) const {
    for (const Node& node : nodes) {
      if (node.name == reference || node.serial == reference || QString::number(node.id) == reference) return &node;
    }
    return nullptr;
  }

  QList<Port> portsOf(uint32_t nodeId, bool output) const {
    QList<Port> result;
    for (const Port& port : ports) {
      if (port.nodeId == nodeId && port.output == output) result.append(port);
    }
    return result;
  }

  bool linked(uint32_t outputPort, uint32_t inputPort) const {
    for (const Link& link : links) {
      if (link.outputPort == outputPort && link.inputPort == inputPort) return true;
    }
    return false;
  }

  void link(const Port& from, const Port& to) {
    if (linked(from.id, to.id)) return;
    pw_properties* properties = pw_properties_new(PW_KEY_OBJECT_LINGER, "false", nullptr);
    pw_properties_setf(properties, PW_KEY_LINK_OUTPUT_NODE, "%u", from.nodeId);
    pw_properties_setf(properties, PW_KEY_LINK_OUTPUT_PORT, "%u", from.id);
    pw_properties_setf(properties, PW_KEY_LINK_INPUT_NODE, "%u", to.nodeId);
    pw_properties_setf(properties, PW_KEY_LINK_INPUT_PORT, "%u", to.id);
    auto* proxy = static_cast<pw_proxy*>(
        pw_core_create_object(core, "link-factory", PW_TYPE_INTERFACE_Link, PW_VERSION_LINK, &properties->dict, 0));
    pw_properties_free(properties);
    links.append(Link{from.id, to.id, from.nodeId, to.nodeId, proxy});
    pw_thread_loop_signal(loop, false);
  }

  static bool isNamedChannel(const QString& channel) {
    return !channel.isEmpty() && channel != QLatin1String("UNK") && !channel.startsWith(QLatin1String("AUX"));
  }

  // A port of a named channel goes to the ports of that channel, once there are any; a port of
  // no named channel to the port of the same number. Ports appear one by one, so a port whose
  // partner is not there yet waits for the next pass.
  void linkPorts(const QList<Port>& from, const QList<Port>& to) {
    bool toHasNamedChannels = false;
    for (const Port& port : to) toHasNamedChannels = toHasNamedChannels || isNamedChannel(port.channel);
    for (const Port& source : from) {
      const bool byChannel = isNamedChannel(source.channel) && toHasNamedChannels;
      for (const Port& candidate : to) {
        if (byChannel ? candidate.channel == source.channel : source.index >= 0 && candidate.index == source.index) {
          link(source, candidate);
        }
      }
    }
  }

  void linkAll() {
    for (const auto& [from, to] : std::as_const(routes)) {
      const Node* source = nodeNamed(from);
      const Node* sink = nodeNamed(to);
      if (source && sink) linkPorts(portsOf(source->id, true), portsOf(sink->id, false));
    }
    for (const Node& stream : nodes) {
      if (!stream.mediaClass.startsWith(QLatin1String("Stream/"))) continue;
      const QString reference = stream.target.isEmpty() ? defaults.value(stream.mediaClass) : stream.target;
      const Node* device = reference.isEmpty() ? nullptr : nodeNamed(reference);
      if (!device) continue;
      if (stream.mediaClass.startsWith(QLatin1String("Stream/Output/"))) {
        linkPorts(portsOf(stream.id, true), portsOf(device->id, false));
      } else {
        linkPorts(portsOf(device->id, true), portsOf(stream.id, false));
      }
    }
  }

  static void onNodeInfo(void* data, const pw_node_info* info) {
    auto* binding = static_cast<Binding*>(data);
    Private* self = binding->owner;
    if (!info || !(info->change_mask & PW_NODE_CHANGE_MASK_PROPS)) return;
    auto it = self->nodes.find(binding->nodeId);
    if (it == self->nodes.end()) return;
    QString target = lookup(info->props, "target.object");
    if (target.isEmpty()) target = lookup(info->props, "node.target");
    // -1 is "any", as if no target were named.
    if (target == QLatin1String("-1")) target.clear();
    it->target = target;
    self->linkAll();
    pw_thread_loop_signal(self->loop, false);
  }

  void bindStream(Node& node) {
    auto binding = std::make_shared<Binding>();
    binding->owner = this;
    binding->nodeId = node.id;
    binding->proxy = static_cast<pw_proxy*>(pw_registry_bind(registry, node.id, PW_TYPE_INTERFACE_Node, PW_VERSION_NODE, 0));
    if (!binding->proxy) return;
    binding->events.version = PW_VERSION_NODE_EVENTS;
    binding->events.info = &Private::onNodeInfo;
    pw_proxy_add_object_listener(binding->proxy, &binding->listener, &binding->events, binding.get());
    node.binding = binding;
    if (node.mediaClass.endsWith(QLatin1String("/Audio"))) configurePorts(node);
  }

  // An audio stream shows ports only once told how: one float port per channel of a 48 kHz
  // stereo stream, the stream converting from and to its own format.
  void configurePorts(const Node& node) {
    const bool playback = node.mediaClass.startsWith(QLatin1String("Stream/Output/"));
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32P;
    info.rate = 48000;
    info.channels = 2;
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    spa_pod_frame frame{};
    spa_pod_builder_push_object(&builder, &frame, SPA_TYPE_OBJECT_ParamPortConfig, SPA_PARAM_PortConfig);
    spa_pod_builder_add(&builder, SPA_PARAM_PORT_CONFIG_direction,
                        SPA_POD_Id(playback ? SPA_DIRECTION_OUTPUT : SPA_DIRECTION_INPUT), SPA_PARAM_PORT_CONFIG_mode,
                        SPA_POD_Id(SPA_PARAM_PORT_CONFIG_MODE_dsp), 0);
    spa_pod_builder_prop(&builder, SPA_PARAM_PORT_CONFIG_format, 0);
    spa_format_audio_raw_build(&builder, SPA_PARAM_Format, &info);
    const auto* param = static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &frame));
    pw_node_set_param(reinterpret_cast<pw_node*>(node.binding->proxy), SPA_PARAM_PortConfig, 0, param);
  }

  static void unbind(const std::shared_ptr<Binding>& binding) {
    if (!binding || !binding->proxy) return;
    spa_hook_remove(&binding->listener);
    pw_proxy_destroy(binding->proxy);
    binding->proxy = nullptr;
  }

  static void onGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t, const spa_dict* props) {
    auto* self = static_cast<Private*>(data);
    if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0) {
      Node node;
      node.id = id;
      node.name = lookup(props, PW_KEY_NODE_NAME);
      node.serial = lookup(props, PW_KEY_OBJECT_SERIAL);
      node.mediaClass = lookup(props, PW_KEY_MEDIA_CLASS);
      Node& stored = self->nodes[id] = node;
      if (stored.mediaClass.startsWith(QLatin1String("Stream/"))) self->bindStream(stored);
    } else if (std::strcmp(type, PW_TYPE_INTERFACE_Port) == 0) {
      const QString nodeId = lookup(props, PW_KEY_NODE_ID);
      const QString direction = lookup(props, PW_KEY_PORT_DIRECTION);
      if (nodeId.isEmpty() || direction.isEmpty()) return;
      const QString index = lookup(props, PW_KEY_PORT_ID);
      self->ports.insert(id, Port{id, nodeId.toUInt(), direction == QLatin1String("out"),
                                  lookup(props, PW_KEY_AUDIO_CHANNEL), index.isEmpty() ? -1 : index.toInt()});
    } else {
      return;
    }
    self->linkAll();
    pw_thread_loop_signal(self->loop, false);
  }

  static void onGlobalRemove(void* data, uint32_t id) {
    auto* self = static_cast<Private*>(data);
    if (auto node = self->nodes.find(id); node != self->nodes.end()) {
      unbind(node->binding);
      self->nodes.erase(node);
    }
    self->ports.remove(id);
    for (qsizetype i = self->links.size() - 1; i >= 0; --i) {
      const Link& link = self->links[i];
      if (link.outputNode == id || link.inputNode == id || link.outputPort == id || link.inputPort == id) {
        if (link.proxy) pw_proxy_destroy(link.proxy);
        self->links.removeAt(i);
      }
    }
    pw_thread_loop_signal(self->loop, false);
  }
};

TestSessionManager::TestSessionManager(int fd) : d(std::make_unique<Private>()) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
  d->registryEvents.version = PW_VERSION_REGISTRY_EVENTS;
  d->registryEvents.global = &Private::onGlobal;
  d->registryEvents.global_remove = &Private::onGlobalRemove;
  d->loop = pw_thread_loop_new("test-session-manager", nullptr);
  d->context = pw_context_new(pw_thread_loop_get_loop(d->loop), nullptr, 0);
  pw_thread_loop_start(d->loop);
  pw_thread_loop_lock(d->loop);
  d->core = fd >= 0 ? pw_context_connect_fd(d->context, fd, nullptr, 0) : nullptr;
  if (d->core) {
    d->registry = pw_core_get_registry(d->core, PW_VERSION_REGISTRY, 0);
    pw_registry_add_listener(d->registry, &d->registryListener, &d->registryEvents, d.get());
  }
  pw_thread_loop_unlock(d->loop);
}

TestSessionManager::~TestSessionManager() {
  pw_thread_loop_lock(d->loop);
  for (Private::Node& node : d->nodes) Private::unbind(node.binding);
  for (const Private::Link& link : d->links) {
    if (link.proxy) pw_proxy_destroy(link.proxy);
  }
  for (pw_proxy* proxy : std::as_const(d->addedNodes)) pw_proxy_destroy(proxy);
  if (d->registry) {
    spa_hook_remove(&d->registryListener);
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(d->registry));
  }
  if (d->core) pw_core_disconnect(d->core);
  pw_thread_loop_unlock(d->loop);
  pw_thread_loop_stop(d->loop);
  pw_context_destroy(d->context);
  pw_thread_loop_destroy(d->loop);
}

bool TestSessionManager::isConnected() const { return d->core != nullptr; }

void TestSessionManager::setDefaultTarget(const QString& streamMediaClass, const QString& nodeName) {
  pw_thread_loop_lock(d->loop);
  d->defaults.insert(streamMediaClass, nodeName);
  d->linkAll();
  pw_thread_loop_unlock(d->loop);
}

void TestSessionManager::addRoute(const QString& fromNode, const QString& toNode) {
  pw_thread_loop_lock(d->loop);
  d->routes.append({fromNode, toNode});
  d->linkAll();
  pw_thread_loop_unlock(d->loop);
}

bool TestSessionManager::addNode(const QString& factory, const QMap<QString, QString>& properties, int timeoutMs) {
  const QString name = properties.value(QStringLiteral(PW_KEY_NODE_NAME));
  pw_thread_loop_lock(d->loop);
  if (!d->core || name.isEmpty() || d->addedNodes.contains(name)) {
    pw_thread_loop_unlock(d->loop);
    return false;
  }
  pw_properties* dict = pw_properties_new(PW_KEY_OBJECT_LINGER, "false", nullptr);
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    pw_properties_set(dict, it.key().toUtf8().constData(), it.value().toUtf8().constData());
  }
  auto* proxy = static_cast<pw_proxy*>(pw_core_create_object(d->core, factory.toUtf8().constData(),
                                                              PW_TYPE_INTERFACE_Node, PW_VERSION_NODE, &dict->dict, 0));
  pw_properties_free(dict);
  if (proxy) d->addedNodes.insert(name, proxy);
  pw_thread_loop_unlock(d->loop);
  return proxy && waitUntil([&] { return hasNode(name); }, timeoutMs);
}

void TestSessionManager::removeNode(const QString& nodeName) {
  pw_thread_loop_lock(d->loop);
  if (pw_proxy* proxy = d->addedNodes.take(nodeName)) pw_proxy_destroy(proxy);
  pw_thread_loop_unlock(d->loop);
}

bool TestSessionManager::hasNode(const QString& nodeName) const {
  pw_thread_loop_lock(d->loop);
  const bool found = d->nodeNamed(nodeName) != nullptr;
  pw_thread_loop_unlock(d->loop);
  return found;
}

bool TestSessionManager::waitUntil(const std::function<bool()>& condition, int timeoutMs) const {
  pw_thread_loop_lock(d->loop);
  QDeadlineTimer deadline(timeoutMs);
  bool holds = condition();
  while (!holds && !deadline.hasExpired()) {
    timespec until{};
    pw_thread_loop_get_time(d->loop, &until, deadline.remainingTimeNSecs());
    pw_thread_loop_timed_wait_full(d->loop, &until);
    holds = condition();
  }
  pw_thread_loop_unlock(d->loop);
  return holds;
}

}  // namespace pipewire_test
