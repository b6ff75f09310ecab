# The translation pipeline as build steps:
#   translate_rom(<output dir> <sources variable> FRAGMENTS <files...> MANIFESTS <files...>
#                 [NAMESPACE <name>])
# assembles the fragments into the partial image (with the byte-agreement and
# stated-address checks), runs the translator over the manifests (disassembly,
# anchor and completeness checks) and sets <sources variable> to the generated
# sources: one per manifest, and entry_table.cpp.
include_guard(GLOBAL)
find_program(PYTHON3 python3 REQUIRED)


function(translate_rom out_dir sources_var)
  set(TRANSLATOR_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  cmake_parse_arguments(T "" "NAMESPACE" "FRAGMENTS;MANIFESTS" ${ARGN})
  set(space_arg)
  if(T_NAMESPACE)
    set(space_arg --namespace=${T_NAMESPACE})
  endif()
  get_filename_component(prefix ${M68K_AS} DIRECTORY)
  add_custom_command(
    OUTPUT ${out_dir}/image.bin ${out_dir}/known.bin ${out_dir}/lines.txt
    COMMAND ${PYTHON3} ${TRANSLATOR_DIR}/build_image.py ${prefix}/m68k-linux-gnu- ${out_dir} ${T_FRAGMENTS}
    DEPENDS ${TRANSLATOR_DIR}/build_image.py ${T_FRAGMENTS}
    COMMENT "Assembling the 68000 fragments into ${out_dir}"
    VERBATIM)
  set(outputs ${out_dir}/entry_table.cpp)
  set(byproducts ${out_dir}/pointer_slots.txt)
  foreach(m ${T_MANIFESTS})
    get_filename_component(stem ${m} NAME_WE)
    list(APPEND outputs ${out_dir}/${stem}.cpp)
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    BYPRODUCTS ${byproducts}
    COMMAND dunvel_translate ${space_arg} ${out_dir} ${out_dir} ${T_MANIFESTS}
    DEPENDS dunvel_translate ${out_dir}/image.bin ${out_dir}/known.bin ${out_dir}/lines.txt ${T_MANIFESTS}
    COMMENT "Translating the routines into ${out_dir}"
    VERBATIM)
  set(${sources_var} ${outputs} PARENT_SCOPE)
endfunction()

# Adds the translated sources to the machine library; the custom target runs
# the pipeline before the library compiles them (its sources live in another
# directory than the commands that make them).
function(add_translated_sources target_name sources)
  add_custom_target(${target_name} DEPENDS ${sources})
  set_source_files_properties(${sources} DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES GENERATED TRUE)
  target_sources(machine PRIVATE ${sources})
  add_dependencies(machine ${target_name})
endfunction()
