#pragma once

// The bench library's C entry points, as a program written for linux-gpib calls them: declared
// from the call list, so a test calls exactly what the library exports.
#include "gpib/calls.h"

extern "C" {
#define GPIB_DECLARE_EXPORT(name, result, scope, parameters) \
    GPIB_RESULT_TYPE(result) name(GPIB_EACH_PARAMETER(GPIB_DECLARE_PARAMETER, parameters));
GPIB_CALL_LIST(GPIB_DECLARE_EXPORT)
#undef GPIB_DECLARE_EXPORT

int ThreadIbsta(void);
int ThreadIberr(void);
int ThreadIbcnt(void);
long ThreadIbcntl(void);
int AsyncIbsta(void);
int AsyncIberr(void);
int AsyncIbcnt(void);
long AsyncIbcntl(void);
const char* gpib_error_string(int iberr);
void ibvers(char** version);

extern volatile int ibsta;
extern volatile int iberr;
extern volatile int ibcnt;
extern volatile long ibcntl;
}
