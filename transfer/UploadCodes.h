#pragma once

// The numbers by which the upload conversation reports to the submit page,
// which owns every text the user sees.

#include <cstdint>

namespace stoupe {

// Activity(ea): what the conversation is doing.
namespace UploadActivity {
enum : int32_t {
    Idle = 0,
    Preparing = 1,  // raised by the submit page itself while it builds the image
    Starting = 2,   // a submission begins
    Connecting = 4, // not yet connected
    Validating = 5, // checking the account
    Deleting = 6,   // deleting a head
    Submitting = 7, // sending the upload
    Checking = 8,   // upload sent, waiting for the answer
    Finished = 9,   // the completion window follows
};
}

// Messages(em): a message for the user.
namespace UploadMessage {
enum : int32_t {
    InternalError = 0,
    NotStarted = 1,
    HttpError = 2,
    TooLarge = 3, // HTTP 413
    CorruptAnswer = 4,
    IncompleteRequest = 5,
    CorruptData = 6,
    NoCredits = 7,
    CouldNotDelete = 8,
    AccountExists = 9,
    WrongPassword = 10,
    AccountFull = 11,
    TooManyAliases = 12,
    EnterMaskName = 13, // not raised by the conversation
    AliasInUse = 14,
    AnswerWhileSending = 15,
    TimeoutAfterSent = 16, // help-bearing
    Timeout = 17,          // help-bearing
    DetailsInvalid = 18,
    NotAcceptedNewUser = 19,
    NotAccepted = 20,
    SuccessNewAccount = 21,
    SuccessExisting = 22,
    CloseTimeoutMessage = 23,     // close the open time-out message, if any
    ConnectionLost = 24,          // the server closed the connection before answering
    ConnectionLostAfterSent = 25, // the same after the whole upload went out
    NotSecure = 26,               // TLS to the server refused (FailureDetail: why)
    TunnelRefused = 27,           // the proxy refused the tunnel (FailureDetail: its answer)
};
}

// NotSubmit(ens): why Submit is not possible; 0 nothing wrong.
namespace SubmitProblem {
enum : int32_t {
    None = 0,
    NotEmail = 1,
    ConfirmationDiffers = 3,
    NoPassword = 4,
    NoConfirmation = 5,
    NoAlias = 6,
    ReferrerNotEmail = 7,
    NoUserName = 8,
    NoHeadChosen = 9,
    AliasInUse = 10,
    CancelHint = 11,      // raised by the submit page while busy
    UserNameNotAnsi = 12, // a character the protocol cannot carry
    ReferrerNotAnsi = 13,
};
}

// The time-out of a submission in seconds: 1 to 600; anything else is 30.
inline int NormalTimeoutSeconds(int seconds) {
    return seconds >= 1 && seconds <= 600 ? seconds : 30;
}

} // namespace stoupe
