# The browser build's tests, over what scripts/web.sh --build left in BRELLO_WEB_BUILD;
# each is skipped when that is missing. The sanitizer build has nothing of its own to add
# to them and leaves them out.
set(BRELLO_WEB_BUILD ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "Where scripts/web.sh --build puts the web build")
if(NOT BRELLO_SANITIZE)
  add_test(NAME web_tool_bench COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/tool_bench.sh
                                       ${BRELLO_WEB_BUILD}/tool/brellowicksen-tool)
  set_tests_properties(web_tool_bench PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  # The page in Debian's chromium, its pictures compared with the headless runner's.
  add_test(NAME web_browser COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/browser_test.mjs
                                    $<TARGET_FILE:brellowicksen-headless> $<TARGET_FILE:brellowicksen-tool>
                                    ${BRELLO_WEB_BUILD}/site)
  set_tests_properties(web_browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 PROCESSORS 2)
endif()
