# Every external name that the library's objects define is a public C name or lies in the
# namespace real10, so that no internal table, function or type can collide with a name of
# the program that links the library. A public C name is one that a public header declares
# (comments aside); any other plain name, or a C++ name outside real10, fails with the list.
#   cmake -DNM=<nm> "-DOBJECTS=<a.o;b.o;...>" "-DHEADERS=<real.h;...>" -P symbols_test.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} --defined-only --extern-only -j ${OBJECTS}
    OUTPUT_VARIABLE names RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${NM} failed on ${OBJECTS}")
endif()
string(REGEX MATCHALL "[^\n]+" names "${names}")
list(FILTER names EXCLUDE REGEX ":$") # the file names nm prints before each object's names
list(REMOVE_DUPLICATES names)
if(NOT names)
    message(FATAL_ERROR "${NM} found no defined name in ${OBJECTS}")
endif()

set(declared)
foreach(header IN LISTS HEADERS)
    file(READ ${header} text)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
    string(REGEX REPLACE "//[^\n]*" " " text "${text}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${text}")
    list(APPEND declared ${words})
endforeach()
list(REMOVE_DUPLICATES declared)

set(stray)
foreach(name IN LISTS names)
    string(REGEX REPLACE "^__odr_asan_gen_" "" plain "${name}") # AddressSanitizer's twins
    if(plain MATCHES "^_ZT[IS]")
        # type information (the sanitizers' function checks emit it for function types):
        # weak, merged by the linker, never a name a program defines
    elseif(plain MATCHES "^_Z")
        if(NOT plain MATCHES "^_Z[A-Z]*N6real10[0-9]")
            list(APPEND stray ${name})
        endif()
    elseif(NOT plain IN_LIST declared)
        list(APPEND stray ${name})
    endif()
endforeach()
if(stray)
    list(SORT stray)
    list(LENGTH stray count)
    list(JOIN stray "\n  " stray)
    message("${count} names outside the namespace real10 that no public header declares:\n"
        "  ${stray}")
    message(FATAL_ERROR "the library defines names that a program's own could collide with")
endif()
list(LENGTH names count)
message(STATUS "${count} names, each public or in real10")
