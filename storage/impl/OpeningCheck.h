#pragma once
// What a profile's database must stand before its window is built on it. Opening and setting up
// read only the header and the catalogue; damage elsewhere would surface only when a statement
// reads the page, and the first of those run while the window is being built, which then never
// comes. So the tables that the building reads whole are checked page by page, and of the tables
// that grow with the history, which are read piece by piece once the window is there, the first
// pages of each table and every page of their indexes: damage there is found while a new file can
// still take the old one's place, and damage deeper in the history is found by the statement that
// reads it. An index is small beside its table, and some are only ever looked up at a few keys,
// so that no statement would meet damage deep in them.
class SQLiteDatabase;

namespace storage_impl {

class OpeningCheck {
 public:
  OpeningCheck() = delete;

  // Throws DataLayerException: isDatabaseDamaged() for damage found, whatever SQLite reports for
  // other failures.
  static void run(SQLiteDatabase* database);
};

}  // namespace storage_impl
