#pragma once

#include <string>

#include "engine/scene/node.h"
#include "fuzz/decoders.h"

/// The decoders whose input ends up on the screen: they run an offscreen engine and the toolkit, and the chat row the
/// client's models too, made at the first input and kept to the end of the process.
namespace morvask::fuzz {

/// Starts the offscreen engine with the services, the language's texts and the toolkit, once for the process; the
/// running scene is empty.
void startOffscreen();

/// Moves the offscreen engine's clock on by so many seconds, a frame at a time, stepping every frame.
void passTime(double seconds);

/// Whether anything below a node is other than text: a picture or an animation, which are sprites, or a link.
bool holdsMoreThanText(const Node& node);

/// The texts of the labels below a node, in their order.
std::string labelTexts(const Node& node);

/// The text without the spaces and line ends that laying it out may add or take away.
std::string withoutBlanks(std::string text);

/// Whether a size is a size: finite and not negative.
bool isWholeSize(Size size);

/// Markup laid out in lines: the first byte chooses the width, the second the style, the rest is the markup.
void textLayout(Bytes input);

/// A row of the chat lists: the first byte chooses the list and whether the line is the player's own, the rest is the
/// line as the server sends it. The row is made alone, then the line is pushed into its list after the lines before it
/// and tapped there, on the sender's name and on each link.
void chatRow(Bytes input);

}  // namespace morvask::fuzz
