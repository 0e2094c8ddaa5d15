#pragma once

// Whether the tests run under the address sanitizer. Its runtime brings an
// allocator of its own and makes system calls of its own on the calling
// thread (it probes memory by writing to a pipe), so a test that reads the C
// library's heaps or counts a thread's write calls has nothing of ours to
// measure there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SANITIZED_BUILD = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SANITIZED_BUILD = true;
#else
inline constexpr bool SANITIZED_BUILD = false;
#endif
#else
inline constexpr bool SANITIZED_BUILD = false;
#endif
