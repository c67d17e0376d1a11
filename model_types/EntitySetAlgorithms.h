#pragma once
// The algorithms of the entity sets (UserSet, RoomSet, ...): one QList kept sorted ascending by
// primary key and free of duplicate keys, searched by binary search.
//
//   using Algorithms = EntitySetAlgorithms<User, qint64, &User::userId>;
//
// primaryKeyOf is anything std::invoke can call with a const Entity& (a const member function or
// a free function); Key needs < and ==, so a std::pair of ids works as a composite key.
// The entity's default constructor must build its null entity: look-ups that find nothing
// return it.
#include <QList>

#include <algorithm>
#include <functional>
#include <utility>

template <typename Entity, typename Key, auto primaryKeyOf>
class EntitySetAlgorithms {
 public:
  EntitySetAlgorithms() = delete;

  static Key keyOf(const Entity& entity) { return std::invoke(primaryKeyOf, entity); }

  // Unstable: of several entities with the same key exactly one survives, which one is undefined.
  static void sortByPrimaryKeyAndRemoveDuplicates(QList<Entity>* list) {
    // Most lists come in key order, read so from the database or the server: those are left as
    // they are, without a sort and without the copy that sorting a shared list would make.
    const auto firstOutOfOrder = std::adjacent_find(list->cbegin(), list->cend(), [](const Entity& a, const Entity& b) {
      return !(keyOf(a) < keyOf(b));
    });
    if (firstOutOfOrder == list->cend())
      return;
    std::sort(list->begin(), list->end(),
              [](const Entity& a, const Entity& b) { return keyOf(a) < keyOf(b); });
    const auto end = std::unique(list->begin(), list->end(), [](const Entity& a, const Entity& b) {
      return keyOf(a) == keyOf(b);
    });
    list->erase(end, list->end());
  }

  // An entity with the same key is overwritten by the new one (every member).
  static void sortedInsert(QList<Entity>* list, const Entity& entity) {
    const Key key = keyOf(entity);
    if (list->isEmpty() || keyOf(list->constLast()) < key) {
      list->append(entity);  // entities that arrive in key order cost no search
      return;
    }
    if (keyOf(list->constLast()) == key) {
      list->last() = entity;
      return;
    }
    const qsizetype index = lowerBound(*list, key);
    if (keyOf(list->at(index)) == key)
      (*list)[index] = entity;
    else
      list->insert(index, entity);
  }

  // Puts a batch in as sortedInsert would one by one, the later of equal keys winning. Those whose
  // key is held overwrite it where it stands; the new ones are merged in from the back of the
  // list, so that each held entity moves once at most, and those before the first new key not at
  // all: a share of a new room's members, spread by user id through the company's memberships, no
  // longer moves the list's tail once a member.
  static void sortedMerge(QList<Entity>* list, QList<Entity> entities) {
    std::stable_sort(entities.begin(), entities.end(),
                     [](const Entity& a, const Entity& b) { return keyOf(a) < keyOf(b); });
    keepLastOfEqualKeys(&entities);
    if (entities.isEmpty())
      return;
    if (list->isEmpty() || keyOf(list->constLast()) < keyOf(entities.constFirst())) {
      list->append(entities);
      return;
    }
    qsizetype fresh = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < entities.size(); ++i) {
      const Key key = keyOf(entities.at(i));
      from = std::lower_bound(list->cbegin() + from, list->cend(), key,
                              [](const Entity& entity, const Key& k) { return keyOf(entity) < k; }) -
             list->cbegin();
      if (from < list->size() && keyOf(list->at(from)) == key)
        (*list)[from] = std::move(entities[i]);
      else if (fresh++ != i)
        entities[fresh - 1] = std::move(entities[i]);
    }
    if (fresh == 0)
      return;
    qsizetype held = list->size();
    list->resize(held + fresh);
    Entity* data = list->data();
    qsizetype write = list->size();
    while (fresh > 0) {
      if (held > 0 && keyOf(entities.at(fresh - 1)) < keyOf(data[held - 1]))
        data[--write] = std::move(data[--held]);
      else
        data[--write] = std::move(entities[--fresh]);
    }
  }

  // The entity with the key, or the null entity.
  static Entity findByPrimaryKey(const QList<Entity>& list, const Key& key) {
    const qsizetype index = lowerBound(list, key);
    if (index < list.size() && keyOf(list.at(index)) == key)
      return list.at(index);
    return Entity();
  }

  // True when an entity was removed.
  static bool removeByPrimaryKey(QList<Entity>* list, const Key& key) {
    const qsizetype index = lowerBound(*list, key);
    if (index >= list->size() || !(keyOf(list->at(index)) == key))
      return false;
    list->removeAt(index);
    return true;
  }

  // Takes out every entity whose key is among the given ones, as removeByPrimaryKey would one by
  // one, with one pass over the list from the first key's place instead of a move of the tail per
  // key. Keys held nowhere or given twice are no error.
  static void removeByPrimaryKeys(QList<Entity>* list, QList<Key> keys) {
    if (keys.isEmpty() || list->isEmpty())
      return;
    std::sort(keys.begin(), keys.end());
    auto key = keys.cbegin();
    qsizetype kept = lowerBound(*list, *key);
    for (qsizetype i = kept; i < list->size(); ++i) {
      const Key entityKey = keyOf(list->at(i));
      while (key != keys.cend() && *key < entityKey)
        ++key;
      if (key != keys.cend() && *key == entityKey)
        continue;
      if (kept != i)
        (*list)[kept] = std::move((*list)[i]);
      ++kept;
    }
    if (kept != list->size())
      list->resize(kept);
  }

  // The entities of the list, in list order, whose key the given container holds (any container
  // with contains(key): a QList of keys, a FlatSet, ...).
  template <typename Keys>
  static QList<Entity> entitiesByPrimaryKeys(const QList<Entity>& list, const Keys& keys) {
    QList<Entity> result;
    for (const Entity& entity : list) {
      if (keys.contains(keyOf(entity)))
        result.append(entity);
    }
    return result;
  }

 private:
  // On a list sorted by key, stably: of each run of equal keys only the last stays.
  static void keepLastOfEqualKeys(QList<Entity>* list) {
    qsizetype kept = 0;
    for (qsizetype i = 0; i < list->size(); ++i) {
      if (i + 1 < list->size() && keyOf(list->at(i + 1)) == keyOf(list->at(i)))
        continue;
      if (kept != i)
        (*list)[kept] = list->at(i);
      ++kept;
    }
    list->resize(kept);
  }

  // The first position whose key is not less than the given one.
  static qsizetype lowerBound(const QList<Entity>& list, const Key& key) {
    const auto it = std::lower_bound(list.cbegin(), list.cend(), key,
                                     [](const Entity& entity, const Key& k) { return keyOf(entity) < k; });
    return it - list.cbegin();
  }
};
