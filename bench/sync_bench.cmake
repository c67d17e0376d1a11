# A first synchronisation of an empty profile from the protocol peer over TLS on loopback, as
# messages per second and as a ratio to moving the same bytes over a bare TLS socket pair.
# The peer is built with the tests; without them there is nothing to synchronise from.
if(TARGET quelda_peer AND TARGET controller)
  quelda_executable(sync_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SyncBench.cpp
    DEPS controller model engine storage_cache storage network quelda_peer Qt6::Network Qt6::Test
         benchmark::benchmark)
  target_compile_definitions(sync_bench PRIVATE QUELDA_HAS_PEER)
endif()
