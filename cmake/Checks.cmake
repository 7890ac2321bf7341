# Checks of the source tree itself, run with the tests.
add_test(NAME layers COMMAND sh ${CMAKE_SOURCE_DIR}/tools/check_layers.sh ${CMAKE_SOURCE_DIR})
add_test(NAME format COMMAND sh ${CMAKE_SOURCE_DIR}/tools/check_format.sh ${CMAKE_SOURCE_DIR})
# The translation files hold every marked text, and no shown text goes unmarked.
add_test(NAME translations COMMAND sh ${CMAKE_SOURCE_DIR}/tools/check_translations.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(translations PROPERTIES ENVIRONMENT "LUPDATE=$<TARGET_FILE:Qt6::lupdate>")
