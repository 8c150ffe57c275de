# The layering of the sources, checked on every build. Each rule names the folder it covers, the
# includes that folder may not have (a regular expression) and why, the three parts split by '%'.
# A broken rule fails the build, naming every offending line.
#
#   src/engine              the engine: nothing of the game, the platforms or the programs
#   src/platform/services   the platform services in their desktop form: the engine only
#   src/game                the game: no SDL, nothing of the programs or the SDL backend
#   src/game/configs        the records and their loader: no screens, behaviours or managers
#   src/game/managers       the managers: the screens only through game_screens.h
#
# Only src/platform/sdl (and the programs in src/app) include SDL.

set(rules
  "src/engine%^(game|app|platform)/%the engine knows nothing of the game, the platforms or the programs"
  "src/engine%^SDL%SDL is included only in src/platform/sdl"
  "src/platform/services%^(game|app|platform/sdl)/%the services build on the engine only"
  "src/platform/services%^SDL%SDL is included only in src/platform/sdl"
  "src/game%^(app|platform/sdl)/%the game knows nothing of the programs or the SDL backend"
  "src/game%^SDL%SDL is included only in src/platform/sdl"
  "src/game/configs%^game/(ui|controllers|managers)/%the records know nothing of screens, behaviours or managers"
  "src/game/managers%^game/ui/%the managers reach the screens through game_screens.h only")

set(broken "")
foreach(rule IN LISTS rules)
  string(REPLACE "%" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  list(GET parts 2 reason)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" included
                           "${line}")
      if(included MATCHES "${forbidden}")
        file(RELATIVE_PATH where "${ROOT}" "${f}")
        string(APPEND broken "\n  ${where}: #include \"${included}\": ${reason}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "Includes that break the layering:${broken}")
endif()
