# VOSKAR's designer: the emulated C64 screen, the preview, the main loop with its keys and
# settings files, drawn through the platform layer; and the voskar program.
add_library(voskar_designer STATIC
  ${CMAKE_CURRENT_LIST_DIR}/v64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/v64_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainloop_loop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainloop_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainloop_files.cpp
)
target_link_libraries(voskar_designer PUBLIC voskar_model voskar_platform)
if(KIT_SANITIZE)
  target_compile_options(voskar_designer PRIVATE -fsanitize=float-divide-by-zero,float-cast-overflow
                         -fno-sanitize-recover=float-divide-by-zero,float-cast-overflow)
endif()

add_executable(voskar ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(voskar PRIVATE voskar_designer voskar_platform_sdl)
