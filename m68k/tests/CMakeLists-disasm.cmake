# The disassembler's tests (included from the m68k folder's CMakeLists.txt).
include_guard(GLOBAL)
add_executable(disasm_test ${CMAKE_CURRENT_LIST_DIR}/disasm_test.cpp)
target_link_libraries(disasm_test PRIVATE m68kkit GTest::gtest_main)
target_compile_definitions(disasm_test PRIVATE M68K_OBJDUMP_PATH="${M68K_OBJDUMP}")
gtest_discover_tests(disasm_test)
