#include "ruler/posix/server_answer.h"

namespace ruler::posix {

std::string silent_for_the_bound() {
    return "did not answer within " + std::to_string(server_answer_bound.count()) + " s";
}

}  // namespace ruler::posix
