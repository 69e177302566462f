# Packs every WAV in IN as an Ogg Vorbis file of the same name in OUT. The short mono effects keep
# a high quality (they are a few kilobytes); the long stereo loops (music, ambiences) are packed
# at quality 0, about 64 kbit/s at 44.1 kHz stereo, which keeps the download near what the loops
# took as 22.05 kHz mono.
file(GLOB sounds ${IN}/*.wav)
if(NOT sounds)
  message(FATAL_ERROR "no sounds in ${IN}")
endif()
file(MAKE_DIRECTORY ${OUT})
foreach(sound ${sounds})
  get_filename_component(name ${sound} NAME_WE)
  # The channel count: the little-endian 16-bit field at byte 22 of a PCM WAV header.
  file(READ ${sound} channels OFFSET 22 LIMIT 2 HEX)
  if(channels STREQUAL "0200")
    set(quality 0)
  else()
    set(quality 3)
  endif()
  execute_process(COMMAND ${OGGENC} --quiet -q ${quality} -o ${OUT}/${name}.ogg ${sound}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "oggenc could not pack ${sound}")
  endif()
endforeach()
