# Feeds the Calculator sketch in simavr as a serial line at 115200 baud feeds it, with no
# regard for its prompt (avr-run -b), the files of INPUTS one after another with half a second
# of quiet line between them, and checks its Serial output against real10-calc on the host.
#   FLOW on: the sender honours the sketch's XON and XOFF (avr-run -x). Nothing may be lost:
#     every line is echoed and run, and the sketch prints what real10-calc prints for the same
#     lines (prompts and echoes aside).
#   FLOW off: the sender ignores them and overruns the sketch while it computes. Each prompt
#     must still carry XON and each answer start with XOFF. The transcript must show
#     "input lost" (with LOSS), and no line that lost bytes may run: every line echoed is
#     either a line sent, whole and in order, and run, or the cut start of one, answered by the
#     loss message; after a loss nothing runs before the next file. What ran must give what
#     real10-calc gives for the lines that ran, so the stack is as they left it (a file that
#     ends with "stack" shows it).
#   A line longer than the sketch's line buffer that arrives whole is echoed cut at the
#   buffer's length and refused, unrun; with TOO_LONG the transcript must show one.
#   cmake -DRUN=<avr-run> -DCALC=<real10-calc> -DMCU= -DLIMIT= -DFIRMWARE= -DINPUTS=a;b;...
#         -DFLOW=ON|OFF [-DLOSS=ON] [-DTOO_LONG=ON] -DWORK=<scratch file>
#         -P arduino_serial_test.cmake
string(ASCII 17 xon)
string(ASCII 19 xoff)
set(loss_message "input lost: ignored up to a pause")
set(too_long_message "^line too long, ignored: at most [0-9]+ characters$")

set(args -m ${MCU} -l ${LIMIT} -c -b 115200)
if(FLOW)
    list(APPEND args -x)
endif()
set(sent "")
foreach(input IN LISTS INPUTS)
    list(APPEND args -i ${input})
    file(STRINGS ${input} lines)
    list(APPEND sent "${lines};@pause")
endforeach()
execute_process(COMMAND ${RUN} ${args} ${FIRMWARE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0" OR NOT err MATCHES "^cycles [0-9]+ stack [0-9]+\n$")
    message(FATAL_ERROR "the run failed (${rc}):\n${err}\n${out}")
endif()
string(STRIP "${err}" err)
message(STATUS "${MCU}: ${err}")
string(REPLACE "\r\n" "\n" out "${out}")

# The flow control bytes: XOFF before the banner, XON at the end of every prompt, XOFF at the
# start of every answer, and nowhere else.
if(NOT FLOW)
    if(NOT out MATCHES "^${xoff}real10 calculator [^\n]*\n")
        message(FATAL_ERROR "no XOFF before the banner:\n${out}")
    endif()
    string(REGEX REPLACE "^${xoff}" "" out "${out}")
    string(REPLACE "\n> ${xon}${xoff}" "\n> " out "${out}")
    string(REGEX REPLACE "\n> ${xon}$" "\n> " out "${out}")
    if(out MATCHES "[${xon}${xoff}]")
        message(FATAL_ERROR "XON or XOFF out of place, or missing at a prompt:\n${out}")
    endif()
endif()

if(NOT out MATCHES "^real10 calculator [^\n]*\n(.*)\n> $")
    message(FATAL_ERROR "the transcript does not end at a prompt:\n${out}")
endif()
string(REPLACE "\n" ";" transcript "${CMAKE_MATCH_1}")

# Walks the echoed lines along the lines sent. A line echoed whole ran, unless the loss
# message follows it; a cut one must be the start of the line sent and get the loss message;
# after a loss the rest of that file is dropped. A cut one answered as too long instead ran
# not, and what follows up to the next prompt is not compared. ran collects the lines that
# ran, shown what the sketch printed for them.
set(ran "")
set(shown "")
set(losses 0)
set(refusals 0)
set(state none)
foreach(entry IN LISTS transcript)
    if(entry MATCHES "^> (.*)$")
        set(echo "${CMAKE_MATCH_1}")
        if(state STREQUAL "cut")
            message(FATAL_ERROR "no loss message for the cut line:\n${out}")
        endif()
        if(state STREQUAL "lost")
            while(sent)
                list(POP_FRONT sent next)
                if(next STREQUAL "@pause")
                    break()
                endif()
            endwhile()
        endif()
        while(sent)
            list(GET sent 0 next)
            if(NOT next STREQUAL "@pause")
                break()
            endif()
            list(POP_FRONT sent next)
        endwhile()
        list(POP_FRONT sent next)
        set(state run)
        if(echo STREQUAL next)
            list(APPEND ran "${echo}")
        else()
            string(LENGTH "${echo}" n)
            string(SUBSTRING "${next}" 0 ${n} start)
            if(NOT start STREQUAL echo)
                message(FATAL_ERROR "the sketch echoed \"${echo}\" where \"${next}\" was "
                    "sent:\n${out}")
            endif()
            set(state cut)
        endif()
    elseif(entry STREQUAL loss_message AND state MATCHES "^(run|cut)$")
        if(state STREQUAL "run")
            list(POP_BACK ran) # cut just before its line end
        endif()
        math(EXPR losses "${losses} + 1")
        set(state lost)
    elseif(entry MATCHES "${too_long_message}" AND state STREQUAL "cut")
        math(EXPR refusals "${refusals} + 1")
        set(state refused)
    elseif(state STREQUAL "run")
        list(APPEND shown "${entry}")
    elseif(state STREQUAL "cut" OR state STREQUAL "none")
        message(FATAL_ERROR "unexpected \"${entry}\":\n${out}")
    endif()
endforeach()
if(state STREQUAL "lost")
    set(sent "")
endif()
list(REMOVE_ITEM sent "@pause")
if(sent)
    message(FATAL_ERROR "lines sent but never echoed (${sent}):\n${out}")
endif()
if(FLOW AND losses GREATER 0)
    message(FATAL_ERROR "with flow control, input was lost:\n${out}")
endif()
if(LOSS AND losses EQUAL 0)
    message(FATAL_ERROR "the sender overran the sketch, but it showed no loss:\n${out}")
endif()
if(TOO_LONG AND refusals EQUAL 0)
    message(FATAL_ERROR "no line was refused as too long:\n${out}")
endif()
message(STATUS "${MCU}: ${losses} losses, ${refusals} lines too long shown")

# What real10-calc prints for the lines that ran, the stack included.
list(JOIN ran "\n" ran)
list(JOIN shown "\n" shown)
file(WRITE ${WORK} "${ran}\n")
execute_process(COMMAND ${CALC} INPUT_FILE ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE expected)
string(REGEX REPLACE "\n$" "" expected "${expected}")
if(NOT rc STREQUAL "0" OR NOT shown STREQUAL expected)
    message(FATAL_ERROR "the sketch printed, for the lines that ran:\n${shown}\n"
        "where real10-calc (${rc}) prints:\n${expected}")
endif()
