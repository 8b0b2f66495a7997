#!/usr/bin/env python3
"""real10-calc as a person uses it at a terminal, and as scripts use it.

  terminal_test.py session PROGRAM editing|plain
      keys typed into PROGRAM in a tmux pane (a real terminal, whose screen tmux renders):
      the prompt, Enter, Ctrl-C, end of input; with editing also arrow and other non-text
      keys, history recall with Up and the history file across sessions
  terminal_test.py script PROGRAM
      -c, lines piped to standard input, messages and exit statuses, as a table

The displays a session must show are the ones the same lines give through a pipe: one
engine, the same answers on every way in. Every wait gives up after a few seconds.
"""
import os
import shlex
import signal
import subprocess
import sys
import tempfile
import time

WAIT = 15.0  # a hang fails in seconds; a script of integrals takes 2 s under the sanitizers
BANNER = 'real10-calc: an RPN calculator. "help" lists the words, "quit" ends.'


def fail(message, screen=""):
    sys.stderr.write(f"FAIL: {message}\n")
    if screen:
        sys.stderr.write("--- screen ---\n" + screen + "\n--------------\n")
    sys.exit(1)


def run(program, args, stdin=b"", env=None):
    if isinstance(stdin, str):
        stdin = stdin.encode()
    return subprocess.run([program] + args, input=stdin, capture_output=True, timeout=WAIT,
                          env=env)


def displays(program, lines):
    """What the lines give through a pipe: one display per line."""
    result = run(program, [], "".join(line + "\n" for line in lines))
    shown = result.stdout.decode().splitlines()
    if len(shown) != len(lines):
        fail(f"{lines} through a pipe gave {shown}")
    return shown


class Pane:
    """PROGRAM in a detached tmux session of its own, 100 x 40."""
    count = 0

    def __init__(self, program, home):
        Pane.count += 1
        self.socket = f"real10-calc-test-{os.getpid()}-{Pane.count}"
        env = f"HOME={shlex.quote(home)} XDG_STATE_HOME={shlex.quote(home + '/state/deep')}"
        # The pane runs this script's "pane" mode in place of a shell: Ctrl-C reaches the
        # program's whole process group, and a shell waiting there could die of it (or of the
        # signal the line editor sends on to the group) and take the pane with it.
        command = (f"exec env -u EDITRC {env} {shlex.quote(sys.executable)} "
                   f"{shlex.quote(os.path.abspath(__file__))} pane {shlex.quote(program)}")
        self.tmux("new-session", "-d", "-x", "100", "-y", "40", command)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null"] + list(args),
                              capture_output=True, text=True, timeout=WAIT, check=True).stdout

    def screen(self):
        lines = self.tmux("capture-pane", "-p").splitlines()
        while lines and not lines[-1].strip():
            lines.pop()
        return "\n".join(line.rstrip() for line in lines)

    def wait(self, ready, what):
        deadline = time.monotonic() + WAIT
        while True:
            shown = self.screen()
            if ready(shown):
                return shown
            if time.monotonic() > deadline:
                fail(f"no {what} within {WAIT} s", shown)
            time.sleep(0.02)

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def type(self, text):
        self.tmux("send-keys", "-l", text)

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True,
                       timeout=WAIT)


def enter_line(pane, prompt, parts, next_prompt):
    """Types parts (text, or lists of key names) at the prompt, then Enter; waits for the
    next prompt."""
    shown = pane.wait(lambda s: s.endswith(prompt.rstrip()), f"prompt {prompt!r}")
    mark = next_prompt.rstrip()
    before = shown.count(mark)
    for part in parts:
        if isinstance(part, list):
            pane.keys(*part)
        else:
            pane.type(part)
    pane.keys("Enter")
    pane.wait(lambda s: s.count(mark) > before and s.endswith(mark),
              f"prompt {next_prompt!r} after {parts}")


def session(program, editing):
    """One session: lines typed (with edits), their screen against the pipe's displays."""
    # (prompt, what is typed, the line as it stands when Enter runs it)
    steps = [
        ("RAD > ", ["2 sqrt"], "2 sqrt"),
        ("RAD > ", ["5"], "5"),
        ("RAD > ", ["2 *"], "2 *"),
        ("RAD > ", ["deg fix 4 30 sin"], "deg fix 4 30 sin"),
        ("DEG FIX4 > ", ["1 0 /"], "1 0 /"),
        ("DEG FIX4 > ", ["sci 2 rad digits 16 7"], "sci 2 rad digits 16 7"),
    ]
    if editing:
        steps += [
            # the cursor moved back over "sqrt" and text inserted before it
            ("RAD > ", ["3 sqrt", ["Left"] * 4, "4 + "], "3 4 + sqrt"),
            # keys that are not text add nothing to the line
            ("RAD > ", ["1 2", ["F5", "PPage", "NPage", "IC", "F12", "C-Left", "M-Left",
                                "F1", "Home", "End", "M-x"], " +"], "1 2 +"),
            ("RAD > ", ["2 *"], "2 *"),
            ("RAD > ", [["Up"]], "2 *"),  # the line before, recalled
        ]
    lines = [line for _, _, line in steps]
    expected = [BANNER]
    for (prompt, _, line), display in zip(steps, displays(program, lines)):
        expected += [prompt + line]
        if line == "1 0 /":  # the reason, on standard error before the display
            expected += ["real10-calc: Error: division by zero"]
        expected += [display]
    # Ctrl-C clears the line typed so far: nothing of it runs
    expected += ["RAD > 9 9 9^C", "RAD > 1 +", displays(program, lines + ["1 +"])[-1], "RAD >"]

    with tempfile.TemporaryDirectory() as home:
        pane = Pane(program, home)
        try:
            for i, (prompt, parts, _) in enumerate(steps):
                following = steps[i + 1][0] if i + 1 < len(steps) else "RAD > "
                enter_line(pane, prompt, parts, following)
            pane.type("9 9 9")
            pane.wait(lambda s: s.endswith("RAD > 9 9 9"), "the typed 9 9 9")
            pane.keys("C-c")
            pane.wait(lambda s: s.endswith("^C\nRAD >"), "a new prompt after Ctrl-C")
            enter_line(pane, "RAD > ", ["1 +"], "RAD > ")
            shown = pane.screen()
            if shown != "\n".join(expected):
                fail("the screen differs from the session expected:\n" + "\n".join(expected),
                     shown)
            pane.keys("C-d")  # end of input, after an Error in this session
            shown = pane.wait(lambda s: "[exit" in s, "the end of the program")
            if not shown.endswith("[exit 0]"):
                fail("end of input did not exit with status 0", shown)
        finally:
            pane.close()
        if editing:
            history_across_sessions(program, home, lines + ["1 +"])
    print(f"terminal session ({'editing' if editing else 'plain'}): ok")


def history_across_sessions(program, home, lines):
    file = os.path.join(home, "state/deep/real10-calc/history")
    if not os.path.isfile(file):
        fail(f"no history file {file} after the session")
    # A new session recalls the last session's lines, newest first.
    pane = Pane(program, home)
    try:
        pane.wait(lambda s: s.endswith("RAD >"), "the prompt")
        pane.keys("Up", "Up")
        shown = pane.wait(lambda s: s.endswith("RAD > " + lines[-3]), "two lines recalled")
        pane.keys("Down", "Enter")
        shown = pane.wait(lambda s: s.count("RAD >") == 2, "the line run")
        if "RAD > " + lines[-1] not in shown:
            fail(f"Up, Up, Down did not recall {lines[-1]!r}", shown)
        pane.keys("C-d")
        pane.wait(lambda s: "[exit 0]" in s, "the end of the program")
    finally:
        pane.close()
    # The file keeps the newest 1000 lines, not every line ever typed.
    with open(file) as f:
        header = f.readline()
    with open(file, "w") as f:
        f.write(header + "".join(f"{n}\n" for n in range(1, 1501)))
    pane = Pane(program, home)
    try:
        enter_line(pane, "RAD > ", ["42"], "RAD > ")
        pane.keys("C-d")
        pane.wait(lambda s: "[exit 0]" in s, "the end of the program")
    finally:
        pane.close()
    with open(file) as f:
        kept = f.read().splitlines()[1:]
    if len(kept) != 1000 or kept[-1] != "42" or kept[0] != "502":
        fail(f"the history file keeps {len(kept)} lines, {kept[:1]} to {kept[-1:]}; "
             "expected 1000, 502 to 42")


# The scripted runs: (arguments, standard input, exit status, standard output, a text of
# standard error). An empty text for standard error asks that nothing is written there.
def display(value):
    return f"{value:>21}\n"


LONG = " " * 1020 + "123456 enter 1 +"        # a word across byte 1,023
MEGABYTE = "0 " + "1 + " * 262144              # one line of 1 MB: one display
CASES = [
    (["-c", "2", "3", "+"], "", 0, display(5), ""),
    (["-c", "2 3", "+"], "", 0, display(5), ""),
    (["-c", "2\n3\r+"], "", 0, display(5), ""),
    (["-c"], "", 64, "", "usage: real10-calc"),
    (["-x"], "", 64, "", "usage: real10-calc"),
    # quit prints the display of the words before it; a bare quit prints nothing more
    ([], "2 3 + quit\n", 0, display(5), ""),
    ([], "1 2 +\n\n3 *\r\nquit\n4\n", 0, display(3) * 2 + display(9), ""),
    (["-c", "2 quit 3"], "", 0, display(2), '"3" and the words after it did not run'),
    # any Error in the run sets the exit status; the display stays the classic one
    (["-c", "0 0 / 1 +"], "", 1, display(1), "Error: division by zero"),
    (["-c", "2 0 /"], "", 1, display("Error"), "real10-calc: Error: division by zero\n"),
    ([], "2\n0 0 /\n5\n", 1, display(2) + display("Error") + display(5), "division by zero"),
    ([], "0 0 / 4\nquit\n", 1, display(4), "division by zero"),
    ([], "2\n-1 ln", 1, display(2) + display("Error"), "Error: ln of a negative number"),
    ([], "", 0, "", ""),
    # a bad word stops a script with 2, after the displays of the lines before it
    ([], "4 sqrt\nbar\n4\n", 2, display(2), 'unknown word "bar"'),
    (["-c", "1 2 frobnicate 3"], "", 2, "", 'unknown word "frobnicate"'),
    (["-c", "fix 20"], "", 2, "", "real10-calc: fix needs 0-19 digits\n"),
    (["-c", "sto"], "", 2, "", "sto needs a register 0-9"),
    (["-c", "sto a"], "", 2, "", "sto needs a register 0-9"),
    (["-c", "1e123456"], "", 2, "", "Error: overflow: 1e123456 is too large"),
    (["-c", "1e9999 enter 1 +"], "", 2, "", "Error: overflow: 1e9999 is too large"),
    (["-c", "1 eex 5 eex 3"], "", 2, "", "Error: a second eex in one number"),
    # lines of any length
    ([], LONG + "\n", 0, display(123457), ""),
    ([], MEGABYTE + "\n", 0, display(262144), ""),
    # CR ends a line as LF does, CRLF is one end, LF then CR are two
    ([], "2 3 +\r4 *\n", 0, display(5) + display(20), ""),
    ([], "2\r\n3 +\r\n", 0, display(2) + display(5), ""),
    ([], "2\n\r3 +\r", 0, display(2) * 2 + display(5), ""),
    # a NUL is an error naming its place; its line does not run
    ([], b"2 3\0 + 100 *\n5 +\n", 2, "", "line 1 holds a NUL byte (byte 4)"),
    ([], b"7\n8 9\0", 2, display(7), "line 2 holds a NUL byte (byte 4)"),
    # bytes that would act on the terminal are escaped in messages
    ([], "2\v3 +\n", 2, "", r'unknown word "2\v3"'),
    ([], "7 sqrt\x1b[D\n", 2, "", r'unknown word "sqrt\x1b[D"'),
    (["-c", "a\\b\x7f"], "", 2, "", r'unknown word "a\\b\x7f"'),
]


def script(program):
    for args, stdin, status, stdout, stderr in CASES:
        result = run(program, args, stdin)
        out, err = result.stdout.decode(), result.stderr.decode()
        if (result.returncode != status or out != stdout or
                (stderr not in err if stderr else err)):
            shown = repr(args + [stdin])[:200]
            fail(f"{shown}: status {result.returncode}, stdout {out[:200]!r}, stderr "
                 f"{err[:300]!r}; expected {status}, {stdout[:200]!r}, {stderr!r}")
        if any(ch < " " and ch != "\n" or ch == "\x7f" for ch in err):
            fail(f"{args}: a control byte reached the terminal in {err!r}")

    help_text = run(program, ["--help"]).stdout.decode()
    for text in ("Exit status", "1   with -c or from a script", "2   a word", "64"):
        if text not in help_text:
            fail(f"--help does not say {text!r}:\n{help_text}")
    if run(program, ["-c", "help"]).stdout != run(program, [], "help\n").stdout:
        fail("help differs between -c and a script")

    # output that cannot be written is a failure, not a success
    with open("/dev/full", "w") as full:
        result = subprocess.run([program, "-c", "2 sqrt"], stdout=full, stderr=subprocess.PIPE,
                                text=True, timeout=WAIT)
    if result.returncode != 3 or "cannot write the output" not in result.stderr:
        fail(f"-c with its output on /dev/full: status {result.returncode}, "
             f"stderr {result.stderr!r}")
    print("scripted runs: ok")


def pane(program):
    """The pane's process: PROGRAM, then its exit status, then a pause for the last screen.
    Ctrl-C interrupts the program, never this process (a handler, not an ignored signal,
    so the program starts with the default action)."""
    signal.signal(signal.SIGINT, lambda signum, frame: None)
    status = subprocess.call([program])
    print(f"[exit {status}]", flush=True)
    time.sleep(WAIT * 4)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "pane":
        pane(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "session" and sys.argv[3] in ("editing", "plain"):
        session(sys.argv[2], sys.argv[3] == "editing")
    elif len(sys.argv) == 3 and sys.argv[1] == "script":
        script(sys.argv[2])
    else:
        fail(__doc__)
