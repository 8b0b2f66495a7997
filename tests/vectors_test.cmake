# real10-vectors from the command line: exit statuses, messages, stdin and files.
# cmake -DTOOL=<real10-vectors> -DWORK_DIR=<dir> -P vectors_test.cmake
file(MAKE_DIRECTORY ${WORK_DIR})

function(run expected_status)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "INPUT;OUTPUT;STDOUT;STDERR" "ARGS")
    set(io)
    if(arg_INPUT)
        list(APPEND io INPUT_FILE ${arg_INPUT})
    endif()
    if(arg_OUTPUT)
        list(APPEND io OUTPUT_FILE ${arg_OUTPUT})
    else()
        list(APPEND io OUTPUT_VARIABLE out)
    endif()
    execute_process(COMMAND ${TOOL} ${arg_ARGS} ${io} ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "real10-vectors ${arg_ARGS}: status ${status}, expected "
            "${expected_status}\n${out}\n${err}")
    endif()
    if(arg_STDOUT AND NOT out MATCHES "${arg_STDOUT}")
        message(FATAL_ERROR "real10-vectors ${arg_ARGS}: output lacks ${arg_STDOUT}\n${out}")
    endif()
    if(arg_STDERR AND NOT err MATCHES "${arg_STDERR}")
        message(FATAL_ERROR "real10-vectors ${arg_ARGS}: messages lack ${arg_STDERR}\n${err}")
    endif()
endfunction()

set(cases ${WORK_DIR}/cases.txt)
run(0 ARGS gen all --level 2 -n 50 --seed 3 OUTPUT ${cases})
run(0 ARGS check ${cases} STDOUT "format +50 +0\n.*square_root +50 +0\n.*total +[1-9][0-9]* +0\n")
run(0 ARGS check - INPUT ${cases} STDOUT "total +[1-9][0-9]* +0\n")
run(0 ARGS gen sqrt OUTPUT ${WORK_DIR}/level1.txt)
run(0 ARGS check ${WORK_DIR}/level1.txt ${cases} STDOUT "sqrt +[1-9][0-9]* +0\n")

# eval completes the bare cases to the generated lines
file(STRINGS ${cases} lines)
set(bare "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE " ->.*" "" line "${line}")
    string(APPEND bare "${line}\n")
endforeach()
file(WRITE ${WORK_DIR}/bare.txt "${bare}")
run(0 ARGS eval INPUT ${WORK_DIR}/bare.txt OUTPUT ${WORK_DIR}/evaluated.txt)
file(READ ${cases} generated)
file(READ ${WORK_DIR}/evaluated.txt evaluated)
if(NOT generated STREQUAL evaluated)
    message(FATAL_ERROR "eval did not reproduce the generated lines")
endif()

# one result changed on line 7 (the sixth add case): status 1, the line named with the
# library's results
list(GET lines 6 line)
string(REGEX REPLACE "-> [0-9a-f]+ " "-> 0123456789abcdef0123 " changed "${line}")
list(REMOVE_AT lines 6)
list(INSERT lines 6 "${changed}")
list(JOIN lines "\n" text)
file(WRITE ${WORK_DIR}/changed.txt "${text}\n")
run(1 ARGS check ${WORK_DIR}/changed.txt STDOUT "changed.txt:7: add .*expected: -> .*add +50 +1\n")

# a malformed line: status 2 with its line number and the reason
file(WRITE ${WORK_DIR}/malformed.txt "# two cases\nneg 0 00000000000000000040 -> 000000000000000000c0 0\nneg 0 0000 -> 000000000000000000c0 0\n")
run(2 ARGS check ${WORK_DIR}/malformed.txt STDERR "malformed.txt:3: malformed: argument 1: \"0000\" is not 20 hex digits")

# usage errors
run(2 ARGS gen all -n 10 STDERR "level 2")
run(2 ARGS gen pow STDERR "unknown operation")
run(2 ARGS gen all --level 3)
run(2 ARGS frobnicate)
run(2 ARGS check ${WORK_DIR}/no-such-file.txt STDERR "cannot read")
run(2 ARGS gen)
run(2 ARGS gen add mul)
run(2 ARGS gen add -n)
run(2 ARGS gen add --level 2 -n ten)

# options may come before the operation
run(0 ARGS gen --level 2 -n 5 --seed 3 mul OUTPUT ${WORK_DIR}/first.txt)
run(0 ARGS gen mul --level 2 -n 5 --seed 3 OUTPUT ${WORK_DIR}/last.txt)
file(READ ${WORK_DIR}/first.txt first)
file(READ ${WORK_DIR}/last.txt last)
if(NOT first STREQUAL last)
    message(FATAL_ERROR "gen depends on where the operation stands among the options")
endif()
