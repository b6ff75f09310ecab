// The program's entry point: hands the command line, the compiled-in game
// descriptor and the entry table to the driver.
#include "generated/descriptor.h"
#include "runtime/runtime.h"

int main(int argc, char** argv) {
    set_native_code_spans(native_code_spans, native_code_span_count);
    return runtime_main(argc, argv, game_descriptor, entry_table, entry_table_count);
}
