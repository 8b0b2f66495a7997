/* avr-run: runs an AVR firmware image in simavr and stands in for its board. UART0 bytes go
 * to standard output unchanged; every write to GPIOR0 is logged on standard error as
 * "GPIOR0 <value> <cycle>", so firmware can mark the start and end of what it wants timed.
 * The run ends when the firmware sleeps with interrupts off (what the board file does after
 * main returns), or, with -e, once UART0 has written a given line: an Arduino sketch never
 * returns, and its last line is its end. A firmware still running at the cycle limit, or one
 * that crashes, ends the run with a message and a nonzero status, so a hung firmware fails
 * instead of hanging.
 *
 *   avr-run [-m mcu] [-f hz] [-l cycles] [-e line] [-c] [-i input [-p prompt]] firmware.elf
 *     -m  part to simulate (default atmega2560)
 *     -f  clock frequency (default 16000000)
 *     -l  cycle limit (default 2000000000)
 *     -e  end the run, successfully, after UART0 has written this line (ended by "\n" or
 *         "\r\n")
 *     -c  print on standard error at the end the cycles run and the peak stack depth in
 *         bytes below the top of RAM: "cycles <n> stack <bytes>"
 *     -i  send the bytes of the file input to UART0's receiver, as fast as the firmware
 *         takes them: the UART's XON and XOFF pace the sending, so nothing is dropped
 *         (bytes arrive only while the firmware has its receiver enabled)
 *     -p  send the input a line at a time, as a person types: each line, newline included,
 *         once UART0 has written prompt at the start of a line; when the prompt comes after
 *         the last line, the run ends successfully */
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
 * input buffer has room, and with -p whether the next line may be sent. */
static FILE* input;
static int input_off = 1;
static int line_allowed;
static avr_irq_t* input_irq;

static void send_input(void) {
    while (input && !input_off && (!prompt || line_allowed)) {
        int c = fgetc(input);
        if (c == EOF) {
            fclose(input);
            input = NULL;
            return;
        }
        avr_raise_irq(input_irq, (uint32_t)c);
        if (c == '\n') line_allowed = 0;
    }
}

static int line_is(const char* text) {
    return line_length <= sizeof line && line_length == strlen(text) &&
           memcmp(line, text, line_length) == 0;
}

static void uart_byte(struct avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    (void)param;
    char c = (char)(value & 0xFF);
    putchar(c);
    if ((!end_line && !prompt) || end_seen) return;
    if (c != '\n') {
        if (line_length < sizeof line) line[line_length] = c;
        line_length++;
        if (prompt && line_is(prompt)) {
            line_allowed = 1;
            send_input();
            if (!input) end_seen = 1;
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
    fputs("usage: avr-run [-m mcu] [-f hz] [-l cycles] [-e line] [-c] [-i input [-p prompt]] "
          "firmware.elf\n",
          stderr);
    exit(2);
}

int main(int argc, char** argv) {
    const char* mcu = "atmega2560";
    uint32_t frequency = 16000000;
    uint64_t limit = 2000000000u;
    int print_cycles = 0;
    const char* input_path = NULL;
    int opt;
    while ((opt = getopt(argc, argv, "m:f:l:e:ci:p:")) != -1) {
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
            input_path = optarg;
            break;
        case 'p':
            prompt = optarg;
            break;
        default:
            usage();
        }
    }
    if (optind + 1 != argc || (prompt && (!input_path || !*prompt))) usage();
    const char* path = argv[optind];

    avr_global_logger_set(quiet_logger);
    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(path, &firmware) != 0) {
        fprintf(stderr, "avr-run: cannot read the firmware %s\n", path);
        return 2;
    }
    avr_t* avr = avr_make_mcu_by_name(mcu);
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
    if (input_path) {
        input = fopen(input_path, "rb");
        if (!input) {
            fprintf(stderr, "avr-run: cannot read the input %s\n", input_path);
            return 2;
        }
        input_irq = avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT);
        avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XON),
                                uart_xon, NULL);
        avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XOFF),
                                uart_xoff, NULL);
    }

    int state = cpu_Running;
    uint16_t lowest_sp = avr->ramend;
    while (state != cpu_Done && state != cpu_Crashed && !end_seen && avr->cycle < limit) {
        state = avr_run(avr);
        uint16_t sp = (uint16_t)(avr->data[R_SPL] | avr->data[R_SPH] << 8);
        if (sp < lowest_sp) lowest_sp = sp;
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
    if (print_cycles) {
        fprintf(stderr, "cycles %" PRIu64 " stack %u\n", (uint64_t)avr->cycle,
                (unsigned)(avr->ramend - lowest_sp));
    }
    return 0;
}
