#pragma once

#include <string_view>

#include "fuzz/decoders.h"

/// What the server hands a game that runs: the client's singletons as the application makes them, its models filled
/// by a veteran's login on the development server, and the home page on the offscreen engine of shown_text.h.
namespace morvask::fuzz {

/// Makes the singletons that the application makes (feedback on the screen, the guide without steps, every route
/// bound, the connection and the models) once for the process; nobody is logged in.
void startClient();

/// Tells the error output of a message the first time that one like it (alike but for its numbers) comes.
void noteOnce(std::string_view what, std::string_view message);

/// The game after the same login every time, as a silent re-login makes it, with the home page on the screen; and the
/// second of frames that lets what was handed on come to rest.
void enterLoggedIn();
void leaveLoggedIn();
/// The same, with one at least of every item in the bag.
void enterLoggedInWithEveryItem();

/// Up to sixteen pushes as the connection hands them on, after a byte that chooses a window to have open, or none:
/// each a two-byte length and the body as the server sends it, the kind first.
/// Each input starts from the same login, with the home page on the screen; time runs on between the pushes. The
/// resources that a push tells are grown to within the hour of the login, as the server grows them before it tells. A
/// push that decodes and is still dropped for a value that a handler could not take is told once.
void pushesApplied(Bytes input);

/// A reply as the request layer hands it to its command: a two-byte channel, the request's length in two bytes, the
/// request as the game sends it (its operation first) and the reply. The command is the game's own for that request,
/// made from it, or from the model's item that it names; the reply is decoded and applied to the models after the same
/// login every time, with every item in the bag and the App Store build's purchase manager.
void answersApplied(Bytes input);

/// A player's record as a login hands it to the models, with the home page then made for it. Its resources are grown
/// to within the hour of the login, as the server grows them before it answers.
void playerRecordApplied(Bytes input);

/// A player's record as a login hands it to the models, with the beginners' guide resumed from the position that the
/// record saved, on the home page made for it; each input starts with no position taken yet.
void guideResumed(Bytes input);

/// The deployment's settings file and the update key that it names (a two-byte length, the file, then the key) as
/// the program starts with them: the store's delegates, the server list's address, an update package checked with the
/// key, and the login with the home page's frames. Nothing connects: the trust root that it names stops at the
/// connection.
void settingsApplied(Bytes input);

}  // namespace morvask::fuzz
