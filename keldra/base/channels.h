// KELDRA's two output channels: standard output and the console.
#pragma once
#include <cstddef>

namespace keldra {

/// Standard output carries diagnostics, statistics and the listing and may be
/// redirected; the console carries the banner, progress and success lines and
/// stays on the user's screen (it is standard error).
enum class Channel { Stdout, Console };

/// Empties both channels' buffers; call once before anything is written.
void InitChannels();

/// Writes n bytes on a channel. Whatever stands unflushed on the other channel
/// is flushed first, so the texts of both appear in the order they were made.
void Write(Channel channel, const char* text, size_t n);

/// Writes a NUL-terminated text on a channel.
void Write(Channel channel, const char* text);

/// Pushes what a channel has buffered out to its file.
void Flush(Channel channel);

/// Writes out whatever both channels hold, standard output first; safe to
/// call from a signal handler (Ctrl-C), and only meant for that.
void WritePendingOutput();

}  // namespace keldra
