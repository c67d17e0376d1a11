# Thumbnails of 200 downloaded pictures through the attachment thumbnail cache and its fetchers
# (metadata parse, picture decode and scaling on the thread pool), as a ratio to making the same
# thumbnails straight from the files in the same run.
if(TARGET views_attachment_thumbnail_cache)
  quelda_executable(attachment_thumbnail_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AttachmentThumbnailBench.cpp
    DEPS views_attachment_thumbnail_cache view_util model engine storage_cache storage network model_types look
         Qt6::Widgets benchmark::benchmark)
endif()
