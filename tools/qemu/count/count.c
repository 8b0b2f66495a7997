/* count: a qemu TCG plugin that counts the guest instructions a firmware executes, for the
 * instruction figures of bench/qemu/instructions.
 *
 * Every executed instruction adds one to the count. Arguments, each optional:
 *   mark=ADDR            each time the instruction at ADDR runs (the entry of the firmware's
 *                        marker function), log "mark COUNT"
 *   low=ADDR,top=ADDR    the stack's window: log the distance from top down to the lowest
 *                        address the guest writes within [low, top)
 * At exit it logs "instructions COUNT" and, with a window, "stack BYTES". The log is qemu's
 * (-d plugin, -D file). One vCPU; a count is exact to the instruction, semihosting calls
 * count as the one trapping instruction. */
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <qemu-plugin.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

static uint64_t count;
static uint64_t mark = UINT64_MAX;
static uint64_t low, top, lowest = UINT64_MAX;

static void log_line(const char* name, uint64_t value) {
    char line[64];
    snprintf(line, sizeof line, "%s %" PRIu64 "\n", name, value);
    qemu_plugin_outs(line);
}

static void on_mark(unsigned int vcpu, void* data) {
    (void)vcpu;
    (void)data;
    log_line("mark", count);
}

static void on_store(unsigned int vcpu, qemu_plugin_meminfo_t info, uint64_t vaddr, void* data) {
    (void)vcpu;
    (void)info;
    (void)data;
    if (vaddr >= low && vaddr < top && vaddr < lowest) lowest = vaddr;
}

static void on_translate(qemu_plugin_id_t id, struct qemu_plugin_tb* tb) {
    (void)id;
    size_t n = qemu_plugin_tb_n_insns(tb);
    for (size_t i = 0; i < n; i++) {
        struct qemu_plugin_insn* insn = qemu_plugin_tb_get_insn(tb, i);
        if (qemu_plugin_insn_vaddr(insn) == mark) {
            qemu_plugin_register_vcpu_insn_exec_cb(insn, on_mark, QEMU_PLUGIN_CB_NO_REGS, NULL);
        }
        qemu_plugin_register_vcpu_insn_exec_inline(insn, QEMU_PLUGIN_INLINE_ADD_U64, &count, 1);
        if (top) {
            qemu_plugin_register_vcpu_mem_cb(insn, on_store, QEMU_PLUGIN_CB_NO_REGS,
                                             QEMU_PLUGIN_MEM_W, NULL);
        }
    }
}

static void on_end(qemu_plugin_id_t id, void* data) {
    (void)id;
    (void)data;
    log_line("instructions", count);
    if (top) log_line("stack", lowest == UINT64_MAX ? 0 : top - lowest);
}

/* Reads "name=number" into *value; the number in C notation (0x for hex). */
static int argument(const char* arg, const char* name, uint64_t* value) {
    size_t n = strlen(name);
    if (strncmp(arg, name, n) != 0 || arg[n] != '=') return 0;
    char* end;
    *value = strtoull(arg + n + 1, &end, 0);
    return *end == '\0' && end != arg + n + 1;
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t* info, int argc,
                                           char** argv) {
    (void)info;
    for (int i = 0; i < argc; i++) {
        if (argument(argv[i], "mark", &mark)) {
            mark &= ~(uint64_t)1; /* a Thumb function's address has bit 0 set */
        } else if (!argument(argv[i], "low", &low) && !argument(argv[i], "top", &top)) {
            fprintf(stderr, "count: unknown argument %s (mark=, low=, top=)\n", argv[i]);
            return -1;
        }
    }
    qemu_plugin_register_vcpu_tb_trans_cb(id, on_translate);
    qemu_plugin_register_atexit_cb(id, on_end, NULL);
    return 0;
}
