/*
 * A copy of the found modes with input raw and output unprocessed; other bits stay as found.
 */
#include "terminal_backend/terminal_modes.h"

termios ProgramModes(const termios& found) {
  termios modes = found;
  modes.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON | PARMRK);
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR | OCRNL);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  // Each read waits for at least one byte, with no timer between bytes.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}
