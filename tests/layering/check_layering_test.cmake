# Runs the layering check on the small tree beside this file, which breaks each rule once and
# keeps to it once, and fails unless exactly the broken includes are named.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}
                        -P ${CHECKER} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layering:\n${out}")
endif()
set(expected
  "src/engine/knows_the_game.h: #include \"game/managers/game_manager.h\""
  "src/platform/services/draws_with_sdl.h: #include \"SDL2/SDL.h\""
  "src/game/configs/knows_a_behaviour.h: #include \"game/controllers/unit_controller.h\""
  "src/game/managers/knows_a_view.h: #include \"game/ui/battle_view.h\"")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name ${line}:\n${out}")
  endif()
endforeach()
foreach(allowed "#include \"game/managers/game_screens.h\"" "src/game/ui/allowed.h")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check refused an include the layering allows (${allowed}):\n${out}")
  endif()
endforeach()
