/* A lab script in C, as an engineer would write it for linux-gpib, run unchanged on the simulated
 * bench: find the listeners, set the XDP-926's outputs and read its input port back, read a status
 * byte after a service request, read a reply asynchronously, and ask the board its settings.
 * Build: cc lab_script.c -o lab_script -lgpib (against the bench library linked as libgpib.so).
 * It ends with status 1 at the first step that fails, naming it. */
#include <stdio.h>
#include <string.h>

/* The calls it makes, declared from linux-gpib's reference manual. */
typedef unsigned short Addr4882_t;
#define NOADDR ((Addr4882_t)0xFFFF)
#define ERR 0x8000
#define TIMO 0x4000
#define END 0x2000
#define CMPL 0x0100
#define RQS 0x0800
#define DABend 2
#define STOPend 0x0100
#define IbaPAD 0x1
#define IbaTMO 0x3
#define IbaAUTOPOLL 0x7
#define T3s 12

void SendIFC(int board);
void FindLstn(int board, const Addr4882_t pads[], Addr4882_t results[], int limit);
void Send(int board, Addr4882_t address, const void* buffer, long count, int eotmode);
void Receive(int board, Addr4882_t address, void* buffer, long count, int termination);
void ReadStatusByte(int board, Addr4882_t address, short* result);
void WaitSRQ(int board, short* result);
int ibdev(int board, int pad, int sad, int timeout, int eot, int eos);
int ibwrt(int ud, const void* buffer, long count);
int ibrda(int ud, void* buffer, long count);
int ibwait(int ud, int mask);
int ibask(int ud, int option, int* value);
int ibonl(int ud, int online);
int ThreadIbsta(void);
int ThreadIberr(void);
long ThreadIbcntl(void);
const char* gpib_error_string(int iberr);

/* The reply's text, its CR LF taken off. */
static const char* text(char* reply, long count) {
    while (count > 0 && (reply[count - 1] == '\n' || reply[count - 1] == '\r')) --count;
    reply[count] = '\0';
    return reply;
}

static int check(const char* step) {
    if (ThreadIbsta() & ERR) {
        printf("%s failed: %s\n", step, gpib_error_string(ThreadIberr()));
        return 0;
    }
    return 1;
}

int main(void) {
    Addr4882_t pads[32], found[32];
    int i, count, ud, value;
    char reply[64];
    short statusByte, srq;

    SendIFC(0);
    if (!check("SendIFC")) return 1;

    for (i = 0; i < 31; ++i) pads[i] = (Addr4882_t)(i + 1);
    pads[30] = NOADDR;
    FindLstn(0, pads, found, 32);
    if (!check("FindLstn")) return 1;
    count = (int)ThreadIbcntl();
    printf("listeners:");
    for (i = 0; i < count; ++i) printf(" %d", found[i]);
    printf("\n");

    Send(0, 2, ":OUT BYTE0,0,165", 16, DABend);
    if (!check("Send")) return 1;
    Send(0, 2, ":INPUT? BYTE0", 13, DABend);
    Receive(0, 2, reply, sizeof reply - 1, STOPend);
    if (!check("Receive")) return 1;
    printf("XDP-926 input port: %s\n", text(reply, ThreadIbcntl()));

    /* The bench's GPIB_SIM_OPTIONS has the ZAQ-415 ask for service after its first message. */
    Send(0, 1, ":STAT:EXT:COND?", 15, DABend);
    WaitSRQ(0, &srq);
    if (!check("WaitSRQ")) return 1;
    ReadStatusByte(0, 1, &statusByte);
    if (!check("ReadStatusByte")) return 1;
    printf("service request: %s, ZAQ-415 status byte 0x%02X (RQS %s, MAV %s)\n", srq ? "yes" : "no",
           statusByte, statusByte & 0x40 ? "set" : "clear", statusByte & 0x10 ? "set" : "clear");

    ud = ibdev(0, 1, 0, T3s, 1, 0);
    if (!check("ibdev")) return 1;
    memset(reply, 0, sizeof reply);
    ibrda(ud, reply, sizeof reply - 1);
    if (ThreadIbsta() & (ERR | CMPL)) {
        printf("ibrda did not start: ibsta 0x%04X\n", ThreadIbsta());
        return 1;
    }
    ibwait(ud, CMPL);
    if (!check("ibwait")) return 1;
    printf("asynchronous read: %ld bytes, END %s: %s\n", ThreadIbcntl(),
           ThreadIbsta() & END ? "set" : "clear", text(reply, ThreadIbcntl()));

    ibask(0, IbaPAD, &value);
    printf("board: address %d", value);
    ibask(0, IbaTMO, &value);
    printf(", timeout code %d", value);
    ibask(0, IbaAUTOPOLL, &value);
    printf(", autopolling %s\n", value ? "on" : "off");
    if (!check("ibask")) return 1;

    ibonl(ud, 0);
    return check("ibonl") ? 0 : 1;
}
