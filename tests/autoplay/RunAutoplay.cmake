# Runs the autoplay bot and checks that it ended cleanly with at least MIN_DELIVERED deliveries.
# -DHOTSLICE=program -DMIN_DELIVERED=count -DARGS=semicolon-separated arguments after --autoplay
execute_process(COMMAND "${HOTSLICE}" --headless --autoplay ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "autoplay exited with ${status}\n${err}")
endif()
if(NOT out MATCHES "autoplay: [0-9]+ deliveries: ([0-9]+) delivered")
  message(FATAL_ERROR "autoplay printed no summary")
endif()
if(CMAKE_MATCH_1 LESS MIN_DELIVERED)
  message(FATAL_ERROR "autoplay delivered ${CMAKE_MATCH_1}, wanted at least ${MIN_DELIVERED}")
endif()
