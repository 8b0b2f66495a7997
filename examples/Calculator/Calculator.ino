/* Calculator: the real10 calculator over Serial at 115200 baud.
 *
 * Send it a line of the calculator's words, such as "9 sin cos tan" or "fix 4 2 sqrt", and
 * it answers with the 21-character display, as the calculator's other front ends do. It
 * echoes each line after its prompt "> ", so that the Serial Monitor reads like a session.
 * A word it does not know, a bad argument or a number the entry refuses is named in a
 * message before the display (the engine's calc_message, as in the terminal calculator
 * real10-calc): the words before it have been carried out, the rest of the line has not. A
 * range error prints its reason ("Error: division by zero") before the display too. As in
 * real10-calc, "stack" shows T, Z, Y, X and LAST X, and "words" the user words. Lines end at a newline or a carriage return (any line ending
 * of the Serial Monitor but "No line ending"); empty lines are ignored, backspace or delete
 * takes back a character, and a line longer than LINE_SIZE - 1 characters is refused whole.
 *
 * While it starts (3 ms) and while a line computes (the slowest key, nCr of thousands, takes
 * 92 ms on the Mega; y^x, 27 ms on the Uno) the board does not read, and its receive buffer
 * holds 63 characters (serial_port.h: the sketch drives the USART itself, in less flash and
 * RAM than the core's Serial, and sends each byte as it goes). So that a paste or a script is
 * never cut, it sends XOFF (0x13) as it starts and when a line is complete, and XON (0x11)
 * after the next prompt: a terminal set for software flow control waits in between.
 *   picocom -b 115200 --flow x /dev/ttyACM0
 *   minicom: Serial port setup, "Software Flow Control" Yes (and Hardware No)
 *   screen /dev/ttyACM0 115200,ixon
 *   PuTTY: Connection > Serial, "Flow control" XON/XOFF
 * The Serial Monitor has no flow control: there, send a line after the prompt. Input that
 * still comes while the buffer is full is lost, and the board says so: when the buffer
 * fills, the lines received before the loss run, and the line it cut and everything after
 * it up to a pause of PAUSE_MS without input are dropped unrun ("input lost"), the stack as
 * it was. It waits for a pause rather than the next line end, since that end may have been
 * lost too and every later line of a paste counts on the lines lost before it; PAUSE_MS is
 * longer than the gaps within a paste (a USB serial adapter's packets come a millisecond
 * apart) and shorter than a person notices.
 *
 * The engine is apps/calc/ in the library's folder. It is not part of the library's src/
 * (it is the calculator of every front end, not arithmetic), so the IDE does not compile it
 * with the library; the engine_*.cpp tabs compile its sources, one each, as part of this
 * sketch. They include them as <../apps/calc/...>: the IDE searches the library's src/ for
 * <...> includes, and apps/ lies beside it, so this works for any copy of the library,
 * installed from a .ZIP or cloned into libraries/, and for a copy of this sketch anywhere.
 *
 * On a Mega 2560 it has every key, statistics and user words with solve and integrate (55 KB
 * of flash). On an Uno or a Nano, whose 32 KB of flash do not hold them all, the engine
 * leaves out the groups of calc.h that do not fit: x!, gamma, ncr, npr, ln1p, expm1 and the
 * hyperbolic functions, the correctly rounded entry and user words, whose words are unknown
 * there; it has the keys of CALC_KEYS and CALC_TIME (%, mod, rnd, H.MS and the rest), undo
 * and statistics. That is 29,332 B, within the 30,720 B that a Nano's board leaves beside its
 * boot loader. The engine copies the library's constants from their table in flash
 * (load_constants) rather than computing them. */
#include <real10.h>
#include <../apps/calc/calc.h>

#include "serial_port.h"

enum { LINE_SIZE = 64, PAUSE_MS = 100, XOFF = 0x13 }; /* LINE_SIZE - 1: in answer's text */

static Calc calc;
static char line[LINE_SIZE];
static uint8_t length;
static bool too_long;
/* NO_LOSS, or after the receive buffer was found full the bytes still to read that came
 * before the loss (0: dropping input up to a pause); when the last byte was read (the low
 * byte of millis()). */
enum { NO_LOSS = 0xFF };
static uint8_t before_loss = NO_LOSS;
static uint8_t last_read;

/* Whether the word at text is name, lower case in program memory (text in any case). */
static bool is_word(const char* text, PGM_P name) {
  char n;
  while ((n = (char)pgm_read_byte(name)) != '\0' && (*text | 0x20) == n) text++, name++;
  return n == '\0' && (*text == '\0' || *text == ' ' || *text == '\t');
}

/* The four levels and LAST X, as real10-calc's "stack" shows them. */
static void print_stack() {
  static const char names[5][8] PROGMEM = {"T      ", "Z      ", "Y      ", "X      ", "LAST X "};
  for (uint8_t i = 0; i < 5; i++) {
    port_print_P(names[i]);
    port_println(calc_register(&calc, i < 4 ? 3 - i : 4)); /* T, Z, Y, X, LAST X */
  }
}

#if CALC_PROGRAMS
/* The user words, a definition a line, as real10-calc's "words" lists them. */
static void print_definitions() {
  char text[LINE_SIZE + 4]; /* a definition typed here fits: the line and ": ;" */
  for (uint8_t k = 0; calc_definition(&calc, k, text, sizeof text); k++) port_println(text);
}
#endif

/* Prints the engine's message of the last line, if it has one: in the line's buffer, which
 * the line no longer needs once the message is asked for (its longest, 61 characters, fits). */
static void print_message() {
  if (calc_message(&calc, line, sizeof line)) port_println(line);
}

/* Carries out the line (unless it lost bytes) and prints the answer: the stack where the
 * line says "stack", a message at a word refused, then the display (not after a line of
 * "stack" alone). XOFF first holds a sender with flow control until the prompt. */
static void answer(bool lost) {
  port_write(XOFF);
  line[length] = '\0';
  port_println(line);
  if (too_long || lost) {
    if (too_long) {
      port_println_P(PSTR("line too long, ignored: at most 63 characters"));
    }
    if (lost) port_println_P(PSTR("input lost: ignored up to a pause"));
    port_println(calc_display(&calc));
    return;
  }
  bool only_stack = true;
  const char* p = line;
  for (;;) {
    while (*p == ' ' || *p == '\t') p++;
    if (!*p) break;
    const char* bad = NULL;
    uint8_t status = calc_line(&calc, p, &bad);
    if (status != CALC_UNKNOWN && status != CALC_ARGUMENT) {
      print_message();
      only_stack = false;
      break;
    }
    if (bad != p) only_stack = false;
    if (status == CALC_UNKNOWN && is_word(bad, PSTR("stack"))) {
      print_stack();
      p = bad + 5;
      continue;
    }
#if CALC_PROGRAMS
    if (status == CALC_UNKNOWN && is_word(bad, PSTR("words"))) {
      print_definitions();
      p = bad + 5;
      continue;
    }
#endif
    print_message();
    only_stack = false;
    break;
  }
  if (!only_stack) port_println(calc_display(&calc));
}

/* The prompt, with XON: a sender may go on. The next line starts afresh. */
static void prompt() {
  port_print_P(PSTR("> \x11"));
  length = 0;
  too_long = false;
}

void setup() {
  port_begin(115200);
  port_print_P(PSTR("\x13real10 calculator ")); /* XOFF while the engine starts */
  calc_init(&calc);
  port_println_P(PSTR(REAL10_VERSION));
  prompt();
}

/* Reads a byte, if one is there; answers at the end of a line, or at the pause after a
 * loss. */
void loop() {
  uint8_t waiting = port_available();
  uint8_t now = (uint8_t)millis();
  if (before_loss == NO_LOSS && waiting >= RECEIVE_SIZE - 1) before_loss = waiting;
  bool lost = before_loss == 0;
  if (waiting == 0) {
    if (!lost || (uint8_t)(now - last_read) < PAUSE_MS) return;
    before_loss = NO_LOSS;
  } else {
    char c = (char)port_read();
    last_read = now;
    if (lost) return;
    if (before_loss != NO_LOSS) before_loss--;
    if (c == '\b' || c == 0x7F) {
      if (length > 0 && !too_long) length--;
      return;
    }
    if (c != '\n' && c != '\r') {
      if (length < LINE_SIZE - 1) line[length++] = c;
      else too_long = true;
      return;
    }
    if (length == 0 && !too_long) return;
  }
  answer(lost);
  prompt();
}
