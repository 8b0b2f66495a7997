# A test that hangs must fail in seconds, not minutes. REAL10_TEST_TIMEOUT is the limit of
# every test (the slowest takes about 7 s under the sanitizers); a test that needs longer sets
# its own TIMEOUT where it is added, with the reason.
set(REAL10_TEST_TIMEOUT 30)

# real10_default_timeouts(): gives the tests of the current directory that have no TIMEOUT
# of their own the default one; called after the last add_test of the directory.
function(real10_default_timeouts)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(t IN LISTS tests)
        get_test_property(${t} TIMEOUT timeout)
        if(NOT timeout)
            set_tests_properties(${t} PROPERTIES TIMEOUT ${REAL10_TEST_TIMEOUT})
        endif()
    endforeach()
endfunction()
