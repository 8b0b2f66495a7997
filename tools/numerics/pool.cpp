/*
 * Runs numbered tasks in forked children and keeps a map from process id to task number, so that a
 * failure can be reported by task. When jobs children are running, the parent blocks in wait
 * before it forks the next one. A failed child does not stop the later tasks; the failure is only
 * remembered in ok.
 */
#include "pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

unsigned processors() {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<unsigned>(n) : 1;
}

namespace {

// Waits for one child; false when it failed.
bool reap(std::map<pid_t, size_t>* running) {
    int status = 0;
    pid_t pid = wait(&status);
    if (pid < 0) {
        std::perror("wait");
        std::exit(1);
    }
    size_t task = (*running)[pid];
    running->erase(pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::fprintf(stderr, "task %zu failed (%s %d)\n", task,
                 WIFSIGNALED(status) ? "signal" : "exit status",
                 WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    return false;
}

} // namespace

bool run_in_processes(size_t count, unsigned jobs, const std::function<void(size_t)>& task) {
    std::map<pid_t, size_t> running;
    // Where ok is updated, reap stands to the left of &&, so children are still waited for after
    // an earlier failure.
    bool ok = true;
    std::fflush(nullptr); /* no buffered output copied into the children */
    for (size_t i = 0; i < count; i++) {
        while (running.size() >= (jobs ? jobs : 1)) ok = reap(&running) && ok;
        pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            std::exit(1);
        }
        if (pid == 0) {
            task(i);
            std::fflush(nullptr);
            // _exit skips the exit handlers and static destructors inherited from the parent. It
            // does not flush stdio either, hence the fflush before it.
            _exit(0);
        }
        running[pid] = i;
    }
    while (!running.empty()) ok = reap(&running) && ok;
    return ok;
}
