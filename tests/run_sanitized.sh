#!/usr/bin/env bash
# Runs one sanitized test program: ./run_sanitized.sh PROGRAM [ARGUMENTS...]
#
# LeakSanitizer looks for leaks when the program ends, from a thread of its own that stops all the others. Now and
# then that thread itself crashes ("Tracer caught signal 11", then "LeakSanitizer has encountered a fatal error"),
# after every test has passed: it scans a thread's range that is no longer, or not yet, a real one. Such an ending
# says nothing about our code, so the program is run again, the second run logging the threads that the leak check
# saw, and a third without the leak check when it crashed twice. A failed test, a leak or any other sanitizer report
# ends the run as it is.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2 3; do
    "$@" 2>&1 | tee "$output"
    status=${PIPESTATUS[0]}
    if [[ $status -eq 0 || $attempt -eq 3 ]] ||
        ! grep -q 'LeakSanitizer has encountered a fatal error' "$output" ||
        grep -q -E '^\[  FAILED  \]|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' "$output"; then
        exit "$status"
    fi
    if ((attempt < 2)); then
        echo "run_sanitized.sh: LeakSanitizer's own thread crashed at exit; running the program again"
        export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}log_threads=1
    else
        # Seen on a loaded machine: the main thread's dynamic TLS table holds a range that the leak check cannot
        # read, at every attempt. The tests and the address and behaviour checks still run; only the leak check,
        # which cannot run, is left out, and the output says so.
        echo "run_sanitized.sh: LeakSanitizer's own thread crashed twice; running once more without the leak check"
        export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
    fi
    sleep 1
done
