/* avr-run: runs an AVR firmware image in simavr and stands in for its board. UART0 bytes go
 * to standard output unchanged; every write to GPIOR0 is logged on standard error as
 * "GPIOR0 <value> <cycle>", so firmware can mark the start and end of what it wants timed.
 * The run ends when the firmware sleeps with interrupts off (what the board file does after
 * main returns), or, with -e, once UART0 has written a given line: an Arduino sketch never
 * returns, and its last line is its end. A firmware still running at the cycle limit, or one
 * that crashes, ends the run with a message and a nonzero status, so a hung firmware fails
 * instead of hanging.
 *
 *   avr-run [-m mcu] [-f hz] [-l cycles] [-e line] [-c] [-x] [-i input [-p prompt]]
 *           [-b baud -i input [-i input]...] firmware.elf
 *     -m  part to simulate (default atmega2560)
 *     -f  clock frequency (default 16000000)
 *     -l  cycle limit (default 2000000000)
 *     -e  end the run, successfully, after UART0 has written this line (ended by "\n" or
 *         "\r\n")
 *     -c  print on standard error at the end the cycles run and the peak stack depth in
 *         bytes below the top of RAM: "cycles <n> stack <bytes>" (leaving out the states
 *         between the two halves of a new stack pointer, whose high byte is written first)
 *     -i  send the bytes of the file input to UART0's receiver, as fast as the firmware
 *         takes them: the UART's XON and XOFF pace the sending, so nothing is dropped
 *         (bytes arrive only while the firmware has its receiver enabled)
 *     -p  send the input a line at a time, as a person types: each line, newline included,
 *         once UART0 has written prompt at the start of a line; when the prompt comes after
 *         the last line, the run ends successfully
 *     -b  send the input as a serial line at baud sends it, with no regard for the firmware:
 *         one byte every 10 bit times of simulated time from the moment the firmware first
 *         turns its receiver on, whether or not it keeps up (a byte that the UART has no room
 *         for is lost, and counted on standard error); each further -i file follows after
 *         half a second of quiet line. The run ends successfully once everything has been
 *         sent and UART0 has then been silent for a second
 *     -x  software flow control, as a terminal set for XON/XOFF: after the firmware writes
 *         XOFF (0x13) nothing more is sent until it writes XON (0x11), and neither byte is
 *         printed */
#include <inttypes.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <avr_uart.h>
#include <sim_avr.h>
#include <sim_elf.h>
#include <sim_io.h>

/* GPIOR0 is I/O register 0x1E, data address 0x3E, on the ATmega328P and the ATmega2560. */
enum { GPIOR0_ADDRESS = 0x3E };

static void quiet_logger(avr_t* avr, const int level, const char* format, va_list ap) {
    (void)avr;
    if (level <= LOG_ERROR) {
        fputs("avr-run: simavr: ", stderr);
        vfprintf(stderr, format, ap);
    }
}

/* -e: the line that ends the run; -p: the prompt; the line UART0 is writing, and whether the
 * run has ended. */
static const char* end_line;
static const char* prompt;
static char line[256];
static size_t line_length;
static int end_seen;

/* The receiving side of -i: the file, its next byte (EOF once sent), whether the UART's
 * input buffer has room, with -x whether the firmware has held the input with XOFF, and
 * with -p whether the next line may be sent. */
static FILE* input;
static int input_off = 1;
static int flow_control;
static int held;
static int line_allowed;
static avr_irq_t* input_irq;

/* -b: the files still to send after input, the cycles between two bytes, the bytes the UART
 * had no room for, and the cycle of the last byte written by UART0. */
enum { MAX_INPUTS = 8 };
static const char* input_paths[MAX_INPUTS];
static int input_count;
static int next_input;
static avr_cycle_count_t byte_cycles;
static int receiver_on;
static avr_uart_t* uart0;
static unsigned long overrun;
static avr_cycle_count_t last_output;
static avr_t* avr;

static void send_input(void) {
    if (byte_cycles) return; /* the line's own clock sends */
    while (input && !input_off && !held && (!prompt || line_allowed)) {
        int c = fgetc(input);
        if (c == EOF) {
            fclose(input);
            input = NULL;
            end_seen = prompt != NULL; /* the prompt after the last line */
            return;
        }
        avr_raise_irq(input_irq, (uint32_t)c);
        if (c == '\n') line_allowed = 0;
    }
}

static FILE* open_input(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) {
        fprintf(stderr, "avr-run: cannot read the input %s\n", path);
        exit(2);
    }
    return file;
}

/* simavr paces UART0 at 11 bit times a byte, slower than the line: an 8N1 frame is 10 bit
 * times (start, data, stop). -b sets the frame time from the UART's registers, so that the
 * firmware receives the bytes at the rate the line sends them. */
static void set_frame_time(void) {
    for (avr_io_t* io = avr->io_port; io && !uart0; io = io->next)
        if (!strcmp(io->kind, "uart") && ((avr_uart_t*)io)->name == '0') uart0 = (avr_uart_t*)io;
    avr_uart_t* u = uart0;
    uint32_t ubrr = avr_regbit_get(avr, u->ubrrl) | (uint32_t)avr_regbit_get(avr, u->ubrrh) << 8;
    uint32_t bit = (avr_regbit_get(avr, u->u2x) ? 8u : 16u) * (ubrr + 1);
    uint32_t size = avr_regbit_get(avr, u->ucsz) | (uint32_t)avr_regbit_get(avr, u->ucsz2) << 2;
    uint32_t data = size == 7 ? 9 : 5 + size; /* UCSZ 7 is 9 data bits */
    u->cycles_per_byte = bit * (1 + data + (avr_regbit_get(avr, u->usbs) ? 2 : 1));
}

/* -b: sends the next byte of the input, or opens the next file after the pause, and returns
 * the cycle of the next call (0 when everything has been sent). */
/* The I/O address an OUT instruction writes, or -1 for any other instruction (the word at
 * the byte address pc of program memory). */
static int out_address(const avr_t* avr, uint32_t pc) {
    if (pc + 1 > avr->flashend) return -1;
    uint16_t w = (uint16_t)(avr->flash[pc] | avr->flash[pc + 1] << 8);
    if ((w & 0xF800) != 0xB800) return -1;
    return ((w >> 5) & 0x30) | (w & 0x0F);
}

/* True when the next instruction completes a new stack pointer whose high byte is already
 * written: OUT to SPL (0x3D), or OUT to SREG (0x3F, restoring the interrupt flag) just before
 * it, as compilers write a frame's stack pointer. Until then SP reads up to 255 bytes too
 * low. */
static int between_stack_pointer_halves(const avr_t* avr) {
    int next = out_address(avr, avr->pc);
    return next == 0x3D || (next == 0x3F && out_address(avr, avr->pc + 2) == 0x3D);
}

static avr_cycle_count_t send_at_line_speed(avr_t* sim, avr_cycle_count_t when, void* param) {
    (void)sim;
    (void)param;
    if (held || !receiver_on) return when + byte_cycles;
    int c = input ? fgetc(input) : EOF;
    if (c == EOF) {
        if (input) fclose(input);
        input = NULL;
        if (next_input == input_count) return 0;
        input = open_input(input_paths[next_input++]);
        return when + avr->frequency / 2;
    }
    set_frame_time();
    if (input_off) overrun++;
    else avr_raise_irq(input_irq, (uint32_t)c);
    return when + byte_cycles;
}

static int line_is(const char* text) {
    return line_length <= sizeof line && line_length == strlen(text) &&
           memcmp(line, text, line_length) == 0;
}

static void uart_byte(struct avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    (void)param;
    char c = (char)(value & 0xFF);
    last_output = avr->cycle;
    if (flow_control && (c == 0x11 || c == 0x13)) {
        held = c == 0x13;
        send_input();
        return;
    }
    putchar(c);
    if ((!end_line && !prompt) || end_seen) return;
    if (c != '\n') {
        if (line_length < sizeof line) line[line_length] = c;
        line_length++;
        if (prompt && line_is(prompt)) {
            line_allowed = 1;
            send_input();
        }
        return;
    }
    if (line_length > 0 && line_length <= sizeof line && line[line_length - 1] == '\r')
        line_length--;
    end_seen = end_line && line_is(end_line);
    line_length = 0;
}

static void uart_xon(struct avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    (void)value;
    (void)param;
    input_off = 0;
    receiver_on = 1;
    send_input();
}

static void uart_xoff(struct avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    (void)value;
    (void)param;
    input_off = 1;
}

static void marker_write(avr_t* avr, avr_io_addr_t addr, uint8_t value, void* param) {
    (void)param;
    avr->data[addr] = value;
    fprintf(stderr, "GPIOR0 %u %" PRIu64 "\n", (unsigned)value, (uint64_t)avr->cycle);
}

static void usage(void) {
    fputs("usage: avr-run [-m mcu] [-f hz] [-l cycles] [-e line] [-c] [-x] "
          "[-i input [-p prompt]]\n"
          "               [-b baud -i input [-i input]...] firmware.elf\n",
          stderr);
    exit(2);
}

int main(int argc, char** argv) {
    const char* mcu = "atmega2560";
    uint32_t frequency = 16000000;
    uint64_t limit = 2000000000u;
    int print_cycles = 0;
    unsigned long baud = 0;
    int opt;
    while ((opt = getopt(argc, argv, "m:f:l:e:ci:p:b:x")) != -1) {
        switch (opt) {
        case 'm':
            mcu = optarg;
            break;
        case 'f':
            frequency = (uint32_t)strtoul(optarg, NULL, 0);
            break;
        case 'l':
            limit = strtoull(optarg, NULL, 0);
            break;
        case 'e':
            end_line = optarg;
            break;
        case 'c':
            print_cycles = 1;
            break;
        case 'i':
            if (input_count == MAX_INPUTS) usage();
            input_paths[input_count++] = optarg;
            break;
        case 'b':
            baud = strtoul(optarg, NULL, 0);
            if (baud == 0) usage();
            break;
        case 'x':
            flow_control = 1;
            break;
        case 'p':
            prompt = optarg;
            break;
        default:
            usage();
        }
    }
    if (optind + 1 != argc || (prompt && (!input_count || !*prompt || baud)) ||
        (baud && !input_count) || (!baud && input_count > 1))
        usage();
    const char* path = argv[optind];

    avr_global_logger_set(quiet_logger);
    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(path, &firmware) != 0) {
        fprintf(stderr, "avr-run: cannot read the firmware %s\n", path);
        return 2;
    }
    avr = avr_make_mcu_by_name(mcu);
    if (!avr) {
        fprintf(stderr, "avr-run: simavr does not know the part %s\n", mcu);
        return 2;
    }
    avr_init(avr);
    firmware.frequency = frequency;
    avr_load_firmware(avr, &firmware);
    avr->frequency = frequency;
    avr->log = LOG_ERROR;

    uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~(uint32_t)(AVR_UART_FLAG_STDIO | AVR_UART_FLAG_POLL_SLEEP); /* no host sleeps */
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT),
                            uart_byte, NULL);
    avr_register_io_write(avr, GPIOR0_ADDRESS, marker_write, NULL);
    if (input_count) {
        input = open_input(input_paths[next_input++]);
        input_irq = avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT);
        avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XON),
                                uart_xon, NULL);
        avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XOFF),
                                uart_xoff, NULL);
        if (baud) {
            byte_cycles = (10 * (avr_cycle_count_t)frequency + baud / 2) / baud;
            avr_cycle_timer_register(avr, byte_cycles, send_at_line_speed, NULL);
        }
    }

    int state = cpu_Running;
    uint16_t lowest_sp = avr->ramend;
    while (state != cpu_Done && state != cpu_Crashed && !end_seen && avr->cycle < limit) {
        state = avr_run(avr);
        uint16_t sp = (uint16_t)(avr->data[R_SPL] | avr->data[R_SPH] << 8);
        if (sp < lowest_sp && !between_stack_pointer_halves(avr)) lowest_sp = sp;
        if (byte_cycles && !input && next_input == input_count &&
            avr->cycle - last_output >= frequency)
            end_seen = 1;
    }
    fflush(stdout);

    if (state == cpu_Crashed) {
        fprintf(stderr, "avr-run: %s crashed at cycle %" PRIu64 ", pc 0x%05x\n", path,
                (uint64_t)avr->cycle, (unsigned)avr->pc);
        return 1;
    }
    if (state != cpu_Done && !end_seen) {
        fprintf(stderr, "avr-run: %s still running after %" PRIu64 " cycles (the limit); stopped\n",
                path, (uint64_t)avr->cycle);
        return 1;
    }
    if (overrun) fprintf(stderr, "avr-run: the UART had no room for %lu bytes\n", overrun);
    if (print_cycles) {
        fprintf(stderr, "cycles %" PRIu64 " stack %u\n", (uint64_t)avr->cycle,
                (unsigned)(avr->ramend - lowest_sp));
    }
    return 0;
}
