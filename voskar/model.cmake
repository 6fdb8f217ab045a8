# VOSKAR's model: map, records, projection, face buffer, dump. No display code;
# the outside world is reached through the console hooks.
add_library(voskar_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/structs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/structs_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/structs_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_projection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_facebuf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_weeding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diskdump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dos_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainloop.cpp
)
target_include_directories(voskar_model PUBLIC ${PROJECT_SOURCE_DIR})
if(KIT_SANITIZE)
  # Not part of -fsanitize=undefined in GCC: the geometry must never divide a
  # real by zero nor convert an out-of-range real to an integer.
  target_compile_options(voskar_model PRIVATE -fsanitize=float-divide-by-zero,float-cast-overflow
                         -fno-sanitize-recover=float-divide-by-zero,float-cast-overflow)
  target_link_options(voskar_model PUBLIC -fsanitize=float-divide-by-zero,float-cast-overflow)
endif()
