// The driver's calls, one line each: X(name, result, scope, (parameters)).
//
// Everything that knows a call reads this list: the Call enumeration and its rows, the typed
// helpers of Driver, the loader's entry-point signatures, the bench library's exports and their
// linker version script.
//
// result: status (returns ibsta), descriptor (returns a descriptor, -1 on failure) or none (void,
// as the 488.2 calls are). scope: which descriptor the call takes as its first argument: board,
// device, or either; opens for the calls that take none and return one. Declared from
// linux-gpib's and NI-488.2's reference manuals.
#pragma once

// Each parameter is written with a kind macro below, which makes it a triple (type, name, kind):
// its C type, its name and how the record carries it. GPIB_EACH_PARAMETER(M, parameters) expands
// M(type, name, kind) for each, separated by commas.
//
// An int the call is given; an address the call is given (Addr4882_t: the primary address in the
// low byte, the secondary in the high byte).
#define GPIB_INT(n) (int, n, given)
#define GPIB_ADDRESS(n) (::gpib::Address, n, given)
// The count of a buffer's bytes: the buffer stands just before it.
#define GPIB_COUNT(n) (::gpib::ByteCount, n, given)
// Bytes handed to the driver, bytes it delivers into the caller's buffer, a name or path (a
// string ending with a zero byte).
#define GPIB_BYTES_IN(n) (const void*, n, handed)
#define GPIB_BYTES_OUT(n) (void*, n, delivered)
#define GPIB_NAME(n) (const char*, n, name)
// One integer the call stores in the caller's variable.
#define GPIB_OUT_SHORT(n) (short*, n, storedShort)
#define GPIB_OUT_CHAR(n) (char*, n, storedChar)
#define GPIB_OUT_INT(n) (int*, n, storedInt)
// A list of addresses the call is given, ending with NOADDR; the results it stores, one for each
// address of that list (shorts) or at most as many as the integer after them says (addresses).
#define GPIB_ADDRESS_LIST(n) (const ::gpib::Address*, n, addressList)
#define GPIB_SHORT_RESULTS(n) (short*, n, shortResults)
#define GPIB_ADDRESS_RESULTS(n) (::gpib::Address*, n, addressResults)

// The C type each kind of result is returned as.
#define GPIB_RESULT_TYPE_status int
#define GPIB_RESULT_TYPE_descriptor int
#define GPIB_RESULT_TYPE_none void
#define GPIB_RESULT_TYPE(result) GPIB_RESULT_TYPE_##result
#define GPIB_DECLARE_PARAMETER(type, name, kind) type name
#define GPIB_PARAMETER_TYPE(type, name, kind) type
#define GPIB_PARAMETER_NAME(type, name, kind) name

#define GPIB_EXPAND(...) __VA_ARGS__
// M(type, name, kind) of the first parameter alone.
#define GPIB_FIRST_PARAMETER(M, parameters) GPIB_FIRST_(M, GPIB_EXPAND parameters)
#define GPIB_FIRST_(M, ...) GPIB_FIRST__(M, __VA_ARGS__, )
#define GPIB_FIRST__(M, a, ...) M a
#define GPIB_CONCATENATE(a, b) GPIB_CONCATENATE_(a, b)
#define GPIB_CONCATENATE_(a, b) a##b
#define GPIB_PARAMETER_COUNT(_1, _2, _3, _4, _5, _6, n, ...) n
#define GPIB_EACH_PARAMETER(M, parameters) GPIB_EACH_(M, GPIB_EXPAND parameters)
#define GPIB_EACH_(M, ...)                                                            \
    GPIB_CONCATENATE(GPIB_EACH_, GPIB_PARAMETER_COUNT(__VA_ARGS__, 6, 5, 4, 3, 2, 1)) \
    (M, __VA_ARGS__)
#define GPIB_EACH_1(M, a) M a
#define GPIB_EACH_2(M, a, b) M a, M b
#define GPIB_EACH_3(M, a, b, c) M a, M b, M c
#define GPIB_EACH_4(M, a, b, c, d) M a, M b, M c, M d
#define GPIB_EACH_5(M, a, b, c, d, e) M a, M b, M c, M d, M e
#define GPIB_EACH_6(M, a, b, c, d, e, f) M a, M b, M c, M d, M e, M f

// clang-format off
#define GPIB_CALL_LIST(X) \
    X(ibdev, descriptor, opens, (GPIB_INT(boardIndex), GPIB_INT(pad), GPIB_INT(sad), GPIB_INT(tmo), GPIB_INT(eot), GPIB_INT(eos))) \
    X(ibeos, status, either, (GPIB_INT(ud), GPIB_INT(eos))) \
    X(ibtmo, status, either, (GPIB_INT(ud), GPIB_INT(tmo))) \
    X(ibconfig, status, either, (GPIB_INT(ud), GPIB_INT(option), GPIB_INT(value))) \
    X(ibsic, status, board, (GPIB_INT(ud))) \
    X(ibonl, status, either, (GPIB_INT(ud), GPIB_INT(online))) \
    X(ibwrt, status, either, (GPIB_INT(ud), GPIB_BYTES_IN(buffer), GPIB_COUNT(count))) \
    X(ibrd, status, either, (GPIB_INT(ud), GPIB_BYTES_OUT(buffer), GPIB_COUNT(count))) \
    X(ibln, status, either, (GPIB_INT(ud), GPIB_INT(pad), GPIB_INT(sad), GPIB_OUT_SHORT(listener))) \
    X(ibrsp, status, device, (GPIB_INT(ud), GPIB_OUT_CHAR(statusByte))) \
    X(ibclr, status, device, (GPIB_INT(ud))) \
    X(ibwait, status, either, (GPIB_INT(ud), GPIB_INT(mask))) \
    X(ibask, status, either, (GPIB_INT(ud), GPIB_INT(option), GPIB_OUT_INT(value))) \
    X(ibbna, status, device, (GPIB_INT(ud), GPIB_NAME(boardName))) \
    X(ibcac, status, board, (GPIB_INT(ud), GPIB_INT(synchronous))) \
    X(ibcmd, status, board, (GPIB_INT(ud), GPIB_BYTES_IN(commands), GPIB_COUNT(count))) \
    X(ibcmda, status, board, (GPIB_INT(ud), GPIB_BYTES_IN(commands), GPIB_COUNT(count))) \
    X(ibdma, status, board, (GPIB_INT(ud), GPIB_INT(dma))) \
    X(ibeot, status, either, (GPIB_INT(ud), GPIB_INT(eot))) \
    X(ibevent, status, board, (GPIB_INT(ud), GPIB_OUT_SHORT(event))) \
    X(ibfind, descriptor, opens, (GPIB_NAME(deviceName))) \
    X(ibgts, status, board, (GPIB_INT(ud), GPIB_INT(shadowHandshake))) \
    X(ibist, status, board, (GPIB_INT(ud), GPIB_INT(ist))) \
    X(iblines, status, board, (GPIB_INT(ud), GPIB_OUT_SHORT(lines))) \
    X(ibloc, status, either, (GPIB_INT(ud))) \
    X(ibpad, status, either, (GPIB_INT(ud), GPIB_INT(pad))) \
    X(ibpct, status, device, (GPIB_INT(ud))) \
    X(ibppc, status, either, (GPIB_INT(ud), GPIB_INT(configuration))) \
    X(ibrda, status, either, (GPIB_INT(ud), GPIB_BYTES_OUT(buffer), GPIB_COUNT(count))) \
    X(ibrdf, status, either, (GPIB_INT(ud), GPIB_NAME(path))) \
    X(ibrpp, status, board, (GPIB_INT(ud), GPIB_OUT_CHAR(response))) \
    X(ibrsc, status, board, (GPIB_INT(ud), GPIB_INT(systemController))) \
    X(ibrsv, status, board, (GPIB_INT(ud), GPIB_INT(statusByte))) \
    X(ibrsv2, status, board, (GPIB_INT(ud), GPIB_INT(statusByte), GPIB_INT(newReason))) \
    X(ibsad, status, either, (GPIB_INT(ud), GPIB_INT(sad))) \
    X(ibspb, status, either, (GPIB_INT(ud), GPIB_OUT_SHORT(length))) \
    X(ibsre, status, board, (GPIB_INT(ud), GPIB_INT(enable))) \
    X(ibstop, status, either, (GPIB_INT(ud))) \
    X(ibtrg, status, device, (GPIB_INT(ud))) \
    X(ibwrta, status, either, (GPIB_INT(ud), GPIB_BYTES_IN(buffer), GPIB_COUNT(count))) \
    X(ibwrtf, status, either, (GPIB_INT(ud), GPIB_NAME(path))) \
    X(AllSpoll, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses), GPIB_SHORT_RESULTS(results))) \
    X(AllSPoll, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses), GPIB_SHORT_RESULTS(results))) \
    X(DevClear, none, board, (GPIB_INT(board), GPIB_ADDRESS(address))) \
    X(DevClearList, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(EnableLocal, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(EnableRemote, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(FindLstn, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses), GPIB_ADDRESS_RESULTS(results), GPIB_INT(limit))) \
    X(FindRQS, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses), GPIB_OUT_SHORT(statusByte))) \
    X(PassControl, none, board, (GPIB_INT(board), GPIB_ADDRESS(address))) \
    X(PPoll, none, board, (GPIB_INT(board), GPIB_OUT_SHORT(result))) \
    X(PPollConfig, none, board, (GPIB_INT(board), GPIB_ADDRESS(address), GPIB_INT(dataLine), GPIB_INT(lineSense))) \
    X(PPollUnconfig, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(RcvRespMsg, none, board, (GPIB_INT(board), GPIB_BYTES_OUT(buffer), GPIB_COUNT(count), GPIB_INT(termination))) \
    X(ReadStatusByte, none, board, (GPIB_INT(board), GPIB_ADDRESS(address), GPIB_OUT_SHORT(statusByte))) \
    X(Receive, none, board, (GPIB_INT(board), GPIB_ADDRESS(address), GPIB_BYTES_OUT(buffer), GPIB_COUNT(count), GPIB_INT(termination))) \
    X(ReceiveSetup, none, board, (GPIB_INT(board), GPIB_ADDRESS(address))) \
    X(ResetSys, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(Send, none, board, (GPIB_INT(board), GPIB_ADDRESS(address), GPIB_BYTES_IN(buffer), GPIB_COUNT(count), GPIB_INT(eotMode))) \
    X(SendCmds, none, board, (GPIB_INT(board), GPIB_BYTES_IN(commands), GPIB_COUNT(count))) \
    X(SendDataBytes, none, board, (GPIB_INT(board), GPIB_BYTES_IN(buffer), GPIB_COUNT(count), GPIB_INT(eotMode))) \
    X(SendIFC, none, board, (GPIB_INT(board))) \
    X(SendList, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses), GPIB_BYTES_IN(buffer), GPIB_COUNT(count), GPIB_INT(eotMode))) \
    X(SendLLO, none, board, (GPIB_INT(board))) \
    X(SendSetup, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(SetRWLS, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(TestSRQ, none, board, (GPIB_INT(board), GPIB_OUT_SHORT(result))) \
    X(TestSys, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses), GPIB_SHORT_RESULTS(results))) \
    X(Trigger, none, board, (GPIB_INT(board), GPIB_ADDRESS(address))) \
    X(TriggerList, none, board, (GPIB_INT(board), GPIB_ADDRESS_LIST(addresses))) \
    X(WaitSRQ, none, board, (GPIB_INT(board), GPIB_OUT_SHORT(result)))
// clang-format on
