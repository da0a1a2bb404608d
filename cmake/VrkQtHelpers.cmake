# Helpers of the Qt folders (shared-ui/, the programs). The engine and
# platform/ never use them.

find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Test)

# The Qt parts of a target: moc, resources, our warnings.
function(vrk_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vrk_warnings(${target})
endfunction()

# The sources of a Qt folder: every .cpp, .h and .qrc in it (not below it).
function(vrk_qt_sources out)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
                                      ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vrk_qt_library(<name> [DEPS lib...]): a static library of the calling folder,
# linked with Qt Widgets.
function(vrk_qt_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  vrk_qt_sources(sources)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  vrk_qt_target(${name})
endfunction()

# vrk_qt_program(<name> MAIN <file> [DEPS lib...]): a program of the calling
# folder. Everything but the MAIN file goes into the object library
# <name>_objects, which tests and tools that start as the program does link:
# being object files, every start-up registrar in them stays in.
function(vrk_qt_program name)
  cmake_parse_arguments(ARG "" "MAIN" "DEPS" ${ARGN})
  vrk_qt_sources(sources)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MAIN})
  add_library(${name}_objects OBJECT ${sources})
  target_link_libraries(${name}_objects PUBLIC Qt6::Widgets ${ARG_DEPS})
  vrk_qt_target(${name}_objects)
  add_executable(${name} ${ARG_MAIN})
  target_link_libraries(${name} PRIVATE ${name}_objects)
  vrk_qt_target(${name})
endfunction()

# vrk_qt_tests(<prefix> DEPS lib...): one Qt Test program per .cpp in the
# calling folder's tests/, named <prefix>_<file name>, each registered with
# CTest. They run offscreen (QT_QPA_PLATFORM=offscreen) with a private
# registry store, broadcast folder and runtime folder of their own; the
# fixtures folder is passed as VRK_FIXTURES, a scratch folder as
# VRK_TEST_TMP, the programs' folder as VRK_BIN_DIR.
function(vrk_qt_tests prefix)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  foreach(test ${tests})
    get_filename_component(stem ${test} NAME_WE)
    set(name ${prefix}_${stem})
    set(tmp ${CMAKE_BINARY_DIR}/test-tmp/${name})
    add_executable(${name} ${test})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test Qt6::Widgets Threads::Threads)
    target_compile_definitions(${name} PRIVATE VRK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
                                               VRK_TEST_TMP="${tmp}" VRK_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    vrk_qt_target(${name})
    # Qt wants its runtime folder private to the user. The user-data and
    # cache folders (temporary documents, the converter's profile) are the
    # test's own too.
    file(MAKE_DIRECTORY ${tmp}/runtime)
    file(CHMOD ${tmp}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
                         "QT_QPA_PLATFORM=offscreen;VRK_REGISTRY_DIR=${tmp}/registry;VRK_BROADCAST_DIR=${tmp}/broadcast;XDG_RUNTIME_DIR=${tmp}/runtime;XDG_DATA_HOME=${tmp}/data;XDG_CACHE_HOME=${tmp}/cache")
  endforeach()
endfunction()
