# Draws every picture into SCRATCH_FOLDER and fails unless each file equals, byte for
# byte, the one committed under COMMITTED_FOLDER.
foreach(variable IN ITEMS GENERATOR SCRATCH_FOLDER COMMITTED_FOLDER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "compare_pictures.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH_FOLDER}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH_FOLDER}" RESULT_VARIABLE drawResult)
if(NOT drawResult EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${drawResult}")
endif()

file(GLOB_RECURSE drawnFiles LIST_DIRECTORIES false RELATIVE "${SCRATCH_FOLDER}" "${SCRATCH_FOLDER}/*")
if(NOT drawnFiles)
  message(FATAL_ERROR "${GENERATOR} wrote no files into ${SCRATCH_FOLDER}")
endif()

set(staleFiles "")
foreach(drawnFile IN LISTS drawnFiles)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH_FOLDER}/${drawnFile}" "${COMMITTED_FOLDER}/${drawnFile}"
    RESULT_VARIABLE differs
  )
  if(NOT differs EQUAL 0)
    list(APPEND staleFiles "${drawnFile}")
  endif()
endforeach()

if(staleFiles)
  list(JOIN staleFiles ", " staleList)
  message(FATAL_ERROR "Not as drawn, run scripts/draw-pictures: ${staleList}")
endif()
list(LENGTH drawnFiles drawnCount)
message(STATUS "All ${drawnCount} pictures match the drawings")
