/*
 * Lets callers reach libnats through pointers bound at run time: one list of names is expanded
 * into a table, and loadNats fills it from the shared library, while types and constants still
 * come from nats.h at compile time. NatsLink::connect asks for the table first and gives up with
 * the loader's reason when it gets null. The link and its callbacks keep a plain pointer to the
 * table and do not free it. A callback may still run after its link is gone, so the table has to
 * stay valid longer than the link.
 */
#pragma once

#include <nats/nats.h>

#include <string>

namespace host {

// The list is expanded twice, for the pointers in NatsFunctions and for the binding in loadNats,
// so a new row is both declared and bound, and the two cannot drift apart. A function needs its
// row before code can call it through the table, and nats.h must declare it. Each row is also a
// demand on the installed library: one that lacks the function is refused as a whole, even if the
// call is rarely made. Rows have no separator between them, so the macro passed as X has to bring
// its own, such as a semicolon or an operator.
#define PLAYDEN_NATS_FUNCTIONS(X)                                                                            \
    X(nats_Open)                                                                                             \
    X(nats_GetLastError)                                                                                     \
    X(natsStatus_GetText)                                                                                    \
    X(natsOptions_Create)                                                                                    \
    X(natsOptions_Destroy)                                                                                   \
    X(natsOptions_SetServers)                                                                                \
    X(natsOptions_SetNoRandomize)                                                                            \
    X(natsOptions_SetName)                                                                                   \
    X(natsOptions_SetTimeout)                                                                                \
    X(natsOptions_SetMaxReconnect)                                                                           \
    X(natsOptions_SetReconnectWait)                                                                          \
    X(natsOptions_SetPingInterval)                                                                           \
    X(natsOptions_SetMaxPingsOut)                                                                            \
    X(natsOptions_SetUserCredentialsCallbacks)                                                               \
    X(natsOptions_SetClosedCB)                                                                               \
    X(natsOptions_SetDisconnectedCB)                                                                         \
    X(natsOptions_SetReconnectedCB)                                                                          \
    X(natsOptions_SetCustomInboxPrefix)                                                                      \
    X(natsConnection_Connect)                                                                                \
    X(natsConnection_JetStream)                                                                              \
    X(natsConnection_Subscribe)                                                                              \
    X(natsConnection_QueueSubscribe)                                                                         \
    X(natsConnection_Request)                                                                                \
    X(natsConnection_Publish)                                                                                \
    X(natsConnection_FlushTimeout)                                                                           \
    X(natsConnection_Status)                                                                                 \
    X(natsConnection_Close)                                                                                  \
    X(natsConnection_Destroy)                                                                                \
    X(natsSubscription_SetOnCompleteCB)                                                                      \
    X(natsSubscription_SetPendingLimits)                                                                     \
    X(natsSubscription_GetDropped)                                                                           \
    X(natsSubscription_Unsubscribe)                                                                          \
    X(natsSubscription_AutoUnsubscribe)                                                                      \
    X(natsSubscription_Destroy)                                                                              \
    X(natsMsg_GetSubject)                                                                                    \
    X(natsMsg_GetReply)                                                                                      \
    X(natsMsg_GetData)                                                                                       \
    X(natsMsg_GetDataLength)                                                                                 \
    X(natsMsg_GetMetaData)                                                                                   \
    X(natsMsg_Destroy)                                                                                       \
    X(jsOptions_Init)                                                                                        \
    X(jsStreamConfig_Init)                                                                                   \
    X(jsSubOptions_Init)                                                                                     \
    X(jsPubOptions_Init)                                                                                     \
    X(js_GetStreamInfo)                                                                                      \
    X(js_AddStream)                                                                                          \
    X(js_Subscribe)                                                                                          \
    X(js_Publish)                                                                                            \
    X(js_GetLastMsg)                                                                                         \
    X(js_DeleteStream)                                                                                       \
    X(jsStreamInfo_Destroy)                                                                                  \
    X(jsPubAck_Destroy)                                                                                      \
    X(jsMsgMetaData_Destroy)                                                                                 \
    X(jsCtx_Destroy)

// The functions of libnats that group sessions call, under their own names.
struct NatsFunctions {
// The row nats_Open becomes `decltype(&::nats_Open) nats_Open = nullptr;`. The type is taken from
// the declaration in nats.h, so a changed signature shows up when the callers are compiled. Since
// decltype does not evaluate its operand, naming the function here does not make the program link
// to it. The leading `::` picks the global libnats function, as the member being declared has the
// same name.
#define PLAYDEN_NATS_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
    // Members keep the libnats names, so a call reads as it would against the library itself, with
    // the table in front: `nats.natsMsg_Destroy(message)`. They are null until the binding has
    // run, so a table made by hand cannot be called through; use the one loadNats returns. The
    // helper macro is undefined after this, but the list stays defined because NatsLibrary.cpp
    // expands it again.
    PLAYDEN_NATS_FUNCTIONS(PLAYDEN_NATS_FUNCTION_POINTER)
#undef PLAYDEN_NATS_FUNCTION_POINTER
};

// libnats is loaded when the first group session connects rather than with the program: a
// launch then neither loads it nor the TLS library it brings, and most plays are alone.
//
// Loads the library of that file name (empty: the libnats the program was built with) and
// binds its functions, once per name whatever the thread; blocking (the loader's work). Null,
// with the reason in `error`, when it is not installed or lacks a function; a failure is
// logged once.
const NatsFunctions* loadNats(const std::string& fileName, std::string* error);

} // namespace host
