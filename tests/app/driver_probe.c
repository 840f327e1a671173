/* A program of our own that loads its GPIB driver as many do, by the name libgpib.so.0 through the
 * system's search, and asks the XDP-926 at address 2 for its input port: it prints the reply, or
 * why it could not. It does nothing about its library search, so the search is its driver's. */
#include <dlfcn.h>
#include <stdio.h>

int main(void) {
    void* driver = dlopen("libgpib.so.0", RTLD_NOW);
    if (driver == NULL) {
        printf("no driver: %s\n", dlerror());
        return 1;
    }
    /* POSIX's way from dlsym's object pointer to a function pointer. */
    int (*ibdev)(int, int, int, int, int, int);
    int (*ibwrt)(int, const void*, long);
    int (*ibrd)(int, void*, long);
    long (*ThreadIbcntl)(void);
    *(void**)(&ibdev) = dlsym(driver, "ibdev");
    *(void**)(&ibwrt) = dlsym(driver, "ibwrt");
    *(void**)(&ibrd) = dlsym(driver, "ibrd");
    *(void**)(&ThreadIbcntl) = dlsym(driver, "ThreadIbcntl");
    if (!ibdev || !ibwrt || !ibrd || !ThreadIbcntl) {
        printf("the driver lacks a call\n");
        return 1;
    }
    char reply[64];
    const int ud = ibdev(0, 2, 0, 12, 1, 0);
    if ((ibwrt(ud, ":INPUT? BYTE0", 13) & 0x8000) || (ibrd(ud, reply, 63) & 0x8000)) {
        printf("the query failed\n");
        return 1;
    }
    long count = ThreadIbcntl();
    while (count > 0 && (reply[count - 1] == '\n' || reply[count - 1] == '\r')) --count;
    reply[count] = '\0';
    printf("%s\n", reply);
    return 0;
}
