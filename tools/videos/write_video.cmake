# Writes one placeholder video OUT unless a file is there already: PICTURE is
# an ffmpeg test source, TONE the frequency of its sine sound.
if(EXISTS "${OUT}")
  return()
endif()
set(seconds 6)
get_filename_component(folder "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
# Written beside the target first, so that a broken run leaves no half file.
set(partial "${OUT}.partial.mpg")
execute_process(
  COMMAND "${FFMPEG}" -nostdin -loglevel error -y
    -f lavfi -i "${PICTURE}"
    -f lavfi -i "sine=frequency=${TONE}:sample_rate=44100"
    -t ${seconds} -c:v mpeg1video -b:v 1000k -c:a mp2 -b:a 128k -ac 2 -f mpeg "${partial}"
  RESULT_VARIABLE failed
  ERROR_VARIABLE errors)
if(failed)
  file(REMOVE "${partial}")
  message(FATAL_ERROR "ffmpeg could not write ${OUT}: ${errors}")
endif()
file(RENAME "${partial}" "${OUT}")
message(STATUS "Placeholder video ${OUT}")
