# add_menu_tour(NAME SCRIPT): a real-window tour NAME_tour_on_a_desktop that
# runs SCRIPT (in the calling folder) with the menu host (built in
# tests/desktop) and a folder for its screenshots.
function(add_menu_tour name script)
  add_test(NAME ${name}_tour_on_a_desktop
    COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/with-desktop.sh ${CMAKE_CURRENT_SOURCE_DIR}/${script}
      $<TARGET_FILE:ykt_menu_host> ${CMAKE_CURRENT_BINARY_DIR}/tour_shots)
  set_tests_properties(${name}_tour_on_a_desktop PROPERTIES LABELS desktop TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endfunction()
