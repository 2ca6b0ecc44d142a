# The desktop executable: start-up, the GTK 3 + WebKitGTK 4.1 platform layer, and their tests.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(WEBKITGTK REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
find_package(Threads REQUIRED)

# The one window backend of this platform; it defines make_platform_shell().
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  message(FATAL_ERROR "no window backend for ${CMAKE_SYSTEM_NAME}")
endif()
zv_library(zv_platform
  platform/content_scheme.cpp
  platform/gtk_webkit.cpp
  platform/input/input_order.cpp
  platform/main_window.cpp
  platform/page_restart.cpp
  platform/web_view.cpp
  platform/window_title.cpp)
target_link_libraries(zv_platform PUBLIC zv_core PRIVATE PkgConfig::GTK3 PkgConfig::WEBKITGTK)

zv_library(zv_startup startup.cpp)
target_link_libraries(zv_startup PUBLIC zv_core Threads::Threads)

add_executable(zelvastack main.cpp)
target_link_libraries(zelvastack PRIVATE zv_startup zv_platform)
set_target_properties(zelvastack PROPERTIES OUTPUT_NAME ${ZV_PROGRAM} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(ZELVASTACK_BUILD_TESTS)
  add_executable(zv_startup_tests tests/startup_test.cpp)
  target_link_libraries(zv_startup_tests PRIVATE zv_startup GTest::gtest_main)
  # One test runs the real executable without a display.
  target_compile_definitions(zv_startup_tests PRIVATE ZV_APP_PATH="$<TARGET_FILE:zelvastack>")
  add_dependencies(zv_startup_tests zelvastack)
  gtest_discover_tests(zv_startup_tests)

  # A test of the real window, labelled "window": bash runs SCRIPT, one of tests/window/, with the
  # arguments that follow. TIMEOUT gives its seconds (120 unless given); with COMPOSITED, WebKit
  # composites the page.
  function(zv_window_test name script)
    cmake_parse_arguments(PARSE_ARGV 2 test "COMPOSITED" "TIMEOUT" "")
    if(NOT test_TIMEOUT)
      set(test_TIMEOUT 120)
    endif()
    add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/window/${script} ${test_UNPARSED_ARGUMENTS})
    set_tests_properties(${name} PROPERTIES LABELS window TIMEOUT ${test_TIMEOUT})
    if(test_COMPOSITED)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT ZELVASTACK_COMPOSITING=on)
    endif()
  endfunction()

  # The real window under Xvfb and openbox, one test per behaviour.
  set(window_app $<TARGET_FILE:zelvastack>)
  foreach(check title inner_size centred minimum_size focus_and_icon interface close)
    zv_window_test(window.${check} window_test.sh ${check} ${window_app})
  endforeach()
  # The web process killed under the window: the interface comes back, then the host's error page.
  zv_window_test(window.web_process_killed web_process_test.sh ${window_app})
  # At scale 2 the page measures itself through the test-only automation build.
  set(window_automation $<TARGET_FILE:zelvastack-automation>)
  zv_window_test(window.scale2 window_test.sh scale2 ${window_app} ${window_automation} TIMEOUT 180)
  # The machines here have no GPU, so the app paints; the composited way must show the page too.
  zv_window_test(window.interface_composited window_test.sh interface ${window_app} COMPOSITED)

  # The real window on Wayland: a headless weston (tests/window/wayland-display.sh) that loads this
  # module to tell what it knows of the window and to resize and close it as a user would.
  enable_language(C)
  pkg_check_modules(WESTON REQUIRED IMPORTED_TARGET weston libweston-10 libweston-desktop-10)
  add_library(zv_window_probe MODULE tests/window/weston/window_probe.c)
  target_link_libraries(zv_window_probe PRIVATE PkgConfig::WESTON)
  set_target_properties(zv_window_probe PROPERTIES PREFIX "" C_STANDARD 11)
  set(on_weston ${window_app} $<TARGET_FILE:zv_window_probe> ${ZV_APP_ID})
  foreach(check identity size interface close)
    zv_window_test(wayland.${check} wayland_test.sh ${check} ${on_weston})
  endforeach()
  zv_window_test(wayland.interface_composited wayland_test.sh interface ${on_weston} COMPOSITED)
  zv_window_test(wayland.scale2 wayland_test.sh scale2 ${on_weston} ${window_automation} TIMEOUT 180)
  # The window's title follows the page's, changed through the automation build.
  zv_window_test(wayland.title wayland_test.sh title ${on_weston} ${window_automation} TIMEOUT 180)
  # weston's headless backend has no seat; its X11 backend, on a virtual X display, has one.
  zv_window_test(wayland.seat wayland_test.sh seat ${on_weston})

  # The real shell on a display, driven from GoogleTest.
  add_executable(zv_shell_tests tests/window/shell_test.cpp)
  target_link_libraries(zv_shell_tests PRIVATE zv_startup zv_platform GTest::gtest_main)
  zv_window_test(window.shell with_display.sh $<TARGET_FILE:zv_shell_tests>)

  # Test-only: the same app, which a WebDriver session may drive when started with exactly
  # "--automation". Its shell is linked here alone, so the shipped executable carries none of it.
  # Never installed or packaged.
  add_executable(zelvastack-automation automation/main.cpp automation/automation_shell.cpp)
  target_link_libraries(zelvastack-automation PRIVATE zv_startup zv_platform PkgConfig::GTK3 PkgConfig::WEBKITGTK)
  set_target_properties(zelvastack-automation PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
