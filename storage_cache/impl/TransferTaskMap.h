#pragma once
// Every transfer task of one kind by attachment id, held by the upload and the download task cache
// alike. Loaded whole on first use; the tasks are kept only once the whole table has been read, so
// a failed read leaves the map unloaded and the next use reads again instead of answering "no tasks".
#include <QList>
#include <QMap>

#include <memory>

namespace storage_cache_impl {

template <typename Task>
class TransferTaskMap {
 public:
  // selectAll reads every task of the kind from the database.
  template <typename SelectAll>
  QMap<qint64, Task>* map(SelectAll selectAll) {
    if (!m_map) {
      const QList<Task> tasks = selectAll();
      auto loaded = std::make_unique<QMap<qint64, Task>>();
      for (const Task& task : tasks)
        loaded->insert(task.attachmentId(), task);
      m_map = std::move(loaded);
    }
    return m_map.get();
  }

  void clear() { m_map.reset(); }
  bool isLoaded() const { return m_map != nullptr; }
  // 0 when not loaded.
  qsizetype count() const { return m_map ? m_map->size() : 0; }

 private:
  std::unique_ptr<QMap<qint64, Task>> m_map;
};

}  // namespace storage_cache_impl
