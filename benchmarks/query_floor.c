/* The least a program does for one query of the XDP-926's input port, as a terminal on the bus
 * does it: it opens the device at address 2 with a 3 s timeout and END on the last byte written,
 * writes the query, reads the reply, prints it and takes the device offline. Linked to its driver
 * at build time, with the driver's calls declared here as the bench's library exports them. */
#include <stdio.h>
#include <string.h>

int ibdev(int board, int pad, int sad, int timeout, int sendEoi, int eos);
int ibwrt(int ud, const void* data, long count);
int ibrd(int ud, void* buffer, long count);
int ibonl(int ud, int online);
long ThreadIbcntl(void);

enum { kErr = 0x8000, kT3s = 12, kReplyRoom = 4096 };

int main(void) {
    static const char query[] = ":INPUT? BYTE0";
    static char reply[kReplyRoom];
    const int ud = ibdev(0, 2, 0, kT3s, 1, 0);
    if (ud < 0) {
        fputs("query_floor: ibdev failed\n", stderr);
        return 1;
    }
    if ((ibwrt(ud, query, (long)strlen(query)) & kErr) || (ibrd(ud, reply, kReplyRoom) & kErr)) {
        fputs("query_floor: the query failed\n", stderr);
        ibonl(ud, 0);
        return 1;
    }
    fwrite(reply, 1, (size_t)ThreadIbcntl(), stdout);
    return (ibonl(ud, 0) & kErr) ? 1 : 0;
}
