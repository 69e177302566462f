# Packs every WAV in IN as an Ogg Vorbis file of the same name in OUT.
file(GLOB sounds ${IN}/*.wav)
if(NOT sounds)
  message(FATAL_ERROR "no sounds in ${IN}")
endif()
file(MAKE_DIRECTORY ${OUT})
foreach(sound ${sounds})
  get_filename_component(name ${sound} NAME_WE)
  execute_process(COMMAND ${OGGENC} --quiet -q 3 -o ${OUT}/${name}.ogg ${sound}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "oggenc could not pack ${sound}")
  endif()
endforeach()
