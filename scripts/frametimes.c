/* frametimes.c - a preloaded library that notes the time of every buffer
 * swap of an SDL2 program, so a script can tell how long each frame took.
 *
 * Time zero is when the library is loaded (the process's start). Swaps in
 * the first FRAMETIMES_WARMUP seconds are not noted; those of the next
 * FRAMETIMES_WINDOW seconds are, and once the window has passed a helper
 * thread writes them to FRAMETIMES_OUT (through OUT.tmp and a rename, so a
 * script may wait for OUT to appear), one line per swap: its time in
 * microseconds from the window's start. The program goes on untouched.
 *
 *   FRAMETIMES_OUT     output file (without it nothing is noted)
 *   FRAMETIMES_WARMUP  seconds before the window, default 12
 *   FRAMETIMES_WINDOW  window in seconds, default 60 (1..3600)
 *
 * It may be preloaded beside another library that wraps the same call: it
 * hands each swap on to the next one in the search order.
 *
 * Build: cc -O2 -fPIC -shared -o frametimes.so frametimes.c -ldl -lpthread
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* A minute at 1,000 frames a second fits many times over. */
#define MAX_SWAPS (1 << 22)

static double t_load;
static double warmup_s = 12.0;
static double window_s = 60.0;
static const char *out_path;
static unsigned *swaps; /* microseconds from the window's start */
static unsigned long swap_count;
static int started;

static double now_s(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

__attribute__((constructor)) static void frametimes_init(void)
{
    t_load = now_s();
    out_path = getenv("FRAMETIMES_OUT");
    const char *w = getenv("FRAMETIMES_WARMUP");
    const char *m = getenv("FRAMETIMES_WINDOW");
    if (w && *w) warmup_s = atof(w);
    if (m && *m) window_s = atof(m);
    if (window_s < 1) window_s = 1;
    if (window_s > 3600) window_s = 3600;
}

static void write_swaps(void)
{
    char tmp[4096];
    snprintf(tmp, sizeof tmp, "%s.tmp", out_path);
    FILE *f = fopen(tmp, "w");
    if (!f) return;
    unsigned long n = __atomic_load_n(&swap_count, __ATOMIC_ACQUIRE);
    for (unsigned long i = 0; i < n; i++) fprintf(f, "%u\n", swaps[i]);
    fclose(f);
    rename(tmp, out_path);
}

static void *writer(void *arg)
{
    (void)arg;
    double end = t_load + warmup_s + window_s;
    double t;
    while ((t = now_s()) < end) {
        double d = end - t;
        struct timespec ts = {(time_t)d, (long)((d - (time_t)d) * 1e9)};
        nanosleep(&ts, NULL);
    }
    write_swaps();
    return NULL;
}

static void note_swap(void)
{
    if (!out_path) return;
    double rel = now_s() - t_load - warmup_s;
    if (!__atomic_exchange_n(&started, 1, __ATOMIC_ACQ_REL)) {
        swaps = malloc(MAX_SWAPS * sizeof *swaps);
        if (!swaps) {
            out_path = NULL;
            return;
        }
        pthread_t th;
        pthread_attr_t a;
        pthread_attr_init(&a);
        pthread_attr_setdetachstate(&a, PTHREAD_CREATE_DETACHED);
        pthread_create(&th, &a, writer, NULL);
        pthread_attr_destroy(&a);
    }
    if (rel < 0 || rel >= window_s || !swaps) return;
    /* Swaps come from the one drawing thread; the writer reads the count
     * only after the window has passed. */
    unsigned long i = swap_count;
    if (i >= MAX_SWAPS) return;
    swaps[i] = (unsigned)(rel * 1e6);
    __atomic_store_n(&swap_count, i + 1, __ATOMIC_RELEASE);
}

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window *w)
{
    static void (*next)(SDL_Window *);
    if (!next) next = (void (*)(SDL_Window *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    note_swap();
    if (next) next(w);
}
