# Writing and reading back 100,000 text messages through the data-access objects and through the
# storage cache, as a ratio to raw SQLite prepared statements in one transaction.
if(TARGET storage AND TARGET storage_cache)
  quelda_executable(storage_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StorageBench.cpp
    DEPS storage storage_cache sqlite model_types Qt6::Core PkgConfig::SQLITE3 benchmark::benchmark)
endif()
