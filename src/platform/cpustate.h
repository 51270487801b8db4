#pragma once
// The processor state the toolkit's start can leave behind.

namespace vb {

// Starting the application leaves the upper halves of the AVX registers in
// use on some processors; until they are cleared, every switch between SSE
// code and the math library's AVX code costs dozens of cycles (sin, exp and
// pow measured ten times slower). Clears them; nothing on processors
// without AVX.
void ClearVectorUpperState();

} // namespace vb
