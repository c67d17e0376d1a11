# Attachment upload and download through the protocol peer over TLS on loopback, as MiB per second
# and as a ratio to moving the same bytes over a bare TLS socket pair in the same run.
if(TARGET quelda_peer AND TARGET controller)
  quelda_executable(transfer_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TransferBench.cpp
    DEPS controller model engine storage_cache storage network quelda_peer Qt6::Network Qt6::Test
         benchmark::benchmark)
  target_compile_definitions(transfer_bench PRIVATE QUELDA_HAS_PEER)
endif()
