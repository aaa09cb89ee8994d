# LeakSanitizer's exit-time tracer now and then crashes ("Tracer caught signal 11") in a process
# that drew with the GL driver, on this sandboxed kernel, depending only on the process's memory
# layout; the test itself has passed by then. Those suites skip the leak check; every other test
# and every headless run of the game keep it.
foreach(test IN LISTS litatko_tests_TESTS)
    if(test MATCHES "^(RenderGl|RenderWindow|UiRenderGl|DialogRender|Obraz|ProstrediObraz|SelfPromoObraz|KostkaObraz)\\.")
        set_tests_properties("${test}" PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endif()
endforeach()
