// The class's address as a QR code: lines for the terminal, and an SVG picture for the board.
#pragma once
#include <string>
#include <string_view>

// The code's lines in UTF-8 half blocks (two rows of modules a line) with a quiet zone around it; Szinesen: dark on
// light set with the terminal's colour codes, whatever the terminal's own colours (else the dark modules are
// the blocks). Empty where the text does not fit a QR code.
std::string QrTerminal(std::string_view Szoveg, bool Szinesen);
// The code as an SVG picture, one unit a module, black on white with its quiet zone; empty as above.
std::string QrSvg(std::string_view Szoveg);
