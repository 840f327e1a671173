/* A program of our own that calls its GPIB driver (libgpib.so.0, through the system's search)
 * from several threads at once and from a child it forks: each of 4 threads, and then the child,
 * writes a query to the XDP-926 at address 2 a number of times. It prints how many calls
 * failed. */
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

enum { kThreads = 4, kWritesEach = 50, kChildWrites = 10 };

static int (*ibdev)(int, int, int, int, int, int);
static int (*ibwrt)(int, const void*, long);
static int failures = 0;
static pthread_mutex_t counting = PTHREAD_MUTEX_INITIALIZER;

static void writeQueries(int count) {
    const int ud = ibdev(0, 2, 0, 12, 1, 0);
    for (int i = 0; i < count; ++i)
        if (ibwrt(ud, ":STAT:EXT:COND?", 15) & 0x8000) {
            pthread_mutex_lock(&counting);
            ++failures;
            pthread_mutex_unlock(&counting);
        }
}

static void* writer(void* unused) {
    (void)unused;
    writeQueries(kWritesEach);
    return NULL;
}

int main(void) {
    void* driver = dlopen("libgpib.so.0", RTLD_NOW);
    if (driver == NULL) {
        printf("no driver: %s\n", dlerror());
        return 1;
    }
    /* POSIX's way from dlsym's object pointer to a function pointer. */
    *(void**)(&ibdev) = dlsym(driver, "ibdev");
    *(void**)(&ibwrt) = dlsym(driver, "ibwrt");
    if (!ibdev || !ibwrt) return 1;
    pthread_t threads[kThreads];
    for (int t = 0; t < kThreads; ++t) pthread_create(&threads[t], NULL, writer, NULL);
    for (int t = 0; t < kThreads; ++t) pthread_join(threads[t], NULL);
    const pid_t child = fork();
    if (child == 0) {
        writeQueries(kChildWrites);
        _exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    printf("%d failed\n", failures + (WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1));
    return 0;
}
