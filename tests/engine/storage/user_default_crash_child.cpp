// Writer for the crash test: counts c0..c9 up in the store of the folder it is
// given, one write after another, and after each write has returned prints
// "cN V" on standard output. It runs until it is killed (or its reader goes).
#include <cstdio>
#include <string>

#include <unistd.h>

#include "engine/storage/user_default.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    auto& store = engine::UserDefault::instance();
    store.setStorageFolder(argv[1]);
    for (unsigned i = 0;; ++i) {
        const std::string key = "c" + std::to_string(i % 10);
        const int value = store.getIntegerForKey(key) + 1;
        store.setIntegerForKey(key, value);
        const std::string ack = key + " " + std::to_string(value) + "\n";
        if (::write(STDOUT_FILENO, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) return 1;
    }
}
