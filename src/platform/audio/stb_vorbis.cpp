// The one translation unit that compiles the Vorbis decoder (Debian's stb_vorbis.h carries its
// implementation). Its allocations go through vorbis_memory, which caps and tracks them.
#include <assert.h>
#include <limits.h>
#include <malloc.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/audio/vorbis_memory.h"

#define malloc(bytes) ::platform::vorbis_memory::allocate(bytes)
#define free(pointer) ::platform::vorbis_memory::release(pointer)

#include <stb/stb_vorbis.h>

#undef malloc
#undef free
