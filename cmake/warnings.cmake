# Warnings are errors in our own code; third-party headers come in as SYSTEM.
add_library(holiday_warnings INTERFACE)
target_compile_options(holiday_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Wnull-dereference -Wformat=2 -Werror)
