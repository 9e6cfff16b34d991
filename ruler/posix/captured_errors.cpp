/*
 * Redirects the process's standard error into an in-memory file for a while, then restores it and
 * returns what was written as a single line. The constructor starts the redirection, and text() or
 * the destructor ends it, both through give_back(). It works on the descriptor itself, so output
 * written past stdio is caught too, and so is that of other threads. A descriptor of -1 means
 * there is nothing to restore or close, which lets give_back() run more than once.
 */
#include "ruler/posix/captured_errors.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace ruler::posix {

CapturedErrors::CapturedErrors() {
    // Text buffered earlier must reach the real standard error before the descriptor changes, or
    // it would be taken for the library's.
    std::fflush(stderr);
    kept_ = memfd_create("library errors", MFD_CLOEXEC);
    standard_ = dup(STDERR_FILENO);
    // dup2 is tried only once both descriptors exist, so standard error is never redirected
    // without a way back. On failure the descriptors already opened are closed again.
    if (kept_ < 0 || standard_ < 0 || dup2(kept_, STDERR_FILENO) < 0) give_back();
}

CapturedErrors::~CapturedErrors() { give_back(); }

void CapturedErrors::give_back() {
    if (standard_ >= 0) {
        // Flushed while descriptor 2 still leads to the memory file; after the dup2 below, the
        // captured text left in the buffer would appear on the real standard error.
        std::fflush(stderr);
        dup2(standard_, STDERR_FILENO);
        close(standard_);
        standard_ = -1;
    }
    if (kept_ >= 0) {
        close(kept_);
        kept_ = -1;
    }
}

std::string CapturedErrors::text() {
    std::string said;
    // False when capturing never began or has already ended, so a second call returns an empty
    // string.
    if (standard_ >= 0) {
        std::fflush(stderr);
        char part[512];
        ssize_t got = 0;
        // pread takes its own offset. The descriptor shares its file position with standard error,
        // where it stands after the last text written, so a plain read would find nothing. A read
        // error ends the loop and keeps what was read so far.
        for (off_t at = 0; (got = pread(kept_, part, sizeof part, at)) > 0; at += got) {
            said.append(part, static_cast<std::size_t>(got));
        }
    }
    give_back();
    std::string joined;
    std::size_t start = 0;
    // Splits at newlines, trims the ends and drops blank lines: "a\r\n\nb " becomes "a; b". A last
    // line without a newline runs to the end of the text.
    while (start < said.size()) {
        std::size_t end = said.find('\n', start);
        if (end == std::string::npos) end = said.size();
        std::string line = said.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) joined += (joined.empty() ? "" : "; ") + line;
        start = end + 1;
    }
    return joined;
}

}  // namespace ruler::posix
