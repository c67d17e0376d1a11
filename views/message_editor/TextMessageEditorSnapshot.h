#pragma once
// A shared handle to a saved state of the message editor (its text with emoticons, undo history,
// selection and font mode). What the state holds is the editor's own business; the handle only
// counts references to it.
#include <atomic>

// Base of the editor's saved states; the last handle to let go deletes it.
class TextMessageEditorSnapshotData {
 public:
  TextMessageEditorSnapshotData() = default;
  virtual ~TextMessageEditorSnapshotData() = default;
  TextMessageEditorSnapshotData(const TextMessageEditorSnapshotData&) = delete;
  TextMessageEditorSnapshotData& operator=(const TextMessageEditorSnapshotData&) = delete;

 private:
  friend class TextMessageEditorSnapshot;
  std::atomic<int> m_refCount{1};
};

class TextMessageEditorSnapshot {
 public:
  TextMessageEditorSnapshot() = default;
  // Takes over the one reference the creator hands over.
  explicit TextMessageEditorSnapshot(TextMessageEditorSnapshotData* data) : m_data(data) {}
  TextMessageEditorSnapshot(const TextMessageEditorSnapshot& other) : m_data(other.m_data) { addRef(); }
  TextMessageEditorSnapshot(TextMessageEditorSnapshot&& other) noexcept : m_data(other.m_data) {
    other.m_data = nullptr;
  }
  ~TextMessageEditorSnapshot() { release(); }

  TextMessageEditorSnapshot& operator=(const TextMessageEditorSnapshot& other) {
    if (other.m_data != m_data) {
      release();
      m_data = other.m_data;
      addRef();
    }
    return *this;
  }
  TextMessageEditorSnapshot& operator=(TextMessageEditorSnapshot&& other) noexcept {
    if (&other != this) {
      release();
      m_data = other.m_data;
      other.m_data = nullptr;
    }
    return *this;
  }

  bool isEmpty() const { return m_data == nullptr; }
  TextMessageEditorSnapshotData* data() const { return m_data; }

 private:
  void addRef() {
    if (m_data != nullptr) m_data->m_refCount.fetch_add(1, std::memory_order_relaxed);
  }
  void release() {
    if (m_data != nullptr && m_data->m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_data;
    m_data = nullptr;
  }

  TextMessageEditorSnapshotData* m_data = nullptr;
};
