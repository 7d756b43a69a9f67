#pragma once
// Puts the program together: what each part opens from the main menu goes into the table the main
// window reads, and the process is set to see a write past its file-size limit fail as on a full
// disk. The program calls it at start, before any write; the test bench before each test.

namespace vidora {

void AssemblerProgramme();

} // namespace vidora
