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

# a file cut short fails with both numbers; -n 0 is refused
run(0 ARGS gen halve --level 2 -n 50 OUTPUT ${WORK_DIR}/halve.txt)
file(STRINGS ${WORK_DIR}/halve.txt halve_lines)
list(SUBLIST halve_lines 0 20 head)
list(JOIN head "\n" text)
file(WRITE ${WORK_DIR}/cut.txt "${text}\n")
run(2 ARGS check ${WORK_DIR}/cut.txt
    STDERR "cut.txt:1: the header says count 50 of halve, but 19 cases of halve follow")
run(2 ARGS gen halve --level 2 -n 0 STDERR "-n 0 gives no cases")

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
run(2 ARGS gen frobnicate STDERR "unknown operation")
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

# Read and write errors end in status 2 with the file and the reason named.
run(2 ARGS check ${WORK_DIR} STDERR "cannot read ${WORK_DIR}: Is a directory")
run(2 ARGS check /proc/self/mem STDERR "cannot read /proc/self/mem: Input/output error")
run(2 ARGS check ${WORK_DIR}/no-such-file.txt ${cases}
    STDERR "cannot read .*no-such-file.txt: No such file" STDOUT "total +[1-9][0-9]* +0\n")
run(2 ARGS gen all OUTPUT /dev/full STDERR "cannot write the output: No space left on device")
run(2 ARGS gen all --level 2 -n 18446744073709551615 OUTPUT /dev/full STDERR "No space left")
run(2 ARGS eval INPUT ${WORK_DIR}/bare.txt OUTPUT /dev/full STDERR "No space left")
run(2 ARGS check ${cases} OUTPUT /dev/full STDERR "No space left")

# Standard input closed or a directory: sh does the redirection.
function(run_shell expected_status redirection)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "STDERR" "ARGS")
    execute_process(COMMAND sh -c "\"$0\" \"$@\" ${redirection}" ${TOOL} ${arg_ARGS}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL expected_status OR NOT err MATCHES "${arg_STDERR}")
        message(FATAL_ERROR "real10-vectors ${arg_ARGS} ${redirection}: status ${status}, "
            "expected ${expected_status} and ${arg_STDERR}\n${out}\n${err}")
    endif()
endfunction()
run_shell(2 "<&-" ARGS check - STDERR "cannot read standard input: Bad file descriptor")
run_shell(2 "<&-" ARGS eval STDERR "cannot read standard input: Bad file descriptor")
run_shell(2 "< ${WORK_DIR}" ARGS check - STDERR "cannot read standard input: Is a directory")

# No case at all is an error unless asked for.
file(WRITE ${WORK_DIR}/empty.txt "")
file(WRITE ${WORK_DIR}/comments.txt "# nothing but comments\n\n# and an empty line\n")
run(2 ARGS check ${WORK_DIR}/empty.txt STDERR "no cases")
run(2 ARGS check ${WORK_DIR}/comments.txt STDERR "no cases")
run(0 ARGS check --allow-empty ${WORK_DIR}/comments.txt STDOUT "total +0 +0\n")
run(2 ARGS eval INPUT ${WORK_DIR}/comments.txt STDERR "no cases")
run(0 ARGS eval --allow-empty INPUT ${WORK_DIR}/comments.txt)
run(2 ARGS eval --frobnicate INPUT ${WORK_DIR}/comments.txt STDERR "usage")

# 2,000 files with 64 descriptors: each is opened only when its turn comes.
set(many)
foreach(i RANGE 1 2000)
    file(WRITE ${WORK_DIR}/many/f${i}.txt
        "neg 0 00000000000000000040 -> 000000000000000000c0 0\n")
    list(APPEND many ${WORK_DIR}/many/f${i}.txt)
endforeach()
execute_process(COMMAND sh -c "ulimit -n 64 && exec \"$@\"" sh ${TOOL} check ${many}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "total +2000 +0\n")
    message(FATAL_ERROR "check of 2,000 files: status ${status}\n${out}\n${err}")
endif()

# A line beyond the 65536-byte limit: malformed, named by its number, shown cut and escaped;
# the line after it is still read.
string(REPEAT "\t" 40000 tabs)
string(ASCII 27 escape)
file(WRITE ${WORK_DIR}/long.txt
    "# header\nneg 0 ${escape}[31m${tabs}${tabs}\nneg 0 00000000000000000040 -> 000000000000000000c0 0\n")
run(2 ARGS check ${WORK_DIR}/long.txt
    STDERR "long.txt:2: malformed: longer than 65536 bytes: \"neg 0 \\\\x1b\\[31m(\\\\x09)+\"[.][.][.]\n$"
    STDOUT "neg +1 +0\n")
