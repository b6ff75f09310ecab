# The translation pipeline as build steps:
#   translate_rom(<output dir> <sources variable> FRAGMENTS <files...> MANIFESTS <files...>
#                 [NAMESPACE <name>] [STATEMENTS <files...>])
# assembles each fragment on its own (stated-address and region checks), merges
# them into the partial image (byte-agreement check), runs the translator over
# the manifests (disassembly, anchor and completeness checks) and sets
# <sources variable> to the generated sources: one per manifest, and
# entry_table.cpp. With STATEMENTS (the fileNN_qM.statements files beside the
# manifests, given as dependencies) it also checks the statements against the
# image and sets <sources variable>_CHECKED to the check's summary file, for
# add_translated_sources.
#
# Every step writes its outputs only when their content changes, and ninja
# re-reads them after the step (restat), so an edit that changes nothing further
# on stops there: an edited fragment reassembles alone, the merge and the
# translator run again, and only the quarters whose source changed recompile.
include_guard(GLOBAL)
find_program(PYTHON3 python3 REQUIRED)
# The build starts Python once per fragment: run the interpreter itself (not a
# version manager's wrapper script), without the site packages (-S), which the
# scripts do not use and which cost more than the assembly of a fragment.
if(NOT PIPELINE_PYTHON)
  execute_process(COMMAND ${PYTHON3} -c "import sys; print(sys.executable)"
                  OUTPUT_VARIABLE python_itself OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT python_itself)
    set(python_itself ${PYTHON3})
  endif()
  set(PIPELINE_PYTHON ${python_itself} CACHE FILEPATH "Python interpreter of the translation pipeline's steps")
endif()

option(TRANSLATE_VERBOSE "the translator lists the loop heads held by quarters not yet written; the statements check prints its counts" OFF)

function(translate_rom out_dir sources_var)
  set(TRANSLATOR_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  cmake_parse_arguments(T "" "NAMESPACE" "FRAGMENTS;MANIFESTS;STATEMENTS" ${ARGN})
  set(space_arg)
  if(T_NAMESPACE)
    set(space_arg --namespace=${T_NAMESPACE})
  endif()
  if(TRANSLATE_VERBOSE)
    list(APPEND space_arg --verbose)
  endif()
  get_filename_component(prefix ${M68K_AS} DIRECTORY)
  set(build_image ${PIPELINE_PYTHON} -S ${TRANSLATOR_DIR}/build_image.py)
  # One step per fragment, so that they assemble in parallel and an edit
  # reassembles only the fragment edited.
  set(results)
  foreach(f ${T_FRAGMENTS})
    get_filename_component(name ${f} NAME)
    string(REGEX REPLACE "\\.s$" ".result" result ${out_dir}/fragments/${name})
    add_custom_command(
      OUTPUT ${result}
      COMMAND ${build_image} assemble ${prefix}/m68k-linux-gnu- ${f} ${result}
      DEPENDS ${TRANSLATOR_DIR}/build_image.py ${f}
      COMMENT "Assembling ${name}"
      VERBATIM)
    list(APPEND results ${result})
  endforeach()
  # The merge reads its inputs from a list file (too many for a command line),
  # rewritten only when the set of fragments changes.
  list(JOIN results "\n" listing)
  file(CONFIGURE OUTPUT ${out_dir}/fragment_results.txt CONTENT "${listing}\n" @ONLY)
  add_custom_command(
    OUTPUT ${out_dir}/image.bin ${out_dir}/known.bin ${out_dir}/lines.txt
    COMMAND ${build_image} merge ${out_dir} ${out_dir}/fragment_results.txt
    DEPENDS ${TRANSLATOR_DIR}/build_image.py ${out_dir}/fragment_results.txt ${results}
    COMMENT "Merging the 68000 fragments into ${out_dir}"
    VERBATIM)
  # The image as a target of its own: its steps wait for nothing that the
  # translator's step waits for (the translator's own compile).
  file(RELATIVE_PATH image_target ${CMAKE_BINARY_DIR} ${out_dir})
  string(MAKE_C_IDENTIFIER "image_${image_target}" image_target)
  add_custom_target(${image_target} DEPENDS ${out_dir}/image.bin ${out_dir}/known.bin ${out_dir}/lines.txt)
  set(checked)
  if(T_STATEMENTS)
    set(checked ${out_dir}/statements_summary.txt)
    set(check_arg)
    if(TRANSLATE_VERBOSE)
      set(check_arg --verbose)
    endif()
    add_custom_command(
      OUTPUT ${checked}
      COMMAND dunvel_statements ${check_arg} ${out_dir} ${checked} ${T_MANIFESTS}
      DEPENDS dunvel_statements ${out_dir}/image.bin ${out_dir}/known.bin ${out_dir}/lines.txt ${T_MANIFESTS}
              ${T_STATEMENTS}
      COMMENT "Checking the statements against ${out_dir}"
      VERBATIM)
  endif()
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
  set(${sources_var}_CHECKED ${checked} PARENT_SCOPE)
endfunction()

# Adds the translated sources to the machine library. Each generated source
# waits for the step that writes it and for the statements check (given as
# further arguments), so a failed statement stops the build before any
# generated source compiles; the machine's other sources do not wait for the
# pipeline. (Ninja sees the steps of another folder by their files; other
# generators need the custom target <target name> as an order of targets.)
function(add_translated_sources target_name sources)
  add_custom_target(${target_name} DEPENDS ${sources} ${ARGN})
  set_source_files_properties(${sources} DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES
                              GENERATED TRUE OBJECT_DEPENDS "${ARGN}")
  target_sources(machine PRIVATE ${sources})
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    add_dependencies(machine ${target_name})
  endif()
endfunction()
