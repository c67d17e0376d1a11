# A company's history of 500 rooms (100,000 and a million messages) from the protocol peer over TLS
# on loopback: its first synchronisation against storing the same messages alone, and the next
# start on the cache it left, each with the window thread's longest turn.
if(TARGET quelda_peer AND TARGET controller)
  quelda_executable(company_messages_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CompanyMessagesBench.cpp
    DEPS controller model engine storage_cache storage network quelda_peer Qt6::Network Qt6::Test
         benchmark::benchmark)
  target_compile_definitions(company_messages_bench PRIVATE QUELDA_HAS_PEER)
endif()
