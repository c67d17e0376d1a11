# The first request of the update checker and of the web resource downloader in a fresh process,
# the longest turn of the window's thread, against a bare request of the same address.
if(TARGET app_update_checker AND TARGET views_web_resources)
  quelda_executable(certificate_authorities_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CertificateAuthoritiesBench.cpp
    DEPS app_update_checker views_web_resources view_util config Qt6::Widgets Qt6::Network benchmark::benchmark)
endif()
