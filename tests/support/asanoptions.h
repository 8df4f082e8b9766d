#pragma once

#if defined(__SANITIZE_ADDRESS__)
// GCC 12's sanitizer runtime mistakes a dynamic TLS block that malloc places 16 bytes past a
// page boundary for a glibc 2.19 one and reads its bounds from the two words before it; the
// leak scan at exit then faults. Whether a block (libjpeg's, loaded with Qt's image plugins)
// lands there shifts with every allocation made before it. Today's glibc mallocs these blocks,
// so the scan reaches them through the thread's TLS without the interception.
// Included by each test program's main only.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
