// What a library prints on standard error of its own while the ruler calls
// it, kept for the ruler's one line instead of lines of their own.
#pragma once

#include <string>

namespace ruler::posix {

class CapturedErrors {
public:
    // From here on standard error goes to a file of our own; where that cannot
    // be had, it stays as it is.
    CapturedErrors();
    // Gives standard error back if `text` has not.
    ~CapturedErrors();
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    // Gives standard error back and says what was printed meanwhile, its lines
    // joined by "; ".
    std::string text();

private:
    void give_back();

    int kept_ = -1;      // what was written meanwhile
    int standard_ = -1;  // the real standard error
};

}  // namespace ruler::posix
