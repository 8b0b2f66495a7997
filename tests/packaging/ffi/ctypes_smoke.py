"""The shared library from Python through ctypes, as another language's FFI sees it: loaded
by its SONAME, every call by its plain C name. Parses two numbers, multiplies them, formats
the product, and checks the text, the end pointer of the parse and the error state.

    python3 ctypes_smoke.py <directory holding libreal10.so.0>
"""
import ctypes
import os
import sys


class Real(ctypes.Structure):
    _fields_ = [("bytes", ctypes.c_uint8 * 10)]


def main(directory):
    lib = ctypes.CDLL(os.path.join(directory, "libreal10.so.0"))
    lib.init_constants.argtypes = []
    lib.init_constants.restype = None
    lib.real_parse.argtypes = [ctypes.c_char_p, ctypes.POINTER(Real)]
    lib.real_parse.restype = ctypes.c_void_p
    lib.real_mul.argtypes = [ctypes.POINTER(Real)] * 3
    lib.real_mul.restype = None
    lib.real_format.argtypes = [ctypes.POINTER(Real)]
    lib.real_format.restype = None
    g_fix = ctypes.c_uint8.in_dll(lib, "g_fix")
    g_error = ctypes.c_uint8.in_dll(lib, "g_error")
    g_display = (ctypes.c_char * 22).in_dll(lib, "g_display")

    lib.init_constants()
    g_fix.value = 0xFF

    text = ctypes.create_string_buffer(b"1.5 rest")
    a, b, product = Real(), Real(), Real()
    end = lib.real_parse(text, ctypes.byref(a))
    consumed = end - ctypes.addressof(text)
    lib.real_parse(b"-2.25e1", ctypes.byref(b))
    lib.real_mul(ctypes.byref(a), ctypes.byref(b), ctypes.byref(product))
    lib.real_format(ctypes.byref(product))

    checks = [
        ("parse consumed", consumed, 3),
        ("1.5 as bytes", bytes(a.bytes).hex(" "), "00 00 00 00 00 00 00 40 00 40"),
        ("display of 1.5 * -22.5", g_display.value, b"               -33.75"),
        ("g_error", g_error.value, 0),
    ]
    failed = [c for c in checks if c[1] != c[2]]
    for name, got, want in failed:
        print(f"{name}: got {got!r}, want {want!r}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
