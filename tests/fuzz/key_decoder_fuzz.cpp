// Whatever a terminal (or a line noise) sends, the key decoder must neither
// crash, nor grow, nor hold back keys once the Esc delay has passed. The
// first byte picks where the Esc delay expires: every so many bytes.
#include <cstdint>
#include <cstdlib>

#include "terminal_backend/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t timeout_every = data[0] % 8;  // 0: never between bytes
  KeyDecoder decoder({{"\x1b[M", 59}, {"\x1bOw", 71}});
  size_t taken = 0;
  for (size_t i = 1; i < size; ++i) {
    decoder.Add(data[i]);
    if (timeout_every != 0 && i % timeout_every == 0) decoder.Timeout();
    while (auto key = decoder.Take()) {
      // An extended key always carries its scan code; a character key never 0.
      if (key->Character == 0 && key->Scan == 0) abort();
      ++taken;
    }
  }
  decoder.Timeout();
  while (decoder.Take()) ++taken;
  if (decoder.Partial()) abort();  // nothing may be left open after the delay
  if (taken > size) abort();       // never more keys than bytes
  return 0;
}
