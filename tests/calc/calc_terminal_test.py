#!/usr/bin/env python3
"""real10-calc as a person uses it, and as scripts use it.

  calc_terminal_test.py pty PROGRAM     types lines into PROGRAM on a pseudo-terminal (Enter
                                        as a carriage return, a typing slip erased with the
                                        erase key, end of input as ^D) and compares the screen
                                        with the session expected, line for line
  calc_terminal_test.py script PROGRAM  -c, lines piped to standard input, messages and exit
                                        statuses

Every wait gives up after a few seconds, so that a hang fails at once.
"""
import os
import pty
import select
import subprocess
import sys
import time

WAIT = 5.0


def fail(message, transcript=""):
    sys.stderr.write(f"FAIL: {message}\n")
    if transcript:
        sys.stderr.write("--- screen ---\n" + transcript + "\n--------------\n")
    sys.exit(1)


def screen(output):
    """The lines a plain terminal shows for output: carriage return, line feed, backspace."""
    lines, col = [[]], 0
    for ch in output:
        line = lines[-1]
        if ch == "\r":
            col = 0
        elif ch == "\n":
            lines.append([])
            col = 0
        elif ch == "\b":
            col = max(col - 1, 0)
        elif ch >= " ":
            line.extend(" " * (col + 1 - len(line)))
            line[col] = ch
            col += 1
    return "\n".join("".join(line).rstrip() for line in lines)


class Terminal:
    def __init__(self, program):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.environ["TERM"] = "dumb"
            os.execv(program, [program])
        self.output = ""

    def read_until(self, text, start):
        deadline = time.monotonic() + WAIT
        while text not in self.output[start:]:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                fail(f"no {text!r} within {WAIT} s", screen(self.output))
            try:
                chunk = os.read(self.fd, 4096)
            except OSError:
                chunk = b""
            if not chunk:
                fail(f"the program ended before {text!r}", screen(self.output))
            self.output += chunk.decode()

    def type(self, keys, until="> "):
        start = len(self.output)
        os.write(self.fd, keys.encode())
        if until:
            self.read_until(until, start)

    def exit_status(self):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                try:
                    while select.select([self.fd], [], [], 0.1)[0]:
                        chunk = os.read(self.fd, 4096)
                        if not chunk:
                            break
                        self.output += chunk.decode()
                except OSError:
                    pass
                return os.waitstatus_to_exitcode(status)
            time.sleep(0.02)
        fail("the program did not end", screen(self.output))


SESSION = """real10-calc: an RPN calculator. "help" lists the words, "quit" ends.
> 2 sqrt
 1.414213562373095049
> deg 9 sin cos tan atan acos asin
 8.999999999999926018
> 3 sqrt
 1.732050807568877294
> fix 4 lastx 2 y^x
               9.0000
> 1.5 eex 3 chs
               1.5e-3
> stack
T                     9.0000
Z                     1.7321
Y                     9.0000
X                     0.0015
LAST X                2.0000
> foo 7
real10-calc: unknown word "foo" (help lists the words)
               1.5e-3
> 1 0 /
                Error
> +
               1.0000
> all digits 6 e
              2.71828
>"""


def pty_session(program):
    term = Terminal(program)
    term.read_until("> ", 0)
    term.type("2 sqrt\r")
    term.type("deg 9 sin cos tan atan acos asin\r")
    term.type("3 sqx\x7frt\r")  # a slip, erased before Enter
    term.type("fix 4 lastx 2 y^x\r")
    term.type("1.5 eex 3 chs\r")
    term.type("stack\r")
    term.type("foo 7\r")
    term.type("1 0 /\r")
    term.type("+\r")
    term.type("all digits 6 e\r")
    shown = screen(term.output)
    if shown != SESSION:
        fail("the screen differs from the session expected:\n" + SESSION, shown)

    term.type("\x04", until=None)  # ^D at the start of a line: end of input
    status = term.exit_status()
    if status != 0:
        fail(f"exit status {status} after end of input", screen(term.output))

    term = Terminal(program)
    term.read_until("> ", 0)
    term.type("5 0 /\r")
    term.type("quit\r", until=None)
    status = term.exit_status()
    if status != 0:
        fail(f"exit status {status} after quit", screen(term.output))
    print("pty session: ok")


def run(program, args, stdin=""):
    return subprocess.run([program] + args, input=stdin, capture_output=True, text=True,
                          timeout=WAIT)


def expect(result, status, stdout, stderr=""):
    if result.returncode != status or result.stdout != stdout or stderr not in result.stderr:
        fail(f"{result.args}: status {result.returncode}, stdout {result.stdout!r}, "
             f"stderr {result.stderr!r}; expected {status}, {stdout!r}, {stderr!r}")


def script(program):
    expect(run(program, ["-c", "9 sin cos tan atan acos asin"]), 0, " .4247779607693797154\n")
    expect(run(program, ["-c", "deg 9 sin cos tan atan acos asin"]), 0,
           " 8.999999999999926018\n")
    expect(run(program, ["-c", "1 2 frobnicate 3"]), 2, "", 'unknown word "frobnicate"')
    expect(run(program, ["-c", "fix 20"]), 2, "", '"fix" needs an argument')
    expect(run(program, ["-c", "1e123456"]), 2, "", 'the number "1e123456" does not fit')
    expect(run(program, ["-c", "2 0 /"]), 1, "                Error\n")
    expect(run(program, ["-c", "2 0 / 5"]), 0, "                    5\n")
    expect(run(program, ["-c", "1 2 stack"]), 0,
           "T                          0\nZ                          0\n"
           "Y                          1\nX                          2\n"
           "LAST X                     0\n                    2\n")
    expect(run(program, ["-c", "help"]), 0, run(program, [], "help\n").stdout)
    expect(run(program, ["--help"]), 0, run(program, ["-h"]).stdout)
    expect(run(program, ["-x"]), 64, "", "usage: real10-calc")

    # lines from a pipe: no prompt, the display after each line, the stack on request
    expect(run(program, [], "1 2 +\n\n3 *\r\nquit\n4\n"), 0,
           "                    3\n                    3\n                    9\n")
    expect(run(program, [], "2 sqrt\nbar\n4\n"), 2, " 1.414213562373095049\n",
           'unknown word "bar"')
    expect(run(program, [], "2\n0 /"), 1, "                    2\n                Error\n")
    expect(run(program, [], ""), 0, "")

    # output that cannot be written is a failure, not a success
    with open("/dev/full", "w") as full:
        result = subprocess.run([program, "-c", "2 sqrt"], stdout=full, stderr=subprocess.PIPE,
                                text=True, timeout=WAIT)
    if result.returncode != 3 or "cannot write the output" not in result.stderr:
        fail(f"-c with its output on /dev/full: status {result.returncode}, "
             f"stderr {result.stderr!r}")
    print("scripted runs: ok")


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("pty", "script"):
        fail(__doc__)
    (pty_session if sys.argv[1] == "pty" else script)(sys.argv[2])
