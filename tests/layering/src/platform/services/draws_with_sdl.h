// Breaks the layering on purpose: the checker's test expects it to be named.
#include <SDL2/SDL.h>
