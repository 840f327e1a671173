// A host program of a driver library: loads the library named on its command line as the panel
// does, calls ibdev twice and prints what each call gave, one line each. Reaching its end, it exits
// with status 0; a library that ended or blocked its host would keep it from getting there.
#include <cstdio>
#include <string>

#include "gpib/library_driver.h"

int main(int argc, char** argv) {
    if (argc != 2) return 64;
    gpib::LibraryDriver driver({argv[1]});
    if (!driver.loadReport().loaded()) std::printf("not loaded: %s\n", argv[1]);
    for (int call = 0; call < 2; ++call) {
        const int ud = driver.ibdev(0, 2, 0, 12, 1, 0x80D);
        std::printf("ibdev %d ibsta=0x%04X iberr=%d ibcntl=%ld\n", ud,
                    static_cast<unsigned>(driver.ibsta()), driver.iberr(), driver.ibcntl());
    }
    return 0;
}
