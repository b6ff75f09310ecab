# Verification and profiling tests (included from the runtime folder's CMakeLists.txt).
include_guard(GLOBAL)
foreach(name verify_tracking_test verify_compare_test)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  link_machine(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  gtest_discover_tests(${name})
endforeach()
